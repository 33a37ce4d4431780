#!/usr/bin/env bash
# Saves that fail must reach the player, not just the log, and must not flood the log:
#  - a store that cannot be written (here a symbolic link loop, which stops root too) is logged once, tried
#    again after a back-off, shown on screen in the run's language while it fails, and tried once more at exit;
#  - a store the player may not read (mode 000, run as another user) is shown on screen, left where it is and
#    never written over.
#
#   save_failures.sh HOGFRONT [SOURCE_DIR BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: save_failures.sh HOGFRONT}
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

fail() {
  echo "save_failures: $*" >&2
  exit 1
}

# A store that can never be saved: a new game keeps writing its record for ten seconds of frames.
loop="$work/loop"
mkdir -p "$loop"
ln -s store.json "$loop/store.json"
for lang in English Russian Ukrainian; do
  "$hogfront" --headless --data-dir "$loop" --lang "$lang" --new-game 0 --seconds 10 \
    >"$work/loop.out" 2>"$work/loop.err" || fail "the run ($lang) failed: $(tail -n 3 "$work/loop.err")"
  summary=$(tail -n 1 "$work/loop.out")
  case $lang in
    English) shown='Progress could not be saved: Too many levels of symbolic links' ;;
    Russian) shown='Не удалось сохранить прогресс: Too many levels of symbolic links' ;;
    Ukrainian) shown='Не вдалося зберегти прогрес: Too many levels of symbolic links' ;;
  esac
  [[ $summary == *"\"saveNotice\":\"$shown\""* ]] || fail "$lang: the screen did not say why: $summary"
  tries=$(grep -c 'store: cannot save' "$work/loop.err" || true)
  ((tries == 1)) || fail "$lang: $tries errors logged for one failure that lasted the whole run"
  grep -q 'could not be saved at exit' "$work/loop.err" || fail "$lang: the exit did not say the progress is lost"
done

# A store the player may not read: left alone, shown on screen, never written.
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
  echo "save_failures: cannot run as another user here; the unreadable store is left to the unit tests"
  exit 0
fi
locked="$work/locked"
mkdir -p "$locked"
"$hogfront" --headless --data-dir "$locked" --new-game 0 --frames 30 >/dev/null 2>"$work/setup.err" ||
  fail "the setup run failed: $(tail -n 3 "$work/setup.err")"
chmod 000 "$locked/store.json"
chmod 777 "$locked" "$work"
before=$(cd "$locked" && sha256sum store.json && ls)
setpriv --reuid=nobody --regid=nogroup --clear-groups "$hogfront" --headless --data-dir "$locked" \
  --new-game 1 --frames 120 >"$work/locked.out" 2>"$work/locked.err" ||
  fail "the run on an unreadable store failed: $(tail -n 3 "$work/locked.err")"
summary=$(tail -n 1 "$work/locked.out")
[[ $summary == *'"saveNotice":"Saves cannot be read (Permission denied)'* ]] ||
  fail "the screen did not say the saves cannot be read: $summary"
after=$(cd "$locked" && sha256sum store.json && ls)
[[ $before == "$after" ]] || fail "the unreadable store was moved or written: $after"
echo "save_failures: failing saves shown and logged once in three languages; an unreadable store left alone"
