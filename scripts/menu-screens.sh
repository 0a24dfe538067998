#!/usr/bin/env bash
# Every screen of the menu and of a level, at a 16:9 desktop, a 20:9 phone and a 4:3 tablet, as PNGs:
#   bash scripts/menu-screens.sh [OUTPUT_DIR] [GAME]
# (GAME defaults to the release build; build it first with cmake --preset release && cmake --build --preset release)
set -euo pipefail
out=${1:-menu-screens}
game=${2:-build/release/app/stunthaul}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 1280x720 2400x1080 2048x1536; do
  rm -rf "$data/state"
  cat >"$data/menu.script" <<SCRIPT
set-pref Coins 1500
set-pref UnlockLevels 12
set-pref BestTime1 31400
set-pref BestTime2 48250
wait 0.5
screenshot "$out/$size-consent.png"
tap ConsentYes
wait 0.6
screenshot "$out/$size-splash.png"
tap closeSplashScreen
wait 2.6
screenshot "$out/$size-main-menu.png"
tap DailyReward
wait 1
screenshot "$out/$size-daily-gift.png"
back
wait 1
tap openSettings
wait 1
screenshot "$out/$size-settings.png"
back
wait 1
back
wait 1
screenshot "$out/$size-exit.png"
back
wait 1
tap PlayButton
wait 1.2
screenshot "$out/$size-garage.png"
tap NextCharacter
wait 0.6
tap NextCharacter
wait 0.6
screenshot "$out/$size-garage-locked.png"
tap BuyCharacter
wait 0.8
screenshot "$out/$size-not-enough-coins.png"
back
tap PreviousCharacter
wait 0.6
tap BuyCharacter
wait 0.5
screenshot "$out/$size-purchase.png"
wait 2
tap modesel
wait 1
screenshot "$out/$size-level-select.png"
tap nextPage
wait 1
screenshot "$out/$size-level-select-page-2.png"
SCRIPT
  "$game" --headless --ads off --size "$size" --data-dir "$data/state" --script "$data/menu.script" >/dev/null 2>"$data/err" ||
    { cat "$data/err" >&2; exit 1; }
  cat >"$data/level.script" <<SCRIPT
set-pref LevelNo 5
set-pref UnlockLevels 5
wait 1
screenshot "$out/$size-level-tutorial.png"
wait 3.5
screenshot "$out/$size-level-driving.png"
tap PauseButton
wait 0.6
screenshot "$out/$size-level-paused.png"
tap Resume
autodrive 120
wait 4
screenshot "$out/$size-level-complete.png"
SCRIPT
  "$game" --headless --ads off --size "$size" --data-dir "$data/state" --scene CarParking --script "$data/level.script" >/dev/null 2>"$data/err" ||
    { cat "$data/err" >&2; exit 1; }
done
echo "menu screens: $out/"
