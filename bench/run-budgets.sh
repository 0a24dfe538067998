#!/usr/bin/env bash
# Builds the game in release and prints every budget of the game beside what it measures, PASS or
# FAIL (bench/budgets/game_budgets.cpp); exits 1 when a budget fails. Without a display the windowed
# rows run under Xvfb. Extra arguments go to the benchmark (--every-level draws levels 1 to 100 too;
# --start-only times only the start, with the trace of its steps; --drawn-only only the frames drawn;
# --resolution-scale PERCENT draws at that setting).
#   bash bench/run-budgets.sh [--every-level] [--window-only | --start-only | --drawn-only] [--resolution-scale P]
# BUILD_DIR picks another build folder than build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build/release}
if [[ $BUILD_DIR == build/release ]]; then
  cmake --preset release >/dev/null
else
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSTUNTHAUL_TESTS=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target game_budgets -j4
run=("$BUILD_DIR/bench/game_budgets" "$@")
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]] && command -v xvfb-run >/dev/null; then
  run=(xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}")
fi
"${run[@]}"
