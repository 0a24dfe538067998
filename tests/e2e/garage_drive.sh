# The garage as a player meets it: leave it on a truck not owned and come back with Play, and truck 1
# shows DRIVE and no BUY, and drives; BUY can never buy a truck already owned. A purchase with enough
# coins celebrates, and prices read as coins (no currency sign). The bought truck is the one driven:
# DRIVE, Back, Back, and the main menu and the garage show it, as they do after a restart of the game.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${GARAGE_SHOTS:-$WORK}

cat >"$WORK/run.script" <<SCRIPT
set-pref showConsent 1
set-pref Coins 1500
wait 0.3
tap closeSplashScreen
wait 2.6
tap PlayButton
wait 1
tap NextCharacter
wait 0.5
expect-active BuyCharacter
expect-text "price 2" 1000
tap vehicletomodesel
wait 1
tap PlayButton
wait 1
expect-active modesel
expect-inactive BuyCharacter
expect-inactive PreviousCharacter
screenshot $SHOTS/garage-reentry.png
tap NextCharacter
wait 0.5
tap BuyCharacter
wait 0.2
expect-active purchaseCelebration
screenshot $SHOTS/garage-purchase.png
expect-pref Coins 500
expect-pref carspref2 0
expect-pref SelectedCar 1
expect-active modesel
expect-inactive BuyCharacter
wait 2
expect-inactive purchaseCelebration
expect-text coinText 500
tap modesel
wait 1
expect-active levelSelect
back
wait 1
back
wait 1
expect-active mainMenu
expect-active "Truck 2"
expect-inactive "Truck 1"
expect-pref SelectedCar 1
tap PlayButton
wait 1
expect-active "Figures 2"
expect-active PreviousCharacter
expect-active modesel
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0

cat >"$WORK/again.script" <<SCRIPT
wait 0.3
tap closeSplashScreen
wait 2.6
expect-pref SelectedCar 1
expect-active "Truck 2"
tap PlayButton
wait 1
expect-active "Figures 2"
expect-pref SelectedCar 1
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --script "$WORK/again.script"
expect_status 0
purchases=$(grep -c '"PurchaseSuccessful"' "$DATA/events.jsonl" || true)
[[ $purchases -eq 1 ]] || fail "$purchases purchases recorded, expected the one of truck 2"
grep -q '"UnlockCar-1"' "$DATA/events.jsonl" && fail "truck 1, always owned, was bought"
echo ok
