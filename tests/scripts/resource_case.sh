#!/usr/bin/env bash
# No two resource paths may differ only in case: on a case-insensitive file system (FAT, a Mac's or Windows'
# default) they are the same file or folder, and one overwrites the other in the resource root. Checks every
# file and folder under assets/ together with what the build makes of the sources (a.pix -> a.png, a.json,
# a.tsj; a.sfx -> a.wav; a.song -> a.ogg), so a generated file is caught where it meets a hand-made one.
#
#   resource_case.sh HOGFRONT SOURCE_DIR BINARY_DIR
set -euo pipefail
source_dir=${2:?usage: resource_case.sh HOGFRONT SOURCE_DIR BINARY_DIR}
cd "$source_dir/assets"

find . -mindepth 1 | while IFS= read -r path; do
  printf '%s\n' "$path"
  case $path in
    *.pix) printf '%s\n' "${path%.pix}.png" "${path%.pix}.json" "${path%.pix}.tsj" ;;
    *.sfx) printf '%s\n' "${path%.sfx}.wav" ;;
    *.song) printf '%s\n' "${path%.song}.ogg" ;;
  esac
done | LC_ALL=C sort -u | awk '
  { key = tolower($0)
    if (key in seen) { print "FAIL: assets/" substr(seen[key], 3) " and assets/" substr($0, 3) " differ only in case"; bad = 1 }
    else seen[key] = $0 }
  END { if (!bad) print "resource paths ok"; exit bad }'
