#!/usr/bin/env bash
# A short round of the kill test (tools/kill-test): thirty kills of the game during its saves, the store
# checked after each. The full round is `tools/kill-test -n 1000 build/hogfront`.
#
#   kill_saves.sh HOGFRONT SOURCE_DIR [BINARY_DIR]
set -euo pipefail

hogfront=${1:?usage: kill_saves.sh HOGFRONT SOURCE_DIR}
source_dir=${2:?usage: kill_saves.sh HOGFRONT SOURCE_DIR}
exec "$source_dir/tools/kill-test" -n 30 "$hogfront"
