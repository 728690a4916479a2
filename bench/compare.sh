#!/usr/bin/env bash
# Runs bench_canvas and bench_frame of two builds alternately on one pinned core, so the host's
# load falls on both alike, and prints each figure of both side by side (median over the runs).
#   bench/compare.sh BASELINE_BUILD_DIR CHANGED_BUILD_DIR [rounds] [core]
# Each build dir is a release build (cmake --preset release) holding bench/bench_canvas and
# bench/bench_frame; bench_frame needs SDL's off-screen driver for its GLES figures.
set -euo pipefail
base="$1"
changed="$2"
rounds="${3:-3}"
core="${4:-5}"
out="$(mktemp -d)"
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1
for ((i = 1; i <= rounds; ++i)); do
  for side in base changed; do
    dir="$base"
    [[ $side == changed ]] && dir="$changed"
    taskset -c "$core" "$dir/bench/bench_canvas" 2>/dev/null | tail -n 11 >"$out/canvas_${side}_$i.txt"
    taskset -c "$core" "$dir/bench/bench_frame" --benchmark_out="$out/frame_${side}_$i.json" \
      --benchmark_out_format=json >/dev/null 2>&1
  done
done
python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
def canvas(side):
    figures = {}
    for i in range(1, rounds + 1):
        for line in open(f"{out}/canvas_{side}_{i}.txt"):
            name, value = line.split()
            figures.setdefault(name, []).append(float(value))
    return figures
def frame(side):
    figures = {}
    for i in range(1, rounds + 1):
        for b in json.load(open(f"{out}/frame_{side}_{i}.json"))["benchmarks"]:
            for key in ("ours_median_us", "ours_p90_us", "driver_median_us", "vs_idle"):
                if key in b:
                    figures.setdefault(b["name"].split("/")[0] + " " + key, []).append(b[key])
    return figures
for title, read in (("bench_canvas", canvas), ("bench_frame", frame)):
    base, changed = read("base"), read("changed")
    print(f"{title}: figure, baseline and changed (median of {rounds} runs each), changed/baseline")
    for name in base:
        b, c = statistics.median(base[name]), statistics.median(changed.get(name, [float("nan")]))
        runs = lambda v: " ".join(f"{x:g}" for x in v)
        print(f"  {name:45s} {b:10.3f} {c:10.3f} {c / b if b else float('nan'):6.2f}"
              f"   [{runs(base[name])}] [{runs(changed.get(name, []))}]")
PY
echo "raw output: $out"
