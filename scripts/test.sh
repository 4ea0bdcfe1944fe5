#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (screenshot tests on SDL's offscreen driver).
# With "sanitize": the same in the sanitizer build (build-asan/), where any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
cd "$([ "${1:-}" = sanitize ] && echo build-asan || echo build)"
ctest --output-on-failure -j"$(nproc)"
