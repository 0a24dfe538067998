#!/usr/bin/env bash
# One picture per level, 1 to 100, from high above, so every course can be seen at a glance:
#   bash scripts/contact-sheet.sh [OUTPUT_DIR] [GAME]
# (GAME defaults to the release build; build it first with cmake --preset release && cmake --build --preset release)
set -euo pipefail
out=${1:-contact-sheet}
game=${2:-build/release/app/stunthaul}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for level in $(seq 1 100); do
  name=$(printf 'level%03d.png' "$level")
  printf 'set-pref LevelNo %d\nset-pref Tutorial 1\nframes 2\noverview-camera\nscreenshot "%s/%s"\n' \
    "$level" "$out" "$name" >"$data/sheet.script"
  "$game" --headless --data-dir "$data/state" --scene CarParking --script "$data/sheet.script" >/dev/null 2>"$data/err" ||
    { cat "$data/err" >&2; exit 1; }
done
echo "contact sheet: $out/level001.png .. level100.png"
