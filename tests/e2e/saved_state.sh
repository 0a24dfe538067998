# The saved state: a script's prelude sets it, it persists between runs, `prefs` prints it, and an
# unreadable store is moved aside while the game starts from defaults.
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

# Garbage in place of the store.
head -c 4096 /dev/urandom >"$DATA/prefs.sqlite"
rm -f "$DATA/prefs.sqlite-wal" "$DATA/prefs.sqlite-shm"
printf 'expect-pref Coins 0\nexpect-no-pref carspref3\n' >"$WORK/defaults.script"
: >"$DATA/engine.log"
run_game --headless --data-dir "$DATA" --script "$WORK/defaults.script"
expect_status 0
[[ $(grep -c "preference store" "$DATA/engine.log") -eq 1 ]] || fail "log: $(cat "$DATA/engine.log")"
grep -q "moved it to $DATA/prefs.sqlite.corrupt-" "$DATA/engine.log" || fail "log: $(cat "$DATA/engine.log")"
ls "$DATA"/prefs.sqlite.corrupt-* >/dev/null || fail "the old store was not kept"
echo ok
