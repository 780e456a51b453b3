#!/usr/bin/env bash
# Packages the built game, unpacks the .tar.xz into a temporary folder and plays 100 headless
# frames from another working folder; then shows that the unpacked assets are the ones in use.
#   run_unpacked.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
archives=("$work"/out/gobbler-*-linux-*.tar.xz)
[ -f "${archives[0]}" ] || { echo "no .tar.xz made"; ls -l "$work/out"; exit 1; }
mkdir "$work/unpacked" "$work/elsewhere"
(cd "$work/unpacked" && cmake -E tar xf "${archives[0]}")
game=$(echo "$work"/unpacked/gobbler-*/bin/gobbler)
root=$(dirname "$(dirname "$game")")
for needed in "$root/share/gobbler/assets/scenes/Game.json" "$root/share/doc/gobbler/README"; do
  [ -f "$needed" ] || { echo "missing from the package: ${needed#"$root"/}"; exit 1; }
done

cd "$work/elsewhere"
"$game" --headless --frames 100 --data-dir "$work/data" > "$work/run.log" 2>&1 || { cat "$work/run.log"; exit 1; }
[ -f "$work/data/savedData.json" ] || { echo "the unpacked game wrote no record"; cat "$work/run.log"; exit 1; }

# Without its scene the unpacked game cannot start: it reads its own assets, not the build tree's.
rm "$root/share/gobbler/assets/scenes/Game.json"
if "$game" --headless --frames 1 --data-dir "$work/data" > "$work/broken.log" 2>&1; then
  echo "the unpacked game started without its scene: it reads assets from elsewhere"
  exit 1
fi
echo "packaged, unpacked and played: ${archives[0]##*/}"
