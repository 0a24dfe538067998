#!/usr/bin/env bash
# Every browser check of the web build, one after another (the README's Test command runs this last):
# installs what they need (Debian's emscripten and chromium, the libraries' prefix when not cached,
# tests/web's npm packages at their locked versions), builds the web preset, then runs each check in
# headless chromium and says PASS or FAIL with its time. A failing check's last lines follow its FAIL;
# all its output is in OUT_DIR (default build/web/checks). Exits 1 when any check failed.
#   bash tests/web/run.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/web/checks}
mkdir -p "$out"
bash scripts/build-web-deps.sh --browser-tests
cmake --preset web >/dev/null
echo "web: building the web preset (log in $out/build.log)"
cmake --build --preset web >"$out/build.log" 2>&1 || { tail -40 "$out/build.log"; echo "web: the build FAILED"; exit 1; }

passed=0
failed=()
check() {
  local name=$1
  shift
  local started=$SECONDS
  if node "$@" >"$out/$name.log" 2>&1; then
    passed=$((passed + 1))
    echo "PASS $name ($((SECONDS - started)) s): $(tail -1 "$out/$name.log")"
  else
    failed+=("$name")
    echo "FAIL $name ($((SECONDS - started)) s), the end of $out/$name.log:"
    tail -25 "$out/$name.log" | sed 's/^/    /'
  fi
}
check menu tests/web/screenshot.mjs "$out/menu.png"
check level-run tests/web/level-run.mjs "$out/level-run"
check kill-saved-state tests/web/kill-saved-state.mjs
check back-key tests/web/back-key.mjs "$out/back-key"
check control-schemes tests/web/control-schemes.mjs "$out/control-schemes"
check tilt-frame tests/web/tilt-frame.mjs
check landscape tests/web/landscape.mjs "$out/landscape"
check loading-bar tests/web/loading-bar.mjs
STUNTHAUL_WEB_VIEWPORT=780x360@3 check out-of-sight tests/web/out-of-sight.mjs "$out/out-of-sight"
STUNTHAUL_WEB_VIEWPORT=780x360@3 check context-loss tests/web/context-loss.mjs "$out/context-loss"
check deploy-folder tests/web/deploy-folder.mjs
check compressed-download tests/web/compressed-download.mjs
check offline tests/web/offline.mjs
check layout tests/web/layout-check.mjs "$out/layout"
STUNTHAUL_WEB_VIEWPORT=780x360@3 check driving-fps tests/web/driving-fps.mjs
check level1-autopilot tests/web/script-run.mjs tests/web/level1-autopilot.script "$out/script" --level 1
# The scene is drawn at a size SwiftShader keeps up with: a thread twenty times slower stands in for
# the phone that is too slow for it.
STUNTHAUL_WEB_CPU_SLOWDOWN=20 STUNTHAUL_WEB_VIEWPORT=800x360@3 check auto-detail tests/web/script-run.mjs tests/web/auto-detail.script "$out/script" --level 7
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "web: $passed passed, ${#failed[@]} FAILED: ${failed[*]}"
  exit 1
fi
echo "web: all $passed browser checks passed"
