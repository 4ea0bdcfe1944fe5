#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks; optimised, without
# debug information) in build-play/, and starts it in a window. Options go to the game:
# `scripts/play.sh --help` lists them. scripts/test.sh builds everything in build/ instead.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "play.sh: $*"; }
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  echo "usage: scripts/play.sh [GAME OPTIONS]   (installs, builds the game, plays it in a window)"
  if [ -x build-play/src/app/vorn ]; then build-play/src/app/vorn --help; else echo "game options: see README.md"; fi
  exit 0
fi
say "checking the packages the game needs"
scripts/install-deps.sh
if [ ! -f build-play/build.ninja ]; then say "setting up the game's build in build-play/"; fi
# -O2 without debug information: -O3 takes longer to compile for nothing a player would see.
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
      -DVORN_TESTS=OFF -DVORN_BENCH=OFF >/dev/null
say "building the game (the first time takes a few minutes; later only what changed)"
cmake --build build-play --target vorn -j"$(nproc)"
say "starting the game"
exec build-play/src/app/vorn "$@"
