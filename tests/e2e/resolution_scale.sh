# The saved resolution scale, in a level of the shipped game: at 50% the world is drawn softer under
# the same full-size screenshot, a value below the range draws as 50% and one above it as 100%, and
# no saved value (the game's pick, which a headless run never steps down) draws as 100%, the full size
# (the pictures of a headless run are the same bit for bit from run to run, so equal files mean equal
# pictures). The settings' DETAIL button steps AUTO -> 100 -> 75 -> 50 -> AUTO, saves it, and the level
# the player then opens from the menu is drawn at it.
source "$(dirname "$0")/lib.sh"

# Level 7 on the road with the HUD, a few seconds after the start and again three seconds later.
shoot() {
  local name=$1 saved=$2
  {
    [[ -n $saved ]] && printf 'set-pref ResolutionScale %s\n' "$saved"
    printf 'set-pref Tutorial 1\nwait 2\nscreenshot %s/%s.png\nhold gas 2\nwait 3\nscreenshot %s/%s-later.png\n' \
      "$WORK" "$name" "$WORK" "$name"
  } >"$WORK/$name.script"
  run_game --headless --data-dir "$WORK/d-$name" --level 7 --script "$WORK/$name.script"
  expect_status 0
}

shoot absent ""
shoot full 100
shoot half 50
shoot below 5
shoot above 400
for picture in "" -later; do
  cmp -s "$WORK/absent$picture.png" "$WORK/full$picture.png" || fail "no saved scale is not the full size ($picture)"
  cmp -s "$WORK/half$picture.png" "$WORK/full$picture.png" && fail "50% draws as the full size ($picture)"
  cmp -s "$WORK/below$picture.png" "$WORK/half$picture.png" || fail "a scale below 50% is not held at 50% ($picture)"
  cmp -s "$WORK/above$picture.png" "$WORK/full$picture.png" || fail "a scale above 100% is not held at 100% ($picture)"
done
# The softer world packs smaller; the picture keeps the screen's size.
[[ $(stat -c %s "$WORK/half.png") -lt $(stat -c %s "$WORK/full.png") ]] || fail "the 50% picture is not the softer one"
[[ $(head -c 24 "$WORK/half.png" | od -An -tu1 -j16 -N8 | tr -s ' ') == " 0 0 5 0 0 0 2 208" ]] ||
  fail "the 50% screenshot is not 1280x720"
# From the menu: settings, DETAIL stepped (or not), then level 7 from the level select.
from_menu() {
  local name=$1 steps=$2
  {
    printf 'set-pref showConsent 1\nset-pref UnlockLevels 6\nset-pref Tutorial 1\nwait 0.3\ntap closeSplashScreen\nwait 2.6\n'
    printf 'tap openSettings\nwait 1\nexpect-text detailText "DETAIL AUTO"\n'
    printf '%s' "$steps"
    printf 'tap backFromSettings\nwait 1\ntap PlayButton\nwait 1\ntap modesel\nwait 1\ntap "Level 7"\n'
    printf 'wait-scene CarParking 60\nwait 2\nscreenshot %s/%s.png\n' "$WORK" "$name"
  } >"$WORK/$name.script"
  run_game --headless --data-dir "$WORK/d-$name" --script "$WORK/$name.script"
  expect_status 0
}
from_menu menu-full ""
from_menu menu-half "$(printf '%s\n' 'tap detailButton' 'expect-pref ResolutionScale 100' \
  'expect-text detailText "DETAIL 100%"' 'tap detailButton' 'expect-pref ResolutionScale 75' \
  'expect-text detailText "DETAIL 75%"' 'tap detailButton' 'expect-pref ResolutionScale 50' \
  'expect-text detailText "DETAIL 50%"' 'tap detailButton' 'expect-pref ResolutionScale 0' \
  'expect-text detailText "DETAIL AUTO"' 'tap detailButton' 'tap detailButton' 'tap detailButton' \
  'expect-pref ResolutionScale 50')
"
cmp -s "$WORK/menu-half.png" "$WORK/menu-full.png" && fail "DETAIL 50% in the settings did not reach the level"
[[ $(stat -c %s "$WORK/menu-half.png") -lt $(stat -c %s "$WORK/menu-full.png") ]] ||
  fail "the level after DETAIL 50% is not the softer picture"
echo ok
