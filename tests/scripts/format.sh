#!/usr/bin/env bash
# Every C++ source of the tree matches .clang-format. First the check must catch a misformatted file of a small
# tree (else a pass below means nothing), then the real tree must pass.
#
#   format.sh HOGFRONT SOURCE_DIR BUILD_DIR
set -euo pipefail

source_dir=${2:?usage: format.sh HOGFRONT SOURCE_DIR BUILD_DIR}
command -v clang-format >/dev/null || {
  echo "format: clang-format is not installed (tools/setup.sh installs it)" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The C++ files of a tree, NUL-separated and relative to it: the tracked ones in a git checkout, else every one
# outside the build folders and hidden folders.
list_sources() {
  local tree=$1
  if git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$tree" ls-files -z '*.cpp' '*.h'
  else
    (cd "$tree" && find . -mindepth 1 \( -path './build*' -o -path './.*' \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0')
  fi
}

# Prints the files of a tree that do not match its .clang-format, one a line; fails when there is any.
check_tree() {
  local tree=$1
  (cd "$tree" && list_sources . | xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror \
    2>"$work/report" || true)
  local bad
  bad=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*clang-format-violations.*/\1/p' "$work/report" | sort -u)
  if [ -n "$bad" ]; then
    echo "$bad"
    return 1
  fi
  # clang-format failing without naming a file (a broken .clang-format, say) is a failure too.
  if [ -s "$work/report" ]; then
    cat "$work/report" >&2
    return 1
  fi
}

# A small tree that is not a git checkout: one file in shape, one with a misplaced brace and an indent of two.
mkdir -p "$work/tree/engine" "$work/tree/build/engine"
cp "$source_dir/.clang-format" "$work/tree/"
printf 'int Answer() {\n    return 42;\n}\n' >"$work/tree/engine/Good.cpp"
printf 'int Answer()\n{\n  return 42;\n}\n' >"$work/tree/engine/Bad.h"
printf 'int   Generated( ) ;\n' >"$work/tree/build/engine/Generated.cpp"
status=0
found=$(check_tree "$work/tree") || status=$?
if [ "$status" -eq 0 ] || [ "$found" != "engine/Bad.h" ]; then
  echo "format: the check missed the fault of the broken tree (status $status, named: ${found:-nothing})" >&2
  exit 1
fi

status=0
found=$(check_tree "$source_dir") || status=$?
if [ "$status" -ne 0 ]; then
  echo "format: these files do not match .clang-format (fix with clang-format -i FILE):" >&2
  echo "$found" >&2
  exit 1
fi
echo "format: $(list_sources "$source_dir" | tr -cd '\0' | wc -c) files match .clang-format"
