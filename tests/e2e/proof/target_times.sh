# The silver and gold times shipped beside the courses (content/courses/star_targets.inc) still match
# the courses: every level is timed again with the autopilot and the player model, and a level whose
# times moved by more than a quarter second, or whose targets are off the rule, fails this until the
# file is made again (README, "Stars"). Level ranges go side by side, one game process each.
# Usage: target_times.sh GAME HERE
source "$(dirname "$0")/../lib.sh"
jobs=$(( $(nproc) > 2 ? $(nproc) - 1 : 2 ))
step=$(( (100 + jobs - 1) / jobs ))
for first in $(seq 1 "$step" 100); do echo "$first $(( first + step - 1 > 100 ? 100 : first + step - 1 ))"; done |
  xargs -P "$jobs" -n 2 bash -c '"$0" target-times --check "$1" "$2" || true' "$GAME" >"$WORK/differences"
[[ ! -s $WORK/differences ]] || fail "the targets no longer match the courses:
$(cat "$WORK/differences")"
echo "the silver and gold times of levels 1 to 100 match the courses"
