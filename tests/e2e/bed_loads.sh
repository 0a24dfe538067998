# A load rides the bed of every truck to the finish, and a load that lands on the course ends the run.
source "$(dirname "$0")/lib.sh"

# Where an object of the dump stood: "X Y Z" of the first line with that name.
position_of() {
  grep -m1 "\"name\":\"$2\"" "$1" | sed -E 's/.*"position":\[([^]]*)\].*/\1/' | tr ',' ' '
}
# Whether the load stands on the bed: within the bed's reach of the truck's load anchor (the middle of its
# floor), above it by no more than a crate's height.
on_the_bed() {
  local anchor load
  anchor=$(position_of "$1" "Load anchor")
  load=$(position_of "$1" "Load 1")
  [[ -n $anchor && -n $load ]] || return 1
  awk -v a="$anchor" -v l="$load" 'BEGIN { split(a, p, " "); split(l, q, " ");
    dx = q[1] - p[1]; dz = q[3] - p[3]; dy = q[2] - p[2];
    exit !(dx * dx + dz * dz < 1.5 * 1.5 && dy > 0 && dy < 1.0) }'
}
export -f position_of on_the_bed
export GAME WORK

# Driven as a player drives (the autopilot), on a hand-built load level and an assembled one: the
# level is complete and paid, and a few seconds later the crate still stands on the bed.
results=$(for level in 17 44; do for truck in 0 1 2 3 4 5 6 7; do echo "$truck $level"; done; done |
  xargs -P 4 -n 2 bash -c '
    truck=$0 level=$1 dir="$WORK/drive-$0-$1"
    mkdir -p "$dir"
    printf "set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo %s\nset-pref Tutorial 1\nautodrive 300\nwait 3\nexpect-active levelComplete\nexpect-inactive levelFail\nexpect-pref Coins 1000\nexpect-pref UnlockLevels %s\ndump-scene %s\n" \
      "$truck" "$((truck + 1))" "$level" "$level" "$dir/scene.jsonl" >"$dir/s"
    if ! "$GAME" --headless --log debug --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
      echo "truck $truck level $level: $(grep "^error" "$dir/err" | tail -1)"
    elif ! on_the_bed "$dir/scene.jsonl"; then
      echo "truck $truck level $level: finished without its crate on the bed"
    fi')
[[ -z $results ]] || fail "$results"

# Thrown off the bed at the start, the crate lands on the road beside the truck, which stands still on
# the course: the run fails one second after the crate touches the road, with the fail panel and one
# failure sent.
results=$(for level in 17 44; do for truck in 0 3 5 7; do echo "$truck $level"; done; done |
  xargs -P 4 -n 2 bash -c '
    truck=$0 level=$1 dir="$WORK/tip-$0-$1"
    mkdir -p "$dir"
    printf "set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo %s\nset-pref Tutorial 1\nwait 1\ntip-load\nwait 0.5\nexpect-inactive levelFail\nwait 4\nexpect-active levelFail\nexpect-active Revive\ndump-scene %s\n" \
      "$truck" "$((truck + 1))" "$level" "$dir/scene.jsonl" >"$dir/s"
    if ! "$GAME" --headless --log debug --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
      echo "truck $truck level $level: $(grep "^error" "$dir/err" | tail -1)"; exit 0
    fi
    failures=$(grep -c "\"parameter\":\"Failed\"" "$dir/d/events.jsonl" || true)
    [[ $failures -eq 1 ]] || echo "truck $truck level $level: $failures failures sent"
    on_the_bed "$dir/scene.jsonl" && echo "truck $truck level $level: the crate was not thrown off"
    # The road ended the run, not the sea: the crate lies on the road, above the water.
    y=$(position_of "$dir/scene.jsonl" "Load 1" | cut -d" " -f2)
    awk -v y="$y" "BEGIN { exit !(y > -0.5) }" || echo "truck $truck level $level: the crate went into the sea (y $y)"
    grep -qx "is ground" "$dir/d/engine.log" || echo "truck $truck level $level: the crate never touched the ground"
    exit 0')
[[ -z $results ]] || fail "$results"

# A revive after the crate fell sets it on the bed again: 5 s later the run is still going, and driven
# on it finishes with the crate aboard, the one failure the only one sent.
results=$(for level in 17 44; do for truck in 0 3; do echo "$truck $level"; done; done |
  xargs -P 4 -n 2 bash -c '
    truck=$0 level=$1 dir="$WORK/revive-$0-$1"
    mkdir -p "$dir"
    printf "set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo %s\nset-pref Tutorial 1\nwait 1\ntip-load\nwait 4.5\nexpect-active Revive\ntap Revive\nwait 5\nexpect-inactive levelFail\nautodrive 300\nwait 3\nexpect-active levelComplete\nexpect-inactive levelFail\ndump-scene %s\n" \
      "$truck" "$((truck + 1))" "$level" "$dir/scene.jsonl" >"$dir/s"
    if ! "$GAME" --headless --log debug --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
      echo "truck $truck level $level: $(grep "^error" "$dir/err" | tail -1)"; exit 0
    fi
    failures=$(grep -c "\"parameter\":\"Failed\"" "$dir/d/events.jsonl" || true)
    [[ $failures -eq 1 ]] || echo "truck $truck level $level: $failures failures sent"
    on_the_bed "$dir/scene.jsonl" || echo "truck $truck level $level: finished after the revive without its crate"
    exit 0')
[[ -z $results ]] || fail "$results"

# The same throw on a level without a load is refused.
printf 'set-pref LevelNo 2\nset-pref Tutorial 1\nwait 1\ntip-load\n' >"$WORK/none.script"
run_game --headless --ads off --data-dir "$WORK/none" --scene CarParking --script "$WORK/none.script"
expect_status 1
grep -q "nothing rides on the truck's bed" <<<"$ERR$OUT" || fail "a level without a load: $ERR"
