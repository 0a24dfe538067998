# A level run holds in real play: a crash and a revive that lasts, the water ending a run, no level
# left undecided by holding the gas, and a crossed finish kept however the scene is left.
source "$(dirname "$0")/lib.sh"

events() { grep -c "\"parameter\":\"$2\"" "$1/events.jsonl" || true; }

# Crash into the barrels, revive, stand still for 5 s: no second failure; then the finish counts.
cat >"$WORK/revive.script" <<'SCRIPT'
set-pref LevelNo 6
set-pref Tutorial 1
hold gas 3.2
hold gas+right 0.6
hold gas 1
wait 4
expect-active levelFail
tap Revive
expect-inactive levelFail
wait 5
expect-inactive levelFail
expect-active controlsPanel
autodrive 120
wait 2.5
expect-active levelComplete
expect-inactive levelFail
expect-pref Coins 1000
expect-pref UnlockLevels 6
SCRIPT
run_game --headless --ads off --data-dir "$WORK/revive" --scene CarParking --script "$WORK/revive.script"
expect_status 0
[[ $(events "$WORK/revive" Failed) -eq 1 ]] || fail "the revive did not hold: $(events "$WORK/revive" Failed) failures"
[[ $(events "$WORK/revive" Completed) -eq 1 ]] || fail "the finish after the revive was not counted"

# Steered hard off the road into the water: the run fails, the truck resting on its wheels in it. (A
# kerb turns back a truck that only drifts into it.)
cat >"$WORK/water.script" <<'SCRIPT'
set-pref LevelNo 2
set-pref Tutorial 1
hold gas 1
hold left 1.5
hold gas 2
wait 4
expect-active levelFail
expect-active Revive
SCRIPT
run_game --headless --ads off --data-dir "$WORK/water" --scene CarParking --script "$WORK/water.script"
expect_status 0
[[ $(events "$WORK/water" Failed) -eq 1 ]] || fail "the water did not end the run"

# A crossed finish is the player's however the scene is left in the end wait: the menu, a restart,
# or quitting the game. Paid once.
for way in menu restart quit; do
  case $way in
    menu) leave=$'tap PauseButton\nwait 1\ntap MainMenu\nwait 4\nexpect-scene "Garage Car New"' ;;
    restart) leave=$'tap PauseButton\nwait 1\ntap Restart\nwait 4\nexpect-scene CarParking' ;;
    quit) leave='quit' ;;
  esac
  cat >"$WORK/$way.script" <<SCRIPT
set-pref LevelNo 7
set-pref UnlockLevels 6
set-pref Tutorial 1
autodrive 120
expect-inactive levelComplete
$leave
SCRIPT
  run_game --headless --ads off --data-dir "$WORK/$way" --scene CarParking --script "$WORK/$way.script"
  expect_status 0
  run_game prefs "$WORK/$way"
  grep -qx 'Coins=1000' <<<"$OUT" || fail "$way in the end wait: coins not paid once: $OUT"
  grep -qx 'UnlockLevels=7' <<<"$OUT" || fail "$way in the end wait: progress not recorded: $OUT"
done

# Holding the gas alone, or the gas with one steer held, decides every level's run within 45 s, or leaves
# the truck standing pinned against the scenery (the kerbs keep a drifting truck on the road, so it may
# end against a wall's end, where a player steers away): nobody drives on for ever. Nor does it reach the finish off the course: an assembled course turns at every
# junction, so no such run finishes one, and a steer held all the way never finishes any course (a
# hand-built course that runs straight to its finish may be finished on the gas alone).
export GAME WORK
results=$(for level in $(seq 1 100); do for how in gas gas+left gas+right; do echo "$level $how"; done; done |
  xargs -P 4 -n 2 bash -c '
    level=$0 how=$1 dir="$WORK/hold-$0-$1"
    printf "set-pref LevelNo %s\nset-pref Tutorial 1\nhold %s 44\ndump-scene %s\nhold %s 1\ndump-scene %s\n" \
      "$level" "$how" "$dir.a" "$how" "$dir.b" >"$dir.script"
    "$GAME" --headless --ads off --data-dir "$dir" --scene CarParking --script "$dir.script" >/dev/null 2>&1 ||
      { echo "$level $how status"; exit 0; }
    at() { grep "\"VehicleController\"" "$1" | head -1 | sed "s/.*\"position\":\[\([^]]*\)\].*/\1/"; }
    pinned=$(awk -v a="$(at "$dir.a")" -v b="$(at "$dir.b")" "BEGIN { split(a, p, \",\"); split(b, q, \",\");
      d = (p[1] - q[1]) ^ 2 + (p[2] - q[2]) ^ 2 + (p[3] - q[3]) ^ 2; print (d < 0.09) ? 1 : 0 }")
    if grep -q "\"parameter\":\"Completed\"" "$dir/events.jsonl"; then echo "$level $how completed"
    elif ! grep -q "\"parameter\":\"Failed\"" "$dir/events.jsonl" && [[ $pinned != 1 ]]; then echo "$level $how undecided"; fi')
undecided=$(grep -v completed <<<"$results" || true)
[[ -z $undecided ]] || fail "undecided after 45 s (or the run failed): $(tr '\n' ' ' <<<"$undecided")"
offCourse=$(awk '$3 == "completed" && ($1 > 40 || $2 != "gas")' <<<"$results")
[[ -z $offCourse ]] || fail "finished off the course: $(tr '\n' ' ' <<<"$offCourse")"
[[ $(grep -c completed <<<"$results") -gt 0 ]] || fail "no hand-built course finished on the gas: the check saw no finish at all"
echo ok
