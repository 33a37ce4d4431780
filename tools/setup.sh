#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing). Safe to run again: it does nothing
# when everything is in place.
#   tools/setup.sh          everything ./test needs: the game's packages, the test and benchmark libraries,
#                           clang for the fuzzers and the checks, and the optional tools the tests use
#   tools/setup.sh --game   only what building and running the game needs (./play)
set -euo pipefail

# What the game itself is built from.
PACKAGES=(
  cmake ninja-build g++ ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev libopenal-dev nlohmann-json3-dev
  libstb-dev libvorbis-dev libcli11-dev
  fonts-dejavu-core
)
OPTIONAL_PACKAGES=()
if [[ ${1:-} != --game ]]; then
  PACKAGES+=(clang clang-format clang-tidy libgtest-dev libgmock-dev libbenchmark-dev)
  # Tools that tests use when present: the level editor for the round-trip check, sox for sound checks,
  # Xvfb for a real window without a display, and the validators of the installed tree's files.
  OPTIONAL_PACKAGES=(tiled sox xvfb xauth desktop-file-utils appstream)
fi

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
