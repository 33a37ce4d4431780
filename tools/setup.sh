#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then configures the build.
# Used by ./play and ./test; safe to run again, it does nothing when everything is in place.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang clang-format clang-tidy ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev libopenal-dev nlohmann-json3-dev
  libstb-dev libvorbis-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# Tools that tests use when present: the level editor for the round-trip check, sox for sound checks, and
# Xvfb for a real window without a display.
OPTIONAL_PACKAGES=(tiled sox xvfb xauth)

missing=()
for p in "${PACKAGES[@]}" "${OPTIONAL_PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # Optional packages may be missing from a mirror; the required ones may not.
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
    req=()
    for p in "${PACKAGES[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || req+=("$p"); done
    ((${#req[@]})) && $SUDO apt-get install -y -qq --no-install-recommends "${req[@]}"
  }
fi
