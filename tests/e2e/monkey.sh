# The monkey's short run: random taps, drags and driving over every scene for 45 s of running time,
# the invariants checked after every frame, for two seeds; the same seed plays the same run again; and
# a broken invariant (a negative balance saved beforehand) stops the run with a line saying so.
source "$(dirname "$0")/lib.sh"

for seed in 1 2; do
  echo "monkey 45 $seed" >"$WORK/monkey$seed.script"
  run_game --headless --data-dir "$WORK/data$seed" --script "$WORK/monkey$seed.script"
  expect_status 0
  [[ $OUT =~ monkey:\ ([0-9]+)\ actions,\ ([0-9]+)\ frames,\ ([0-9]+)\ scene\ changes ]] || fail "no summary: $OUT"
  (( BASH_REMATCH[1] > 20 )) || fail "seed $seed: only ${BASH_REMATCH[1]} actions"
  # Three scenes, each visited twice or more.
  (( BASH_REMATCH[3] >= 6 )) || fail "seed $seed: only ${BASH_REMATCH[3]} scene changes"
  grep -q '^error: ' "$WORK/data$seed/engine.log" && fail "seed $seed: an error line in the log"
  SUMMARY[$seed]=${BASH_REMATCH[0]}
done
[[ ${SUMMARY[1]} != "${SUMMARY[2]}" ]] || fail "two seeds played the same run: ${SUMMARY[1]}"

run_game --headless --data-dir "$WORK/again" --script "$WORK/monkey1.script"
expect_status 0
[[ $OUT == *"${SUMMARY[1]}"* ]] || fail "seed 1 played differently the second time: $OUT, before ${SUMMARY[1]}"

printf 'set-pref Coins -5\nmonkey 10 1\n' >"$WORK/broken.script"
run_game --headless --data-dir "$WORK/broken" --script "$WORK/broken.script"
expect_status 1
[[ $ERR == *"coin balance is negative (-5)"* ]] || fail "the negative balance went unnoticed: $ERR"
echo ok
