#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info), or with "sanitize" into
# build-asan/: AddressSanitizer and UndefinedBehaviorSanitizer, no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  # Line tables only (backtraces, profiles): full debug information made every file compile a
  # third slower. For a debugger's view of variables, configure build/ again with -g.
  "") dir=build; extra=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  # Unoptimised (a third less to compile; the suite still runs in seconds), line tables for
  # the reports, and assert() left on; compiled eight files at a time (a third of the time:
  # instrumented, every file spent most of its compile on the headers they share).
  sanitize) dir=build-asan; extra=(-DVORN_SANITIZE=ON -DVORN_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1"
                                   "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 -g1" -DCMAKE_UNITY_BUILD=ON
                                   -DCMAKE_UNITY_BUILD_BATCH_SIZE=8) ;;
  *) echo "usage: scripts/build.sh [sanitize]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
