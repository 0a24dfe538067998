# The whole game from the menu, as a player plays it on a fresh install: answer the consent question,
# close the splash, Play, try to buy a truck without coins, drive on to the level select, tap level 1,
# and 2 s of real time later the driving scene starts level 1; the autopilot finishes it, the menu
# button brings the player back to the main menu, which shows the 1000 coins earned. The advertising
# service's frequency cap and placement rules are lifted, so an interstitial comes at every placement on
# the way and each is closed as a player would (first_minute.sh plays the same minute as shipped).
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${MENU_SHOTS:-$WORK}

cat >"$WORK/run.script" <<SCRIPT
expect-scene "Garage Car New"
wait 0.3
expect-timescale 0
tap ConsentYes
tap closeSplashScreen
expect-inactive Splash
wait 2.6
expect-text coinText 0
screenshot $SHOTS/menu-main.png
tap PlayButton
wait 0.6
tap CloseAd
# Game time stood still under the advert: the garage comes up once the player is back.
wait 0.5
expect-active vehiclepanel
expect-inactive mainMenu
tap NextCharacter
wait 0.5
tap BuyCharacter
expect-active NotEnoughCoins
expect-pref carspref2 0
expect-no-pref SelectedCar
tap CloseNotEnoughCoins
tap PreviousCharacter
wait 0.5
expect-pref SelectedCar 0
screenshot $SHOTS/menu-garage.png
tap modesel
wait 0.3
tap CloseAd
wait 0.6
expect-active levelSelect
screenshot $SHOTS/menu-levels.png
tap "Level 2"
expect-no-pref LevelNo
tap "Level 1"
expect-pref LevelNo 1
expect-active loading
wait 1.9
expect-scene "Garage Car New"
# The preparation behind the bar gets a slice of real time each frame, so a slower build (the
# sanitizers') needs more frames for it.
wait 4
expect-scene CarParking
# The level tap's interstitial is still up, and the level waits under it.
expect-active InterstitialAd
tap CloseAd
autodrive 120
wait 2.5
tap CloseAd
expect-active levelComplete
expect-pref Coins 1000
expect-pref UnlockLevels 1
tap MainMenu
wait 4
expect-scene "Garage Car New"
expect-inactive Splash
expect-active mainMenu
expect-text coinText 1000
SCRIPT
run_game --headless --ad-cap off --ad-rules open --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
grep -q '"name":"LevelProgression","parameter":"Started","value":"Level1"' "$DATA/events.jsonl" || fail "level 1 did not start"
echo ok
