#!/usr/bin/env bash
# Builds the libraries the browser does not bring (SDL2, Bullet, Dear ImGui) for WebAssembly, from
# the Debian source packages of the versions Debian ships, and prints their install folders joined
# by ';' (for CMAKE_PREFIX_PATH). Each build is kept in the cache folder, keyed by library, source
# version and compiler version, so later runs reuse it and only a new version builds again.
#   web/libraries.sh CACHE_DIR
set -euo pipefail

cache=$1
mkdir -p "$cache"
jobs=$(nproc)
emcc_version=$(emcc -dumpversion)
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's acorn

log() { echo "web libraries: $*" >&2; }

# The version of the source package a binary package of this Debian release is built from.
source_version() {
  apt-cache show --no-all-versions "$1" | awk '
    /^Source:/ && $3 { gsub(/[()]/, "", $3); source = $3 }
    /^Version:/ { version = $2 }
    END { print source ? source : version }'
}

# apt-get source needs deb-src entries for the same suites as the binary ones.
ensure_source_entries() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  log "adding deb-src entries for the installed suites"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
    $sudo tee /etc/apt/sources.list.d/gobbler-deb-src.sources > /dev/null
  $sudo apt-get update -qq
}

# Unpacks the source package into a fresh work folder and prints that folder.
fetch_source() {  # fetch_source PACKAGE VERSION WORKDIR
  local package=$1 version=$2 work=$3
  ensure_source_entries
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq "$package=$version" > /dev/null 2>&1) ||
    { log "cannot fetch the source package $package $version"; exit 1; }
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

build_sdl2() {  # build_sdl2 SOURCE PREFIX
  emcmake cmake -S "$1" -B "$1/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF > "$1/configure.log" 2>&1 || { cat "$1/configure.log" >&2; exit 1; }
  cmake --build "$1/build-web" -j "$jobs" > /dev/null
  cmake --install "$1/build-web" > /dev/null
}

build_bullet() {  # build_bullet SOURCE PREFIX: single precision, the three libraries the game uses
  emcmake cmake -S "$1" -B "$1/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DINSTALL_LIBS=ON > "$1/configure.log" 2>&1 || { cat "$1/configure.log" >&2; exit 1; }
  cmake --build "$1/build-web" -j "$jobs" --target LinearMath BulletCollision BulletDynamics > /dev/null
  mkdir -p "$2/lib" "$2/include/bullet"
  for lib in LinearMath BulletCollision BulletDynamics; do
    cp "$1/build-web/src/$lib/lib$lib.a" "$2/lib/"
    (cd "$1/src" && find "$lib" -name '*.h' -exec cp --parents {} "$2/include/bullet/" \;)
  done
  cp "$1"/src/btBullet*Common.h "$2/include/bullet/"
}

# Dear ImGui has no build of its own upstream; as Debian does, its core, the C++ string helpers and
# the SDL2 and OpenGL 3 back ends go into one library, with stb's font code left to stb itself.
build_imgui() {  # build_imgui SOURCE PREFIX SDL2_PREFIX
  local src=$1 prefix=$2 pids=()
  mkdir -p "$src/build-web/stb-headers" "$prefix/lib" "$prefix/include/imgui/backends"
  ln -sfn /usr/include/stb "$src/build-web/stb-headers/stb"
  for file in imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp \
      backends/imgui_impl_sdl.cpp backends/imgui_impl_opengl3.cpp; do
    em++ -O2 -std=c++17 -I"$src" -I"$src/build-web/stb-headers" -I"$3/include" -I"$3/include/SDL2" \
      -DIMGUI_IMPL_OPENGL_ES3 \
      -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION -DIMGUI_STB_RECT_PACK_FILENAME="<stb/stb_rect_pack.h>" \
      -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION -DIMGUI_STB_TRUETYPE_FILENAME="<stb/stb_truetype.h>" \
      -c "$src/$file" -o "$src/build-web/$(basename "$file" .cpp).o" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || { log "imgui: a source failed to compile"; exit 1; }; done
  emar rcs "$prefix/lib/libimgui.a" "$src"/build-web/*.o
  cp "$src"/*.h "$src/misc/cpp/imgui_stdlib.h" "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3*.h "$prefix/include/imgui/backends/"
}

# Prints the cached install folder of a library, building it first when the cache lacks it.
library() {  # library NAME SOURCE_PACKAGE BINARY_PACKAGE [extra build argument]
  local name=$1 package=$2 binary=$3
  local version
  version=$(source_version "$binary")
  [ -n "$version" ] || { log "no version of $binary known to apt (run apt-get update)"; exit 1; }
  local prefix="$cache/$name-$version-emcc$emcc_version"
  if [ ! -f "$prefix/.complete" ]; then
    log "building $name $version for WebAssembly (cached in $prefix)"
    local started=$SECONDS
    rm -rf "$prefix"
    local src
    src=$(fetch_source "$package" "$version" "$cache/work-$name")
    "build_$name" "$src" "$prefix" "${@:4}"
    rm -rf "$cache/work-$name"
    touch "$prefix/.complete"
    log "$name built in $((SECONDS - started)) s"
  fi
  echo "$prefix"
}

sdl2=$(library sdl2 libsdl2 libsdl2-dev)
bullet=$(library bullet bullet libbullet-dev)
imgui=$(library imgui imgui libimgui-dev "$sdl2")
echo "$sdl2;$bullet;$imgui"
