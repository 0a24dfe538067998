# A level's timer, stars and ghost as a player meets them, on level 1 in the shipped scenes:
# - the clock starts at the first input that moves the truck: waiting 10 s first leaves a best time
#   within 0.2 s of the same drive made at once, and the HUD's clock stands at 0:00.0 while waiting;
# - the stars won (against the shipped silver and gold times) are saved with the best time and show
#   on the level's button in the level select after a restart of the game;
# - the next run shows the best run's ghost, which crosses the finish line at the best time;
# - with ghosts off in the settings, or a damaged or foreign record, no ghost and no crash;
# - a kill while a new best is saved leaves the old best and its ghost, or the new ones, never a mix.
source "$(dirname "$0")/lib.sh"
SHOTS=${STARS_SHOTS:-$WORK}
best_of() { "$GAME" prefs "$1" | sed -n 's/^BestTime1=//p'; }

cat >"$WORK/waited.script" <<SCRIPT
set-pref LevelNo 1
set-pref Tutorial 1
wait 10
expect-text clockLabel 0:00.0
autodrive 60
wait 3
expect-active levelComplete
screenshot $SHOTS/stars-complete.png
SCRIPT
run_game --headless --ads off --data-dir "$WORK/waited" --scene CarParking --script "$WORK/waited.script"
expect_status 0
printf 'set-pref LevelNo 1\nset-pref Tutorial 1\nautodrive 60\nwait 3\nexpect-active levelComplete\n' >"$WORK/at-once.script"
run_game --headless --ads off --data-dir "$WORK/at-once" --scene CarParking --script "$WORK/at-once.script"
expect_status 0
waited=$(best_of "$WORK/waited") at_once=$(best_of "$WORK/at-once")
[[ -n $waited && -n $at_once ]] || fail "no best time saved: '$waited' '$at_once'"
(( waited - at_once <= 200 && at_once - waited <= 200 )) ||
  fail "waiting 10 s first: best $waited ms against $at_once ms for the drive made at once"

# The stars the shipped targets give that time.
read -r silver gold < <(sed -n 's/^{1, [0-9.]*, [0-9.]*, [0-9.]*, \([0-9.]*\), \([0-9.]*\)},$/\1 \2/p' \
  "$HERE/../../content/courses/star_targets.inc")
stars=$(awk -v t="$waited" -v s="$silver" -v g="$gold" 'BEGIN { print (t / 1000 <= g ? 3 : t / 1000 <= s ? 2 : 1) }')
cat >"$WORK/select.script" <<SCRIPT
set-pref showConsent 1
wait 1
tap closeSplashScreen
wait 2.6
expect-stars 1 $stars
tap PlayButton
wait 1
tap modesel
wait 1
expect-active "Stars 1"
expect-active "Best time 1"
screenshot $SHOTS/stars-level-select.png
SCRIPT
run_game --headless --ads off --data-dir "$WORK/waited" --script "$WORK/select.script"
expect_status 0

# The ghost: the truck moves off (the clock starts) and stands; the ghost drives the best run on the
# clock. Half a second before the best time it is still on its way; from the best time on it stands
# where that run crossed the finish line (its poses end at the finish).
best_s=$(awk -v t="$waited" 'BEGIN { printf "%.3f", t / 1000 }')
cat >"$WORK/ghost.script" <<SCRIPT
set-pref LevelNo 1
set-pref Tutorial 1
wait 1
expect-active Ghost
hold gas 0.1
hold brake 0.4
wait $(awk -v b="$best_s" 'BEGIN { printf "%.3f", b - 0.5 - 0.5 }')
dump-scene $WORK/before.jsonl
screenshot $SHOTS/stars-ghost.png
wait 1
dump-scene $WORK/after.jsonl
wait 1
dump-scene $WORK/later.jsonl
SCRIPT
run_game --headless --ads off --data-dir "$WORK/waited" --scene CarParking --script "$WORK/ghost.script"
expect_status 0
position() { grep -m1 "$2" "$1" | sed -E 's/.*"position":\[([^]]*)\].*/\1/' | tr ',' ' '; }
finish=$(position "$WORK/before.jsonl" '"FinishLine"')
before=$(position "$WORK/before.jsonl" '"name":"Ghost"')
after=$(position "$WORK/after.jsonl" '"name":"Ghost"')
later=$(position "$WORK/later.jsonl" '"name":"Ghost"')
[[ -n $finish && -n $before && -n $after && -n $later ]] || fail "no ghost or finish line in the scene"
awk -v f="$finish" -v a="$before" -v b="$after" -v c="$later" 'BEGIN { split(f, F, " "); split(a, A, " ");
  split(b, B, " "); split(c, C, " ");
  moved = (B[1] - A[1]) ^ 2 + (B[3] - A[3]) ^ 2; rest = (C[1] - B[1]) ^ 2 + (C[3] - B[3]) ^ 2;
  line = (B[1] - F[1]) ^ 2 + (B[3] - F[3]) ^ 2;
  exit !(moved > 1 && rest < 0.0001 && line < 8 * 8) }' ||
  fail "the ghost did not reach the finish line at the best time: at $before, then $after and $later; the line at $finish"

# No ghost when the player turned them off, nor from a damaged or foreign record (said in the log).
good=$("$GAME" prefs "$WORK/waited" | sed -n 's/^Ghost1="\(.*\)"$/\1/p')
for case in off damaged foreign; do
  level=1
  case $case in
    off) setup='set-pref Ghosts 0' ;;
    damaged) setup="set-pref Ghost1 \"${good:0:200}x${good:201}\"" ;;
    # Level 1's record under level 2's key.
    foreign) setup="set-pref Ghost2 \"$good\"" level=2 ;;
  esac
  printf '%s\nset-pref LevelNo %s\nset-pref Tutorial 1\nwait 2\ndump-scene %s\n' "$setup" "$level" "$WORK/$case.jsonl" \
    >"$WORK/$case.script"
  rm -rf "$WORK/$case" && cp -r "$WORK/waited" "$WORK/$case"
  run_game --headless --ads off --data-dir "$WORK/$case" --scene CarParking --script "$WORK/$case.script"
  expect_status 0
  grep -q '"name":"Ghost"' "$WORK/$case.jsonl" && fail "$case: a ghost was shown"
  [[ $case == off ]] || grep -q "no ghost for level $level" <<<"$ERR" || fail "$case: not said in the log: $ERR"
done
# A kill while a new best is saved: before each commit of the run the game is killed, and the store
# holds the old best with its old ghost, or the new best with its new ghost, never one with the other.
old_ghost=$(printf '%s' "$good" | head -c 300)
printf 'set-pref BestTime1 99999\nset-pref Ghost1 "%s"\nset-pref LevelNo 1\nset-pref Tutorial 1\nframes 1\n' "$old_ghost" \
  >"$WORK/old-best.script"
run_game --headless --ads off --data-dir "$WORK/beat-base" --scene 2 --script "$WORK/old-best.script"
expect_status 0
printf 'autodrive 60\nwait 3\n' >"$WORK/beat.script"
pair_of() { "$GAME" prefs "$1" | grep -E '^(BestTime1|Ghost1)=' | md5sum | cut -c1-32; }
rm -rf "$WORK/beat-full" && cp -r "$WORK/beat-base" "$WORK/beat-full"
run_game --headless --ads off --data-dir "$WORK/beat-full" --scene CarParking --script "$WORK/beat.script"
expect_status 0
new_pair=$(pair_of "$WORK/beat-full")
seen_old=0 seen_new=0
for k in $(seq 1 12); do
  dir=$WORK/beat-$k
  rm -rf "$dir" && cp -r "$WORK/beat-base" "$dir"
  set +e
  STUNTHAUL_KILL_BEFORE_COMMIT=$k "$GAME" --headless --ads off --data-dir "$dir" --scene CarParking \
    --script "$WORK/beat.script" >/dev/null 2>&1 &
  wait $! 2>/dev/null
  status=$?
  set -e
  [[ $status -eq 0 ]] && break
  best=$("$GAME" prefs "$dir" | sed -n 's/^BestTime1=//p')
  pair=$(pair_of "$dir")
  if [[ $best == 99999 ]]; then
    "$GAME" prefs "$dir" | grep -qF "Ghost1=\"$old_ghost\"" || fail "killed before commit $k: the old best without its old ghost"
    seen_old=1
  else
    [[ $pair == "$new_pair" ]] || fail "killed before commit $k: the new best $best without its new ghost"
    seen_new=1
  fi
done
(( seen_old )) || fail "no kill left the old best in place"
echo ok
