#!/usr/bin/env bash
# Every browser check of the web build, one after another, by hand (not in CI yet): installs what they
# need, builds the web preset, then runs each in headless chromium and says PASS or FAIL, its output
# in OUT_DIR (default build/web/checks).
#   bash tests/web/run.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/web/checks}
mkdir -p "$out"
bash scripts/build-web-deps.sh --browser-tests
cmake --preset web >/dev/null
cmake --build --preset web >"$out/build.log" 2>&1 || { tail -20 "$out/build.log"; exit 1; }

passed=0
failed=0
check() {
  local name=$1
  shift
  if node "$@" >"$out/$name.log" 2>&1; then
    passed=$((passed + 1))
    echo "PASS $name: $(tail -1 "$out/$name.log")"
  else
    failed=$((failed + 1))
    echo "FAIL $name: $(tail -1 "$out/$name.log") (all of it in $out/$name.log)"
  fi
}
check menu tests/web/screenshot.mjs "$out/menu.png"
check level-run tests/web/level-run.mjs "$out/level-run"
check kill-saved-state tests/web/kill-saved-state.mjs
check back-key tests/web/back-key.mjs "$out/back-key"
check tilt tests/web/tilt.mjs "$out/tilt"
check tilt-frame tests/web/tilt-frame.mjs
check landscape tests/web/landscape.mjs "$out/landscape"
check loading-bar tests/web/loading-bar.mjs
check level1-autopilot tests/web/script-run.mjs tests/web/level1-autopilot.script "$out/script" --level 1
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
