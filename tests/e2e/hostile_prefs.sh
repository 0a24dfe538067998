# Saved values out of range or of the wrong kind never crash the game: every saved key is set to each
# hostile value of the table (with a garbage "M_time"), then the menu runs and a level is played (or,
# for a level number past 100, the finished panel shows).
source "$(dirname "$0")/lib.sh"

NUMBER_KEYS=(Coins LevelNo UnlockLevels SelectedCar CarControls Tutorial BFX SFX showConsent setConsent
             Coming_From_OtherScene M_Day CarNo LastReward carspref1 carspref2 carspref3 carspref4 carspref5
             carspref6 carspref7 carspref8 Cars0 Cars1 Cars2 Cars3 Cars4 Cars5 Cars6 Cars7)
# Each row: the value every whole-number key gets, then the value of "M_time".
HOSTILE=(
  '-1|"not a time"'
  '0|""'
  '101|"9999-99-99 99:99:99"'
  '-2147483648|"2019-06-12"'
  '2147483647|"2019-06-12 18:32:00 and more"'
  '"12abc"|12345'
  '""|"-2147483648-01-01 00:00:00"'
)

for row in "${HOSTILE[@]}"; do
  value=${row%%|*}
  when=${row#*|}
  prelude=""
  for key in "${NUMBER_KEYS[@]}"; do prelude+="set-pref $key $value"$'\n'; done
  prelude+="set-pref M_time $when"$'\n'

  printf '%swait 4\nlist-controls\nwait 1\n' "$prelude" >"$WORK/menu.script"
  run_game --headless --data-dir "$WORK/menu$RANDOM" --scene 0 --script "$WORK/menu.script"
  expect_status 0

  # A level number past 100 leads to the finished panel; any other plays level 1 or the one stored.
  if [[ $value == 101 || $value == 2147483647 ]]; then
    drive=$'wait 2\nexpect-active allLevelsDone\n'
  else
    drive=$'wait 1\nautodrive 150\nwait 3\n'
  fi
  printf '%s%s' "$prelude" "$drive" >"$WORK/drive.script"
  run_game --headless --data-dir "$WORK/drive$RANDOM" --scene CarParking --script "$WORK/drive.script"
  [[ $STATUS -eq 0 ]] || fail "with every key $value and M_time $when: status $STATUS; $(tail -n 3 <<<"$ERR")"
done
echo ok
