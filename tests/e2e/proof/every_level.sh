# One truck through every level as a player would go: levels 1 to 100 in order, each driven by the
# autopilot to its finish, and on the way from every revive point after a crash (the truck drops into
# the water once past each one, the fail panel offers the revive, the revive is taken). The complete
# panel pays and unlocks, Next loads the level after it, and after level 100 the game says all is done.
# Usage: every_level.sh GAME HERE TRUCK
source "$(dirname "$0")/../lib.sh"
TRUCK=$3
DATA="$WORK/data"
HEADER=5
PER_LEVEL=7
{
  echo "set-pref SelectedCar $TRUCK"
  echo "set-pref carspref$((TRUCK + 1)) 0"
  echo "set-pref LevelNo 1"
  echo "set-pref Tutorial 1"
  echo "expect-scene CarParking"
  for level in $(seq 1 100); do
    echo "autodrive 400 revive"
    echo "wait 2.5"
    echo "expect-active levelComplete"
    echo "expect-pref UnlockLevels $level"
    echo "tap Next"
    echo "wait 3"
    echo "expect-scene CarParking"
  done
  echo "expect-active allLevelsDone"
  echo "expect-pref Coins 100000"
} >"$WORK/proof.script"
run_game --headless --ads off --data-dir "$DATA" --scene CarParking --script "$WORK/proof.script"
if [[ $STATUS -ne 0 ]]; then
  line=$(grep -o 'script:[0-9]*:' <<<"$ERR" | head -1 | grep -o '[0-9]*' || true)
  [[ -n $line ]] && echo "truck $TRUCK, level $(( (line - HEADER - 1) / PER_LEVEL + 1 )):" >&2
  fail "$ERR"
fi
failed=$(grep -c '"parameter":"Failed"' "$DATA/events.jsonl" || true)
revived=$(grep -c 'Checkpoint\|revive' "$DATA/engine.log" || true)
echo "truck $TRUCK: 100 levels finished, $failed crashes revived"
