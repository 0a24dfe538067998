# The course report as a level designer runs it: one line per level driven, every level finished, the
# hand-built courses with real air and harder ten by ten, the assembled levels growing harder with the
# level number, and levels that share a layout dressed apart.
source "$(dirname "$0")/lib.sh"

header='level  kind        road_m  finish_s  air_s  deck_m  hazards  obstacles  difficulty'
# A line: level, kind, then seven numbers (the finish time a number, not DNF).
line_ok() { awk -v level="$2" '$1 == level && NF == 9 && $4 ~ /^[0-9.]+$/ && $3 + 0 > 50 { found = 1 } END { exit !found }' <<<"$1"; }
field() { awk -v level="$2" -v col="$3" '$1 == level { print $col }' <<<"$1"; }

# A hand-built level and the last one alone: FIRST with no LAST is that level.
for case in "7 hand-built" "100 assembled"; do
  read -r level kind <<<"$case"
  run_game course-report "$level"
  expect_status 0
  [[ $(head -1 <<<"$OUT") == "$header" ]] || fail "no header: $OUT"
  [[ $(wc -l <<<"$OUT") -eq 2 ]] || fail "course-report $level printed more than its level: $OUT"
  line_ok "$OUT" "$level" || fail "level $level not reported as finished: $OUT"
  [[ $(field "$OUT" "$level" 2) == "$kind" ]] || fail "level $level is not reported $kind: $OUT"
done

# The first and the last ten assembled levels, and the levels that share a layout with 100 (64, 95)
# and with each other (51, 71).
run_game course-report 41 50
expect_status 0
early=$OUT
run_game course-report 91 100
expect_status 0
late=$OUT
for level in $(seq 41 50); do line_ok "$early" "$level" || fail "level $level: $early"; done
for level in $(seq 91 100); do line_ok "$late" "$level" || fail "level $level: $late"; done
mean() { awk 'NR > 1 { s += $9; n++ } END { printf "%.2f", s / n }' <<<"$1"; }
awk -v a="$(mean "$early")" -v b="$(mean "$late")" 'BEGIN { exit !(b > a + 2) }' ||
  fail "levels 91-100 (difficulty $(mean "$late")) are not clearly harder than 41-50 ($(mean "$early"))"
hazards() { awk 'NR > 1 { s += $7 } END { print s }' <<<"$1"; }
[[ $(hazards "$early") -lt $(hazards "$late") ]] || fail "no more moving hazards on the last levels: $early $late"

# What a player meets on the way: the time it takes, the moving hazards, the standing obstacles.
dressing() { echo "$(field "$1" "$2" 4) $(field "$1" "$2" 7) $(field "$1" "$2" 8)"; }
run_game course-report 64
expect_status 0
reported=$OUT$'\n'$late
run_game course-report 51
reported+=$'\n'$OUT
run_game course-report 71
reported+=$'\n'$OUT
for pair in "64 95" "64 100" "95 100" "51 71"; do
  read -r a b <<<"$pair"
  [[ $(field "$reported" "$a" 3) == $(field "$reported" "$b" 3) ]] || fail "levels $a and $b should share a layout"
  [[ $(dressing "$reported" "$a") != $(dressing "$reported" "$b") ]] || fail "levels $a and $b play the same: $reported"
done

# The hand-built courses: every one finished, a leap of 1.5 s or more in the air on a third of them at
# least, a jump from level 2 on, and harder level by level and ten by ten.
run_game course-report 1 40
expect_status 0
hand=$OUT
for level in $(seq 1 40); do line_ok "$hand" "$level" || fail "level $level: $hand"; done
leaps=$(awk 'NR > 1 && $5 >= 1.5' <<<"$hand" | wc -l)
[[ $leaps -ge 14 ]] || fail "only $leaps hand-built courses give 1.5 s in the air: $hand"
# A new player meets a jump in the first minutes: levels 2 to 7 each leave the ground for a quarter of a
# second or more, level 1 stays on it.
for level in $(seq 2 7); do
  awk -v a="$(field "$hand" "$level" 5)" 'BEGIN { exit !(a >= 0.25) }' || fail "level $level has no jump: $hand"
done
awk -v a="$(field "$hand" 1 5)" 'BEGIN { exit !(a < 0.1) }' || fail "level 1 is no longer gentle: $hand"
# From level 8 on they grow harder level by level: none is more than 1.2 easier than the hardest before it.
dips=$(awk 'NR > 1 && $1 >= 8 { if (top - $9 > 1.2) print $1 " (" $9 " after " top ")"; if ($9 > top) top = $9 }' <<<"$hand")
[[ -z $dips ]] || fail "hand-built levels much easier than one before them: $dips"
decade() { awk -v from="$2" 'NR > 1 && $1 >= from && $1 < from + 10 { s += $9; n++ } END { printf "%.2f", s / n }' <<<"$1"; }
for from in 11 21 31; do
  awk -v a="$(decade "$hand" $((from - 10)))" -v b="$(decade "$hand" "$from")" 'BEGIN { exit !(b > a + 1) }' ||
    fail "levels $from-$((from + 9)) (difficulty $(decade "$hand" "$from")) are not harder than the ten before: $hand"
done

# Levels it cannot drive are refused at once.
for bad in "0" "101" "5 3" "x"; do
  run_game course-report $bad
  [[ $STATUS -ne 0 ]] || fail "course-report $bad was taken"
done
echo ok
