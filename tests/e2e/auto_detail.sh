# DETAIL left to the game, in a real window on a device too slow for it (one rasteriser thread, a
# 2400x1080 phone's screen): driving level 7, the world steps down to 75% and then to 50%, saved, and
# says so in the log; the next level opens at the game's pick. A detail the player picked stands.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/install-deps.sh installs it)"

windowed() {
  local data=$1 script=$2
  set +e
  LP_NUM_THREADS=1 xvfb-run -a -s "-screen 0 2400x1080x24" \
    "$GAME" --data-dir "$WORK/$data" --level 7 --size 2400x1080 --script "$script" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
  set -e
  ERR=$(cat "$WORK/err")
}

# Two seconds to settle, three of frames: the first step comes some five seconds into the drive.
printf '%s\n' 'set-pref Tutorial 1' 'hold gas 6.5' 'expect-pref AutoResolutionScale 75' 'expect-no-pref ResolutionScale' \
  'hold gas 5.5' 'expect-pref AutoResolutionScale 50' 'quit' >"$WORK/slow.script"
windowed slow "$WORK/slow.script"
expect_status 0
[[ $ERR == *"drawn at 75% from now on"*"drawn at 50% from now on"* ]] || fail "no log line of the steps: $ERR"
grep -q "drawn at 50% from now on" "$WORK/slow/engine.log" || fail "the step is not in engine.log"

# The next level opens at the game's pick: on the same saved state, the picture with 50% picked by hand
# and not the one with 100%.
cp -r "$WORK/slow" "$WORK/half"
cp -r "$WORK/slow" "$WORK/full"
printf 'wait 2\nscreenshot %s/%s.png\nquit\n' "$WORK" picked >"$WORK/picked.script"
run_game --headless --data-dir "$WORK/slow" --level 7 --script "$WORK/picked.script"
expect_status 0
printf 'set-pref ResolutionScale 50\nwait 2\nscreenshot %s/%s.png\nquit\n' "$WORK" half >"$WORK/half.script"
run_game --headless --data-dir "$WORK/half" --level 7 --script "$WORK/half.script"
expect_status 0
printf 'set-pref ResolutionScale 100\nwait 2\nscreenshot %s/%s.png\nquit\n' "$WORK" full >"$WORK/full.script"
run_game --headless --data-dir "$WORK/full" --level 7 --script "$WORK/full.script"
expect_status 0
cmp -s "$WORK/picked.png" "$WORK/full.png" && fail "the game's pick drew as the full size"
cmp -s "$WORK/picked.png" "$WORK/half.png" || fail "the next level is not drawn at the game's pick"

printf 'set-pref ResolutionScale 100\nset-pref Tutorial 1\nhold gas 8\nexpect-no-pref AutoResolutionScale\nquit\n' \
  >"$WORK/chosen.script"
windowed chosen "$WORK/chosen.script"
expect_status 0

echo ok
