#!/usr/bin/env bash
# Broken content once left the run in the empty start scene or on an empty screen with nothing said. Each
# case below is an error naming the file, and the run goes back to the main menu; when the main menu (or the
# start scene that holds the game) is what is broken, a plain screen says which file and any key quits.
#
#   broken_content.sh HOGFRONT SOURCE_DIR BINARY_DIR
set -euo pipefail

hogfront=${1:?usage: broken_content.sh HOGFRONT SOURCE_DIR BINARY_DIR}
binary_dir=${3:?usage: broken_content.sh HOGFRONT SOURCE_DIR BINARY_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
pristine="$work/pristine"
cp -rL "$binary_dir/assets" "$pristine"
assets="$work/assets"
fail=0

# Runs the game on a fresh copy of the assets broken by `break`; checks the scene it ends in and the log.
check() {
  local name=$1 break=$2 options=$3 scene=$4 logged=$5
  rm -rf "$assets"
  cp -r "$pristine" "$assets"
  (cd "$assets" && eval "$break")
  local status=0
  # shellcheck disable=SC2086 # the options are words
  timeout 60 "$hogfront" --headless --assets "$assets" $options >"$work/out" 2>"$work/err" || status=$?
  local summary
  summary=$(tail -n 1 "$work/out")
  if ((status != 0)); then
    echo "broken_content: $name: status $status: $(tail -n 3 "$work/err")" >&2
    fail=1
  elif [[ $summary != *"\"scene\":\"$scene\""* ]]; then
    echo "broken_content: $name: ended in the wrong scene: ${summary:0:200}" >&2
    fail=1
  elif ! grep -qF -- "$logged" "$work/err"; then
    echo "broken_content: $name: no error saying '$logged': $(grep -v '^\[info' "$work/err" | tail -n 5)" >&2
    fail=1
  fi
}

spawn_far='python3 -c "
import json
p = \"Levels/level-forest-1.tmj\"
m = json.load(open(p))
for layer in m[\"layers\"]:
    for o in layer.get(\"objects\", []):
        if o.get(\"name\") == \"Spawn\": o[\"x\"] = 1e38
json.dump(m, open(p, \"w\"))"'

check "no Game scene" 'rm Scenes/Game.json' "--new-game 0 --frames 120" MainMenu \
  'the scene "Game" cannot be loaded (Scenes/Game.json'
cycle='mkdir Cyc && echo "{\"name\":\"A\",\"children\":[{\"template\":\"Cyc/B\"}]}" >Cyc/A.json &&
  echo "{\"name\":\"B\",\"children\":[{\"template\":\"Cyc/A\"}]}" >Cyc/B.json && python3 -c "
import json
p = \"Scenes/Game.json\"
s = json.load(open(p))
s[\"objects\"].append({\"template\": \"Cyc/A\"})
json.dump(s, open(p, \"w\"))"'
check "a template cycle" "$cycle" "--new-game 0 --frames 120" MainMenu 'Cyc/A.json: the template contains itself'
check "a truncated map" 'head -c 3000 Levels/level-forest-1.tmj >m && mv m Levels/level-forest-1.tmj' \
  "--new-game 0 --frames 120" MainMenu 'Levels/level-forest-1.tmj:'
check "a spawn point at 1e38" "$spawn_far" "--new-game 0 --frames 120" MainMenu \
  'Levels/level-forest-1.tmj: object "Spawn" (id 2): its position lies farther'
check "a missing text" 'sed -i "/\"language-accept\"/d" locales/English.json' "--frames 120" MainMenu \
  'has no text for "language-accept"'
if (($(grep -c 'has no text for "language-accept"' "$work/err") != 1)); then
  echo "broken_content: a missing text was reported more than once" >&2
  fail=1
fi

# One bad value in the newest level's descriptor: it is named with its field, and the chain ends before it
# (the level before has no next level) while the game still starts; the level before it still plays.
check "a bad medal count in the last level" \
  'sed -i "s/\"medals\": *[0-9]*/\"medals\": \"ten\"/" SO/Levels/level-forest-4.json' "--frames 120" MainMenu \
  'SO/Levels/level-forest-4.json: LevelSO.medals: expected an integer, got a string'
grep -qF 'SO/Levels/level-forest-3.json: LevelSO.nextLevel: no asset at "SO/Levels/level-forest-4"; the link is cut' \
  "$work/err" || { echo "broken_content: the chain was not cut before the broken level" >&2; fail=1; }
if grep -q 'level-forest-[12].json\|Start.json' "$work/err"; then
  echo "broken_content: a broken last level blamed the first ones: $(grep error "$work/err" | head -3)" >&2
  fail=1
fi
check "a theme typo in the last level" \
  'sed -i "s|SO/Themes/forest|SO/Themes/forset|" SO/Levels/level-forest-4.json' "--level level-forest-3 --frames 120" \
  Game 'SO/Levels/level-forest-4.json: LevelSO.theme: no asset at "SO/Themes/forset"'

# Nowhere to go back to: the error screen names the file, and a key press quits at once.
printf '1 tap key:Space\n' >"$work/tap.txt"
check "a broken main menu" 'echo "{\"objects\": [" >Scenes/MainMenu.json' \
  "--frames 600 --input $work/tap.txt" Start 'cannot be loaded (Scenes/MainMenu.json: missing or not valid JSON)'
grep -q 'showing the error screen' "$work/err" || { echo "broken_content: no error screen" >&2; fail=1; }
[[ $(tail -n 1 "$work/out") == *'"frames":61'* ]] || {
  echo "broken_content: the key did not quit the error screen: $(tail -n 1 "$work/out" | cut -c 1-80)" >&2
  fail=1
}
check "a first level with a missing theme" 'sed -i "s|SO/Themes/forest|SO/Themes/gone|" SO/Levels/level-forest-1.json' \
  "--frames 60" "" 'SO/Levels/level-forest-1.json: LevelSO.theme: no asset at "SO/Themes/gone"'
grep -q 'showing the error screen' "$work/err" || { echo "broken_content: no error screen for the theme" >&2; fail=1; }

((fail == 0)) && echo "broken_content: every broken file named, the run back on the menu or the error screen"
exit $fail
