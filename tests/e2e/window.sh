# The game draws: a real window under Xvfb (both GL dialects) that a script screenshots, the same
# screenshot from a headless run through the offscreen driver, and, with no display at all, one line
# saying so before the game runs headless instead.
source "$(dirname "$0")/lib.sh"

# Prints "WIDTH HEIGHT" from a PNG's header.
png_size() {
  [[ $(head -c 8 "$1" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$1 is not a PNG"
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/install-deps.sh installs it)"
for dialect in es gl; do
  shot="$WORK/window-$dialect.png"
  printf 'frames 20\nscreenshot %s\nquit\n' "$shot" >"$WORK/shot.script"
  set +e
  STUNTHAUL_GL=$dialect xvfb-run -a -s "-screen 0 1280x720x24" \
    "$GAME" --log debug --data-dir "$WORK/d" --script "$WORK/shot.script" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
  set -e
  ERR=$(cat "$WORK/err")
  expect_status 0
  expected="OpenGL ES"
  [[ $dialect == gl ]] && expected="Core Profile"
  grep -q "^window 1280x720, .*$expected" "$WORK/err" || fail "no $dialect window: $ERR"
  [[ $(png_size "$shot") == "1280 720" ]] || fail "$shot is $(png_size "$shot")"
done

printf 'frames 2\nscreenshot %s\n' "$WORK/headless.png" >"$WORK/headless.script"
run_game --headless --data-dir "$WORK/d" --script "$WORK/headless.script"
expect_status 0
[[ $(png_size "$WORK/headless.png") == "1280 720" ]] || fail "headless screenshot: $ERR"

# A script that cannot write its screenshot fails on that line.
printf 'screenshot %s\n' "/proc/no/such/dir/x.png" >"$WORK/bad.script"
run_game --headless --data-dir "$WORK/d" --script "$WORK/bad.script"
expect_status 1
[[ $ERR == *"bad.script:1"*"screenshot"* ]] || fail "unexpected: $ERR"

# A windowed start says nothing of itself: on a machine without a sound card the audio library's own
# complaints and the one line saying there is no sound are all that may show.
printf 'wait 3\nquit\n' >"$WORK/quiet.script"
xvfb-run -a -s "-screen 0 1280x720x24" "$GAME" --data-dir "$WORK/quiet" --script "$WORK/quiet.script" \
  >"$WORK/out" 2>"$WORK/err" || fail "a quiet start failed: $(cat "$WORK/err")"
said=$(grep -vE '^ALSA lib |^no audio( device)?: ' "$WORK/err" || true)
[[ ! -s $WORK/out && -z $said ]] || fail "a windowed start printed: $(cat "$WORK/out") $said"

printf 'frames 2\n' >"$WORK/frames.script"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME" --data-dir "$WORK/d" --script "$WORK/frames.script" \
  >"$WORK/out" 2>"$WORK/err"
STATUS=$?
set -e
OUT=$(cat "$WORK/out")
ERR=$(cat "$WORK/err")
expect_status 0
[[ $(printf '%s\n' "$OUT" | wc -l) -eq 1 && $OUT == *"no display"*"running headless"* ]] || fail "printed: $OUT"
echo ok
