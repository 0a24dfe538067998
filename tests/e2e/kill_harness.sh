# Progress survives being killed: real progress is played through the command line (level completes,
# consent, the daily gift, a truck purchase), and the game is killed (SIGKILL) right before each of its
# commits and at random moments. Every state found must be intact (integrity check), must be one the
# game commits on its way (the states left by the kills before each commit, the run being
# deterministic), must never hold one half of a change (a level's unlock, coins, best time, stars and
# ghost go together), and must keep what the game had confirmed.
# KILL_ROUNDS, KILLS_PER_ROUND and KILL_JOBS make it longer (scripts/kill-harness.sh).
source "$(dirname "$0")/lib.sh"
ROUNDS=${KILL_ROUNDS:-4}
KILLS=${KILLS_PER_ROUND:-60}
JOBS=${KILL_JOBS:-4}
LANE=$WORK/lane
mkdir -p "$LANE"
kills=0 mismatches=0 intact=0 confirmed=0

# A menu round answers the consent question (asked again), claims the day's gift and buys the next
# truck; a drive round completes the next level. The marker is written once the last change is seen.
menu_script() {
  cat <<SCRIPT
set-pref showConsent 0
set-pref setConsent 0
wait 0.3
tap ConsentYes
wait 0.3
tap closeSplashScreen
wait 2.6
tap DailyReward
wait 0.5
tap ClaimRewared
wait 2.5
tap CloseRewaredPopup
wait 0.6
tap PlayButton
wait 0.6
$(for _ in $(seq 2 "$1"); do printf 'tap NextCharacter\nwait 0.5\n'; done)
tap BuyCharacter
wait 0.3
dump-scene $2
SCRIPT
}
drive_script() {
  printf 'set-pref Tutorial 1\nset-pref LevelNo %s\nwait 1\nautodrive 150\nwait 3\nexpect-pref UnlockLevels %s\ndump-scene %s\n' \
    "$1" "$1" "$2"
}

# The saved state of a data folder, one key=value a line (none before the first save); UNREADABLE
# matches no committed state.
state_of() {
  [[ -e $1/prefs.sqlite ]] || return 0
  "$GAME" prefs "$1" 2>/dev/null || echo "UNREADABLE"
}
value_of() { sed -n "s/^$2=//p" <<<"$1"; }
# One half of a change: coins moved without what they pay for (or the other way round), or consent
# recorded as asked without the answer (the harness always answers Yes).
torn() {
  local before=$1 after=$2 key changed_coins=0 partners=0
  [[ $(value_of "$after" showConsent) != 1 || $(value_of "$after" setConsent) == 1 ]] || { echo "consent"; return; }
  [[ $(value_of "$before" Coins) == $(value_of "$after" Coins) ]] || changed_coins=1
  for key in UnlockLevels LastReward carspref2 carspref3 carspref4 carspref5 carspref6 carspref7 carspref8; do
    [[ $(value_of "$before" $key) == $(value_of "$after" $key) ]] || partners=$((partners + 1))
  done
  if (( changed_coins != (partners > 0 ? 1 : 0) || partners > 1 )); then echo "coins and progress apart"; return; fi
  # A level's results are one change: its unlock and coins with its best time, stars and ghost.
  local level
  level=$(value_of "$after" UnlockLevels)
  if [[ $(value_of "$before" UnlockLevels) != "$level" ]]; then
    for key in BestTime Stars Ghost; do
      [[ -n $(value_of "$after" "$key$level") && $(value_of "$before" "$key$level") != $(value_of "$after" "$key$level") ]] ||
        { echo "level $level completed without its new $key"; return; }
    done
  fi
  for key in $(grep -oE '^(BestTime|Stars|Ghost)[0-9]+' <<<"$after"); do
    level=${key##*[a-zA-Z]}
    if [[ $(value_of "$before" "$key") != $(value_of "$after" "$key") && $changed_coins -eq 0 ]]; then
      echo "$key changed without a completion"; return
    fi
    [[ -n $(value_of "$after" "BestTime$level") ]] || { echo "$key without the best time of level $level"; return; }
  done
}
intact_copy() {
  local copy
  [[ -e $1/prefs.sqlite ]] || { echo ok; return; }
  copy=$(mktemp -d "$WORK/check.XXXX")
  cp "$1"/prefs.sqlite* "$copy"/ 2>/dev/null || { rm -rf "$copy"; return 0; }
  [[ $(sqlite3 "$copy/prefs.sqlite" "PRAGMA integrity_check") == ok ]] && echo ok
  rm -rf "$copy"
}

for round in $(seq 1 "$ROUNDS"); do
  S0=$(state_of "$LANE")
  # A day later each round (from 2024-03-10 09:00), so every menu round finds a gift on offer.
  clock=$(date -u -d "@$((1710061200 + round * 86400))" +%Y-%m-%dT%H:%M:%S)
  if (( round % 3 == 0 )); then
    owned=1
    for n in 2 3 4 5 6 7 8; do [[ $(value_of "$S0" carspref$n) == 0 ]] && owned=$n; done
    menu_script $((owned < 8 ? owned + 1 : 8)) CONFIRMED >"$WORK/round.template"
    ARGS=(--headless --ads off --clock "$clock" --scene 0)
  else
    level=$(( $(value_of "$S0" UnlockLevels) + 1 ))
    drive_script "$level" CONFIRMED >"$WORK/round.template"
    ARGS=(--headless --ads off --clock "$clock" --scene CarParking)
  fi
  # A copy of the lane's state in folder $1, with the round's script.
  prepare() {
    rm -rf "$1" && mkdir -p "$1"
    cp -r "$LANE"/. "$1"/
    sed "s|CONFIRMED|$1/confirmed.json|" "$WORK/round.template" >"$1/round.script"
  }
  # Plays the round in folder $1, with the environment in $2.
  play() {
    prepare "$1"
    env $2 "$GAME" "${ARGS[@]}" --data-dir "$1" --script "$1/round.script" >/dev/null 2>"$WORK/play.err"
  } 2>/dev/null

  # The states the round commits, in order: killed before commit k leaves the state after k - 1.
  COMMITTED=()
  for k in $(seq 1 100); do
    set +e; play "$WORK/sweep" "STUNTHAUL_KILL_BEFORE_COMMIT=$k"; status=$?; set -e
    if [[ $status -eq 0 ]]; then break; fi
    [[ $status -eq 137 ]] || fail "round $round: the run failed (status $status) before commit $k: $(tail -n 2 "$WORK/play.err")"
    kills=$((kills + 1))
    [[ $(intact_copy "$WORK/sweep") == ok ]] && intact=$((intact + 1)) || fail "round $round: damaged before commit $k"
    COMMITTED+=("$(state_of "$WORK/sweep")")
  done
  set +e; play "$WORK/full" ""; status=$?; set -e
  [[ $status -eq 0 ]] || fail "round $round: the uninterrupted run failed (status $status): $(tail -n 2 "$WORK/play.err")"
  COMMITTED+=("$(state_of "$WORK/full")")
  [[ ${COMMITTED[0]} == "$S0" ]] || fail "round $round: killed before its first commit, the state changed"
  for k in $(seq 1 $((${#COMMITTED[@]} - 1))); do
    why=$(torn "${COMMITTED[k - 1]}" "${COMMITTED[k]}")
    [[ -z $why ]] || { mismatches=$((mismatches + 1)); echo "round $round commit $k: $why" >&2; }
  done
  FINAL=${COMMITTED[-1]}
  printf '%s\n' "${COMMITTED[@]}" >"$WORK/committed"

  # Killed at random moments over the length of a whole run.
  start=$(date +%s%N); play "$WORK/timed" ""; length=$(( ($(date +%s%N) - start) / 1000000 ))
  for i in $(seq 1 "$KILLS"); do
    (
      dir=$WORK/random$i
      delay=$(( RANDOM % (length + length / 5 + 1) ))
      prepare "$dir"
      "$GAME" "${ARGS[@]}" --data-dir "$dir" --script "$dir/round.script" >/dev/null 2>&1 &
      pid=$!
      sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
      kill -KILL $pid 2>/dev/null || true
      wait $pid 2>/dev/null || true
      state=$(state_of "$dir")
      result=ok
      [[ $(intact_copy "$dir") == ok ]] || result=damaged
      found=0
      for s in "${COMMITTED[@]}"; do [[ $s == "$state" ]] && found=1; done
      (( found )) || result="not-committed"
      [[ ! -e $dir/confirmed.json || $state == "$FINAL" ]] || result="confirmed-lost"
      echo "$result $([[ -e $dir/confirmed.json ]] && echo confirmed)" >"$WORK/result$i"
      [[ $result == ok ]] || printf 'round %s kill %s after %s ms: %s\n%s\n' "$round" "$i" "$delay" "$result" "$state" >&2
      rm -rf "$dir"
    ) &
    (( i % JOBS == 0 )) && wait
  done
  wait
  for i in $(seq 1 "$KILLS"); do
    read -r result mark <"$WORK/result$i"
    kills=$((kills + 1))
    [[ $result == ok ]] && intact=$((intact + 1)) || mismatches=$((mismatches + 1))
    [[ $mark == confirmed ]] && confirmed=$((confirmed + 1))
    rm -f "$WORK/result$i"
  done

  # The lane plays on from the round's end, as a player would.
  rm -rf "$LANE" && mv "$WORK/full" "$LANE"
  rm -f "$LANE/confirmed.json" "$LANE/round.script"
done
echo "kills: $kills, mismatches: $mismatches, intact after kill: $intact, confirmed and kept: $confirmed"
echo "final state: $(tr '\n' ' ' <<<"$FINAL")"
(( mismatches == 0 )) || fail "$mismatches states that the game never commits"
echo ok
