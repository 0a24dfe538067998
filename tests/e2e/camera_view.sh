# The driving camera as players meet it, on shipped levels driven by the autopilot (and a few by the
# player model) with a small truck and a big one (0 and 7): in no frame of a run, and for three seconds
# after the finish, does the eye come within 1.5 m of the box around the truck and the load on its bed
# (level 11 carries a crate), nor does static scenery stand between the eye and the truck, nor does the
# view jump (the eye moves no faster than 40 m/s from one frame to the next, seen from the truck). On
# level 25 the eye has risen over the drop at the deck's end, before the kicker, and three seconds after
# the landing it is back near its rest height.
source "$(dirname "$0")/lib.sh"

watch() {
  local truck=$1 level=$2 driver=${3:-} dir="$WORK/t$1-l$2$3" rise=""
  mkdir -p "$dir"
  [[ $level == 25 && -z $driver ]] && rise=$'autodrive-until z=110 60\nexpect-camera-elevation 22 60\nautodrive-until landed 60\nwait 3\nexpect-camera-elevation 8 17'
  printf 'set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo %s\nset-pref Tutorial 1\ncamera-watch\n%s\nautodrive 300 %s\nwait 3\nexpect-active levelComplete\nexpect-camera-clear 1.5 40\n' \
    "$truck" "$((truck + 1))" "$level" "$rise" "$driver" >"$dir/s"
  if "$GAME" --headless --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >"$dir/out" 2>"$dir/err"; then
    echo "pass truck $truck level $level $driver: $(grep '^camera:' "$dir/out")"
  else
    echo "FAIL truck $truck level $level $driver: $(grep '^error' "$dir/err" | tail -1)"
  fi
}
export -f watch
export GAME WORK
# The autopilot's runs, and a few driven as a person on the buttons drives them (on and off the kerbs).
{
  for truck in 0 7; do
    for level in 3 11 12 25 40 45 100; do echo "$truck $level"; done
  done
  echo "0 3 player"; echo "0 25 player"; echo "7 40 player"
} | xargs -P "$(nproc)" -L 1 bash -c 'watch "$0" "$1" "${2:-}"' >"$WORK/results"
cat "$WORK/results"
[[ $(grep -c '^pass' "$WORK/results") -eq 17 ]] || fail "$(grep '^FAIL' "$WORK/results")"

# The checks refuse what they cannot check.
printf 'set-pref LevelNo 3\nset-pref Tutorial 1\nexpect-camera-clear 1\n' >"$WORK/unwatched"
run_game --headless --ads off --data-dir "$WORK/d1" --scene CarParking --script "$WORK/unwatched"
expect_status 1
[[ $ERR == *"not watched"* ]] || fail "a check with no watch: $ERR"
printf 'autodrive-until sideways 10\n' >"$WORK/bad"
run_game --headless --data-dir "$WORK/d2" --scene CarParking --script "$WORK/bad"
expect_status 1
[[ $ERR == *"bad:1:"*"not airborne, landed or z=METRES"* ]] || fail "a moment that is none: $ERR"
echo ok
