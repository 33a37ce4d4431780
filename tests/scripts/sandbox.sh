#!/usr/bin/env bash
# The sandbox scene, played headless: the arrow keys push the box right through the trigger area and back,
# and the area's bound events log each entry and exit. The run must log no error and no warning.
#
#   sandbox.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

hogfront=${1:?usage: sandbox.sh HOGFRONT SOURCE_DIR BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/push.input" <<'INPUT'
# right through the area, then back left through it
0.2 press key:Right
1.4 release key:Right
2.6 press key:Left
3.8 release key:Left
INPUT

fail() {
  echo "sandbox: $*" >&2
  echo "--- log" >&2
  cat "$work/log" >&2 || true
  exit 1
}

"$hogfront" --headless --scene Sandbox --input "$work/push.input" --seconds 5 --log "$work/log" \
  >"$work/status" 2>"$work/stderr" || fail "the run failed: $(cat "$work/stderr")"

grep -q '"scene":"Sandbox"' "$work/status" || fail "the run did not end in the sandbox: $(cat "$work/status")"
grep -q '"errors":0' "$work/status" || fail "errors were logged: $(cat "$work/status")"
if grep -E '^\[(warning|error)\]' "$work/log" >"$work/problems"; then
  fail "the run logged problems: $(cat "$work/problems")"
fi

# Each push carries the box all the way through the area: in, out, in, out, in that order.
events=$(sed -n 's/^\[info\] sandbox: the box \(entered\|left\) the area$/\1/p' "$work/log" | tr '\n' ' ')
[[ $events == "entered left entered left " ]] || fail "expected the box in and out of the area twice, saw: $events"

# Without the keys the box stays where the map puts it, so nothing enters the area.
"$hogfront" --headless --scene Sandbox --seconds 3 --log "$work/still" >/dev/null 2>&1 ||
  fail "the run without input failed"
if grep -q 'sandbox: the box' "$work/still"; then
  fail "the box reached the area with no key pressed"
fi
echo "sandbox: ok"
