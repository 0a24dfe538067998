# The game's folders include only the folders below them (game/CMakeLists.txt draws the layers): an
# include that points up a layer, or across to a folder beside it, is listed and fails the check.
#   bash tests/arch/game_layers.sh GAME_DIR
set -euo pipefail
game=$1
# The packages (packages/NAME, included as "NAME/Header.h") count as layers below the game's: each
# folder names those its library links.
declare -A allowed=(
  [profile]=""
  [flow]="profile"
  [services]="profile ads analytics native"
  [rewards]="profile"
  [assembly]="profile"
  [driving]="flow services assembly profile vehicle analytics native"
  [frontend]="flow services profile analytics native"
  [preview]=""
  [monkey]="driving preview profile vehicle native"
)
status=0
for folder in "$game"/*/; do
  name=$(basename "$folder")
  [[ -v allowed[$name] ]] || { echo "game/$name: a folder without a layer (add it to this check and to game/CMakeLists.txt)"; status=1; continue; }
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$include")
    [[ $target == "$name" || $target == engine ]] && continue
    [[ " ${allowed[$name]} " == *" $target "* ]] && continue
    echo "${file#"$game"/}:$line: game/$name may not include $target/ ($include)"
    status=1
  done < <(grep -rnE '^#include "[a-z]+/' "$folder" || true)
done
[[ $status -eq 0 ]] && echo "the game's folders keep their layers"
exit $status
