#!/usr/bin/env bash
# A map file on the command line plays as a level, from any folder, with a temporary record: a copy of a
# test level's map, under another name, plays through with that level's recorded input; a broken map is
# named in the error and the game falls back to the menu; a file that is no map is refused.
#
#   map_argument.sh HOGFRONT SOURCE_DIR BINARY_DIR
set -euo pipefail
hogfront=${1:?usage: map_argument.sh HOGFRONT SOURCE_DIR BINARY_DIR}
source_dir=${2:?}
binary_dir=${3:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

cp "$binary_dir/assets/Levels/level-test.tmj" "$work/my map.tmj"
"$hogfront" --headless "$work/my map.tmj" --input "$source_dir/tests/play/level-test.input" --until completed \
  --seconds 60 >"$work/out" 2>"$work/err" || bad "the map run exited with $?: $(tail -n 3 "$work/err")"
summary=$(tail -n 1 "$work/out")
[[ $summary == *'"level":"my map"'* ]] || bad "the map did not play as the level 'my map': $summary"
[[ $summary == *'"completed":true'* ]] || bad "the map's level was not completed: $summary"
[[ $summary == *'"errors":0'* ]] || bad "the map's run logged errors: $(grep error "$work/err" | head -3)"

# The file given is the one read, even when it has the name of one of the game's levels.
mkdir "$work/broken"
sed 's/Forest\.tsj/Nowhere.tsj/' "$binary_dir/assets/Levels/level-test.tmj" >"$work/broken/level-test.tmj"
"$hogfront" --headless "$work/broken/level-test.tmj" --frames 120 >"$work/out" 2>"$work/err" ||
  bad "a broken map stopped the game: $(tail -n 3 "$work/err")"
grep -q "$work/broken/level-test.tmj.*Nowhere.tsj" "$work/err" || bad "the error does not name the map: $(cat "$work/err")"
[[ $(tail -n 1 "$work/out") == *'"scene":"MainMenu"'* ]] || bad "a broken map did not fall back to the menu"

echo '{}' >"$work/level.json"
status=0
"$hogfront" --headless "$work/level.json" --frames 1 >/dev/null 2>"$work/err" || status=$?
((status == 2)) || bad "a .json given as the map gave status $status"
grep -q "is not a map" "$work/err" || bad "no word that it is not a map: $(cat "$work/err")"
status=0
"$hogfront" --headless "$work/missing.tmj" --frames 1 >/dev/null 2>&1 || status=$?
((status == 2)) || bad "a missing map gave status $status"

((fail == 0)) && echo "map argument ok"
exit $fail
