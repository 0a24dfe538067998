# The daily gift on a fresh install, on a wall clock pinned by --clock: the first opening offers day 1
# and claiming it adds day 1's 100 coins; reopened the same day the panel counts down instead; a day
# later (clock-advance) it offers day 2, whose 150 coins follow. A malformed --clock is refused.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${REWARD_SHOTS:-$WORK}

cat >"$WORK/run.script" <<SCRIPT
set-pref showConsent 1
wait 0.3
tap closeSplashScreen
wait 2.6
expect-active NoRewardYet
tap DailyReward
wait 0.5
expect-active ClaimRewared
expect-active claimnow
expect-inactive timerr
expect-pref M_Day 1
expect-pref M_time "2024-03-10 09:00:02"
screenshot $SHOTS/reward-offer.png
tap ClaimRewared
wait 0.4
screenshot $SHOTS/reward-flight.png
wait 2
expect-pref Coins 100
expect-pref LastReward 1
expect-text txt_rewaredquantity 100
expect-text remainingTimetxt 23:59:56
screenshot $SHOTS/reward-claimed.png
tap CloseRewaredPopup
wait 0.6
expect-inactive _rewarededPanel
expect-text coinText 100
clock-advance 3600
tap DailyReward
wait 1.1
expect-inactive ClaimRewared
expect-active timerr
expect-active nextRewardTime
expect-text remainingTimetxt 22:59:54
screenshot $SHOTS/reward-waiting.png
tap Claim2XrewaredSucces
wait 1.2
expect-inactive _rewarededPanel
clock-advance 86400
tap DailyReward
wait 0.3
expect-active ClaimRewared
expect-pref M_Day 2
tap "Day 2"
wait 2.3
expect-pref Coins 250
expect-pref LastReward 2
SCRIPT
run_game --headless --data-dir "$DATA" --clock 2024-03-10T09:00:00 --script "$WORK/run.script"
expect_status 0

run_game --headless --data-dir "$WORK/other" --clock 2024-02-30T09:00:00 --script "$WORK/run.script"
expect_status 1
grep -q "local time" <<<"$ERR" || fail "a malformed --clock is not explained: $ERR"
echo ok
