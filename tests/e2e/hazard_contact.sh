# The shipped levels' moving hazards meet the truck as solids: a slider, a hammer or a crusher that
# sweeps into a truck standing in its way, and a truck driven into one (up to 14 m/s, off a 40 m run),
# never show inside the truck (after every frame, from the contact on and for seconds after it, no
# hazard's collider reaches into the truck's body by more than 2 cm); the hazard stops where it struck
# and the fail panel follows. A hazard the truck stands clear of by a hand's width
# ends nothing; touching it does.
source "$(dirname "$0")/lib.sh"

# Deeper than this, the player would see a hazard inside the truck.
readonly REACH=0.02
# The moving hazards of a dump, each with its pose (position and turn).
moving_hazards() { grep '"Animator"' "$1" | grep '"obstacles"'; }
export -f moving_hazards
export GAME WORK REACH

# level truck hazard back aside what-the-truck-does: hazards count in the order the way meets them
# (level 25: its deck's barrel, then the slider after the landing; level 40: the hammer, then two
# sliders; level 57, assembled: a slider first; level 41, assembled: a hammer first, over a raised
# deck; level 39: a crusher first).
cases="25 0 2 0 -2.6 wait_5
25 0 2 14 0 hold_gas_3
25 0 2 40 -2.5 hold_gas_4
25 6 2 14 0 hold_gas_3
40 0 1 0 -2.5 wait_5
40 6 1 0 -2.5 wait_5
40 0 2 14 0 hold_gas_3
40 0 3 14 0 hold_gas_3
57 0 1 0 -2.6 wait_5
41 0 1 0 -2.5 wait_5
39 0 1 0 0 wait_6
39 5 1 0 0 wait_6"
results=$(echo "$cases" | xargs -P 4 -L 1 bash -c '
    level=$0 truck=$1 hazard=$2 back=$3 aside=$4 act=${5//_/ } dir="$WORK/hit-$0-$1-$2-$3-$4"
    mkdir -p "$dir"
    printf "set-pref LevelNo %s\nset-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref Tutorial 1\nwait 1\nplace-truck-at-hazard %s %s %s\nwait 0.5\nwatch-hazards\n%s\nwait 2\ndump-scene %s\nwait 2\ndump-scene %s\nexpect-hazards-clear %s\nexpect-active levelFail\n" \
      "$level" "$truck" "$((truck + 1))" "$hazard" "$back" "$aside" "$act" "$dir/a.jsonl" "$dir/b.jsonl" "$REACH" >"$dir/s"
    what="level $level truck $truck hazard $hazard ($act from $back m back, $aside m aside)"
    if ! "$GAME" --headless --log debug --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
      echo "$what: $(grep "^error" "$dir/err" | tail -1)"; exit 0
    fi
    grep -q "^is Player" "$dir/d/engine.log" || echo "$what: no hazard touched the truck"
    # The hazard that struck stands where it stopped (the others move on): one moving hazard at least
    # stands in the same pose in both dumps, two seconds apart.
    still=$(comm -12 <(moving_hazards "$dir/a.jsonl" | sort) <(moving_hazards "$dir/b.jsonl" | sort) | wc -l)
    [[ $still -ge 1 ]] || echo "$what: no hazard stopped at the crash"
    exit 0')
[[ -z $results ]] || fail "$results"

# Level 25's barrel at the deck's kerb, beside the front wheel, the truck's widest part at the barrel's
# height 0.2 m clear of it: standing there is no crash, for truck 0 and the widest truck (7). A few
# centimetres into it, the run fails. Asides: the barrel's near side is 2.4 m from the way; the widest
# part is truck 0's mudguard, 1.09 m from its middle, and truck 7's tyre, 1.18 m (its mudguard rides
# above the barrel); the front wheels stand 1.36 m and 1.61 m ahead of the middle.
cases="0 1.36 1.11 inactive
7 1.61 1.02 inactive
0 1.36 1.34 active
7 1.61 1.25 active"
results=$(echo "$cases" | xargs -P 4 -L 1 bash -c '
    truck=$0 back=$1 aside=$2 panel=$3 dir="$WORK/clear-$0-$2"
    mkdir -p "$dir"
    printf "set-pref LevelNo 25\nset-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref Tutorial 1\nwait 1\nplace-truck-at-hazard 1 %s %s\nwait 4\nexpect-%s levelFail\n" \
      "$truck" "$((truck + 1))" "$back" "$aside" "$panel" >"$dir/s"
    if ! "$GAME" --headless --log debug --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
      echo "truck $truck $aside m aside of the barrel: $(grep "^error" "$dir/err" | tail -1)"
    fi')
[[ -z $results ]] || fail "$results"

# A hazard number the course does not have is refused with the count it has.
printf 'set-pref LevelNo 25\nset-pref Tutorial 1\nwait 0.5\nplace-truck-at-hazard 3 10\n' >"$WORK/none.script"
run_game --headless --ads off --data-dir "$WORK/none" --scene CarParking --script "$WORK/none.script"
expect_status 1
grep -q "this course has 2 hazards, not a hazard 3" <<<"$ERR$OUT" || fail "a hazard the course lacks: $ERR"
