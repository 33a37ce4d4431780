#!/usr/bin/env bash
# tools/art/edit-map with Tiled already open: the `tiled` command hands the map over and returns at once, the
# open Tiled saves it later, and the saved map must still reach the source folder. A stand-in `tiled` on the
# PATH plays the open Tiled (a process of that name that saves once after a while, then quits).
#
#   edit_map.sh HOGFRONT SOURCE_DIR BINARY_DIR
set -euo pipefail
source_dir=${2:?usage: edit_map.sh HOGFRONT SOURCE_DIR BINARY_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/src/Levels" "$work/build/assets"
echo '{"version": "before"}' > "$work/src/Levels/try.tmj"
# A plain #!/bin/bash: through env the process would be named bash, not tiled.
cat > "$work/bin/tiled" <<'TILED'
#!/bin/bash
# The open Tiled takes the file: it saves it a little later and quits a little after that.
( sleep 2; echo '{"version": "after"}' > "$1"; sleep 2 ) </dev/null >/dev/null 2>&1 &
TILED
chmod +x "$work/bin/tiled"

if pgrep -x tiled >/dev/null; then
  echo "SKIP: a real Tiled is running; the stand-in cannot be told apart from it"
  exit 0
fi
PATH="$work/bin:$PATH" EDIT_MAP_ASSETS="$work/src" timeout 30 \
  "$source_dir/tools/art/edit-map" "$work/build" "$work/src/Levels/try.tmj" > "$work/out.txt"
if ! grep -q after "$work/src/Levels/try.tmj"; then
  echo "FAIL: the map saved by the open Tiled was not copied back"
  cat "$work/out.txt"
  exit 1
fi
grep -q "Tiled was open already" "$work/out.txt" || { echo "FAIL: no word that Tiled was open"; exit 1; }
echo "edit-map with Tiled open: ok"
