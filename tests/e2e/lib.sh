# Shared by the whole-program tests: $GAME is the game, $HERE the folder of the test scripts.
set -euo pipefail
GAME=$1
HERE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Runs the game; sets STATUS, OUT (stdout) and ERR (stderr).
run_game() {
  set +e
  "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
  set -e
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}
expect_status() { [[ $STATUS -eq $1 ]] || fail "exit status $STATUS, expected $1; stderr: $ERR"; }
# Script lines from the main menu through the garage and the level select into level N, for runs in
# which no advert comes up on the way (the cap as shipped, early in a run).
menu_to_level() { printf 'tap PlayButton\nwait 1\ntap modesel\nwait 0.5\ntap "Level %s"\nwait-scene CarParking 60\n' "$1"; }
