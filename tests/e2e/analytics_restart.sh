# Restarting level 12 from the pause panel, in a driving scene started on its own (no advertising
# facade: every advert request is skipped): the analytics log gets the restart and the reloaded
# level's start with the same value, and the advertising service is never asked for anything.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<'SCRIPT'
set-pref LevelNo 12
set-pref Tutorial 1
expect-scene CarParking
wait 1
tap PauseButton
expect-active pausePanel
expect-timescale 0
wait 0.5
tap Restart
wait 3
expect-scene CarParking
expect-timescale 1
SCRIPT
run_game --headless --data-dir "$DATA" --scene CarParking --script "$WORK/run.script"
expect_status 0
EVENTS="$DATA/events.jsonl"
[[ $(grep -c '"name":"LevelProgression","parameter":"Started","value":"Level12"' "$EVENTS") -eq 2 ]] ||
  fail "expected two starts of level 12: $(cat "$EVENTS")"
restart=$(grep -n '"parameter":"Restart","value":"Level12"' "$EVENTS" | cut -d: -f1)
[[ -n $restart ]] || fail "no restart event: $(cat "$EVENTS")"
second_start=$(grep -n '"parameter":"Started","value":"Level12"' "$EVENTS" | tail -1 | cut -d: -f1)
(( second_start > restart )) || fail "the reloaded level started before the restart was sent"
grep -q '"sink":"service"' "$EVENTS" || fail "no service sink"
[[ ! -e "$DATA/ads.jsonl" ]] || fail "adverts requested without a facade: $(cat "$DATA/ads.jsonl")"
echo ok
