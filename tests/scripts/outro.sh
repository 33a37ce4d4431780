#!/usr/bin/env bash
# The outro plays to its end in the game, headless: level-outro with its dialogs paged through reaches the
# credits with PASS_GAME reached and nothing logged as an error; held submit skips it to the same end.
#
#   outro.sh HOGFRONT SOURCE_DIR [BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: outro.sh HOGFRONT SOURCE_DIR [BINARY_DIR]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# run NAME INPUT: the outro played with INPUT until the credits open (60 s at most); the status line goes
# to $work/NAME.json.
run() {
  local name=$1
  printf '%s\n' "$2" >"$work/$name.input"
  "$hogfront" --headless --level level-outro --input "$work/$name.input" --until scene:Credits --seconds 60 \
    >"$work/$name.out" 2>"$work/$name.err" || {
    echo "outro: $name: hogfront failed" >&2
    cat "$work/$name.err" >&2
    exit 1
  }
  tail -n 1 "$work/$name.out" >"$work/$name.json"
  for want in '"scene":"Credits"' '"errors":0' '"PASS_GAME"' '"cutscene":null'; do
    if ! grep -qF -- "$want" "$work/$name.json"; then
      echo "outro: $name: no $want in the status line: $(cat "$work/$name.json")" >&2
      fail=1
    fi
  done
}

# Jumps page through the four dialogs (the credits are reached before any of them lands there).
paged=$(awk 'BEGIN { for (t = 4; t < 40; t += 0.5) printf "%.2f tap jump\n", t }')
run paged "$paged"
run skipped $'1.00 press submit\n2.50 release submit'

# From the credits a key leads back to the main menu.
printf '1.00 press submit\n2.50 release submit\n@ scene:Credits\n2.00 tap submit\n' >"$work/menu.input"
"$hogfront" --headless --level level-outro --input "$work/menu.input" --until scene:MainMenu --seconds 90 \
  >"$work/menu.out" 2>"$work/menu.err" || { echo "outro: menu: hogfront failed" >&2; exit 1; }
if ! tail -n 1 "$work/menu.out" | grep -qF '"scene":"MainMenu"'; then
  echo "outro: a key in the credits did not lead back to the main menu: $(tail -n 1 "$work/menu.out")" >&2
  fail=1
fi
exit $fail
