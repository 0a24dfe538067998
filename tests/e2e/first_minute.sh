# A new player's first minute, on a fresh install with the adverts as shipped (fill, the service's
# frequency cap): the consent question, the splash, the garage, level 1 and its finish, with no
# full-screen advert on the way; the requests are still made at every placement and recorded as
# capped, and the one at the finish of a level this short as too soon after its start ("quiet"). The
# tutorial is in view 1 s into the first drive, for 3 s, and stored as seen from the drive's start
# (0.5 s in). Nothing is printed on the way.
# Set FIRST_MINUTE_SHOTS=DIR to keep the pictures.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${FIRST_MINUTE_SHOTS:-$WORK}

cat >"$WORK/run.script" <<SCRIPT
wait 0.5
expect-active ConsentDialog
tap ConsentYes
tap closeSplashScreen
wait 3
tap PlayButton
expect-inactive InterstitialAd
wait 1
expect-active vehiclepanel
expect-text AdBannerText "Sample advert - placement 2"
screenshot $SHOTS/first-minute-garage.png
tap modesel
expect-inactive InterstitialAd
wait 0.5
tap "Level 1"
expect-inactive InterstitialAd
wait-scene CarParking 60
expect-inactive InterstitialAd
wait 0.5
expect-pref Tutorial 1
wait 0.5
screenshot $SHOTS/first-minute-drive.png
expect-active TutorialPanel
wait 2.5
expect-inactive TutorialPanel
expect-pref Tutorial 1
autodrive 60
wait 2.5
expect-active levelComplete
expect-inactive InterstitialAd
screenshot $SHOTS/first-minute-complete.png
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
[[ -z $OUT && $(grep -v '^saved a screenshot' <<<"$ERR" || true) == "" ]] || fail "printed on the way: $OUT $ERR"
ADS="$DATA/ads.jsonl"
[[ -f $ADS ]] || fail "no ads.jsonl"
grep -q '"op":"showInterstitial".*"outcome":"shown"' "$ADS" && fail "an interstitial was shown: $(cat "$ADS")"
# Asked at Play (1), leaving the garage (9), the level tap (8) and the level-complete panel (4).
for placement in 1:capped 9:capped 8:capped 4:quiet; do
  grep -q "\"op\":\"isInterstitialAvailable\",\"placement\":${placement%:*},.*\"outcome\":\"${placement#*:}\"" "$ADS" ||
    fail "no ${placement#*:} request at placement ${placement%:*}: $(cat "$ADS")"
done
grep -q '"op":"showBanner","placement":2,' "$ADS" || fail "no selection banner in the garage"
echo ok
