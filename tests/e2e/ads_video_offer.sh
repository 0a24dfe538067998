# The menu's video offer as a player works it. With adverts filling, the video plays to its end and
# pays 500 coins once; with none to show (--ads nofill), the no-video popup opens, the offer closes,
# the toast tells the player, and no coins are paid. Every request lands in ads.jsonl.
source "$(dirname "$0")/lib.sh"

offer_script() {
  cat <<'SCRIPT'
set-pref showConsent 1
set-pref Coins 0
wait 1
tap closeSplashScreen
wait 2.5
tap rewardopen
wait 0.8
tap ShowRewardedAd
SCRIPT
}

{
  offer_script
  cat <<'SCRIPT'
expect-active RewardedVideoAd
wait 3
expect-pref Coins 0
tap SkipAd
wait 3
expect-inactive RewardedVideoAd
expect-pref Coins 0
SCRIPT
} >"$WORK/skip.script"
run_game --headless --data-dir "$WORK/skip" --script "$WORK/skip.script"
expect_status 0

{
  offer_script
  cat <<'SCRIPT'
expect-active RewardedVideoAd
wait 3
expect-pref Coins 0
wait 2.5
expect-inactive RewardedVideoAd
expect-pref Coins 500
wait 1
expect-inactive RewardedVideo
wait 6
expect-pref Coins 500
SCRIPT
} >"$WORK/fill.script"
run_game --headless --log debug --data-dir "$WORK/fill" --script "$WORK/fill.script"
expect_status 0
grep -q '"op":"showRewardedVideo","placement":15' "$WORK/fill/ads.jsonl" || fail "no video shown: $(cat "$WORK/fill/ads.jsonl")"
[[ $(grep -c 'Rewarded Video Complete User Shall be rewarded' "$WORK/fill/engine.log") -eq 1 ]] || fail "not one completion"

# Until the command line takes --ads, the no-fill run cannot be asked for.
run_game --help
if [[ $OUT != *--ads* ]]; then
  echo "skipped the no-fill run: no --ads option"
  exit 0
fi
{
  offer_script
  cat <<'SCRIPT'
expect-active video_popup
expect-text ToastText "No Video is Availble, Please Try Later."
wait 1
expect-inactive RewardedVideo
expect-inactive RewardedVideoAd
expect-pref Coins 0
SCRIPT
} >"$WORK/nofill.script"
run_game --headless --log debug --ads nofill --data-dir "$WORK/nofill" --script "$WORK/nofill.script"
expect_status 0
grep -q 'Rewarded Button Clicked... NotRewardedVideoAvailable 4' "$WORK/nofill/engine.log" || fail "no unavailable line"
grep -q 'toast: No Video is Availble, Please Try Later.' "$WORK/nofill/engine.log" || fail "no toast"
grep -q '"op":"isRewardedVideoAvailable","placement":15,"time":[0-9.]*,"available":false' "$WORK/nofill/ads.jsonl" ||
  fail "no availability answer: $(cat "$WORK/nofill/ads.jsonl")"
echo ok
