# The web build's libraries. scripts/build-web-deps.sh builds SDL2, Bullet, SQLite and the stb bodies
# from Debian's source packages into STUNTHAUL_WEB_DEPS, with a pkg-config file each, and links the
# header-only libraries' folders there: nothing of the host's /usr/include is on the path, where its
# headers would come before emscripten's own.
set(STUNTHAUL_WEB_DEPS "$ENV{HOME}/.cache/stunthaul/web-deps" CACHE PATH "Prefix of the web build's libraries")
if(NOT EXISTS "${STUNTHAUL_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "No web libraries in ${STUNTHAUL_WEB_DEPS}: run bash scripts/build-web-deps.sh first")
endif()

# Their pkg-config files alone, and their libraries found where those point.
set(ENV{PKG_CONFIG_LIBDIR} "${STUNTHAUL_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${STUNTHAUL_WEB_DEPS}")
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# SDL's browser code calls two of emscripten's JavaScript helpers, which the linker keeps only when
# asked (emscripten's own SDL port asks the same): the audio context resumes at the first touch, click
# or key, as browsers let sound start only then. (Their names start with $, kept out of the build
# files' quoting in a list of their own.)
target_link_options(PkgConfig::SDL2 INTERFACE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/sdl2-browser-helpers.json")

# GLM, tweeny and CLI11 are included by their folders; nlohmann-json also by its target's name.
include_directories(SYSTEM "${STUNTHAUL_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${STUNTHAUL_WEB_DEPS}/include")

# clang 14 warns on every coroutine that uses the <experimental/coroutine> its libc++ offers (see
# engine/compat/Coroutine.h) and sees a coroutine's own frame as endless recursion.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-infinite-recursion)

# The page has one thread: Threads::Threads stands for nothing more than libc here.
find_package(Threads REQUIRED)

# GL is the browser's WebGL 2 (OpenGL ES 3.0), linked in by emscripten itself.
add_library(gl_api INTERFACE)
target_link_options(gl_api INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
