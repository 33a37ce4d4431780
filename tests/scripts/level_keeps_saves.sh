#!/usr/bin/env bash
# A level started from the command line in a window writes a new record into its slot: it must do that in a
# data folder of its own, never in the player's saves.
#
#   level_keeps_saves.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: level_keeps_saves.sh HOGFRONT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
mkdir -p "$HOME" "$XDG_DATA_HOME"

# A player's new game first, so the user data folder holds a saved slot.
"$hogfront" --new-game 0 --frames 30 >"$work/menu.out" 2>"$work/menu.err"
store=$(find "$XDG_DATA_HOME" -name store.json | head -n 1)
if [[ -z $store ]]; then
  echo "level_keeps_saves: a windowed run wrote no store under $XDG_DATA_HOME" >&2
  exit 1
fi
before=$(sha256sum "$store")

"$hogfront" --level level-test --slot 1 --frames 30 >"$work/level.out" 2>"$work/level.err"
if [[ $(tail -n 1 "$work/level.out") != *'"level":"level-test"'* ]]; then
  echo "level_keeps_saves: the level did not start: $(tail -n 1 "$work/level.out")" >&2
  exit 1
fi
if [[ $(sha256sum "$store") != "$before" ]]; then
  echo "level_keeps_saves: --level changed the player's store $store" >&2
  exit 1
fi
echo "level_keeps_saves: the player's store is untouched"
