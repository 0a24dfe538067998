# The back key (a phone's back key, Escape on a desktop) in every screen: on the main menu it asks
# whether to leave and a second press stays; it closes the daily gift, settings, the not-enough-coins
# popup, goes back from the level select to the garage and from the garage to the main menu; in a
# level it pauses (game time stops) and from the pause panel it resumes; on the crash and the complete
# panels it leaves for the menu (the completion paid). While a full-screen advert is up it closes the
# advert and nothing beneath (a video closed so pays nothing).
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${BACK_SHOTS:-$WORK}

cat >"$WORK/menu.script" <<SCRIPT
set-pref showConsent 1
wait 0.3
back
expect-active Splash
tap closeSplashScreen
wait 2.6
back
wait 1
expect-active exitparent
screenshot $SHOTS/back-exit-dialog.png
back
wait 1
expect-inactive exitparent
expect-active mainMenu
tap DailyReward
wait 0.5
back
wait 1
expect-inactive _rewarededPanel
tap openSettings
wait 1
back
wait 1
expect-inactive Settings
tap PlayButton
wait 1
tap NextCharacter
wait 0.5
tap BuyCharacter
expect-active NotEnoughCoins
back
expect-inactive NotEnoughCoins
expect-active vehiclepanel
tap PreviousCharacter
wait 0.5
tap modesel
wait 1
expect-active levelSelect
back
wait 1
expect-inactive levelSelect
expect-active vehiclepanel
back
wait 1
expect-inactive vehiclepanel
expect-active mainMenu
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --script "$WORK/menu.script"
expect_status 0

cat >"$WORK/level.script" <<SCRIPT
set-pref LevelNo 3
set-pref UnlockLevels 2
set-pref Tutorial 1
wait 1
back
wait 0.5
expect-active pausePanel
expect-timescale 0
screenshot $SHOTS/back-paused.png
back
wait 0.5
expect-inactive pausePanel
expect-timescale 1
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --scene CarParking --script "$WORK/level.script"
expect_status 0

# The result panels, each pressed once: the crash panel (into the sea on level 1) and the complete
# panel, whose level and coins are saved before the menu comes.
for result in levelFail levelComplete; do
  drive="hold gas+left 5"
  [[ $result == levelComplete ]] && drive="autodrive 60"
  cat >"$WORK/$result.script" <<SCRIPT
set-pref LevelNo 1
set-pref Tutorial 1
wait 1
$drive
wait 3
expect-active $result
back
expect-active loading
wait-scene "Garage Car New" 30
wait 1
expect-active mainMenu
SCRIPT
  run_game --headless --ads off --data-dir "$WORK/$result" --scene CarParking --script "$WORK/$result.script"
  expect_status 0
done
run_game prefs "$WORK/levelComplete"
[[ $OUT == *"Coins=1000"* && $OUT == *"UnlockLevels=1"* ]] || fail "Back on the complete panel lost the completion: $OUT"

# Adverts up, on a wide phone: the interstitial over the level select and the menu's video.
cat >"$WORK/adverts.script" <<SCRIPT
set-pref showConsent 1
set-pref Coins 0
wait 1
tap closeSplashScreen
wait 2.6
tap rewardopen
wait 0.8
tap ShowRewardedAd
expect-active RewardedVideoAd
wait 2
back
expect-inactive RewardedVideoAd
expect-active RewardedVideo
wait 6
expect-pref Coins 0
back
wait 1
expect-inactive RewardedVideo
expect-active mainMenu
tap PlayButton
wait 0.2
tap CloseAd
wait 1
tap modesel
wait 0.6
expect-active InterstitialAd
screenshot $SHOTS/back-advert-up.png
back
expect-inactive InterstitialAd
wait 1
expect-active levelSelect
expect-inactive vehiclepanel
back
wait 1
expect-inactive levelSelect
expect-active vehiclepanel
SCRIPT
run_game --headless --ad-cap off --size 2400x1080 --data-dir "$WORK/adverts" --script "$WORK/adverts.script"
expect_status 0
echo ok
