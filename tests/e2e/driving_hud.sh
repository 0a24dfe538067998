# The driving screen shows the level, the coins and the way along it, and a notice at a checkpoint;
# the complete card names the level, the time and the best time, which only a faster run replaces.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

best_time() { "$GAME" prefs "$DATA" | sed -n 's/^BestTime1=//p'; }

cat >"$WORK/first.script" <<'SCRIPT'
set-pref LevelNo 1
set-pref Tutorial 1
set-pref Coins 1200
wait 0.6
expect-text levelLabel "LEVEL 1"
expect-text coinsLabel 1200
expect-inactive checkpointNotice
hold gas 3.6
expect-active checkpointNotice
wait 2
expect-inactive checkpointNotice
autodrive 120
wait 3
expect-active resultLine
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --scene CarParking --script "$WORK/first.script"
expect_status 0
first=$(best_time)
[[ $first =~ ^[0-9]+$ && $first -gt 5000 ]] || fail "no best time recorded: '$first'"

# A slower run (a dawdle at the start) keeps the record and says what it is.
cat >"$WORK/slower.script" <<'SCRIPT'
set-pref LevelNo 1
set-pref Tutorial 1
wait 4
autodrive 120
wait 3
expect-active resultLine
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --scene CarParking --script "$WORK/slower.script"
expect_status 0
[[ $(best_time) == "$first" ]] || fail "a slower run replaced the best time: $first -> $(best_time)"
echo ok
