# The fail panel shows the big banner (the on-failure placement) below its buttons while it is up,
# after the panel's own interstitial-and-banner requests; the Revive takes it away with the panel.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<SCRIPT
set-pref showConsent 1
set-pref UnlockLevels 1
set-pref Tutorial 1
wait 0.5
tap closeSplashScreen
wait 3
$(menu_to_level 2)
# Steered hard off the road into the water (a kerb turns back a truck that only drifts into it).
hold gas 1
hold left 1.5
hold gas 2
wait 4
expect-active levelFail
expect-text AdBannerText "Sample advert - placement 5"
tap Revive
wait 0.5
expect-inactive levelFail
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
ADS="$DATA/ads.jsonl"
# The last banner asked for is the big one, and a hide follows it.
awk '/"op":"showBanner"/ { last = $0; hidden = 0 } /"op":"hideBanner"/ { hidden = 1 }
     END { exit !(last ~ /"placement":5,/ && hidden) }' "$ADS" ||
  fail "the big banner was not the last banner, hidden by the revive: $(cat "$ADS")"
echo ok
