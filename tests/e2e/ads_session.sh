# A ten-minute session of a new player with the adverts as shipped: five levels (one with a crash and
# a revive), visits to the menu, the settings, the garage and the exit question, and two pauses. The
# game asks for an interstitial at every placement it has; the service's frequency cap (one per
# 120 s, the first no sooner) and its placement rules (none on pause, none within 30 s of a level's
# start) show four of them and answer the others "capped", "not-configured" or "quiet", and ads.jsonl
# records each answer. Set ADS_SESSION_LOG=FILE to keep the log.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

cat >"$WORK/run.script" <<SCRIPT
# The first minute: no advert before the first level is done.
wait 0.5
tap ConsentYes
tap closeSplashScreen
wait 3
$(menu_to_level 1)
autodrive 60
wait 2.5
tap MainMenu
wait-scene "Garage Car New" 60
# A while in the menu; two minutes in, Play brings the first interstitial.
tap openSettings
wait 3
tap backFromSettings
wait 105
tap PlayButton
wait 0.6
tap CloseAd
wait 1
tap modesel
wait 0.5
tap "Level 2"
wait-scene CarParking 60
autodrive 60
wait 2.5
tap Next
wait-scene CarParking 60
autodrive 120 revive
wait 2.5
tap Next
wait-scene CarParking 60
wait 2
tap PauseButton
# A long pause: real time runs on, the cap's interval with it.
wait 60
tap Resume
autodrive 60
wait 2.5
expect-active InterstitialAd
tap CloseAd
tap Next
wait-scene CarParking 60
wait 2
tap PauseButton
wait 2
tap Resume
autodrive 60
wait 2.5
tap MainMenu
wait-scene "Garage Car New" 60
# The bottom buttons pop in one after the other.
wait 2.5
tap exitopen
wait 1
tap exitclose
wait 125
tap PlayButton
wait 0.6
tap CloseAd
wait 150
tap modesel
wait 0.6
tap CloseAd
expect-active levelSelect
SCRIPT
run_game --headless --data-dir "$DATA" --script "$WORK/run.script"
expect_status 0
ADS="$DATA/ads.jsonl"
[[ -n ${ADS_SESSION_LOG:-} ]] && cp "$ADS" "$ADS_SESSION_LOG"
session=$(tail -1 "$ADS" | sed -E 's/.*"time":([0-9.]+).*/\1/')
awk -v t="$session" 'BEGIN { exit !(t >= 540) }' || fail "the session lasted $session s, not about ten minutes"
shown=$(grep '"op":"showInterstitial"' "$ADS" | grep '"outcome":"shown"' | sed -E 's/.*"placement":([0-9]+).*/\1/' | tr '\n' ' ')
[[ $shown == "1 4 1 9 " ]] || fail "interstitials shown at placements '$shown', expected '1 4 1 9 ': $(cat "$ADS")"
# Never two within the cap's interval.
grep '"op":"showInterstitial"' "$ADS" | grep '"outcome":"shown"' | sed -E 's/.*"time":([0-9.]+).*/\1/' |
  awk 'NR > 1 && $1 - last < 120 { bad = 1 } { last = $1 } END { exit bad }' || fail "two interstitials within 120 s"
refused=$(grep -cE '"op":"isInterstitialAvailable".*"outcome":"(capped|quiet|not-configured)"' "$ADS")
[[ $refused -ge 12 ]] || fail "only $refused refused requests: $(cat "$ADS")"
# Never one on pause (both pauses asked), never one within 30 s of a level's start.
[[ $(grep -c '"op":"isInterstitialAvailable","placement":6,.*"outcome":"not-configured"' "$ADS") -eq 2 ]] ||
  fail "the pauses were not both answered not-configured: $(grep '"placement":6,' "$ADS")"
awk -F'"time":' '/"op":"levelStart"/ { split($2, t, /[,}]/); start = t[1] }
     /"op":"showInterstitial".*"outcome":"shown"/ { split($2, t, /[,}]/); if (start != "" && t[1] - start < 30) bad = 1 }
     END { exit bad }' "$ADS" || fail "an interstitial within 30 s of a level's start: $(cat "$ADS")"
[[ $(grep -c '"op":"levelStart"' "$ADS") -ge 5 ]] || fail "the levels' starts were not told to the service"
for placement in 1 4 5 6 8 9 12; do
  grep -q "\"op\":\"isInterstitialAvailable\",\"placement\":$placement," "$ADS" || fail "never asked at placement $placement"
done
grep -q '"op":"showBanner","placement":5,' "$ADS" || fail "no big banner on the fail panel"
echo ok
