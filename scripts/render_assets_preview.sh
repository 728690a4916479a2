#!/usr/bin/env bash
# Makes a contact sheet of the rasterised art: every PNG under the build's assets/art/, drawn
# on a checkerboard (so transparency shows) with its path and pixel size underneath.
#   scripts/render_assets_preview.sh [build-dir] [output.png] [subfolder-filter]
# The sheet is an SVG that references the PNGs and is rasterised with rsvg-convert itself.
set -euo pipefail
build="${1:-build/dev}"
out="${2:-$build/assets/preview.png}"
filter="${3:-}"
art="$build/assets/art"
if [[ ! -d "$art" ]]; then
  echo "no rasterised art in $art: build the salon_assets target first" >&2
  exit 1
fi
python3 - "$art" "$out" "$filter" <<'PY'
import os, struct, subprocess, sys, tempfile
art, out, flt = sys.argv[1:4]
items = []
for root, _dirs, files in os.walk(art):
    for name in sorted(files):
        if name.endswith(".png"):
            p = os.path.join(root, name)
            rel = os.path.relpath(p, art)
            if flt and not rel.startswith(flt):
                continue
            with open(p, "rb") as fh:
                head = fh.read(24)
            w, h = struct.unpack(">II", head[16:24])
            items.append((rel, p, w, h))
items.sort()
cell, label, cols = 220, 30, 8
rows = (len(items) + cols - 1) // cols
W, H = cols * cell, rows * (cell + label)
parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
         f'width="{W}" height="{H}"><defs><pattern id="ck" width="20" height="20" '
         f'patternUnits="userSpaceOnUse"><rect width="20" height="20" fill="#e6e6e6"/>'
         f'<rect width="10" height="10" fill="#ffffff"/><rect x="10" y="10" width="10" '
         f'height="10" fill="#ffffff"/></pattern></defs><rect width="{W}" height="{H}" fill="#fff"/>']
for i, (rel, p, w, h) in enumerate(items):
    x, y = (i % cols) * cell, (i // cols) * (cell + label)
    k = min((cell - 10) / w, (cell - 10) / h, 1.0)
    dw, dh = w * k, h * k
    parts.append(f'<rect x="{x + 5}" y="{y + 5}" width="{cell - 10}" height="{cell - 10}" fill="url(#ck)"/>')
    parts.append(f'<image x="{x + (cell - dw) / 2:.1f}" y="{y + (cell - dh) / 2:.1f}" width="{dw:.1f}" '
                 f'height="{dh:.1f}" xlink:href="file://{os.path.abspath(p)}"/>')
    parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 12}" font-size="11" font-family="sans-serif" '
                 f'text-anchor="middle">{rel}</text>')
    parts.append(f'<text x="{x + cell / 2}" y="{y + cell + 25}" font-size="10" font-family="sans-serif" '
                 f'text-anchor="middle" fill="#777">{w} x {h}</text>')
parts.append("</svg>")
with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=art, delete=False) as fh:
    fh.write("".join(parts))
    sheet = fh.name
try:
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "--output", out, sheet], check=True)
finally:
    os.remove(sheet)
print(f"{len(items)} pictures -> {out}")
PY
