# The consent dialog on the first start of the menu: game time stands still until the player answers,
# the answer is stored, the next start asks no more, and the advertising service starts with the
# stored answer (none yet on the first start: not granted).
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/first.script" <<'SCRIPT'
wait 1
expect-active ConsentDialog
expect-timescale 0
expect-no-pref showConsent
tap ConsentYes
expect-inactive ConsentDialog
expect-timescale 1
expect-pref showConsent 1
expect-pref setConsent 1
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/first.script"
expect_status 0
grep -q '"op":"start","placement":null,"time":[0-9.]*,"consent":false' "$DATA/ads.jsonl" ||
  fail "first start not without consent: $(cat "$DATA/ads.jsonl")"

cat >"$WORK/next.script" <<'SCRIPT'
wait 1
expect-inactive ConsentDialog
expect-timescale 1
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/next.script"
expect_status 0
[[ $(grep -c '"op":"start"' "$DATA/ads.jsonl") -eq 2 ]] || fail "expected one start a run"
grep '"op":"start"' "$DATA/ads.jsonl" | tail -1 | grep -q '"consent":true' || fail "second start not with consent"
echo ok
