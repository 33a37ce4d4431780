#!/usr/bin/env bash
# The whole program from its start scene: two seconds headless must end in the main menu, with nothing logged
# as an error and the menu's music started.
#
#   start_to_menu.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: start_to_menu.sh HOGFRONT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$hogfront" --headless --seconds 2 --audio-log "$work/audio.log" >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)); then
  echo "start_to_menu: hogfront exited with $status" >&2
  cat "$work/err" >&2
  exit 1
fi

last=$(tail -n 1 "$work/out")
echo "summary: $last"
fail=0
if [[ $last != *'"scene":"MainMenu"'* ]]; then
  echo "start_to_menu: the run did not end in the main menu" >&2
  fail=1
fi
if [[ $last != *'"errors":0'* ]]; then
  echo "start_to_menu: errors were logged:" >&2
  grep -i error "$work/err" >&2 || true
  fail=1
fi
if ! grep -q $'\tMusic\tAudio/Music/@Velmar Main Menu\t' "$work/audio.log"; then
  echo "start_to_menu: the main menu's music did not start; the audio log holds:" >&2
  cat "$work/audio.log" >&2
  fail=1
fi
exit $fail
