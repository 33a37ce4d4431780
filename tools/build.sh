#!/usr/bin/env bash
# Configures (once) and builds the project in a build folder. Usage: tools/build.sh [BUILD_DIR] [cmake -D options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
# Paths relative to the checkout, so that ccache serves a fresh clone in another folder (CI) from its cache.
export CCACHE_BASEDIR="$root"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
