# The player changes their advertising consent in a run: No on the first start, then Yes from the
# settings' AD PRIVACY control, which reopens the dialog without stopping game time. Each answer is
# stored and taken by the advertising service at once, and ads.jsonl records both in this run. The
# settings page also shows the service's icon advert. Set CONSENT_SHOTS=DIR to keep the pictures.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"
SHOTS=${CONSENT_SHOTS:-$WORK}

cat >"$WORK/run.script" <<SCRIPT
wait 0.5
expect-active ConsentDialog
tap ConsentNo
expect-pref setConsent 0
tap closeSplashScreen
wait 3
tap openSettings
wait 1
expect-active IconAd
screenshot $SHOTS/consent-settings.png
tap ShowConsentDialog
expect-active ConsentDialog
expect-timescale 1
screenshot $SHOTS/consent-reopened.png
tap ConsentYes
expect-inactive ConsentDialog
expect-pref setConsent 1
expect-pref showConsent 1
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
ADS="$DATA/ads.jsonl"
consent=$(grep -E '"op":"(start|updateConsent)"' "$ADS" | sed -E 's/.*"op":"([a-zA-Z]+)".*"consent":(true|false).*/\1=\2/' | tr '\n' ' ')
[[ $consent == "start=false updateConsent=false updateConsent=true " ]] ||
  fail "expected the start without consent, then No, then Yes: $consent"
echo ok
