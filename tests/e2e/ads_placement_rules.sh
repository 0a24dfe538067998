# Where the advertising service shows interstitials, as its configuration is shipped: never on pause,
# never within 30 s of a level's start, though the game still asks there. A fresh install with adverts
# filling plays on past the frequency cap's first 120 s: Play's advert comes, then in level 1 a pause
# shows the pause panel alone, a crash 10 s in shows the crash panel alone, and a pause a minute in
# still shows no advert; the requests are recorded as "not-configured" and "quiet". With the rules
# opened (--ad-rules open) the same pause brings an advert, which Back closes to the pause panel.
source "$(dirname "$0")/lib.sh"

cat >"$WORK/shipped.script" <<SCRIPT
wait 0.5
tap ConsentYes
tap closeSplashScreen
wait 125
tap PlayButton
wait 0.3
expect-active InterstitialAd
tap CloseAd
wait 1
tap modesel
wait 0.5
tap "Level 1"
wait-scene CarParking 60
wait 3
tap PauseButton
wait 1
expect-active pausePanel
expect-inactive InterstitialAd
tap Resume
wait 1
hold gas+left 5
wait 3
expect-active levelFail
expect-inactive InterstitialAd
tap Revive
wait 50
tap PauseButton
wait 1
expect-active pausePanel
expect-inactive InterstitialAd
back
wait 1
expect-inactive pausePanel
SCRIPT
run_game --headless --data-dir "$WORK/shipped" --script "$WORK/shipped.script"
expect_status 0
ADS="$WORK/shipped/ads.jsonl"
shown=$(grep '"op":"showInterstitial".*"outcome":"shown"' "$ADS" | sed -E 's/.*"placement":([0-9]+).*/\1/' | tr '\n' ' ')
[[ $shown == "1 " ]] || fail "interstitials shown at '$shown', expected only Play's: $(cat "$ADS")"
[[ $(grep -c '"op":"isInterstitialAvailable","placement":6,.*"outcome":"not-configured"' "$ADS") -eq 2 ]] ||
  fail "the two pauses were not answered not-configured: $(cat "$ADS")"
grep -q '"op":"isInterstitialAvailable","placement":5,.*"outcome":"quiet"' "$ADS" ||
  fail "the early crash was not answered quiet: $(cat "$ADS")"

cat >"$WORK/open.script" <<SCRIPT
set-pref showConsent 1
set-pref Tutorial 1
wait 1
tap closeSplashScreen
wait 2.6
tap PlayButton
wait 0.3
tap CloseAd
wait 1
tap modesel
wait 0.6
tap CloseAd
tap "Level 1"
wait-scene CarParking 60
wait 2
tap PauseButton
expect-active InterstitialAd
back
expect-inactive InterstitialAd
expect-active pausePanel
expect-timescale 0
SCRIPT
run_game --headless --ad-cap off --ad-rules open --data-dir "$WORK/open" --script "$WORK/open.script"
expect_status 0
grep -q '"op":"showInterstitial","placement":6,.*"outcome":"shown"' "$WORK/open/ads.jsonl" ||
  fail "open rules: no advert on pause: $(cat "$WORK/open/ads.jsonl")"
echo ok
