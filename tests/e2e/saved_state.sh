# The saved state: a script's prelude sets it, it persists between runs, `prefs` prints it, and an
# unreadable store is moved aside while the game starts from the copy of the last store that opened
# cleanly, or from defaults when there is none.
source "$(dirname "$0")/lib.sh"
DATA="$WORK/data"

printf 'set-pref Coins 2500\nset-pref M_time "2019-06-12 18:32:00"\nwait 0.5\nset-pref carspref3 0\n' >"$WORK/set.script"
run_game --headless --data-dir "$DATA" --scene "Effects Preview" --script "$WORK/set.script"
expect_status 0

printf 'expect-pref Coins 2500\nexpect-pref carspref3 0\nexpect-pref M_time "2019-06-12 18:32:00"\nexpect-no-pref LevelNo\n' >"$WORK/check.script"
run_game --headless --data-dir "$DATA" --scene "Effects Preview" --script "$WORK/check.script"
expect_status 0

run_game prefs "$DATA"
expect_status 0
expected=$'Coins=2500\nM_time="2019-06-12 18:32:00"\ncarspref3=0'
[[ $OUT == "$expected" ]] || fail "prefs printed: $OUT"

run_game prefs "$WORK/nowhere"
expect_status 1

# Garbage in place of the store: first with the last good copy beside it, then without.
for copy in kept gone; do
  head -c 4096 /dev/urandom >"$DATA/prefs.sqlite"
  rm -f "$DATA/prefs.sqlite-wal" "$DATA/prefs.sqlite-shm"
  if [[ $copy == kept ]]; then
    printf 'expect-pref Coins 2500\nexpect-pref carspref3 0\n' >"$WORK/restart.script"
  else
    rm "$DATA/prefs.sqlite-good"
    printf 'expect-pref Coins 0\nexpect-no-pref carspref3\n' >"$WORK/restart.script"
  fi
  : >"$DATA/engine.log"
  run_game --headless --data-dir "$DATA" --script "$WORK/restart.script"
  expect_status 0
  [[ $(grep -c "preference store" "$DATA/engine.log") -eq 1 ]] || fail "log: $(cat "$DATA/engine.log")"
  grep -q "moved it to $DATA/prefs.sqlite.corrupt-" "$DATA/engine.log" || fail "log: $(cat "$DATA/engine.log")"
done
[[ $(ls "$DATA"/prefs.sqlite.corrupt-* | grep -vc -- '-wal$\|-shm$') -eq 2 ]] || fail "the old stores were not kept: $(ls "$DATA")"
echo ok
