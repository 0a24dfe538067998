# The daily gift is never lost. An offered gift left unclaimed (the panel closed, the game quit) is
# still on offer at the next start and pays when claimed. A clock set back a day after a claim only
# lengthens the wait (the countdown shows every hour, never wrapping past 00:00:00) and no gift comes;
# set forward past the due time, the next day is offered and paid exactly once.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${REWARD_SHOTS:-$WORK}
opening=$'set-pref showConsent 1\nwait 0.3\ntap closeSplashScreen\nwait 2.6'

cat >"$WORK/offer.script" <<SCRIPT
$opening
tap DailyReward
wait 0.5
expect-active ClaimRewared
tap CloseRewaredPopup
wait 1
expect-inactive _rewarededPanel
tap DailyReward
wait 0.5
expect-active ClaimRewared
expect-inactive nextRewardTime
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --clock 2024-03-10T09:00:00 --script "$WORK/offer.script"
expect_status 0

cat >"$WORK/claim.script" <<SCRIPT
$opening
expect-active NoRewardYet
tap DailyReward
wait 0.5
expect-active ClaimRewared
expect-active rewardBigImage
tap ClaimRewared
expect-pref Coins 100
expect-inactive NoRewardYet
expect-active "LastReward 1"
wait 2.5
expect-text txt_rewaredquantity 100
tap CloseRewaredPopup
wait 1
clock-advance -86400
tap DailyReward
wait 1.1
expect-inactive ClaimRewared
expect-active timerr
expect-text remainingTimetxt 44:59:53
screenshot $SHOTS/reward-clock-back.png
tap CloseRewaredPopup
wait 1
clock-advance 172800
tap DailyReward
wait 0.5
expect-active ClaimRewared
expect-inactive nextRewardTime
expect-inactive timerr
expect-active rewardBigImage
screenshot $SHOTS/reward-day2.png
tap ClaimRewared
wait 2.5
expect-pref Coins 250
tap CloseRewaredPopup
wait 1
tap DailyReward
wait 1.1
expect-inactive ClaimRewared
expect-pref Coins 250
SCRIPT
# Three hours later, the next morning's start.
run_game --headless --ads off --data-dir "$DATA" --clock 2024-03-10T12:00:00 --script "$WORK/claim.script"
expect_status 0
echo ok
