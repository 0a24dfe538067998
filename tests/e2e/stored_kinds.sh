# Stored values read as what they mean: a whole number stored as a text or a real (another build's
# writes, a hand-edited store) is that number, and the game goes on from it; a text that is not a
# whole number reads as the key's default. A last gift offer time far in the future counts as made
# now (and is logged), so the next gift comes a day later instead of in that far year.
source "$(dirname "$0")/lib.sh"
DATA=$WORK/data
opening=$'set-pref showConsent 1\nwait 0.3\ntap closeSplashScreen\nwait 2.6'

printf 'set-pref Coins 1\nset-pref UnlockLevels 1\nset-pref CarControls 1\nset-pref M_time "2999-01-01 00:00:00"\nframes 2\n' \
  >"$WORK/set.script"
run_game --headless --ads off --data-dir "$DATA" --scene 2 --script "$WORK/set.script"
expect_status 0
sqlite3 "$DATA/prefs.sqlite" "UPDATE prefs SET value = '6450' WHERE key = 'Coins';
  UPDATE prefs SET value = 12.0 WHERE key = 'UnlockLevels'; UPDATE prefs SET value = '2x' WHERE key = 'CarControls';"

# The menu shows the coins; the level after the twelfth is open; no gift is on offer yet.
cat >"$WORK/menu.script" <<SCRIPT
$opening
expect-text coinText 6450
expect-pref UnlockLevels 12
expect-pref CarControls 0
tap DailyReward
wait 0.5
expect-inactive ClaimRewared
wait 3
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --clock 2024-03-10T09:00:00 --scene 0 --script "$WORK/menu.script"
expect_status 0
[[ $ERR == *"daily reward: the last offer time 2999-01-01 00:00:00 is more than a day ahead of the clock; it counts as now"* ]] ||
  fail "the far offer time is not logged: $ERR"

# Level 13 pays on top of the coins read from the text.
printf 'set-pref Tutorial 1\nset-pref LevelNo 13\nwait 1\nautodrive 150\nwait 3\nexpect-pref UnlockLevels 13\nwait 3\n' >"$WORK/drive.script"
run_game --headless --ads off --data-dir "$DATA" --clock 2024-03-10T10:00:00 --scene CarParking --script "$WORK/drive.script"
expect_status 0
run_game prefs "$DATA"
[[ $OUT == *"Coins=7450"*"UnlockLevels=13"* ]] || fail "the coins read from a text were not paid on: $OUT"

# A day after the start that found the far time, the gift is on offer.
printf '%s\ntap DailyReward\nwait 0.5\nexpect-active ClaimRewared\nwait 3\n' "$opening" >"$WORK/gift.script"
run_game --headless --ads off --data-dir "$DATA" --clock 2024-03-11T09:00:05 --scene 0 --script "$WORK/gift.script"
expect_status 0
echo ok
