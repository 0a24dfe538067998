# Whatever stands where the store should be, the game starts, says so and plays on: a folder, a named
# pipe, a socket, a loop of links at prefs.sqlite, a pipe at its write-ahead log; what changes meanwhile
# waits beside it and is saved at the first start after the thing is taken away. A store with one
# damaged page gives up every row that is not on that page, and the copy of the last store that opened
# cleanly gives back the rest; the player is told.
source "$(dirname "$0")/lib.sh"

menu_run() {  # data folder, script lines; fails on a hang
  printf "$2" >"$WORK/run.script"
  set +e
  timeout 60 "$GAME" --headless --ads off --data-dir "$1" --scene 0 --script "$WORK/run.script" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
  set -e
  ERR=$(cat "$WORK/err")
}

CASES=(folder pipe socket loop wal-pipe)
for what in "${CASES[@]}"; do
  dir=$WORK/$what
  mkdir -p "$dir"
  case $what in
    folder) mkdir "$dir/prefs.sqlite"; said="prefs.sqlite is a folder" ;;
    pipe) mkfifo "$dir/prefs.sqlite"; said="prefs.sqlite is a named pipe" ;;
    socket) python3 -c "import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$dir/prefs.sqlite"
            said="prefs.sqlite is a socket" ;;
    loop) ln -s "$dir/other" "$dir/prefs.sqlite"; ln -s "$dir/prefs.sqlite" "$dir/other"; said="prefs.sqlite is a loop of links" ;;
    wal-pipe) mkfifo "$dir/prefs.sqlite-wal"; said="prefs.sqlite-wal is a named pipe" ;;
  esac
  menu_run "$dir" "set-pref Coins 777\nwait 4\nscreenshot $WORK/$what.png\ntap ConsentNo\nwait 1\ntap closeSplashScreen\nwait 3\nexpect-text coinText 777\nwait 3\n"
  [[ $STATUS -eq 0 ]] || fail "$what: the game did not play on (status $STATUS): $(tail -n 3 <<<"$ERR")"
  [[ $ERR == *"$said"* ]] || fail "$what: the log does not say what is in the way: $ERR"
  [[ $ERR == *"save notice: \"Your progress cannot be saved: something else stands where the saved game belongs ($said)"* ]] ||
    fail "$what: no notice on screen: $ERR"
  # Taken away, the next start saves what waited.
  rm -rf "$dir/prefs.sqlite" "$dir/other" "$dir/prefs.sqlite-wal"
  menu_run "$dir" "expect-pref Coins 777\nframes 2\n"
  [[ $STATUS -eq 0 ]] || fail "$what: after it was taken away: $(tail -n 2 <<<"$ERR")"
  run_game prefs "$dir"
  [[ $OUT == *"Coins=777"* ]] || fail "$what: what waited is not in the store: $OUT"
done
cp "$WORK/pipe.png" "${STORE_SHOTS:-$WORK}/in-the-way.png" 2>/dev/null || true

# One damaged page. The store holds three hundred long values beside the player's keys, over many
# pages; the good copy is made at the second start, before Coins changes.
DATA=$WORK/damaged
lines="set-pref UnlockLevels 12\n"
for n in $(seq -w 1 300); do lines+="set-pref pad$n \"$(printf 'v%.0s' $(seq 1 120))\"\n"; done
menu_run "$DATA" "${lines}frames 2\n"
expect_status 0
menu_run "$DATA" "set-pref Coins 999\nframes 2\n"
expect_status 0
pages=$(sqlite3 "$DATA/prefs.sqlite" "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA page_count;" | tail -n 1)
(( pages > 10 )) || fail "the store is too small to damage one page of it: $pages pages"
for copy in kept gone; do
  rm -rf "$WORK/case" && cp -r "$DATA" "$WORK/case"
  [[ $copy == gone ]] && rm "$WORK/case/prefs.sqlite-good"
  # A page near the end: a leaf of the pad rows, not the first pages (the schema, the root).
  page=$((pages - 1))
  dd if=/dev/urandom of="$WORK/case/prefs.sqlite" bs=4096 seek=$((page - 1)) count=1 conv=notrunc 2>/dev/null
  menu_run "$WORK/case" "expect-pref Coins 999\nexpect-pref UnlockLevels 12\nwait 1\nscreenshot $WORK/damaged-$copy.png\nwait 3\n"
  [[ $STATUS -eq 0 ]] || fail "one damaged page ($copy copy): $(tail -n 3 <<<"$ERR")"
  [[ $ERR == *"is unreadable"*"moved it to"* ]] || fail "one damaged page: the log does not say so: $ERR"
  [[ $ERR == *"save notice: \"Your saved game was damaged: "*" saved values were read back from it"* ]] ||
    fail "one damaged page: the player is not told: $ERR"
  run_game prefs "$WORK/case"
  kept=$(grep -c '^pad' <<<"$OUT" || true)
  echo "one damaged page of $pages, last good copy $copy: $kept of 300 long values kept, Coins and UnlockLevels kept"
  if [[ $copy == kept ]]; then
    (( kept == 300 )) || fail "the last good copy did not give back what the damaged page held: $kept of 300"
  else
    (( kept >= 270 && kept < 300 )) || fail "one damaged page cost $((300 - kept)) of 300 values"
  fi
done
echo ok
