# Hostile numbers and files end the run cleanly: refused at once with one line naming the reason and
# status 1, or (the wall clock) held within its range. `timeout` only turns a hang into a failure.
source "$(dirname "$0")/lib.sh"

run_bounded() {
  set +e
  timeout 60 "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
  set -e
  ERR=$(cat "$WORK/err")
  [[ $STATUS -ne 124 ]] || fail "$* did not end"
}

for step in nan inf -inf 1e300; do
  run_bounded --headless --data-dir "$WORK/d" --fixed-dt "$step" --script /dev/null
  expect_status 1
  [[ $ERR == *"--fixed-dt"* ]] || fail "--fixed-dt $step: the error does not name the option: $ERR"
done

# A screen too small, too big or not a size at all: a window of that size cannot be made.
for size in 10x10 99999x720 1280x -1280x720 1280x720x3 abc; do
  run_bounded --headless --data-dir "$WORK/d" --size "$size" --script /dev/null
  expect_status 1
  [[ $ERR == *"--size"* ]] || fail "--size $size: the error does not name the option: $ERR"
done

# Each row: a script line and what its one error line says.
LINES=(
  "wait 1e300|is not a number of seconds from 0 to 86400"
  "hold gas 1e300|is not a number of seconds from 0 to 86400"
  "drag 10 10 inf|is not a number of seconds from 0 to 86400"
  "monkey 1e300|is not a number of seconds from 0 to 86400"
  "screenshot /dev/full|cannot write /dev/full"
  "autodrive 10 pace=3|'pace=3' is not a setting of the autopilot (pace=1 to 2)"
  "autodrive 10 revive pace=nan|'pace=nan' is not a setting of revive (pace=1 to 2)"
)
for row in "${LINES[@]}"; do
  line=${row%%|*}
  printf 'frames 1\n%s\n' "$line" >"$WORK/bad.script"
  run_bounded --headless --data-dir "$WORK/d" --script "$WORK/bad.script"
  expect_status 1
  [[ $ERR == *"bad.script:2"*"${row#*|}"* ]] || fail "'$line': $ERR"
done

run_bounded --headless --data-dir "$WORK/d" --script /dev/zero
expect_status 1
[[ $ERR == *"/dev/zero: longer than"* ]] || fail "/dev/zero: $ERR"

# The wall clock saturates instead of overflowing (the sanitizers would report the overflow).
printf 'clock-advance 9.3e15\nclock-advance 9.3e15\nclock-advance -9.3e15\nwait 0.5\n' >"$WORK/clock.script"
run_bounded --headless --data-dir "$WORK/d" --script "$WORK/clock.script"
expect_status 0
[[ $ERR != *"runtime error"* ]] || fail "clock-advance: $ERR"
echo ok
