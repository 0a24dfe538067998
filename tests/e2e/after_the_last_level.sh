# Next on level 100 opens the level after the last: the truck stands on a pad of its own under the
# "ALL LEVELS DONE!" panel, nothing fails it in ten seconds, the only event of that run is its start,
# nothing touches the truck, and the panel's MENU (or Back) leads to the menu.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${LAST_LEVEL_SHOTS:-$WORK}

for leave in tap back; do
  cat >"$WORK/$leave.script" <<SCRIPT
set-pref LevelNo 100
set-pref Tutorial 1
autodrive 300
wait 3
expect-active levelComplete
tap Next
wait-scene CarParking 60
expect-pref LevelNo 101
expect-active allLevelsDone
wait 10
expect-active allLevelsDone
expect-inactive levelFail
expect-inactive levelComplete
dump-scene $WORK/$leave-scene.jsonl
screenshot $SHOTS/last-level-$leave.png
$([[ $leave == tap ]] && echo "tap MainMenu" || echo back)
wait-scene "Garage Car New" 30
SCRIPT
  run_game --headless --log debug --ads off --data-dir "$WORK/$leave" --scene CarParking --script "$WORK/$leave.script"
  expect_status 0
  EVENTS="$WORK/$leave/events.jsonl"
  level101=$(grep 'Level101' "$EVENTS" || true)
  [[ $(grep -c . <<<"$level101") -eq 1 && $level101 == *'"Started"'* ]] ||
    fail "$leave: the run after the last level sent more than its start: $level101"
  grep -q '^is Player' "$WORK/$leave/engine.log" && fail "$leave: something touched the truck: $(grep -c '^is ' "$WORK/$leave/engine.log") contacts"
  # The truck stands on its pad, above the sea.
  truck_y=$(grep -m1 '"VehicleController"' "$WORK/$leave-scene.jsonl" | sed -E 's/.*"position":\[[^,]+,([^,]+),.*/\1/' || true)
  [[ -n $truck_y ]] && awk -v y="$truck_y" 'BEGIN { exit !(y > 0) }' || fail "$leave: the truck is at height $truck_y, off its pad"
done
echo ok
