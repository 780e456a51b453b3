#!/usr/bin/env bash
# One broken copy of the shipped assets: copies the folder, breaks it with CASE/break.sh (run inside
# the copy), then expects `gobbler --validate-assets` to exit 1 -- not 0 ("all valid"), not an
# abort, not a hang -- with every line of CASE/expected among its error lines.
#   tests/validate_broken_assets.sh CASE GOBBLER ASSETS
set -euo pipefail
case_dir=$1
gobbler=$2
assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$assets" "$work/assets"
(cd "$work/assets" && bash "$case_dir/break.sh")
status=0
timeout 300 "$gobbler" --validate-assets --assets "$work/assets" > "$work/out" 2> "$work/errors" || status=$?
if [ "$status" -ne 1 ]; then
  echo "exit status $status, expected 1"
  cat "$work/out" "$work/errors"
  exit 1
fi
while IFS= read -r line; do
  if ! grep -qF -- "$line" "$work/errors"; then
    echo "no error line: $line"
    cat "$work/errors"
    exit 1
  fi
done < "$case_dir/expected"
