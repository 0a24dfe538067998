# The menu's Play button asks for an interstitial at the main-menu placement: it covers the menu until
# the player closes it, and its closing asks the service for the next one at once. The service's
# frequency cap is lifted, so the very first request is answered with an advert.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<'SCRIPT'
set-pref showConsent 1
wait 1
tap closeSplashScreen
wait 2.5
expect-active AdBanner
tap PlayButton
expect-active InterstitialAd
tap CloseAd
expect-inactive InterstitialAd
wait 1
SCRIPT
run_game --headless --ad-cap off --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
ADS="$DATA/ads.jsonl"
grep -q '"op":"start","placement":null' "$ADS" || fail "the service was not started: $(cat "$ADS")"
grep -q '"op":"showInterstitial","placement":1,' "$ADS" || fail "no interstitial at the main menu: $(cat "$ADS")"
[[ $(grep -c '"op":"loadInterstitial"' "$ADS") -eq 2 ]] || fail "expected the first load and one after closing: $(cat "$ADS")"
echo ok
