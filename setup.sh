#!/usr/bin/env bash
# Sets up a Debian machine for Gobbler, builds it, then plays or runs every test.
#   ./setup.sh play [gobbler options]   install what is missing, build, start the game
#   ./setup.sh test                     install what is missing, build, run all tests
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
shift || true

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libepoxy-dev libegl-dev libgles-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  libbullet-dev libopenal-dev nlohmann-json3-dev libglm-dev libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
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

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; exit 1; }
  cmake --build "$dir" -j "$jobs"
}

install_missing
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
    # The headless tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    mkdir -p build-asan
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGOBBLER_SANITIZE=ON -DGOBBLER_BENCH=OFF \
      -DGOBBLER_FRONTEND=OFF > build-asan.configure.log 2>&1 || { cat build-asan.configure.log; exit 1; }
    cmake --build build-asan -j "$jobs" --target engine_tests toolkit_tests game_tests
    ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
    ;;
  *)
    echo "usage: ./setup.sh play [gobbler options] | ./setup.sh test" >&2
    exit 2
    ;;
esac
