# Code outside a package includes its headers by the package's name ("vehicle/VehicleController.h"), so
# the layer check sees which packages a folder uses; a bare "VehicleController.h" is listed and fails.
#   bash tests/arch/package_includes.sh PROJECT_DIR
set -euo pipefail
cd "$1"
status=0
for header in packages/*/*.h; do
  package=$(basename "$(dirname "$header")") name=$(basename "$header")
  while IFS= read -r hit; do
    [[ -n $hit ]] || continue
    echo "$hit: include it as \"$package/$name\""
    status=1
  done < <(grep -rnF "#include \"$name\"" engine game content app tests bench examples --include='*.h' --include='*.cpp' 2>/dev/null |
             cut -d: -f1,2 || true)
done
[[ $status -eq 0 ]] && echo "every package header is included by its package's name"
exit $status
