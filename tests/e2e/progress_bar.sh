# The driving screen's progress bar tells how far along the course the truck is: near empty on the
# start pad, rising with the metres driven (never back, never ahead of the truck), full at the finish
# and in the seconds after it (the complete card hides it then; the watch still reads it). After a
# revive it shows the revive point's place, and a fall into the water never carries it ahead. The
# autopilot drives hand-built and assembled levels; the bar is weighed against the distance the truck
# covered, not against any course's shape.
source "$(dirname "$0")/lib.sh"

# Drives level $1 (with `revive`: dropped into the water past every revive point, revived there) and
# keeps the watch's lines in $WORK/$1$2.log.
drive() {
  cat >"$WORK/$1$2.script" <<SCRIPT
set-pref LevelNo $1
set-pref Tutorial 1
watch-progress 1
wait 3
expect-fill progressBar 0 0.02
autodrive 300 $2
wait 3
SCRIPT
  run_game --headless --ads off --data-dir "$WORK/data$1$2" --scene CarParking --script "$WORK/$1$2.script"
  expect_status 0
  grep '^progress ' <<<"$OUT" >"$WORK/$1$2.log" || fail "level $1 $2: the watch logged nothing"
}

# Weighs a log (lines of kind, seconds, bar, metres driven): prints what is wrong, nothing when all is
# right. A straight run finds the metres from the course's start to the finish (the bar's full length,
# from where it leaves 0 and where it fills) and prints them as `scale M`; a run with revives on the
# same level is weighed with them ($2).
weigh() {
  awk -v scale="${2:-0}" '
    /^progress / { kind[++n] = $2; t[n] = $3 + 0; bar[n] = $5 + 0; driven[n] = $7 + 0 }
    END {
      for (i = 1; i <= n; i++) if (kind[i] == "finished") end = i
      if (!end) { print "the run never finished"; exit }
      for (i = end; i <= n; i++) if (bar[i] < 1) print "the bar reads " bar[i] " at " t[i] " s, at or after the finish"
      if (scale == 0) {
        for (i = 1; i < end && bar[i] == 0; i++);
        start = (driven[i] - bar[i] * driven[end]) / (1 - bar[i])
        scale = driven[end] - start
        printf "scale %.1f\n", scale
      }
      checkpoint = 0
      for (i = 1; i < end; i++) {
        if (t[i] <= 3 && bar[i] > 0.02) print "the bar reads " bar[i] " on the start pad at " t[i] " s"
        if (kind[i] == "checkpoint") checkpoint = bar[i]
        if (i == 1) continue
        rise = bar[i] - bar[i - 1]
        if (kind[i] == "revived") {
          if (bar[i] < checkpoint - 0.01 || bar[i] > checkpoint + 10 / scale)
            print "revived at " t[i] " s the bar reads " bar[i] ", the checkpoint was passed at " checkpoint
          held = ""
          continue
        }
        if (rise < -0.01) print "the bar went back at " t[i] " s: " bar[i - 1] " -> " bar[i]
        if (rise * scale > driven[i] - driven[i - 1] + 10)
          printf "the bar rose %.1f m at %s s while the truck drove %.1f m\n", rise * scale, t[i], driven[i] - driven[i - 1]
        if (kind[i] == "moved") held = bar[i]
        else if (held != "" && bar[i] > held + 0.005) print "the bar rose to " bar[i] " at " t[i] " s while the truck was in the water"
      }
      if (!revives) for (i = 1; i < end; i++) {
        even = (driven[i] - start) / scale
        if (even < 0) even = 0
        if (bar[i] - even > 0.06 || even - bar[i] > 0.06)
          printf "at %s s the bar reads %.3f, %.3f of the course driven\n", t[i], bar[i], even
      }
    }' revives="${2:+1}" "$1"
}

declare -A course
for level in 7 25 45 63 100; do
  drive "$level" ""
  verdict=$(weigh "$WORK/$level.log")
  course[$level]=$(sed -n 's/^scale //p' <<<"$verdict")
  problems=$(grep -v '^scale ' <<<"$verdict" || true)
  [[ -z $problems ]] || fail "level $level: $problems"$'\n'"$(cat "$WORK/$level.log")"
  echo "level $level: $(grep -c sample "$WORK/$level.log") samples, the course ${course[$level]} m"
done
# Two hand-built levels with checkpoints, two assembled ones (revived at the start at least).
for level in 7 25 63 100; do
  drive "$level" revive
  problems=$(weigh "$WORK/${level}revive.log" "${course[$level]}")
  [[ -z $problems ]] || fail "level $level revive: $problems"$'\n'"$(cat "$WORK/${level}revive.log")"
  echo "level $level with revives: $(grep -c revived "$WORK/${level}revive.log") revives"
done
echo ok
