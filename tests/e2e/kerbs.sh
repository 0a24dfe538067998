# A knock on a kerb in real play: on level 2 the light and the heavy truck, at full gas, are steered a
# little toward the right edge of the start straight and driven on into its kerb. The kerb turns them
# back: the run goes on, the truck stands on its wheels just after the knock and a few seconds later,
# and the autopilot takes it from there to the finish. But the kerbs do not carry a truck round a bend:
# held on the gas alone through level 2's first long bend, or level 5's raised one, it goes over and
# the run fails, where the same levels driven on the buttons (the player model) finish.
source "$(dirname "$0")/lib.sh"

for truck in 0 7; do
  cat >"$WORK/kerb$truck.script" <<SCRIPT
set-pref LevelNo 2
set-pref SelectedCar $truck
set-pref carspref$((truck + 1)) 0
set-pref Tutorial 1
hold gas 2
hold gas+right 0.4
hold gas 1.2
expect-inactive levelFail
expect-upright
wait 3
expect-inactive levelFail
expect-upright
autodrive 120
wait 2.5
expect-active levelComplete
SCRIPT
  run_game --headless --ads off --data-dir "$WORK/kerb$truck" --scene CarParking --script "$WORK/kerb$truck.script"
  expect_status 0
done
for level in 2 5; do
  printf 'set-pref LevelNo %s\nset-pref Tutorial 1\nhold gas 30\nwait 3\nexpect-active levelFail\n' "$level" >"$WORK/gas$level.script"
  run_game --headless --ads off --data-dir "$WORK/gas$level" --scene CarParking --script "$WORK/gas$level.script"
  [[ $STATUS -eq 0 ]] || fail "level $level was not failed by the gas alone: $(grep '^error' <<<"$ERR")"
  printf 'set-pref LevelNo %s\nset-pref Tutorial 1\nautodrive 200 player\nwait 2.5\nexpect-active levelComplete\n' "$level" \
    >"$WORK/steered$level.script"
  run_game --headless --ads off --data-dir "$WORK/steered$level" --scene CarParking --script "$WORK/steered$level.script"
  expect_status 0
done
echo ok
