#!/usr/bin/env bash
# Installs what is missing, builds the game (the game alone: no tests, no benchmarks) and
# starts it in a window. Options go to the game: `scripts/play.sh --help` lists them.
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "play.sh: $*"; }
if [ "${1:-}" = "--help" ] || [ "${1:-}" = "-h" ]; then
  echo "usage: scripts/play.sh [GAME OPTIONS]   (installs, builds the game, plays it in a window)"
  if [ -x build/src/app/vorn ]; then build/src/app/vorn --help; else echo "game options: see README.md"; fi
  exit 0
fi
say "checking the packages the game needs"
scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then say "setting up the build in build/"; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
say "building the game (the first time takes a few minutes; later only what changed)"
cmake --build build --target vorn -j"$(nproc)"
say "starting the game"
exec build/src/app/vorn "$@"
