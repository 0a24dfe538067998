# No cycle of units: a unit is a header with its source (folder/Name.h and folder/Name.cpp), and it
# depends on every unit whose header either of them includes. A loop of such dependencies (A includes
# B's header, B includes A's, directly or through others) is listed and fails the check.
#   bash tests/arch/unit_cycles.sh DIR...
set -euo pipefail
status=0
for root in "$@"; do
  declare -A units=() byName=()
  while read -r file; do
    unit=${file%.*}
    units[$unit]=1
    byName[$(basename "$unit")]+="$unit "
  done < <(cd "$root" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||')

  edges=$(
    for unit in "${!units[@]}"; do
      for file in "$root/$unit.h" "$root/$unit.cpp"; do
        [[ -f $file ]] || continue
        sed -nE 's/^#include "([^"]+)\.h".*/\1/p' "$file" | while read -r included; do
          # "folder/Name.h" names a unit by its path; "Name.h" one beside it, else the one of that name.
          target=$included
          if [[ $included != */* ]]; then
            if [[ -v units[$(dirname "$unit")/$included] ]]; then
              target=$(dirname "$unit")/$included
            else
              read -r target _ <<<"${byName[$included]:-}" || true
            fi
          fi
          if [[ -n $target && -v units[$target] && $target != "$unit" ]]; then echo "$unit $target"; fi
        done
      done
    done | sort -u
  )
  if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null); then
    echo "units of $(basename "$root")/ in a cycle (each block is one loop):"
    sed -E 's/^tsort: -: input contains a loop:/--/; s/^tsort: /  /' <<<"$loops"
    status=1
  fi
  unset units byName
done
[[ $status -eq 0 ]] && echo "no cycle of units"
exit $status
