#!/usr/bin/env bash
# Numbers on the command line that cannot be a run: each must be refused at once with status 2 and a message,
# never taken as "run for ever" (a frame limit of NaN, 1e40 or past the counter's range) or half read
# ("100x100junk"). A run that is still going after a few seconds has accepted the option: that fails too.
#
#   bad_options.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: bad_options.sh HOGFRONT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bad=(
  "--seconds nan"
  "--seconds inf"
  "--seconds 1e40"
  "--seconds 1.6e17"
  "--seconds -1"
  "--seconds 2junk"
  "--frames 99999999999999999999"
  "--frames -5"
  "--frames 1e3"
  "--size 100x100junk"
  "--size 100x"
  "--size x100"
  "--size 99999999999x100"
  "--seed 99999999999999999999"
  "--seed -1"
  "--seed 12abc"
  "--screenshot-at nan:$work/x.png"
  "--screenshot-at inf:$work/x.png"
  "--screenshot-at 1e300:$work/x.png"
)

fail=0
for options in "${bad[@]}"; do
  status=0
  # shellcheck disable=SC2086 # each entry is an option and its value
  timeout 10 "$hogfront" --headless --frames 1 $options >"$work/out" 2>"$work/err" || status=$?
  if ((status != 2)); then
    echo "bad_options: '$options' ended with status $status, not 2" >&2
    fail=1
  elif ! grep -q '^hogfront: ' "$work/err"; then
    echo "bad_options: '$options' was refused without a message" >&2
    fail=1
  fi
done

# The same options with sound values still run.
status=0
timeout 60 "$hogfront" --headless --seconds 0.5 --frames 20 --seed 18446744073709551615 --size 320x200 \
  --screenshot-at "0.1:$work/shot.png" >"$work/out" 2>"$work/err" || status=$?
if ((status != 0)); then
  echo "bad_options: a run with sound numbers ended with status $status" >&2
  cat "$work/err" >&2
  fail=1
elif [[ $(tail -n 1 "$work/out") != *'"frames":20'* ]]; then
  echo "bad_options: --frames 20 did not run 20 frames: $(tail -n 1 "$work/out")" >&2
  fail=1
elif [[ ! -s $work/shot.png ]]; then
  echo "bad_options: --screenshot-at 0.1 wrote no picture" >&2
  fail=1
fi
((fail == 0)) && echo "bad_options: ${#bad[@]} bad options refused with status 2"
exit $fail
