# A bad command line or script line: one clear line and status 1. A good run: status 0.
source "$(dirname "$0")/lib.sh"

run_game --headless --data-dir "$WORK/d" --bogus
expect_status 1
[[ $(printf '%s\n' "$ERR" | wc -l) -eq 1 ]] || fail "expected one line, got: $ERR"
[[ $ERR == *"--bogus"* ]] || fail "the error does not name the option: $ERR"

run_game --headless --data-dir "$WORK/d" --scene "No Such Scene"
expect_status 1
[[ $ERR == "stunthaul: no scene 'No Such Scene'" ]] || fail "unexpected: $ERR"

run_game --headless --data-dir "$WORK/d" --fixed-dt 0
expect_status 1

for bad in "--ad-cap soon" "--ad-cap -5" "--ad-cap " "--ad-rules none=6+" "--ad-rules loud=3" "--ad-rules " \
  "--log verbose" "--log "; do
  option=${bad%% *}
  run_game --headless --data-dir "$WORK/d" "$option" "${bad#* }"
  expect_status 1
  [[ $(printf '%s\n' "$ERR" | wc -l) -eq 1 && $ERR == *"$option"* ]] || fail "$bad: expected one line naming it, got: $ERR"
done

printf 'wait 0.1\nexpect-scene "Garage Car New"\njump 3\n' >"$WORK/bad.script"
run_game --headless --data-dir "$WORK/d" --script "$WORK/bad.script"
expect_status 1
[[ $ERR == "stunthaul: $WORK/bad.script:3: unknown command 'jump'" ]] || fail "unexpected: $ERR"

printf 'expect-scene "Garage Car New"\nwait 1\nquit\n' >"$WORK/good.script"
run_game --headless --data-dir "$WORK/d" --script "$WORK/good.script"
expect_status 0

# Every scene of the registry starts, by name and by build index.
for scene in "Garage Car New" CarParking "Effects Preview" 0 1 2; do
  printf 'frames 2\n' >"$WORK/frames.script"
  run_game --headless --data-dir "$WORK/d" --scene "$scene" --script "$WORK/frames.script"
  expect_status 0
done
printf 'expect-scene CarParking\n' >"$WORK/scene.script"
run_game --headless --data-dir "$WORK/d" --scene 1 --script "$WORK/scene.script"
expect_status 0

# --level stores the level and opens the driving scene.
printf 'expect-scene CarParking\nexpect-pref LevelNo 45\n' >"$WORK/level.script"
run_game --headless --data-dir "$WORK/d" --level 45 --script "$WORK/level.script"
expect_status 0

# Without a script the headless game runs and ends by itself.
run_game --headless --data-dir "$WORK/d"
expect_status 0
echo ok
