#!/usr/bin/env bash
# The forest and snow levels survive the level editor: Tiled opens each map (with its tile set) and saves it
# again, and the re-saved map still plays to the emblem with its recorded way through (tests/play/<level>.input),
# with no error logged. A map Tiled cannot open, or one it re-saves into something that plays differently, fails.
#
#   levels.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

hogfront=${1:?usage: levels.sh HOGFRONT SOURCE_DIR BUILD_DIR}
source_dir=${2:?usage: levels.sh HOGFRONT SOURCE_DIR BUILD_DIR}
build_dir=${3:?usage: levels.sh HOGFRONT SOURCE_DIR BUILD_DIR}
assets="$build_dir/assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "levels: $*" >&2
  exit 1
}

command -v tiled >/dev/null || fail "Tiled is not installed (tools/setup.sh installs it)"

# A resource root of our own: the built one, with Levels and Tiles copied so that Tiled's relative path from
# a map to its tile set is what a level designer's save would write.
root="$work/assets"
mkdir -p "$root/Levels" "$root/Tiles"
for entry in "$assets"/*; do
  case $(basename "$entry") in
    Levels | Tiles) ;;
    *) ln -s "$(realpath "$entry")" "$root/$(basename "$entry")" ;;
  esac
done
cp "$assets"/Tiles/* "$root/Tiles/"

levels=()
for map in "$source_dir"/assets/Levels/level-forest-*.tmj "$source_dir"/assets/Levels/level-snow-*.tmj; do
  [[ -f $map ]] && levels+=("$(basename "$map" .tmj)")
done
((${#levels[@]} > 0)) || fail "no forest or snow levels under $source_dir/assets/Levels"

for level in "${levels[@]}"; do
  cp "$assets/Levels/$level.tmj" "$work/$level.before.tmj"
  cp "$assets/Levels/$level.tmj" "$root/Levels/$level.before.tmj"
  QT_QPA_PLATFORM=offscreen tiled --export-map json "$root/Levels/$level.before.tmj" "$root/Levels/$level.tmj" \
    >"$work/$level.tiled" 2>&1 || fail "$level: Tiled could not re-save the map: $(cat "$work/$level.tiled")"
  rm "$root/Levels/$level.before.tmj"
  case $level in level-snow-*) tiles=Snow ;; *) tiles=Forest ;; esac
  grep -q "\"source\":\"..\\\\/Tiles\\\\/$tiles.tsj\"" "$root/Levels/$level.tmj" ||
    fail "$level: the re-saved map lost its tile set: $(grep -o '"source":"[^"]*"' "$root/Levels/$level.tmj")"

  script="$source_dir/tests/play/$level.input"
  [[ -f $script ]] || fail "$level: no way through recorded in tests/play/$level.input"
  "$hogfront" --headless --assets "$root" --level "$level" --input "$script" --until completed --seconds 120 \
    --log "$work/$level.log" >"$work/$level.status" 2>"$work/$level.stderr" ||
    fail "$level: the run on the re-saved map failed: $(tail -n 3 "$work/$level.stderr")"
  status=$(tail -n 1 "$work/$level.status")
  grep -q '"completed":true' <<<"$status" || fail "$level: the re-saved map was not completed: $status"
  grep -q '"errors":0' <<<"$status" || fail "$level: errors were logged on the re-saved map: $(grep '^\[error\]' "$work/$level.log")"
  echo "levels: $level re-saved by Tiled and completed"
done
echo "levels: ok"
