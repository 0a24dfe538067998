# The course report as a level designer runs it: one line per level driven, every level finished, the
# hand-built courses with real air and harder ten by ten, the assembled levels growing harder with the
# level number, and levels that share a layout dressed apart.
source "$(dirname "$0")/lib.sh"

header='level  kind        road_m  finish_s  air_s  leaps  turns  deck_m  hazards  obstacles  difficulty'
# A line: level, kind, then nine numbers (the finish time a number, not DNF).
line_ok() { awk -v level="$2" '$1 == level && NF == 11 && $4 ~ /^[0-9.]+$/ && $3 + 0 > 50 { found = 1 } END { exit !found }' <<<"$1"; }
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

# The assembled levels, all sixty: the first and the last ten, and what stands out on them.
run_game course-report 41 100
expect_status 0
assembled=$OUT
early=$(awk 'NR == 1 || ($1 >= 41 && $1 <= 50)' <<<"$assembled")
late=$(awk 'NR == 1 || $1 >= 91' <<<"$assembled")
for level in $(seq 41 100); do line_ok "$assembled" "$level" || fail "level $level: $assembled"; done
mean() { awk 'NR > 1 { s += $11; n++ } END { printf "%.2f", s / n }' <<<"$1"; }
awk -v a="$(mean "$early")" -v b="$(mean "$late")" 'BEGIN { exit !(b > a + 2) }' ||
  fail "levels 91-100 (difficulty $(mean "$late")) are not clearly harder than 41-50 ($(mean "$early"))"
hazards() { awk 'NR > 1 { s += $9 } END { print s }' <<<"$1"; }
[[ $(hazards "$early") -lt $(hazards "$late") ]] || fail "no more moving hazards on the last levels: $early $late"
# They stand high and fly far: a deck of 4 m or more on 40 of them, a second in the air on 30, and no
# two with the same road length and deck height.
high=$(awk 'NR > 1 && $8 >= 4.0' <<<"$assembled" | wc -l)
[[ $high -ge 40 ]] || fail "only $high assembled levels have a deck of 4 m or more: $assembled"
far=$(awk 'NR > 1 && $5 >= 1.0' <<<"$assembled" | wc -l)
[[ $far -ge 30 ]] || fail "only $far assembled levels keep the truck a second in the air: $assembled"
alike=$(awk 'NR > 1 { key = $3 " " $8; if (key in seen) print seen[key] " and " $1; seen[key] = $1 }' <<<"$assembled")
[[ -z $alike ]] || fail "assembled levels with the same road length and deck height: $alike"

# What a player meets on the way: the time it takes, the moving hazards, the standing obstacles.
dressing() { echo "$(field "$1" "$2" 4) $(field "$1" "$2" 9) $(field "$1" "$2" 10)"; }
run_game course-report 64
expect_status 0
reported=$OUT$'\n'$assembled
run_game course-report 51
reported+=$'\n'$OUT
run_game course-report 71
reported+=$'\n'$OUT
for pair in "64 95" "64 100" "95 100" "51 71"; do
  read -r a b <<<"$pair"
  # One layout: the same roads on the map, a little longer where a level climbs higher.
  awk -v a="$(field "$reported" "$a" 3)" -v b="$(field "$reported" "$b" 3)" 'BEGIN { exit !(a < b * 1.08 && b < a * 1.08) }' ||
    fail "levels $a and $b should share a layout: $reported"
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
dips=$(awk 'NR > 1 && $1 >= 8 { if (top - $11 > 1.2) print $1 " (" $11 " after " top ")"; if ($11 > top) top = $11 }' <<<"$hand")
[[ -z $dips ]] || fail "hand-built levels much easier than one before them: $dips"
decade() { awk -v from="$2" 'NR > 1 && $1 >= from && $1 < from + 10 { s += $11; n++ } END { printf "%.2f", s / n }' <<<"$1"; }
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
