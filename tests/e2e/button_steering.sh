# The arrow keys steer the shipped trucks as a player on buttons wants: on level 1's start straight, at
# about 30 km/h, a 0.3 s tap of Right turns the truck a few degrees (it used to be twenty), a tap of Left
# puts it back on its line and it drives on down the road, and Right held for 0.8 s turns it into a
# bend; the light truck and the heaviest alike.
source "$(dirname "$0")/lib.sh"

# The heading (degrees) of the player's truck in a scene dump.
heading() { grep '"VehicleController"' "$1" | head -1 | sed 's/.*"euler":\[[^,]*,\([^,]*\),.*/\1/'; }
turned() { awk -v a="$(heading "$1")" -v b="$(heading "$2")" 'BEGIN { d = b - a; while (d > 180) d -= 360; while (d <= -180) d += 360; printf "%.1f", d }'; }
within() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'; }
# Level 1 with truck $1, under way on the gas, then the script's lines $2.
drive() {
  printf 'set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo 1\nset-pref Tutorial 1\nhold gas 1.6\ndump-scene %s\n%s\n' \
    "$1" "$(($1 + 1))" "$WORK/under-way.jsonl" "$2" >"$WORK/steer.script"
  run_game --headless --ads off --data-dir "$WORK/d-$1-$RANDOM" --scene CarParking --script "$WORK/steer.script"
  expect_status 0
}

for truck in 0 7; do
  drive $truck "hold gas+right 0.3
hold gas 0.7
dump-scene $WORK/tapped.jsonl
hold gas+left 0.3
hold gas 0.7
dump-scene $WORK/back.jsonl
hold gas 1
wait 2
expect-inactive levelFail"
  tap=$(turned "$WORK/under-way.jsonl" "$WORK/tapped.jsonl")
  back=$(turned "$WORK/under-way.jsonl" "$WORK/back.jsonl")
  drive $truck "hold gas+right 0.8
dump-scene $WORK/held.jsonl"
  held=$(turned "$WORK/under-way.jsonl" "$WORK/held.jsonl")
  echo "truck $truck: a 0.3 s tap of Right turned it $tap degrees, a tap of Left brought it to $back, Right held 0.8 s turned it $held"
  within "$tap" 1 10 || fail "truck $truck: a 0.3 s tap of Right turned it $tap degrees"
  within "$back" -4 4 || fail "truck $truck: a tap of Left did not put it back on its line ($back degrees)"
  within "$held" 10 40 || fail "truck $truck: Right held for 0.8 s turned it $held degrees"
done
echo ok
