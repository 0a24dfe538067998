# The saved progress outlives what can go wrong with its file. A full disk: the game plays on, says on
# screen that it cannot save, and once space is freed saves what was played, while it runs; another
# program's lock: what changes waits and is saved at the next start; neither moves the store aside. A
# store with two rows under one key is moved aside with one line; `stunthaul prefs` reads without
# writing, also from a read-only folder and a store never finished.
source "$(dirname "$0")/lib.sh"

store_lines() { grep -c "preference store" "$1/engine.log" || true; }
expect_no_aside() { ! ls "$1" | grep -q corrupt || fail "a healthy store was moved aside: $(ls "$1")"; }
PROGRESS='set-pref Coins 4321\nset-pref UnlockLevels 7\nframes 2\n'
printf 'expect-pref Coins 4321\nexpect-pref UnlockLevels 7\nframes 2\n' >"$WORK/kept.script"

# A full disk: a small filesystem of its own, filled up (needs the right to mount one). Level 8 is
# driven to its end on it; the space is freed once the game says its change waits.
MNT=$WORK/small
mkdir -p "$MNT"
if mount -t tmpfs -o size=256k tmpfs "$MNT" 2>/dev/null; then
  trap 'cp "$WORK/full.png" /tmp/store-full.png 2>/dev/null; umount "$MNT" 2>/dev/null || true; rm -rf "$WORK"' EXIT
  printf "$PROGRESS" >"$WORK/progress.script"
  run_game --headless --data-dir "$MNT/d" --script "$WORK/progress.script"
  expect_status 0
  dd if=/dev/zero of="$MNT/fill" bs=1k 2>/dev/null || true
  printf 'set-pref Tutorial 1\nset-pref LevelNo 8\nwait 1\nautodrive 150\nwait 4\nscreenshot %s\nwait 1200\nexpect-pref UnlockLevels 8\n' \
    "$WORK/full.png" >"$WORK/play.script"
  set +e
  "$GAME" --headless --ads off --data-dir "$MNT/d" --scene CarParking --script "$WORK/play.script" \
    >"$WORK/full.out" 2>"$WORK/full.err" &
  game=$!
  for _ in $(seq 1000); do grep -q "a change waits:.*UnlockLevels" "$WORK/full.err" && break; sleep 0.02; done
  rm "$MNT/fill"
  wait $game
  STATUS=$?
  set -e
  ERR=$(cat "$WORK/full.err")
  expect_status 0
  [[ $ERR == *"No space left on device"*"a change waits:"*"UnlockLevels"*"saving works again"* ]] ||
    fail "full disk: the log does not say what happened: $ERR"
  grep -q "save notice: \"Your progress cannot be saved: the device.s storage is full" "$WORK/full.err" ||
    fail "full disk: no notice on screen: $ERR"
  run_game prefs "$MNT/d"
  [[ $OUT == *"Coins=5321"*"UnlockLevels=8"* ]] || fail "full disk: what was played is not in the store: $OUT"
  expect_no_aside "$MNT/d"

  # A read-only folder: `prefs` lists the store all the same.
  mount -o remount,ro "$MNT"
  run_game prefs "$MNT/d"
  expect_status 0
  [[ $OUT == *"Coins=5321"* ]] || fail "prefs on a read-only folder: $OUT $ERR"
  umount "$MNT"
else
  echo "full disk and read-only folder: no permission to mount a small filesystem here, not checked"
fi

# Another program holds the store locked, in exclusive mode, for the whole run.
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
printf 'expect-pref Coins 4321\nset-pref Coins 1\nexpect-pref Coins 1\nframes 2\n' >"$WORK/play.script"
run_game --headless --data-dir "$WORK/locked" --script "$WORK/play.script"
exec 3>&-
wait "$holder"
expect_status 0
[[ $ERR == *"database is locked"*"left as it is"*"kept beside the store"* ]] || fail "locked: the log does not say what happened: $ERR"
printf 'expect-pref Coins 1\nexpect-pref UnlockLevels 7\nframes 2\n' >"$WORK/after.script"
run_game --headless --data-dir "$WORK/locked" --script "$WORK/after.script"
expect_status 0
run_game prefs "$WORK/locked"
[[ $OUT == *"Coins=1"* ]] || fail "locked: what waited is not in the store after the next start: $OUT"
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
# A script's screenshot or scene dump aimed at the store's own files is refused (the line fails, the
# store is untouched), and `--data-dir ""` is refused rather than taken as the player's own folder.
printf "$PROGRESS" >"$WORK/progress.script"
run_game --headless --data-dir "$WORK/aimed" --script "$WORK/progress.script"
run_game --headless --data-dir "$WORK/aimed" --script "$WORK/kept.script"
ln -s "$WORK/aimed" "$WORK/link"
for target in aimed/prefs.sqlite aimed/prefs.sqlite-wal aimed/prefs.sqlite-good aimed/prefs.sqlite-pending link/prefs.sqlite \
              aimed/../aimed/prefs.sqlite; do
  for command in screenshot dump-scene; do
    printf 'frames 2\n%s %s\n' "$command" "$WORK/$target" >"$WORK/aimed.script"
    run_game --headless --data-dir "$WORK/aimed" --script "$WORK/aimed.script"
    expect_status 1
    [[ $ERR == *"is the saved game's own file"* ]] || fail "$command $target: $ERR"
  done
done
run_game --headless --data-dir "$WORK/aimed" --script "$WORK/kept.script"
expect_status 0
run_game --headless --data-dir "" --scene 0
expect_status 1
[[ $ERR == *"--data-dir"*"empty folder name"* ]] || fail "--data-dir \"\": $ERR"
echo ok
