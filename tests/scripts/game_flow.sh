#!/usr/bin/env bash
# The whole game from a first start, headless: tests/flow/make-new-game writes a new game's input script from
# the chain as it stands (the splash and the language selector of a fresh store, a new game in slot 0, every
# level of the chain by its playthrough, each left through its completion screen's "next level", the shop
# visited once, and after the last level the second pass starting again at the first level). One run plays it
# with a marks log (a line, with the status line, each time the scene, the level or the screen changes), and
# the log is read for each level's start and completion, the stage, the scenes its map places (each must run
# and be over by the completion screen), the shop and the second pass; the run's store is read as well.
# Last, the end of the second pass: the chain's last level won once more, into the outro, the credits and the
# main menu.
#
#   game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
source_dir=${2:?usage: game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source_dir/tests/flow/make-new-game" "$hogfront" "$work/new-game.input" >/dev/null
# Long enough for every level's playthrough and its screens, with room to spare.
seconds=$(awk '/^@ level:/ { n++ } END { print 60 + n * 300 }' "$work/new-game.input")
mkdir -p "$work/data"
status=0
"$hogfront" --headless --data-dir "$work/data" --input "$work/new-game.input" --seconds "$seconds" \
  --marks-log "$work/marks.log" >"$work/run.out" 2>"$work/run.err" || status=$?
if ((status != 0)); then
  echo "game_flow: hogfront exited with $status" >&2
  cat "$work/run.err" >&2
  exit 1
fi

python3 - "$source_dir" "$work" <<'PY'
import json, os, re, sys

source, work = sys.argv[1], sys.argv[2]
assets = os.path.join(source, "assets")
failures = []

def fail(message):
    failures.append(message)
    print("game_flow: " + message, file=sys.stderr)

start = json.load(open(os.path.join(assets, "Scenes", "Start.json"), encoding="utf-8"))
path = next(c["firstLevel"] for o in start["objects"] for c in o.get("components", []) if "firstLevel" in c)
chain = []
while path and os.path.basename(path) not in [n for n, _ in chain]:
    descriptor = json.load(open(os.path.join(assets, path + ".json"), encoding="utf-8"))
    chain.append((os.path.basename(path), descriptor))
    path = descriptor.get("nextLevel", "")

marks = []
for line in open(os.path.join(work, "marks.log"), encoding="utf-8"):
    frame, mark, status = line.rstrip("\n").split(" ", 2)
    marks.append((int(frame), mark, json.loads(status)))

def scenes_of(level):
    """The names of the cutscenes a level's map places (objects whose type is a template under Cutscenes/)."""
    with open(os.path.join(assets, "Levels", level + ".tmj"), encoding="utf-8") as f:
        layers = json.load(f).get("layers", [])
    return [o["name"] or o["type"].split("/")[-1] for l in layers for o in l.get("objects", [])
            if o.get("type", "").startswith("Cutscenes/")]

def find(mark, after, level=None):
    """The index of the first such mark after index `after` (in this level, when given), or None."""
    for i in range(after + 1, len(marks)):
        if marks[i][1] == mark and (level is None or marks[i][2].get("level") == level):
            return i
    return None

at = -1
for index, (name, descriptor) in enumerate(chain):
    begun = find(f"level:{name}", at)
    if begun is None:
        fail(f"{name} never started (the level before it did not lead on to it)")
        break
    done = find("screen:complete", begun, name)
    if done is None:
        fail(f"{name} was not finished: no completion screen after its start at frame {marks[begun][0]}")
        break
    frame, _, status = marks[done]
    print(f"{name}: started at frame {marks[begun][0]}, completed at frame {frame}")
    last = index + 1 == len(chain)
    if status.get("errors") != 0:
        fail(f"{name}: {status.get('errors')} errors logged by its completion")
    if status.get("dead") or status.get("deaths"):
        fail(f"{name}: the hero died on the way")
    if status.get("stage") != (1 if last else 0):
        fail(f"{name}: stage {status.get('stage')} at its completion (the pass counts only with the chain's last level)")
    if descriptor.get("isBoss") and status.get("boss") != 0:
        fail(f"{name}: the boss's hit points are {status.get('boss')} at the completion")
    # Each scene the level's map places must have run in it and be over by its completion.
    for scene in scenes_of(name):
        ran = find(f"cutscene:{scene}", begun, name)
        if ran is None or ran > done:
            fail(f"{name}: its scene {scene} never ran before the completion screen")
            continue
        over = find("cutscene:none", ran, name)
        # The scene that ends a level hands back in the frame the completion screen comes up.
        if over is None or marks[over][0] > frame:
            fail(f"{name}: its scene {scene} was still running at the completion screen")
    if status.get("cutscene") is not None:
        fail(f"{name}: the status names the cutscene {status.get('cutscene')} at its completion")
    at = done

shop = find("scene:Shop", -1)
if shop is None:
    fail("the shop was never opened from a completion screen")
else:
    # The second pass starts the record again, so the purchase is looked for in the store of a run that
    # stops in the shop, once it has been made.
    with open(os.path.join(work, "shop-at"), "w") as f:
        f.write(f"{(marks[shop][0] + 200) / 60:.2f}\n")

second = find(f"level:{chain[0][0]}", at)
if second is None:
    fail("the end of the chain did not lead into the second pass at the first level")
else:
    status = marks[second][2]
    if status.get("stage") != 1 or status.get("errors") != 0:
        fail(f"the second pass started with stage {status.get('stage')} and {status.get('errors')} errors")

# The ending is played from the moment the chain's last level starts (see below).
last = find(f"level:{chain[-1][0]}", -1)
if last is not None:
    with open(os.path.join(work, "last-at"), "w") as f:
        f.write(f"{chain[-1][0]} {(marks[last][0] + 30) / 60:.2f}\n")

summary = json.loads(open(os.path.join(work, "run.out"), encoding="utf-8").read().strip().splitlines()[-1])
if summary.get("errors") != 0:
    fail(f"{summary.get('errors')} errors logged in the run")
store = open(os.path.join(work, "data", "store.json"), encoding="utf-8").read()
stages = re.findall(r'stage\\":([0-9]+)', re.search(r'"save0": \{"string": "[^}]*', store).group(0)) if '"save0"' in store else []
if stages[:1] != ["1"]:
    fail(f"slot 0 holds stage {stages[:1]} after the chain (want 1: finished once, NG+)")
sys.exit(1 if failures else 0)
PY
[[ -f "$work/shop-at" ]] || exit 1
mkdir -p "$work/shop"
"$hogfront" --headless --data-dir "$work/shop" --input "$work/new-game.input" --seconds "$(cat "$work/shop-at")" \
  >"$work/shop.out" 2>&1 || { echo "game_flow: the run to the shop failed" >&2; exit 1; }
if ! tail -n 1 "$work/shop.out" | grep -qF '"music":"Shop2"'; then
  echo "game_flow: the shop does not play its music" >&2
  exit 1
fi
if ! grep -qE 'hpLevel\\":1' "$work/shop/store.json"; then
  echo "game_flow: the store holds no hit-point upgrade after the shop's purchase" >&2
  exit 1
fi

# The end of the second pass: the store of a run stopped as the chain's last level starts (every other level
# passed) is set to the second pass, and the slot continued (--continue, as from the slot list) plays that
# level by tests/flow/<level>.second-pass.input (its boss has twice his hit points now); its completion
# screen's "next level" must lead to the outro, which held submit skips, into the credits with PASS_GAME
# reached, and a key there back to the main menu.
[[ -f "$work/last-at" ]] || { echo "game_flow: the chain's last level never started" >&2; exit 1; }
read -r last_level last_at <"$work/last-at"
second_pass_script="$source_dir/tests/flow/$last_level.second-pass.input"
[[ -f $second_pass_script ]] || { echo "game_flow: no $second_pass_script for the end of the second pass" >&2; exit 1; }
mkdir -p "$work/end"
"$hogfront" --headless --data-dir "$work/end" --input "$work/new-game.input" --seconds "$last_at" \
  >"$work/end-start.out" 2>&1 || { echo "game_flow: the run to $last_level failed" >&2; exit 1; }
python3 - "$work/end/store.json" <<'PY'
import json, sys
path = sys.argv[1]
store = json.load(open(path, encoding="utf-8"))
record = json.loads(store["keys"]["save0"]["string"])
record["stage"] = 1
store["keys"]["save0"]["string"] = json.dumps(record)
json.dump(store, open(path, "w", encoding="utf-8"))
PY
{
  echo "@ level:$last_level"
  grep -v '^[[:space:]]*#' "$second_pass_script" | grep -v '^[[:space:]]*$'
  echo "@ screen:complete"
  echo "0.00 release right"
  echo "0.00 release left"
  echo "3.00 tap submit"
  echo "@ level:level-outro"
  echo "1.00 press submit"
  echo "2.50 release submit"
  echo "@ scene:Credits"
  echo "2.00 tap submit"
} >"$work/ending.input"
"$hogfront" --headless --data-dir "$work/end" --continue 0 --input "$work/ending.input" --seconds 400 \
  --until scene:MainMenu --marks-log "$work/end-marks.log" >"$work/end.out" 2>"$work/end.err" ||
  { echo "game_flow: the ending's run failed" >&2; cat "$work/end.err" >&2; exit 1; }
ending_fail=0
for want in "level:$last_level" "screen:complete" "level:level-outro" "scene:Credits" "scene:MainMenu"; do
  if ! grep -q " $want " "$work/end-marks.log"; then
    echo "game_flow: the ending never reached $want" >&2
    ending_fail=1
  fi
done
if ! grep " scene:Credits " "$work/end-marks.log" | grep -qF '"PASS_GAME"'; then
  echo "game_flow: the credits came without PASS_GAME" >&2
  ending_fail=1
fi
if ! grep " screen:complete " "$work/end-marks.log" | grep -qF '"stage":2'; then
  echo "game_flow: the second pass's last level did not count the second pass (stage 2)" >&2
  ending_fail=1
fi
if grep -q '"errors":[1-9]' "$work/end.out"; then
  echo "game_flow: errors were logged in the ending" >&2
  ending_fail=1
fi
((ending_fail == 0)) && echo "the ending: $last_level in the second pass, the outro, the credits and the main menu"
exit $ending_fail
