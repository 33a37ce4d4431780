#!/usr/bin/env bash
# The sandbox scene, played headless: the arrow keys push the box right through the trigger area and back,
# and the area's bound events log each entry and exit. The run must log no error and no warning. Then the
# same after Tiled has opened the map (and its forest tile set) and saved it again.
#
#   sandbox.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

hogfront=${1:?usage: sandbox.sh HOGFRONT SOURCE_DIR BUILD_DIR}
build_dir=${3:?usage: sandbox.sh HOGFRONT SOURCE_DIR BUILD_DIR}
assets="$build_dir/assets"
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
  exit 1
}

# Plays the push in the sandbox (extra arguments go to hogfront) and checks what the log shows.
push_through_area() {
  local name=$1
  shift
  local log="$work/$name.log"
  "$hogfront" --headless --scene Sandbox --input "$work/push.input" --seconds 5 --log "$log" "$@" \
    >"$work/$name.status" 2>"$work/$name.stderr" || fail "$name: the run failed: $(cat "$work/$name.stderr")"
  grep -q '"scene":"Sandbox"' "$work/$name.status" ||
    fail "$name: the run did not end in the sandbox: $(cat "$work/$name.status")"
  grep -q '"errors":0' "$work/$name.status" || fail "$name: errors were logged: $(cat "$log")"
  if grep -E '^\[(warning|error)\]' "$log" >"$work/$name.problems"; then
    fail "$name: the run logged problems: $(cat "$work/$name.problems")"
  fi
  # Each push carries the box all the way through the area: in, out, in, out, in that order.
  local events
  events=$(sed -n 's/^\[info\] sandbox: the box \(entered\|left\) the area$/\1/p' "$log" | tr '\n' ' ')
  [[ $events == "entered left entered left " ]] ||
    fail "$name: expected the box in and out of the area twice, saw: ${events:-nothing}"
}

push_through_area built

# Without the keys the box stays where the map puts it, so nothing enters the area.
"$hogfront" --headless --scene Sandbox --seconds 3 --log "$work/still.log" >/dev/null 2>&1 ||
  fail "the run without input failed"
if grep -q 'sandbox: the box' "$work/still.log"; then
  fail "the box reached the area with no key pressed"
fi

# Tiled re-saves the map in a resource root of its own (the built one, with its own Levels and Tiles), so the
# map's relative path to the tile set stays what a level designer's save would write.
command -v tiled >/dev/null || fail "Tiled is not installed (tools/setup.sh installs it)"
root="$work/assets"
mkdir -p "$root/Levels" "$root/Tiles"
for entry in "$assets"/*; do
  case $(basename "$entry") in
    Levels | Tiles) ;;
    *) ln -s "$(realpath "$entry")" "$root/$(basename "$entry")" ;;
  esac
done
cp "$assets"/Tiles/* "$root/Tiles/"
cp "$assets/Levels/sandbox.tmj" "$root/Levels/before.tmj"
QT_QPA_PLATFORM=offscreen tiled --export-map json "$root/Levels/before.tmj" "$root/Levels/sandbox.tmj" \
  >"$work/tiled.out" 2>&1 || fail "Tiled could not re-save the map: $(cat "$work/tiled.out")"
grep -q '"source":"..\\/Tiles\\/Forest.tsj"' "$root/Levels/sandbox.tmj" ||
  fail "the re-saved map lost its tile set: $(grep source "$root/Levels/sandbox.tmj")"
push_through_area resaved --assets "$root"
echo "sandbox: ok"
