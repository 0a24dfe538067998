# No cycle of folders: inside each DIR, a folder depends on another when one of its files includes a
# header of the other ("other/Name.h" that exists under DIR; a header of the same name elsewhere on the
# include path is not this DIR's). A loop (trucks/ includes effects/, effects/ includes trucks/) is
# listed and fails the check; units of one folder may include each other freely (unit_cycles.sh
# looks at them). The engine (a DIR holding include/engine/) is taken by module: a module's public
# headers and sources (include/engine/M/, src/M/) depend on each module whose "engine/N/..." they include.
#   bash tests/arch/folder_cycles.sh DIR...
set -euo pipefail
status=0
# Fails the check on a loop among the "from to" edges on stdin, naming what the loop is of ($1).
report_loops() {
  local loops
  if ! loops=$(tsort 2>&1 >/dev/null); then
    echo "$1 in a cycle (each block is one loop):"
    sed -E 's/^tsort: -: input contains a loop:/--/; s/^tsort: /  /' <<<"$loops"
    return 1
  fi
}
for root in "$@"; do
  if [[ -d $root/include/engine ]]; then
    edges=$(
      cd "$root"
      for module in include/engine/*/; do
        module=$(basename "$module")
        { grep -rhoE '^#include "engine/[a-z]+/' "include/engine/$module" $([[ -d src/$module ]] && echo "src/$module") || true; } |
          sed -E 's|^#include "engine/([a-z]+)/|\1|' | { grep -vx "$module" || true; } | sed "s/^/$module /"
      done | sort -u
    )
    report_loops "modules of $root" <<<"$edges" || status=1
    continue
  fi
  edges=$(
    cd "$root"
    for folder in */; do
      folder=${folder%/}
      { grep -rhoE '^#include "[A-Za-z0-9_]+/[^"]+"' "$folder" || true; } | sed -E 's/^#include "([^"]+)"/\1/' |
        while read -r included; do
          target=${included%%/*}
          if [[ $target != "$folder" && -f $included ]]; then echo "$folder $target"; fi
        done
    done | sort -u
  )
  report_loops "folders of $root" <<<"$edges" || status=1
done
[[ $status -eq 0 ]] && echo "no cycle of folders"
exit $status
