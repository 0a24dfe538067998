# A level played as a player would: the autopilot drives level 7 to the finish, the complete panel pays
# and unlocks, a promotion button opens its page, the analytics log records the run, and Next loads
# level 8.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<'SCRIPT'
set-pref LevelNo 7
set-pref UnlockLevels 6
set-pref Coins 200
set-pref Tutorial 1
expect-scene CarParking
autodrive 120
wait 2.5
expect-pref Coins 1200
expect-pref UnlockLevels 7
expect-active levelComplete
expect-inactive levelFail
tap ad2
tap Next
expect-pref LevelNo 8
expect-active loading
wait 3
expect-scene CarParking
expect-inactive levelComplete
expect-active controlsPanel
expect-timescale 1
SCRIPT
run_game --headless --data-dir "$DATA" --scene CarParking --script "$WORK/run.script"
expect_status 0
grep -q '"name":"LevelProgression","parameter":"Started","value":"Level7"' "$DATA/events.jsonl" || fail "no start event: $(cat "$DATA/events.jsonl")"
grep -q '"name":"LevelProgression_Zoravozare","parameter":"Completed","value":"Level7"' "$DATA/events.jsonl" || fail "no completion event"
grep -q '"name":"LevelProgression","parameter":"Next","value":"Level7"' "$DATA/events.jsonl" || fail "no next event"
grep -q '"name":"LevelProgression","parameter":"Started","value":"Level8"' "$DATA/events.jsonl" || fail "level 8 did not start"
[[ $(grep -c '"parameter":"Failed"' "$DATA/events.jsonl") -eq 0 ]] || fail "a failure was reported"
echo ok
grep -q 'open address https://stunthaul.example.com/games/crane-pro' "$DATA/engine.log" || fail "the second promotion did not open its page"
