#!/usr/bin/env bash
# Two copies of the game on one data folder once lost saves: each kept its own store and rewrote the whole
# file. The first copy holds a lock on the folder for its run; a second one says so and exits with status 3
# (headless or in a window) without writing a byte; once the first is gone, even by kill -9, the next run
# takes the lock over and removes the lock file at its exit.
#
#   data_lock.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: data_lock.sh HOGFRONT}
work=$(mktemp -d)
first=
cleanup() {
  if [[ -n $first ]]; then
    kill -CONT "$first" 2>/dev/null || true
    kill -KILL "$first" 2>/dev/null || true
    wait "$first" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
data="$work/data"

fail() {
  echo "data_lock: $*" >&2
  exit 1
}

# A first run that saves something, so the folder holds a store.
"$hogfront" --headless --data-dir "$data" --new-game 0 --frames 30 >"$work/setup.out" 2>"$work/setup.err" ||
  fail "the first run failed: $(cat "$work/setup.err")"
[[ -s $data/store.json ]] || fail "the first run wrote no store"
[[ ! -e $data/hogfront.lock ]] || fail "the lock file was left behind by a run that ended"

# A copy that runs on, frozen once it holds the lock so the folder stays as it is.
"$hogfront" --headless --data-dir "$data" --frames 1000000000 >"$work/first.out" 2>"$work/first.err" &
first=$!
for _ in $(seq 1 200); do
  [[ -s $data/hogfront.lock ]] && break
  sleep 0.05
done
[[ -s $data/hogfront.lock ]] || fail "the running copy took no lock"
kill -STOP "$first"
before=$(cd "$data" && find . -printf "%p %s %T@\n" | sort && sha256sum ./*)

for mode in --headless ""; do
  status=0
  # shellcheck disable=SC2086 # an empty mode is a windowed run
  timeout 20 "$hogfront" $mode --data-dir "$data" --new-game 1 --frames 30 >"$work/second.out" \
    2>"$work/second.err" || status=$?
  ((status == 3)) || fail "a second copy (${mode:-window}) ended with status $status, not 3"
  grep -q "in use by another copy of the game (process $first)" "$work/second.err" ||
    fail "a second copy (${mode:-window}) did not say why: $(cat "$work/second.err")"
done
after=$(cd "$data" && find . -printf "%p %s %T@\n" | sort && sha256sum ./*)
[[ $before == "$after" ]] || fail "a second copy changed the data folder: $(diff <(echo "$before") <(echo "$after"))"

# The holder is killed: its lock file stays, the lock does not.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
first=
[[ -e $data/hogfront.lock ]] || fail "kill -9 removed the lock file (the test cannot show a takeover)"
"$hogfront" --headless --data-dir "$data" --continue 0 --frames 30 >"$work/third.out" 2>"$work/third.err" ||
  fail "the run after a killed copy did not start: $(cat "$work/third.err")"
[[ ! -e $data/hogfront.lock ]] || fail "the run after a killed copy left its lock file"
echo "data_lock: a second copy refused with status 3, a killed copy's lock taken over"
