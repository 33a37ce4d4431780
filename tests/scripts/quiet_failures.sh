#!/usr/bin/env bash
# Asked-for files a run cannot write, and folders it cannot use, once failed without a word (or ran an empty
# scene with status 0): each now says so at start and exits with status 2.
#
#   quiet_failures.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: quiet_failures.sh HOGFRONT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
echo "a file" >"$work/file"
mkdir -p "$work/empty"

bad=(
  "--log $work/missing/folder/run.log"
  "--log $work/empty"
  "--record-audio $work/missing/folder/mix.wav"
  "--audio-log $work/missing/folder/audio.txt"
  "--data-dir $work/file"
  "--data-dir $work/file/below"
  "--assets $work/empty"
  "--assets $work/missing"
)
fail=0
for options in "${bad[@]}"; do
  status=0
  # shellcheck disable=SC2086 # an option and its value
  timeout 20 "$hogfront" --headless --frames 5 $options >"$work/out" 2>"$work/err" || status=$?
  if ((status != 2)); then
    echo "quiet_failures: '$options' ended with status $status, not 2" >&2
    fail=1
  elif ! grep -q '^hogfront: ' "$work/err"; then
    echo "quiet_failures: '$options' was refused without a word: $(cat "$work/err")" >&2
    fail=1
  fi
done
((fail == 0)) && echo "quiet_failures: ${#bad[@]} runs that could not do what was asked exited with 2"
exit $fail
