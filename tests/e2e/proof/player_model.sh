# Every level as a person on the phone's buttons drives it: trucks 0 (the lightest), 3 and 7 (the
# heaviest) play levels 1 to 100 in the shipped driving scene, driven by the player model (gas and
# brake on or off, Left and Right held or not, presses of 0.1 s or more, a reaction time of 0.25 s), with
# three attempts a level: a crash takes the fail panel's revive, as a player would, and each revive is
# one more attempt. A run counts when the complete panel shows and pays. Runs go side by side, one game
# process each.
# Usage: player_model.sh GAME HERE
source "$(dirname "$0")/../lib.sh"

source "$(dirname "$0")/drive_level.sh"
drive() { drive_level "$1" "$2" player "player attempts=3"; }
export -f drive drive_level
export GAME WORK
jobs=$(( $(nproc) > 2 ? $(nproc) - 1 : 2 ))
for truck in 0 3 7; do
  for level in $(seq 1 100); do echo "$truck $level"; done
done | xargs -P "$jobs" -n 2 bash -c 'drive "$0" "$1"' >"$WORK/results"

for truck in 0 3 7; do
  echo "truck $truck: $(grep -c "^pass truck $truck " "$WORK/results" || true) of 100 levels finished," \
    "$(grep -c "^pass truck $truck .*attempt 1$" "$WORK/results" || true) on the first attempt"
done
total=$(wc -l <"$WORK/results")
passed=$(grep -c '^pass' "$WORK/results" || true)
echo "$passed of $total levels finished by the player model within three attempts"
[[ $passed -eq $total && $total -eq 300 ]] || fail "$(grep '^FAIL' "$WORK/results" | sort -k3n -k5n)"
