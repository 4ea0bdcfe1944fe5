#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang's libFuzzer, ASan and UBSan into build-fuzz/
# and runs each for FUZZ_SECONDS (default 60), starting from its saved cases. An input that
# crashes a target stops this script with the input saved in build-fuzz/findings/<target>/:
# fix the fault and keep the input as a case in tests/fuzz/cases/<target>/. Without clang the
# saved cases still run, as tests of the normal builds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the saved cases run as tests of the other builds"
  exit 0
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DVORN_FUZZ=ON -DVORN_BENCH=OFF >/dev/null
targets=(script scene save)
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
failed=0
pids=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  # New inputs go to the first folder (the working corpus); the saved cases are only read.
  build-fuzz/tests/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "tests/fuzz/cases/$t" \
    >"build-fuzz/fuzz_$t.log" 2>&1 &
  pids+=($!)
  # No more targets at once than there are cores.
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 1; done
done
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/fuzz_$t.log" | grep -o '[0-9]*$') inputs, no fault"
  else
    failed=1
    echo "fuzz_$t found a fault; the input is in build-fuzz/findings/$t/:" >&2
    grep -m1 -A12 -E 'ERROR|runtime error|deadly signal' "build-fuzz/fuzz_$t.log" >&2 || tail -n 20 "build-fuzz/fuzz_$t.log" >&2
  fi
done
exit $failed
