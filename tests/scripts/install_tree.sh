#!/usr/bin/env bash
# Installs the build into a staging folder, as a packager would (cmake --install --prefix), and checks the
# tree: the binary, the resource root, the desktop entry, the icon, the AppStream metainfo, the manual page
# and the licences; desktop-file-validate and appstreamcli judge their files when they are installed. Then
# the installed game runs from the staging folder with the build tree out of reach: it must find its
# resources beside itself, and HOGFRONT_DATA and --assets must win over that.
#
#   install_tree.sh HOGFRONT SOURCE_DIR BINARY_DIR
set -euo pipefail
binary_dir=${3:?usage: install_tree.sh HOGFRONT SOURCE_DIR BINARY_DIR}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/stage
fail=0
bad() { echo "FAIL: $*"; fail=1; }

cmake --install "$binary_dir" --prefix "$stage" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

id=org.hogfront.Hogfront
for f in bin/hogfront share/hogfront/Scenes/Start.json share/hogfront/Fonts/DejaVuSans.ttf \
  share/hogfront/Fonts/LICENSE-DejaVu.txt share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/128x128/apps/$id.png share/man/man6/hogfront.6 share/doc/hogfront/LICENSE \
  share/doc/hogfront/LICENSE-content share/doc/hogfront/DejaVu-fonts.txt; do
  [[ -s $stage/$f ]] || bad "$f is missing or empty"
done
[[ -x $stage/bin/hogfront ]] || bad "bin/hogfront is not executable"
# Nothing of the build tree or the sources leaks into the tree.
if find "$stage" -name '*.pix' -o -name '*.sfx' -o -name '*.song' -o -name CMakeCache.txt | grep -q .; then
  bad "sources or build files in the tree: $(find "$stage" -name '*.pix' -o -name CMakeCache.txt | head -3)"
fi

# The icon is a 128 x 128 PNG (width and height are the big-endian words at bytes 16 and 20).
icon=$stage/share/icons/hicolor/128x128/apps/$id.png
size=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
[[ $size == "0 0 0 128 0 0 0 128" ]] || bad "the icon is not 128x128 (header bytes: $size)"

grep -q "^Exec=hogfront" "$stage/share/applications/$id.desktop" || bad "the desktop entry does not start hogfront"
grep -q "^Icon=$id$" "$stage/share/applications/$id.desktop" || bad "the desktop entry names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/share/applications/$id.desktop" || bad "desktop-file-validate refuses the entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$stage/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
    bad "appstreamcli refuses the metainfo: $(cat "$work/as.log")"
fi

# The manual page lists every option --help does.
man=$stage/share/man/man6/hogfront.6
head -n 1 "$man" | grep -q '^\.TH HOGFRONT 6' || bad "the manual page is not in section 6"
for option in $("$stage/bin/hogfront" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
  grep -qF -- "${option//-/\\-}" "$man" || bad "the manual page lacks $option"
done

version=$("$stage/bin/hogfront" --version)
[[ $version =~ ^hogfront\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || bad "--version printed '$version'"

# The installed game, moved away from the build tree, finds its resources beside itself.
mv "$stage" "$work/moved"
stage=$work/moved
run() { env -u HOGFRONT_DATA "$@" --headless --frames 30 >"$work/run.out" 2>"$work/run.err"; }
run "$stage/bin/hogfront" || bad "the installed game did not run: $(tail -n 3 "$work/run.err")"
grep -q '"scene"' "$work/run.out" || bad "the installed game printed no summary"
grep -q '"errors":0' "$work/run.out" || bad "the installed game logged errors: $(tail -n 5 "$work/run.err")"

# HOGFRONT_DATA and --assets are taken as given: a folder without the start scene is refused by name.
mkdir -p "$work/empty"
status=0
HOGFRONT_DATA=$work/empty "$stage/bin/hogfront" --headless --frames 1 >/dev/null 2>"$work/env.err" || status=$?
((status == 2)) || bad "HOGFRONT_DATA naming an empty folder gave status $status"
grep -q "empty.*from HOGFRONT_DATA.*not a resource root" "$work/env.err" || bad "no error naming HOGFRONT_DATA: $(cat "$work/env.err")"
status=0
HOGFRONT_DATA=$work/empty "$stage/bin/hogfront" --assets "$stage/share/hogfront" --headless --frames 1 \
  >/dev/null 2>&1 || status=$?
((status == 0)) || bad "--assets did not win over HOGFRONT_DATA (status $status)"
status=0
HOGFRONT_DATA=$stage/share/hogfront "$stage/bin/hogfront" --headless --frames 1 >/dev/null 2>&1 || status=$?
((status == 0)) || bad "HOGFRONT_DATA naming the resource root gave status $status"

# Without the resource root beside it, the game says where it looked.
mv "$stage/share/hogfront" "$work/away"
status=0
env -u HOGFRONT_DATA "$stage/bin/hogfront" --headless --frames 1 >/dev/null 2>"$work/none.err" || status=$?
((status == 2)) || bad "a binary without resources gave status $status"
grep -q "looked in" "$work/none.err" || bad "no list of the folders looked in: $(cat "$work/none.err")"

((fail == 0)) && echo "install tree ok"
exit $fail
