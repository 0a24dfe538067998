# The back key (a phone's back key, Escape on a desktop) in every screen: on the main menu it asks
# whether to leave and a second press stays; it closes the daily gift, settings, the not-enough-coins
# popup, goes back from the level select to the garage and from the garage to the main menu; in a
# level it pauses (game time stops) and from the pause panel it resumes.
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
echo ok
