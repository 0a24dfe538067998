# Every truck through every level as a player would drive it: each of the eight trucks plays levels 1 to
# 100 in the shipped driving scene, driven by the autopilot, twice: straight to the finish, and from
# every revive point after a crash (the truck drops into the water once past each one, the fail panel
# offers the revive, the revive is taken, the truck drives on from rest). A run counts when the complete
# panel shows and pays. Runs go side by side, one game process each.
# Usage: every_level.sh GAME HERE
source "$(dirname "$0")/../lib.sh"

source "$(dirname "$0")/drive_level.sh"
drive() { drive_level "$1" "$2" "$3" "$([[ $3 == revive ]] && echo revive)"; }
export -f drive drive_level
export GAME WORK
jobs=$(( $(nproc) > 2 ? $(nproc) - 1 : 2 ))
for truck in 0 1 2 3 4 5 6 7; do
  for level in $(seq 1 100); do
    echo "$truck $level straight"
    echo "$truck $level revive"
  done
done | xargs -P "$jobs" -n 3 bash -c 'drive "$0" "$1" "$2"' >"$WORK/results"

total=$(wc -l <"$WORK/results")
passed=$(grep -c '^pass' "$WORK/results" || true)
echo "$passed of $total runs finished (8 trucks x 100 levels, straight and from every revive point)"
[[ $passed -eq $total && $total -eq 1600 ]] || fail "$(grep '^FAIL' "$WORK/results" | sort -k3n -k5n)"
