#!/usr/bin/env bash
# Plays every recorded way through a level, headless, and fails when a level can no longer be played as
# recorded:
#   tests/play/<level>.input         must end with the level completed;
#   tests/play/<level>.medals.input  must end completed with every medal of the level (its descriptor's "medals");
#   tests/play/<level>.death.input   must end with exactly one death counted and nothing logged as an error;
#   tests/play/<level>.screens.input must end on the completion screen, past the closing dialog, with no errors;
#   tests/play/<level>.<hero>.input  (hero: gorvan, marvik or drubek) must end completed with that hero in play;
#   tests/play/<level>.secret.input  starts in <level> and must end with the level its "# ends in: LEVEL" line
#                                    names completed (a level reached through a hidden entrance).
# A script may set its own time limit with a line "# seconds: N" (defaults: 120 to complete, 15 for a death),
# and may ask that the character end hurt with a line "# hp below: N" (its hit points at the end under N),
# unhurt with "# hp at least: N", that enemies died with "# kills at least: N", and that an achievement was
# or was not reached in the run with "# achievement: KEY" or "# no achievement: KEY" (one key a line), and
# that few sound effects were heard with "# sounds at most: N" (a level that mutes them).
#
#   playthroughs.sh HOGFRONT SOURCE_DIR BINARY_DIR [LEVEL...]   (LEVEL...: play only these levels' scripts)
# PLAYTHROUGH_JOBS sets how many runs go side by side (default 3).
set -euo pipefail

hogfront=${1:?usage: playthroughs.sh HOGFRONT SOURCE_DIR BINARY_DIR [LEVEL...]}
source_dir=${2:?usage: playthroughs.sh HOGFRONT SOURCE_DIR BINARY_DIR [LEVEL...]}
shift 3 || shift $#
only=("$@")
play_dir="$source_dir/tests/play"
jobs=${PLAYTHROUGH_JOBS:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "ok ..." or "FAIL ..." as its only line of standard output.
play_one() {
  local hogfront=$1 source_dir=$2 work=$3 script=$4
  local file kind level limit out summary
  file=$(basename "$script" .input)
  kind=complete
  level=$file
  case $file in
    *.medals) kind=medals level=${file%.medals} ;;
    *.death) kind=death level=${file%.death} ;;
    *.screens) kind=screens level=${file%.screens} ;;
    *.gorvan | *.marvik | *.drubek) kind=complete level=${file%.*} ;;
    *.secret) kind=complete level=${file%.secret} ;;
  esac
  local ends_in
  ends_in=$(sed -n 's/^#[[:space:]]*ends in:[[:space:]]*\([a-z0-9-]*\).*/\1/p' "$script" | head -n 1)
  if [[ $file == *.secret && -z $ends_in ]]; then
    echo "FAIL $file: a secret way needs an \"# ends in: LEVEL\" line"
    return
  fi
  local hero=
  case $file in *.gorvan | *.marvik | *.drubek) hero=${file##*.} ;; esac
  limit=$(sed -n 's/^#[[:space:]]*seconds:[[:space:]]*\([0-9.]*\).*/\1/p' "$script" | head -n 1)
  [[ -n $limit ]] || { [[ $kind == death ]] && limit=15 || limit=120; }
  local hp_below
  hp_below=$(sed -n 's/^#[[:space:]]*hp below:[[:space:]]*\([0-9]*\).*/\1/p' "$script" | head -n 1)
  out="$work/$file"
  local until=(--until completed)
  [[ $kind == death || $kind == screens ]] && until=()
  local status=0
  "$hogfront" --headless --level "$level" --input "$script" "${until[@]}" --seconds "$limit" \
    >"$out.out" 2>"$out.err" || status=$?
  summary=$(tail -n 1 "$out.out" 2>/dev/null || true)
  field() { grep -oE "\"$1\":(\[[^]]*\]|\"[^\"]*\"|[^,}]*)" <<<"$summary" | head -n 1 | cut -d: -f2- || true; }
  local where="level $level, pos $(field pos), frame $(field frames), $(field errors) errors"
  if ((status != 0)); then
    echo "FAIL $file: hogfront exited with $status ($where): $(tail -n 3 "$out.err" | tr '\n' ' ')"
    return
  fi
  case $kind in
    complete | medals)
      if [[ $(field completed) != true ]]; then
        echo "FAIL $file: the level was not completed within ${limit}s ($where, dead $(field dead))"
        return
      fi
      # A death also ends the level's play (its "completed" turns true), so a dead hero is no way through.
      if [[ $(field dead) == true ]]; then
        echo "FAIL $file: the character died before the emblem ($where, hp $(field hp))"
        return
      fi
      if [[ -n $ends_in && $(field level) != "\"$ends_in\"" ]]; then
        echo "FAIL $file: completed $(field level), not $ends_in ($where)"
        return
      fi
      if [[ -n $hp_below ]]; then
        local hp
        hp=$(field hp)
        if ! [[ $hp =~ ^[0-9]+$ ]] || ((hp >= hp_below)); then
          echo "FAIL $file: completed with $hp hit points, not under $hp_below ($where)"
          return
        fi
      fi
      if [[ -n $hero ]]; then
        local played
        played=$(field character | tr -d '"' | tr '[:upper:]' '[:lower:]')
        if [[ $played != "$hero" ]]; then
          echo "FAIL $file: completed with $played in play, not $hero ($where)"
          return
        fi
      fi
      local at_least
      at_least=$(sed -n 's/^#[[:space:]]*hp at least:[[:space:]]*\([0-9]*\).*/\1/p' "$script" | head -n 1)
      if [[ -n $at_least ]] && ! (($(field hp) >= at_least)); then
        echo "FAIL $file: completed with $(field hp) hit points, not at least $at_least ($where)"
        return
      fi
      local at_most
      at_most=$(sed -n 's/^#[[:space:]]*sounds at most:[[:space:]]*\([0-9]*\).*/\1/p' "$script" | head -n 1)
      if [[ -n $at_most ]] && ! (($(field sounds) <= at_most)); then
        echo "FAIL $file: $(field sounds) sound effects were played, not at most $at_most ($where)"
        return
      fi
      at_least=$(sed -n 's/^#[[:space:]]*kills at least:[[:space:]]*\([0-9]*\).*/\1/p' "$script" | head -n 1)
      if [[ -n $at_least ]] && ! (($(field kills) >= at_least)); then
        echo "FAIL $file: completed with $(field kills) enemies killed, not at least $at_least ($where)"
        return
      fi
      local key reached
      reached=$(field achievements)
      while read -r key; do
        [[ -z $key ]] && continue
        if [[ $reached != *"\"$key\""* ]]; then
          echo "FAIL $file: $key was not reached (reached: $reached; $where)"
          return
        fi
      done < <(sed -n 's/^#[[:space:]]*achievement:[[:space:]]*\([A-Z0-9_]*\).*/\1/p' "$script")
      while read -r key; do
        [[ -z $key ]] && continue
        if [[ $reached == *"\"$key\""* ]]; then
          echo "FAIL $file: $key was reached, and should not have been ($where)"
          return
        fi
      done < <(sed -n 's/^#[[:space:]]*no achievement:[[:space:]]*\([A-Z0-9_]*\).*/\1/p' "$script")
      if [[ $kind == medals ]]; then
        local want
        want=$(grep -o '"medals"[[:space:]]*:[[:space:]]*[0-9]*' "$source_dir/assets/SO/Levels/$level.json" |
          grep -o '[0-9]*$' || true)
        want=${want:-10}
        if [[ $(field medals) != "$want" ]]; then
          echo "FAIL $file: completed with $(field medals) of $want medals ($where)"
          return
        fi
      fi
      ;;
    death)
      if [[ $(field deaths) != 1 ]]; then
        echo "FAIL $file: $(field deaths) deaths counted, not 1 ($where)"
        return
      fi
      if [[ $(field errors) != 0 ]]; then
        echo "FAIL $file: errors were logged ($where): $(grep -i error "$out.err" | head -n 3 | tr '\n' ' ')"
        return
      fi
      ;;
    screens)
      if [[ $(field screen) != '"complete"' || $(field errors) != 0 ]]; then
        echo "FAIL $file: ended on screen $(field screen), not \"complete\" ($where, completed $(field completed))"
        return
      fi
      ;;
  esac
  echo "ok $file ($where, time $(field time))"
}
export -f play_one

scripts=()
for script in "$play_dir"/*.input; do
  [[ -e $script ]] || continue
  name=$(basename "$script" .input)
  level=${name%.medals}
  level=${level%.death}
  level=${level%.screens}
  level=${level%.secret}
  case $level in *.gorvan | *.marvik | *.drubek) level=${level%.*} ;; esac
  if ((${#only[@]})); then
    keep=0
    for l in "${only[@]}"; do [[ $l == "$level" ]] && keep=1; done
    ((keep)) || continue
  fi
  scripts+=("$script")
done
if ((${#scripts[@]} == 0)); then
  if ((${#only[@]})); then
    echo "playthroughs: no scripts for ${only[*]} in $play_dir" >&2
    exit 1
  fi
  echo "playthroughs: no scripts in $play_dir yet"
  exit 0
fi

printf '%s\n' "${scripts[@]}" |
  xargs -P "$jobs" -I{} bash -c 'play_one "$@"' _ "$hogfront" "$source_dir" "$work" {} >"$work/results"
sort "$work/results"
if grep -q '^FAIL' "$work/results"; then
  echo "playthroughs: $(grep -c '^FAIL' "$work/results") of ${#scripts[@]} runs failed" >&2
  exit 1
fi
echo "playthroughs: all ${#scripts[@]} runs passed"
