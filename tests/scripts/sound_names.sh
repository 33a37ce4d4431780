#!/usr/bin/env bash
# Every sound, music and ambience name used by code or content has a clip in the built resource root.
# Arguments (from tests/CMakeLists.txt): the hogfront binary, the source folder, the build folder.
set -euo pipefail
exec "$2/tools/check-sounds.sh" "$3/assets"
