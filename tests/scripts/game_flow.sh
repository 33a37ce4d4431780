#!/usr/bin/env bash
# The whole game from a first start, headless, with tests/flow/new-game.input: through the splash and the
# language selector of a fresh store a new game in slot 0, each level of the forest block played to its end
# (the emblem, or the boss beaten) and left through its completion screen's "next level" (before the boss, through
# the shop, where an upgrade is bought), and after the last one the second pass starting again at the
# first level, the slot stored as finished once (its list entry then reads "NG+").
# A run is deterministic, so the script is replayed to each checkpoint on a fresh data folder and the status
# line read there; the last run's store is read as well.
#
#   game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
source_dir=${2:?usage: game_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
script="$source_dir/tests/flow/new-game.input"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# run NAME SECONDS: plays the script for SECONDS on a data folder of its own, $work/NAME; the status line
# goes to $work/NAME.json.
run() {
  local name=$1 seconds=$2 status=0
  mkdir -p "$work/$name"
  "$hogfront" --headless --data-dir "$work/$name" --input "$script" --seconds "$seconds" \
    >"$work/$name.out" 2>"$work/$name.err" || status=$?
  if ((status != 0)); then
    echo "game_flow: $name: hogfront exited with $status" >&2
    cat "$work/$name.err" >&2
    exit 1
  fi
  tail -n 1 "$work/$name.out" >"$work/$name.json"
  echo "$name (${seconds}s): $(cat "$work/$name.json")"
}

# expect NAME TEXT WHY: the status line of run NAME holds TEXT.
expect() {
  if ! grep -qF -- "$2" "$work/$1.json"; then
    echo "game_flow: $1: $3 (no $2 in the status line)" >&2
    grep -iE "error|warning" "$work/$1.err" >&2 || true
    fail=1
  fi
}

# The stage stored in slot 0 by run NAME (the record is a JSON string inside the store; its fields keep their
# order, so the stage comes before the first closing brace).
stored_stage() {
  grep -o '"save0": {"string": "[^}]*' "$work/$1/store.json" 2>/dev/null | grep -oE 'stage\\":[0-9]+' |
    grep -oE '[0-9]+$' || true
}

# checkpoint NAME SECONDS LEVEL SCREEN WHY: at SECONDS the run plays LEVEL and shows SCREEN, nothing logged
# as an error. The moments follow tests/flow/make-new-game's times.
checkpoint() {
  local name=$1 seconds=$2 level=$3 screen=$4 why=$5
  run "$name" "$seconds"
  expect "$name" '"scene":"Game"' "$why: not in the level scene"
  expect "$name" "\"level\":\"$level\"" "$why: not at $level"
  expect "$name" "\"screen\":\"$screen\"" "$why: the $screen screen is not up"
  expect "$name" '"errors":0' "$why: errors were logged"
}

checkpoint forest-1-done 54.5 level-forest-1 complete "level-forest-1 was not finished through its closing dialog"
checkpoint forest-2-begun 58 level-forest-2 gameplay "the completion screen's next level did not start level-forest-2"
checkpoint forest-2-done 94.5 level-forest-2 complete "level-forest-2 was not finished"
# The pass is finished only with the chain's last level: until then the slot stays in its first pass.
if [[ $(stored_stage forest-2-done) != 0 ]]; then
  echo "game_flow: forest-2-done: slot 0 holds stage '$(stored_stage forest-2-done)' before the last level (want 0)" >&2
  fail=1
fi
checkpoint forest-3-begun 97.5 level-forest-3 gameplay "the completion screen's next level did not start level-forest-3"
checkpoint forest-3-done 161.5 level-forest-3 complete "level-forest-3 was not finished"
checkpoint forest-4-begun 165 level-forest-4 gameplay "the completion screen's next level did not start level-forest-4"
checkpoint forest-4-done 223.5 level-forest-4 complete "level-forest-4 was not finished through its closing dialog"
run shop-bought 229.5
expect shop-bought '"scene":"Shop"' "the completion screen's shop did not open the shop"
expect shop-bought '"music":"Shop2"' "the shop does not play its music"
expect shop-bought '"errors":0' "errors were logged in the shop"
if ! grep -qE 'hpLevel\\":1' "$work/shop-bought/store.json"; then
  echo "game_flow: shop-bought: the store holds no hit-point upgrade after the purchase" >&2
  fail=1
fi
checkpoint hermajor-begun 233 level-hermajor gameplay "the completion screen's next level did not start level-hermajor"
checkpoint hermajor-done 246.5 level-hermajor complete "level-hermajor was not won through its closing dialog"
expect hermajor-begun '"stage":0' "the slot left its first pass before the chain's last level"
expect hermajor-done '"boss":0' "HerMajor's hit points did not reach 0"
expect hermajor-done '"stage":1' "beating the chain's last level did not count the pass"
expect hermajor-done '"DEFEAT_HANS_GORVAN"' "beating HerMajor with Gorvan did not reach DEFEAT_HANS_GORVAN"

run second-pass 251
expect second-pass '"scene":"Game"' "the end of the chain did not lead into a level"
expect second-pass '"level":"level-forest-1"' "the second pass did not start at the first level"
expect second-pass '"errors":0' "errors were logged"
expect second-pass '"stage":1' "the status line does not show the second pass's stage"
expect second-pass '"boss":null' "a level without a boss shows boss hit points"
if [[ $(stored_stage second-pass) != 1 ]]; then
  echo "game_flow: second-pass: slot 0 holds stage '$(stored_stage second-pass)' (want 1: the chain finished once, NG+)" >&2
  fail=1
fi
exit $fail
