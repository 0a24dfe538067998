# The effects preview as a player uses it: started by name, it shows the first effect's name without
# its bracketed note; the controls step through the effects (wrapping at both ends), the grid hides and
# shows, slow motion halves the time scale and back, and a frame of the playing effect is saved.
source "$(dirname "$0")/lib.sh"

cat >"$WORK/run.script" <<'SCRIPT'
expect-scene "Effects Preview"
frames 2
expect-text PSTextname "Fire "
expect-active "Fire [loop]"
tap PrevPSGO
frames 1
expect-text PSTextname "[Night] Fireworks"
expect-inactive "Fire [loop]"
tap NextPSGO
tap NextPSGO
frames 1
expect-text PSTextname "Smoke "
expect-active "Smoke [loop]"
tap PSPause
tap PSStop
tap PSPlay
expect-active "Smoke [loop]"
tap ShowGrid
expect-inactive GridGO
tap ShowGrid
expect-active GridGO
tap SlowDown
expect-timescale 0.5
wait 1
tap SlowDown
expect-timescale 1
screenshot preview.png
SCRIPT
cd "$WORK"
run_game --headless --data-dir "$WORK/data" --scene "Effects Preview" --script "$WORK/run.script"
expect_status 0
[[ -s "$WORK/preview.png" ]] || fail "no screenshot: $OUT"
# By its build index too.
printf 'expect-scene "Effects Preview"\nframes 1\nexpect-text PSTextname "Fire "\n' >"$WORK/index.script"
run_game --headless --data-dir "$WORK/data" --scene 2 --script "$WORK/index.script"
expect_status 0
echo ok
