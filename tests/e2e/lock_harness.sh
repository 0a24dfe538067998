# Progress survives another program's lock on the store: lanes of real progress (a level end, a truck
# purchase, a daily gift claim a round) are played through the command line while a second process
# (sqlite3) holds the store's lock for a random span of 0.1 to 10 s, taken at a random moment of the
# run (now and then before it starts, and then in exclusive mode, so that the game cannot even read the
# file). The ledger: every state the store holds is whole (the coins moved together with what they pay
# for, or neither), and once the lock has gone and the game has started again, the store holds exactly
# what the same round played without a lock holds: nothing the game showed is lost, nothing is paid
# twice. Each change the game could not commit at once says so in its log; they are counted.
# LOCK_LANES and LOCK_ROUNDS make it longer (scripts/kill-harness.sh runs it at length); LOCK_SPANS
# ("3000 7000 60000", milliseconds) gives round k the kth span, held from before the run starts.
source "$(dirname "$0")/lib.sh"
LANES=${LOCK_LANES:-16}
ROUNDS=${LOCK_ROUNDS:-18}
# The keys a change that moves coins writes beside them.
PARTNERS="UnlockLevels LastReward carspref2 carspref3 carspref4 carspref5 carspref6 carspref7 carspref8"

state_of() {
  [[ -e $1/prefs.sqlite ]] || return 0
  "$GAME" prefs "$1" 2>/dev/null || echo "UNREADABLE"
}
value_of() { sed -n "s/^$2=//p" <<<"$1"; }
ledger_of() {
  local key line="Coins=$(value_of "$1" Coins)"
  for key in $PARTNERS; do line+=" $key=$(value_of "$1" $key)"; done
  echo "$line"
}

# The round's script: a level end, a purchase of the next truck, or the day's gift; each ends by
# checking what the game shows and writing the marker.
round_script() {
  local kind=$1 state=$2 n owned=1
  case $kind in
    drive)
      printf 'set-pref Tutorial 1\nset-pref LevelNo %s\nwait 1\nautodrive 150\nwait 3\nexpect-pref UnlockLevels %s\n' \
        "$(( $(value_of "$state" UnlockLevels) + 1 ))" "$(( $(value_of "$state" UnlockLevels) + 1 ))" ;;
    buy)
      for n in 2 3 4 5 6 7 8; do [[ $(value_of "$state" carspref$n) == 0 ]] && owned=$n; done
      printf 'wait 0.3\ntap closeSplashScreen\nwait 2.6\ntap PlayButton\nwait 0.6\n'
      for _ in $(seq 1 "$owned"); do printf 'tap NextCharacter\nwait 0.5\n'; done
      printf 'tap BuyCharacter\nwait 3\nexpect-pref carspref%s 0\n' $((owned + 1)) ;;
    gift)
      printf 'wait 0.3\ntap closeSplashScreen\nwait 2.6\ntap DailyReward\nwait 0.5\ntap ClaimRewared\nwait 2.5\n'
      printf 'tap CloseRewaredPopup\nwait 3\n' ;;
  esac
  printf 'dump-scene MARKER\nwait 3\n'
}

# Plays lane $1's rounds; writes its counts to $WORK/lane$1.result.
lane() {
  local id=$1 dir=$WORK/lane$1 round kind script args clock state final after restarted pid holder
  local waited=0 coinsWaited=0 rounds=0
  trap 'echo "lane $id round $round: the harness stopped at its line $LINENO" >"$dir/failure"' ERR
  mkdir -p "$dir/d"
  printf 'set-pref Coins 60000\nset-pref showConsent 1\nset-pref setConsent 0\nframes 2\n' >"$dir/init.script"
  "$GAME" --headless --ads off --scene 2 --data-dir "$dir/d" --script "$dir/init.script" >/dev/null 2>&1
  for round in $(seq 1 "$ROUNDS"); do
    state=$(state_of "$dir/d")
    kinds=(drive buy gift)
    kind=${kinds[(round + id) % 3]}
    [[ $kind == buy && $(value_of "$state" carspref8) == 0 ]] && kind=drive
    clock=$(date -u -d "@$((1710061200 + round * 86400))" +%Y-%m-%dT%H:%M:%S)
    if [[ $kind == drive ]]; then args=(--scene CarParking); else args=(--scene 0); fi
    args+=(--headless --ads off --clock "$clock")
    round_script "$kind" "$state" >"$dir/round.template"

    # The same round without a lock: what the store must hold in the end.
    rm -rf "$dir/ref" && cp -r "$dir/d" "$dir/ref"
    sed "s|MARKER|$dir/ref/shown.json|" "$dir/round.template" >"$dir/ref.script"
    local start=$(date +%s%N)
    "$GAME" "${args[@]}" --data-dir "$dir/ref" --script "$dir/ref.script" >/dev/null 2>"$dir/ref.err" ||
      { echo "lane $id round $round ($kind): the unlocked run failed: $(tail -n 2 "$dir/ref.err")" >"$dir/failure"; return; }
    final=$(state_of "$dir/ref")
    local length=$(( ($(date +%s%N) - start) / 1000000 ))

    # The lock: 0.1-10 s from a random moment of the run, or (a quarter of the rounds) from before
    # its start, then half the time exclusive.
    local span=$(( 100 + RANDOM % 9901 )) delay=$(( RANDOM % (length + 1) )) mode="BEGIN IMMEDIATE;"
    if (( RANDOM % 4 == 0 )); then
      delay=0
      (( RANDOM % 2 )) && mode="PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"
    fi
    if [[ -n ${LOCK_SPANS:-} ]]; then
      local spans=($LOCK_SPANS)
      span=${spans[(round - 1) % ${#spans[@]}]} delay=0
    fi
    rm -f "$dir/held"
    (
      sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
      { echo ".timeout 2000"; echo "$mode SELECT count(*) FROM prefs;"; echo ".shell touch $dir/held";
        sleep "$(printf '%d.%03d' $((span / 1000)) $((span % 1000)))"; echo "COMMIT;"; } |
        sqlite3 "$dir/d/prefs.sqlite" >/dev/null 2>&1
    ) &
    holder=$!
    if (( delay == 0 )); then for _ in $(seq 200); do [[ -e $dir/held ]] && break; sleep 0.01; done; fi
    sed "s|MARKER|$dir/shown.json|" "$dir/round.template" >"$dir/run.script"
    rm -f "$dir/shown.json" "$dir/d/engine.log"
    if ! "$GAME" "${args[@]}" --data-dir "$dir/d" --script "$dir/run.script" >/dev/null 2>"$dir/run.err"; then
      echo "lane $id round $round ($kind, lock of $span ms after $delay ms): the run failed: $(tail -n 2 "$dir/run.err")" >"$dir/failure"
      kill "$holder" 2>/dev/null; return
    fi
    after=$(state_of "$dir/d")
    wait "$holder" || true
    # Started again once the lock has gone, the game saves what waited.
    printf 'frames 3\n' >"$dir/restart.script"
    "$GAME" --headless --ads off --scene 2 --data-dir "$dir/d" --script "$dir/restart.script" >/dev/null 2>>"$dir/run.err"
    restarted=$(state_of "$dir/d")

    local whole="$(ledger_of "$state")|$(ledger_of "$final")"
    local problem=""
    [[ -e $dir/shown.json ]] || problem="stopped: the run did not get to the end"
    [[ $(ledger_of "$after") == "$(ledger_of "$state")" || $(ledger_of "$after") == "$(ledger_of "$final")" ]] ||
      problem="split: under the lock $(ledger_of "$after") (before: ${whole%|*}, whole: ${whole#*|})"
    [[ $restarted == "$final" ]] ||
      problem="lost or unearned: after the lock the store differs from the unlocked round: $(diff <(echo "$final") <(echo "$restarted") | tr '\n' ' '; true)"
    if [[ -n $problem ]]; then
      echo "lane $id round $round ($kind, lock of $span ms after $delay ms): $problem" >"$dir/failure"
      return
    fi
    waited=$(( waited + $(grep -c "a change waits:" "$dir/d/engine.log" || true) ))
    coinsWaited=$(( coinsWaited + $(grep "a change waits:" "$dir/d/engine.log" | grep -c " Coins" || true) ))
    rounds=$((rounds + 1))
  done
  echo "$rounds $waited $coinsWaited" >"$dir/result"
}

for id in $(seq 1 "$LANES"); do lane "$id" & done
wait
rounds=0 waited=0 coins=0 failures=0
for id in $(seq 1 "$LANES"); do
  if [[ -e $WORK/lane$id/failure ]]; then
    cat "$WORK/lane$id/failure" >&2
    failures=$((failures + 1))
  fi
  [[ -e $WORK/lane$id/result ]] || continue
  read -r r w c <"$WORK/lane$id/result"
  rounds=$((rounds + r)) waited=$((waited + w)) coins=$((coins + c))
done
split=$(cat "$WORK"/lane*/failure 2>/dev/null | grep -c ": split:" || true)
lost=$(cat "$WORK"/lane*/failure 2>/dev/null | grep -c ": lost or unearned:" || true)
echo "rounds: $rounds, locked changes: $waited (of them moving coins: $coins), split: $split, lost or unearned: $lost"
(( failures == 0 )) || fail "$failures lanes failed"
(( waited >= ${LOCK_MIN_CHANGES:-300} )) || fail "only $waited changes met the lock"
echo ok
