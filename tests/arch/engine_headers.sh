# The engine's public headers sit in module folders that mirror engine/src, each module with an
# umbrella header beside its folder that includes every header in it (or names one it leaves out).
#   bash tests/arch/engine_headers.sh ENGINE_INCLUDE_DIR
set -euo pipefail
include=$1/engine
status=0
for header in "$include"/*.h; do
  module=$(basename "$header" .h)
  [[ -d $include/$module ]] && continue
  echo "engine/$module.h: a public header outside the module folders (move it into one)"
  status=1
done
for folder in "$include"/*/; do
  module=$(basename "$folder")
  [[ $module == compat ]] && continue
  umbrella=$include/$module.h
  [[ -f $umbrella ]] || { echo "engine/$module/: no umbrella header engine/$module.h"; status=1; continue; }
  for header in "$folder"*.h; do
    path=engine/$module/$(basename "$header")
    grep -qxF "#include \"$path\"" "$umbrella" && continue
    grep -qF "// Not included: $path " "$umbrella" && continue
    echo "engine/$module.h: does not include $path"
    status=1
  done
done
[[ $status -eq 0 ]] && echo "the engine's public headers keep their modules"
exit $status
