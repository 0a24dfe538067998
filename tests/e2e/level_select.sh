# The level select as a player meets it, on a phone-shaped screen: with levels 1 to 61 open it opens
# on the page of levels 51-100, where level 62 stays shut; PREV turns to levels 1-50, where a finished
# level shows its best time, and a tap there drives that level. After finishing it, the new best time
# is on its button when the player comes back.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${LEVEL_SELECT_SHOTS:-$WORK}

cat >"$WORK/select.script" <<SCRIPT
set-pref showConsent 1
set-pref UnlockLevels 60
set-pref BestTime2 999000
wait 0.3
tap closeSplashScreen
wait 2.6
tap PlayButton
wait 1
tap modesel
wait 1
expect-active lv6to10
expect-inactive lv1to5
expect-text pageRange "LEVELS 51-100"
expect-inactive nextPage
screenshot $SHOTS/level-select-51.png
tap "Level 62"
wait 2.5
expect-scene "Garage Car New"
expect-no-pref LevelNo
tap previousPage
wait 1
expect-active lv1to5
expect-inactive lv6to10
expect-text "Best time 2" 16:39.0
expect-inactive "Best time 1"
screenshot $SHOTS/level-select-1.png
tap "Level 2"
wait-scene CarParking 60
expect-pref LevelNo 2
autodrive 120
wait 3
tap MainMenu
wait-scene "Garage Car New" 60
wait 0.5
tap PlayButton
wait 1
tap modesel
wait 1
tap previousPage
wait 1
expect-active "Best time 2"
screenshot $SHOTS/level-select-after.png
SCRIPT
run_game --headless --ads off --size 2400x1080 --data-dir "$DATA" --script "$WORK/select.script"
expect_status 0
best=$("$GAME" prefs "$DATA" | sed -n 's/^BestTime2=//p')
[[ -n $best && $best -lt 999000 ]] || fail "level 2's best time is '$best', expected the run's time"
echo ok
