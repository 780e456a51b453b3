#!/usr/bin/env bash
# Sets up a Debian machine for Gobbler, builds it, then plays or runs every test.
#   ./setup.sh play [gobbler options]   install what is missing, build, start the game
#   ./setup.sh test                     install what is missing, build, run all tests (the browser's too)
#   ./setup.sh web                      build the WebAssembly page into build-web/site
#   ./setup.sh web-serve [PORT]         build it and serve it on localhost
#   ./setup.sh package                  install what is missing, build, make build/package/gobbler-*.tar.xz
#                                       and the same folder unpacked beside it
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
shift || true

packages=(
  cmake ninja-build ccache g++ pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgles-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libopenal-dev nlohmann-json3-dev libglm-dev libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
)

# The WebAssembly build: emscripten, the source packages of SDL2, Bullet and Dear ImGui (dpkg-dev
# unpacks them), Debian's header-only libraries; Node.js serves the page and drives Chromium.
web_packages=(cmake ninja-build ccache emscripten dpkg-dev nodejs nlohmann-json3-dev libglm-dev libstb-dev)
browser_packages=(chromium)

install_missing() {  # install_missing PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

# Compiled objects are cached outside the tree, so a fresh clone (CI) on a machine that built the
# game before compiles only what changed; the paths inside the tree are made relative to share it.
# Each test program compiles as one unit, a third of the time file by file.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/gobbler-ccache}
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-6G}
build_options=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DGOBBLER_UNITY_TESTS=ON)

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${build_options[@]}" "$@" \
    > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j "$jobs"
}

# Libraries built for WebAssembly, and the web build's compiler cache, live outside the tree so a
# fresh clone (CI) reuses them; they are keyed by version, so a new Debian release builds anew.
web_cache=${GOBBLER_WEB_CACHE:-$HOME/.cache/gobbler-web}

build_web() {
  install_missing "${web_packages[@]}"
  export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's acorn
  local prefixes
  prefixes=$(web/libraries.sh "$web_cache")
  mkdir -p build-web
  CCACHE_DIR="$web_cache/ccache" build build-web -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake "-DCMAKE_PREFIX_PATH=$prefixes"
}

# Plays the page in headless Chromium: menu drawn, PLAY, a scripted shot, the record after a reload.
test_web() {
  build_web
  install_missing "${browser_packages[@]}"
  (cd web/test && npm ci --no-audit --no-fund --silent)
  node web/test/browser-test.mjs build-web/site
}

case "$mode" in
  web)
    build_web
    echo "The page is in build-web/site (serve it with ./setup.sh web-serve)"
    exit 0
    ;;
  web-serve)
    build_web
    exec node web/serve.mjs build-web/site "${1:-8080}"
    ;;
esac

install_missing "${packages[@]}"
mkdir -p build
case "$mode" in
  play)
    build build
    exec build/app/gobbler "$@"
    ;;
  test)
    build build
    build/app/gobbler --validate-assets
    ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
    # The headless tests and the validator on broken assets once more under AddressSanitizer and
    # UndefinedBehaviorSanitizer.
    mkdir -p build-asan
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGOBBLER_SANITIZE=ON -DGOBBLER_BENCH=OFF \
      -DGOBBLER_FRONTEND=OFF "${build_options[@]}" > build-asan.configure.log 2>&1 || { cat build-asan.configure.log; exit 1; }
    cmake --build build-asan -j "$jobs" --target engine_tests toolkit_tests game_tests tools_tests app_tests gobbler
    ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
    test_web
    ;;
  package)
    build build
    rm -rf build/package
    cpack --config build/CPackConfig.cmake > build/package.log 2>&1 || { cat build/package.log; exit 1; }
    archive=$(echo build/package/gobbler-*.tar.xz)
    (cd build/package && cmake -E tar xf "${archive##*/}")
    echo "Package: $archive"
    echo "Folder:  ${archive%.tar.xz}/ (runs from anywhere: bin/gobbler; libraries it needs: share/doc/gobbler/README)"
    ;;
  *)
    echo "usage: ./setup.sh play [gobbler options] | ./setup.sh test | ./setup.sh web | ./setup.sh web-serve [PORT] | ./setup.sh package" >&2
    exit 2
    ;;
esac
