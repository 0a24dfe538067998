#!/usr/bin/env bash
# Installs Debian's emscripten and builds the libraries the web build links (SDL2, Bullet, SQLite, and
# the stb functions the native build takes from libstb) from Debian's own source packages, into a
# prefix kept between runs: ~/.cache/stunthaul/web-deps (the `web` preset reads it there). The
# header-only libraries (GLM, nlohmann-json, tweeny, CLI11, stb) are linked in from the host's headers
# alone, never through their CMake configs, which would put the host's /usr/include before
# emscripten's. Idempotent: a library already built at the same version is left alone, and when
# everything is there the script checks and says nothing.
#   bash scripts/build-web-deps.sh [--browser-tests]
# --browser-tests also installs Debian's chromium and tests/web's npm packages (puppeteer-core, which
# then downloads no browser of its own), for the checks in tests/web.
set -euo pipefail
browser_tests=false
[[ ${1:-} == --browser-tests ]] && browser_tests=true

repo=$(cd "$(dirname "$0")/.." && pwd)
prefix="$HOME/.cache/stunthaul/web-deps"
sources="$HOME/.cache/stunthaul/web-sources"

bash "$repo/scripts/install-deps.sh"

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# emcc itself, the tools that unpack Debian's source packages, tclsh for SQLite's amalgamation, and
# what the page's build uses: fonttools' pyftsubset (the fonts cut to the game's characters), brotli
# and gzip (each file compressed beside it).
packages=(emscripten dpkg-dev tcl fonttools brotli gzip)
$browser_tests && packages+=(chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# emcc's JavaScript optimiser needs acorn, which Debian keeps with its other node modules.
export NODE_PATH=/usr/share/nodejs
export EM_NODE_JS="${EM_NODE_JS:-$(command -v node)}"

# The version each library is built at; a change rebuilds that library only.
declare -A version=([libsdl2]=2.26.5 [bullet]=3.24 [sqlite3]=3.40.1 [stb]=0.0~git20220908.8b5f1f3)
built() { [[ -f "$prefix/stamps/$1" && $(cat "$prefix/stamps/$1") == "${version[$1]}" ]]; }
stamp() { mkdir -p "$prefix/stamps" && echo "${version[$1]}" >"$prefix/stamps/$1"; }

# Logs go to a file; a failing step prints the end of it.
log="$sources/build.log"
step() {
  echo "web deps: $1"
  shift
  if ! "$@" >>"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "web deps: failed, the whole log is $log" >&2
    exit 1
  fi
}

# Debian's source of a package, unpacked under $sources (needs deb-src lines, added when absent).
fetch_source() {
  local package=$1
  local dir
  dir=$(find "$sources" -maxdepth 1 -type d -name "$package-${version[$package]}*" -print -quit)
  if [[ -z $dir ]]; then
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        $sudo tee /etc/apt/sources.list.d/stunthaul-deb-src.sources >/dev/null
      $sudo apt-get update -qq
    fi
    (cd "$sources" && apt-get source -qq "$package" >/dev/null 2>&1)
    dir=$(find "$sources" -maxdepth 1 -type d -name "$package-${version[$package]}*" -print -quit)
  fi
  [[ -n $dir ]] || { echo "web deps: no source of $package ${version[$package]} from apt-get source" >&2; exit 1; }
  echo "$dir"
}

build_sdl2() {
  local src
  src=$(fetch_source libsdl2)
  # SDL's own Emscripten backend: WebGL 2 through its GLES 3 path, touch, keys, Web Audio. No threads:
  # the page is not cross-origin isolated, and Web Audio runs on the main thread only.
  step "building SDL2 ${version[libsdl2]}" emcmake cmake -S "$src" -B "$sources/build-sdl2" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  step "  compiling" cmake --build "$sources/build-sdl2"
  step "  installing" cmake --install "$sources/build-sdl2"
  stamp libsdl2
}

build_bullet() {
  local src
  src=$(fetch_source bullet)
  # The libraries the native build links through pkg-config, single precision as Debian's.
  step "building Bullet ${version[bullet]}" emcmake cmake -S "$src" -B "$sources/build-bullet" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBULLET2_MULTITHREADING=OFF
  step "  compiling" cmake --build "$sources/build-bullet"
  step "  installing" cmake --install "$sources/build-bullet"
  stamp bullet
}

build_sqlite3() {
  local src
  src=$(fetch_source sqlite3)
  local work="$sources/build-sqlite3"
  mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include"
  # The amalgamation is generated on the host (tclsh), then compiled once for the web. One thread,
  # and no extension loading: there is no dlopen in the page.
  step "building SQLite ${version[sqlite3]}" bash -c "cd '$work' && '$src/configure' --disable-tcl >/dev/null && make sqlite3.c sqlite3.h"
  step "  compiling" emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=1 \
    -c "$work/sqlite3.c" -o "$work/sqlite3.o"
  step "  installing" emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$work/sqlite3.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine (web build)
Version: ${version[sqlite3]}
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
  stamp sqlite3
}

build_stb() {
  local work="$sources/build-stb"
  mkdir -p "$work" "$prefix/lib/pkgconfig" "$prefix/include"
  ln -sfn /usr/include/stb "$prefix/include/stb"
  # What Debian's prebuilt libstb gives the native build: the bodies of the stb headers the engine uses.
  cat >"$work/stb.c" <<'EOF'
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
EOF
  step "building stb" emcc -O2 -I/usr/include/stb -c "$work/stb.c" -o "$work/stb.o"
  step "  installing" emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
  cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
prefix=$prefix
Name: stb
Description: single-file libraries (web build)
Version: ${version[stb]}
Libs: -L\${prefix}/lib -lstb
Cflags: -I\${prefix}/include -I\${prefix}/include/stb
EOF
  stamp stb
}

# The header-only libraries, by their folders alone.
link_headers() {
  mkdir -p "$prefix/include"
  local dir
  for dir in glm nlohmann tweeny CLI; do
    [[ -e "$prefix/include/$dir" ]] || ln -sfn "/usr/include/$dir" "$prefix/include/$dir"
  done
}

mkdir -p "$sources" "$prefix"
link_headers
built libsdl2 || build_sdl2
built bullet || build_bullet
built sqlite3 || build_sqlite3
built stb || build_stb
# tests/web's npm packages exactly as package-lock.json pins them, installed again when the lock changes.
npm_stamp="$repo/tests/web/node_modules/.installed-from-lock"
if $browser_tests && ! cmp -s "$repo/tests/web/package-lock.json" "$npm_stamp"; then
  echo "web deps: npm packages of tests/web"
  (cd "$repo/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
  cp "$repo/tests/web/package-lock.json" "$npm_stamp"
fi
exit 0
