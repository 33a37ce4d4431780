#!/usr/bin/env bash
# Every run once made a hogfront-run-* folder in the temporary folder, even with --data-dir, and a killed run
# left it behind (843 after a kill test). A run now makes one only when it uses it, removes it at exit, and
# sweeps those of runs that are gone.
#
#   run_folders.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: run_folders.sh HOGFRONT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR="$work/tmp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
mkdir -p "$TMPDIR"

fail() {
  echo "run_folders: $*" >&2
  exit 1
}
folders() { find "$TMPDIR" -maxdepth 1 -name 'hogfront-run-*' | sort; }

"$hogfront" --headless --data-dir "$work/data" --frames 5 >/dev/null 2>&1 || fail "a run with --data-dir failed"
[[ -z $(folders) ]] || fail "a run with --data-dir made $(folders)"
"$hogfront" --headless --frames 5 >/dev/null 2>&1 || fail "a headless run failed"
[[ -z $(folders) ]] || fail "a headless run left $(folders)"

# A killed run leaves its folder; so did one of a process long gone. A live process's folder stays.
"$hogfront" --headless --frames 1000000000 >/dev/null 2>&1 &
killed=$!
for _ in $(seq 1 200); do
  [[ -n $(folders) ]] && break
  sleep 0.05
done
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
[[ -n $(folders) ]] || fail "the killed run had no folder to leave"
sleep 1000 &
alive=$!
mkdir "$TMPDIR/hogfront-run-$alive-AbCdEf" "$TMPDIR/hogfront-run-999999999-GhIjKl" "$TMPDIR/hogfront-runner"
"$hogfront" --headless --data-dir "$work/data" --frames 5 >/dev/null 2>&1 || fail "the sweeping run failed"
kill "$alive"
left=$(find "$TMPDIR" -maxdepth 1 -name 'hogfront-run*' -printf '%f\n' | sort | tr '\n' ' ')
[[ $left == "hogfront-run-$alive-AbCdEf hogfront-runner " ]] || fail "after the sweep: $left"
echo "run_folders: made only when used, removed at exit, those of gone runs swept"
