#!/usr/bin/env bash
# The language tables hold every key the game's code and content ask for, and the same keys in every
# language. First the checker must catch the faults of a small broken tree (else a pass below means nothing),
# then the real tree must pass.
#
#   texts.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=${2:?usage: texts.sh HOGFRONT SOURCE_DIR BUILD_DIR}
checker=${3:?usage: texts.sh HOGFRONT SOURCE_DIR BUILD_DIR}/tools/check-texts/check-texts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A broken tree: a key only English has, one a scene asks for that nobody has, one the code asks for through a
# constant, and a level whose title is missing in Ukrainian.
mkdir -p "$work/game/ui" "$work/assets/locales" "$work/assets/Scenes" "$work/assets/SO/Levels"
cat >"$work/game/ui/Screen.cpp" <<'CPP'
static constexpr const char* KEY_TITLE = "screen-title";
void Show() { label = Lang::Get("menu-play"); title = Lang::Get(KEY_TITLE); n = Lang::Get("built-" + name); }
CPP
echo '{"objects": [{"name": "Hint", "components": [{"type": "Translate", "key": "scene-hint"}]}]}' \
  >"$work/assets/Scenes/Menu.json"
echo '{"medals": 3}' >"$work/assets/SO/Levels/level-x.json"
echo '{"menu-play": "Play", "screen-title": "T", "only-english": "E", "level-x-title": "X"}' \
  >"$work/assets/locales/English.json"
echo '{"menu-play": "Играть", "screen-title": "T", "level-x-title": "X"}' >"$work/assets/locales/Russian.json"
echo '{"menu-play": "Грати", "screen-title": "T"}' >"$work/assets/locales/Ukrainian.json"

status=0
"$checker" "$work" >"$work/out" || status=$?
expected=(
  'key "only-english" is in English.json but not in Russian.json'
  'key "level-x-title" is in English.json but not in Ukrainian.json'
  'missing "scene-hint" in Russian.json, asked by assets/Scenes/Menu.json (Translate.key)'
  'missing "level-x-title" in Ukrainian.json, asked by assets/SO/Levels/level-x.json (level title)'
)
fail=0
if ((status != 1)); then
  echo "texts: the checker exited with $status on a broken tree, not 1" >&2
  fail=1
fi
for line in "${expected[@]}"; do
  if ! grep -qF "$line" "$work/out"; then
    echo "texts: the checker missed: $line" >&2
    fail=1
  fi
done
# Keys the code asks for that every table has are not problems; a key built at run time is not a literal.
if grep -qE '"(menu-play|screen-title)" in|built-' "$work/out"; then
  echo "texts: the checker reported keys that are there:" >&2
  fail=1
fi
if ((fail)); then
  cat "$work/out" >&2
  exit 1
fi

exec "$checker" "$source_dir"
