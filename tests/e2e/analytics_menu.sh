# The menu's analytics events as a player causes them, checked in events.jsonl: buying a truck
# ("PurchaseEvents"/"PurchaseSuccessful"/"UnlockCar-2") and rating the game ("rated stars = 3").
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<'SCRIPT'
set-pref showConsent 1
set-pref Coins 50000
wait 0.3
tap closeSplashScreen
wait 2.6
tap openRating
wait 0.3
tap "Star 3"
wait 0.6
tap "Close valuableFeedBack"
wait 0.8
tap PlayButton
wait 0.6
expect-active vehiclepanel
tap NextCharacter
wait 0.5
tap BuyCharacter
wait 0.3
expect-pref carspref2 0
SCRIPT
run_game --headless --ads off --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
grep -q '"sink":"engine","name":"rated stars = 3"' "$DATA/events.jsonl" || fail "no rating event: $(cat "$DATA/events.jsonl")"
grep -q '"name":"PurchaseEvents","parameter":"PurchaseSuccessful","value":"UnlockCar-2"' "$DATA/events.jsonl" ||
  fail "no purchase event: $(cat "$DATA/events.jsonl")"
echo ok
