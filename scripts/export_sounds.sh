#!/usr/bin/env bash
# Writes every synthesised sound (sound_<number>.wav) and the music (music.wav) into a folder,
# by default build-sounds/ under the current directory, for listening.
#   scripts/export_sounds.sh [output-folder]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-build-sounds}"
mkdir -p "$out"
tool="$(mktemp -d)/export_sounds"
trap 'rm -rf "$(dirname "$tool")"' EXIT
"${CXX:-g++}" -std=c++20 -O2 -I"$repo/src" \
  "$repo/scripts/export_sounds.cpp" "$repo/src/scenes/sound_synth.cpp" "$repo/src/scenes/synthesiser.cpp" \
  "$repo/src/platform/core/log.cpp" \
  -o "$tool"
"$tool" "$out"
ls -l "$out"
