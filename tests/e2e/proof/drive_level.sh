# Shared by the proofs: one level driven in the shipped driving scene by one truck, headless, with the
# autopilot's order given (`autodrive 400 ORDER`). A run counts when, 2.5 s after the outcome, the complete
# panel shows and the level has paid. Prints "pass truck T level L LABEL" (with how many attempts it
# took, when the order says) or "FAIL truck T level L LABEL: the reason".
# Usage: drive_level TRUCK LEVEL LABEL ORDER   (needs GAME and WORK)
drive_level() {
  local truck=$1 level=$2 label=$3 order=$4 dir="$WORK/t$1-l$2-$3"
  mkdir -p "$dir"
  printf 'set-pref SelectedCar %s\nset-pref carspref%s 0\nset-pref LevelNo %s\nset-pref Tutorial 1\nautodrive 400 %s\nwait 2.5\nexpect-active levelComplete\nexpect-pref Coins 1000\n' \
    "$truck" "$((truck + 1))" "$level" "$order" >"$dir/s"
  if "$GAME" --headless --ads off --data-dir "$dir/d" --scene CarParking --script "$dir/s" >/dev/null 2>"$dir/err"; then
    echo "pass truck $truck level $level $label $(grep -o 'finished on attempt [0-9]*' "$dir/err" | tail -1)"
  else
    echo "FAIL truck $truck level $level $label: $(grep '^error' "$dir/err" | tail -1)"
  fi
  rm -rf "$dir"
}
