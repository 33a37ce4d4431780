#!/usr/bin/env bash
# The main menu played from a fresh store, headless, with the input scripts in tests/menu: through the
# splash and the language selector, a new game in the first slot reaches the first level, and a second run
# on the same data folder (language stored, so no selector) deletes that slot again; then the menu is
# worked by mouse, touch and pad.
#
#   menu_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: menu_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
source_dir=${2:?usage: menu_flow.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
scripts="$source_dir/tests/menu"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
fail=0

# run NAME SECONDS [OPTIONS...]: plays tests/menu/NAME.input; its status line goes to $work/NAME.json.
run() {
  local name=$1 seconds=$2
  shift 2
  local status=0
  "$hogfront" --headless --data-dir "$data" --input "$scripts/$name.input" --seconds "$seconds" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || status=$?
  if ((status != 0)); then
    echo "menu_flow: $name: hogfront exited with $status" >&2
    cat "$work/$name.err" >&2
    exit 1
  fi
  tail -n 1 "$work/$name.out" >"$work/$name.json"
  echo "$name: $(cat "$work/$name.json")"
}

# expect NAME TEXT WHY: the status line of run NAME holds TEXT.
expect() {
  if ! grep -qF -- "$2" "$work/$1.json"; then
    echo "menu_flow: $1: $3 (no $2 in the status line)" >&2
    grep -iE "error|warning" "$work/$1.err" >&2 || true
    fail=1
  fi
}

stored_slot0() { grep -q '"save0"' "$data/store.json" 2>/dev/null; }

run new-game 15 --until scene:Game
expect new-game '"scene":"Game"' "the new game did not reach the level scene"
expect new-game '"level":"level-forest-1"' "the new game did not start at the first level"
expect new-game '"errors":0' "errors were logged"
if ! stored_slot0; then
  echo "menu_flow: new-game: slot 0 was not saved" >&2
  fail=1
fi
if ! grep -q '"language"' "$data/store.json" 2>/dev/null; then
  echo "menu_flow: new-game: the language accepted in the selector was not stored" >&2
  fail=1
fi

run delete-slot 9
expect delete-slot '"scene":"MainMenu"' "the run left the main menu"
expect delete-slot '"menu":"Slots"' "the slot list did not come back after the deletion"
expect delete-slot '"errors":0' "errors were logged"
if stored_slot0; then
  echo "menu_flow: delete-slot: slot 0 is still saved" >&2
  fail=1
fi

# Each of these would end on the main frame if its kind of input did not reach the menu.
run mouse 5.5
expect mouse '"menu":"Slots"' "a mouse click on Play did not open the save slots"
run touch 5.5
expect touch '"menu":"Settings"' "a touch on Settings did not open the settings"
run pad 7.5
expect pad '"menu":"Language Select"' "the pad did not lead through the menu to the language selector"
for name in mouse touch pad; do expect $name '"errors":0' "errors were logged"; done
exit $fail
