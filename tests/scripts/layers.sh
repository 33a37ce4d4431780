#!/usr/bin/env bash
# The source folders include one another only downwards, as tools/layers.txt orders them. First the checker
# must report exactly the faults of a small broken tree (else a pass below means nothing), then the real tree
# must pass.
#
#   layers.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=${2:?usage: layers.sh HOGFRONT SOURCE_DIR BUILD_DIR}
checker="$source_dir/tools/check-layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A broken tree: core climbs to render, render crosses to audio in its own layer, the engine includes the
# game, a folder the table does not know, an include of an unknown folder, and an allowance nobody needs.
# Includes that are fine: downwards, beside the file, a library's, one in a comment, one allowed.
mkdir -p "$work/tools" "$work/engine/core" "$work/engine/render" "$work/engine/audio" "$work/engine/extra" \
  "$work/game/core" "$work/game/ui"
cat >"$work/tools/layers.txt" <<'TABLE'
# bottom first
engine/core
engine/render engine/audio   # two folders of one layer
game/core
game/ui
allow game/core/Known.cpp game/ui/Menu.h
allow game/core/Stale.cpp game/ui/Gone.h
TABLE
echo '#pragma once' >"$work/engine/core/Log.h"
printf '#include "engine/core/Log.h"\n#include "engine/render/Sprite.h"\n' >"$work/engine/core/Bad.cpp"
printf '#include "engine/audio/Sound.h"\n' >"$work/engine/render/Sprite.h"
printf '#include "engine/core/Log.h"\n#include <vector>\n#include "Sprite.h"\n// #include "game/ui/Menu.h"\n' \
  >"$work/engine/render/Ok.cpp"
printf '  #  include "game/core/Thing.h"\n' >"$work/engine/audio/Sound.h"
echo '#pragma once' >"$work/engine/extra/X.h"
printf '#include "engine/render/Sprite.h"\n#include "engine/physics/Body.h"\n' >"$work/game/core/Thing.h"
printf '#include "game/ui/Menu.h"\n' >"$work/game/core/Known.cpp"
printf '#include "game/core/Thing.h"\n#include "engine/audio/Sound.h"\n' >"$work/game/ui/Menu.h"

status=0
python3 "$checker" "$work" >"$work/out" || status=$?
cat >"$work/expected" <<'EXPECTED'
engine/audio/Sound.h:1: include "game/core/Thing.h": the engine never includes the game
engine/core/Bad.cpp:2: include "engine/render/Sprite.h": engine/core (layer 1) climbs to engine/render (layer 2)
engine/extra/X.h: its folder is not in the layer table tools/layers.txt
engine/render/Sprite.h:1: include "engine/audio/Sound.h": engine/render and engine/audio share layer 2 and may not include each other
game/core/Thing.h:2: include "engine/physics/Body.h": its folder is not in the layer table
tools/layers.txt: "allow game/core/Stale.cpp game/ui/Gone.h" no longer matches a fault: remove it
EXPECTED
fail=0
if ((status != 1)); then
  echo "layers: the checker exited with $status on a broken tree, not 1" >&2
  fail=1
fi
if ! diff <(sort "$work/expected") <(sort "$work/out") >&2; then
  echo "layers: the checker's report of the broken tree differs from the above ('<' expected, '>' reported)" >&2
  fail=1
fi
((fail == 0)) || exit 1

exec python3 "$checker" "$source_dir"
