# The saved progress outlives what can go wrong with its file: a full disk at start and another
# program's lock leave the file as it is (the run plays on from its progress in memory) and the next
# start finds the progress; a store with two rows under one key is moved aside with one line;
# `stunthaul prefs` reads without writing, also from a read-only folder and a store never finished.
source "$(dirname "$0")/lib.sh"

store_lines() { grep -c "preference store" "$1/engine.log" || true; }
expect_no_aside() { ! ls "$1" | grep -q corrupt || fail "a healthy store was moved aside: $(ls "$1")"; }
PROGRESS='set-pref Coins 4321\nset-pref UnlockLevels 7\nframes 2\n'
KEPT='expect-pref Coins 4321\nexpect-pref UnlockLevels 7\nframes 2\n'
printf "$KEPT" >"$WORK/kept.script"
# What a player does in the run that cannot save: it lasts for that run only.
printf "${KEPT}set-pref Coins 1\nexpect-pref Coins 1\n" >"$WORK/play.script"

# A full disk at start: a small filesystem of its own, filled up (needs the right to mount one).
MNT=$WORK/small
mkdir -p "$MNT"
if mount -t tmpfs -o size=256k tmpfs "$MNT" 2>/dev/null; then
  trap 'umount "$MNT" 2>/dev/null || true; rm -rf "$WORK"' EXIT
  printf "$PROGRESS" >"$WORK/progress.script"
  run_game --headless --data-dir "$MNT/d" --script "$WORK/progress.script"
  expect_status 0
  dd if=/dev/zero of="$MNT/fill" bs=1k 2>/dev/null || true
  run_game --headless --data-dir "$MNT/d" --script "$WORK/play.script"
  expect_status 0
  [[ $ERR == *"No space left on device"*"left as it is"*"starts from its saved progress"* ]] ||
    fail "full disk: the log does not say what happened: $ERR"
  rm "$MNT/fill"
  run_game --headless --data-dir "$MNT/d" --script "$WORK/kept.script"
  expect_status 0
  expect_no_aside "$MNT/d"

  # A read-only folder: `prefs` lists the store all the same.
  mount -o remount,ro "$MNT"
  run_game prefs "$MNT/d"
  expect_status 0
  [[ $OUT == *"Coins=4321"* ]] || fail "prefs on a read-only folder: $OUT $ERR"
  umount "$MNT"
else
  echo "full disk and read-only folder: no permission to mount a small filesystem here, not checked"
fi

# Another program holds the store locked for longer than the game waits.
printf "$PROGRESS" >"$WORK/progress.script"
run_game --headless --data-dir "$WORK/locked" --script "$WORK/progress.script"
expect_status 0
mkfifo "$WORK/holder.in"
sqlite3 "$WORK/locked/prefs.sqlite" <"$WORK/holder.in" >"$WORK/holder.out" &
holder=$!
exec 3>"$WORK/holder.in"
echo "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 'locked', count(*) FROM prefs;" >&3
for _ in $(seq 100); do grep -q locked "$WORK/holder.out" && break; sleep 0.1; done
grep -q locked "$WORK/holder.out" || fail "the other program did not get its lock"
run_game --headless --data-dir "$WORK/locked" --script "$WORK/play.script"
exec 3>&-
wait "$holder"
expect_status 0
[[ $ERR == *"database is locked"*"left as it is"* ]] || fail "locked: the log does not say what happened: $ERR"
run_game --headless --data-dir "$WORK/locked" --script "$WORK/kept.script"
expect_status 0
expect_no_aside "$WORK/locked"

# Two rows under "Coins" behind a unique index that lost one: the quick check would pass it.
mkdir -p "$WORK/twice"
sqlite3 "$WORK/twice/prefs.sqlite" "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT NOT NULL, value);
  CREATE UNIQUE INDEX prefs_key ON prefs(key); INSERT INTO prefs VALUES('Coins', 100);
  PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX prefs_key ON prefs(key)' WHERE name='prefs_key';" >/dev/null
sqlite3 "$WORK/twice/prefs.sqlite" "INSERT INTO prefs VALUES('Coins', 5000);"
sqlite3 "$WORK/twice/prefs.sqlite" "PRAGMA writable_schema=ON;
  UPDATE sqlite_master SET sql='CREATE UNIQUE INDEX prefs_key ON prefs(key)' WHERE name='prefs_key';"
printf 'expect-pref Coins 0\nset-pref Coins 40\nframes 2\n' >"$WORK/twice.script"
run_game --headless --data-dir "$WORK/twice" --script "$WORK/twice.script"
expect_status 0
[[ $(store_lines "$WORK/twice") -eq 1 ]] || fail "expected one line about the store: $(cat "$WORK/twice/engine.log")"
grep -q 'prefs.sqlite is unreadable (.*); moved it to .*corrupt-' "$WORK/twice/engine.log" ||
  fail "the line does not say why: $(cat "$WORK/twice/engine.log")"
run_game prefs "$WORK/twice"
[[ $OUT == *"Coins=40"* ]] || fail "the new store does not keep its writes: $OUT"

# Saved numbers outside 32 bits fall back to the key's default instead of wrapping.
printf 'set-pref Coins 5\nset-pref UnlockLevels 5\nframes 1\n' >"$WORK/wide.script"
run_game --headless --data-dir "$WORK/wide" --script "$WORK/wide.script"
sqlite3 "$WORK/wide/prefs.sqlite" "UPDATE prefs SET value = 2147483648 WHERE key = 'Coins';
  UPDATE prefs SET value = -2147483649 WHERE key = 'UnlockLevels';"
printf 'expect-pref Coins 0\nexpect-pref UnlockLevels 0\nwait 4\nexpect-text coinText 0\n' >"$WORK/wide.script"
run_game --headless --data-dir "$WORK/wide" --script "$WORK/wide.script"
expect_status 0

# `prefs` leaves nothing beside the store, and a store killed while first created lists nothing.
before=$(ls "$WORK/locked")
run_game prefs "$WORK/locked"
expect_status 0
[[ $(ls "$WORK/locked") == "$before" ]] || fail "prefs left files behind: $(ls "$WORK/locked")"
mkdir -p "$WORK/new"
: >"$WORK/new/prefs.sqlite"
run_game prefs "$WORK/new"
expect_status 0
[[ -z $OUT ]] || fail "a store never finished lists: $OUT"
echo ok
