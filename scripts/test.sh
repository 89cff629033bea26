#!/usr/bin/env bash
# Builds every test under the address and undefined-behaviour sanitizers, runs the fuzz targets for a few
# seconds (when clang is present) and the release benchmarks briefly, then runs every test; the test
# runner's summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"

# The fuzz targets, briefly, when clang is there to build them. Their progress goes to a log; a finding
# prints the log's end and fails the run.
if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  fuzzers=(TableReaderFuzz SmallMessageReaderFuzz HeroMessageReaderFuzz AllianceMessageReaderFuzz)
  cmake --build --preset fuzz -j "$jobs" --target "${fuzzers[@]}"
  for fuzzer in "${fuzzers[@]}"; do
    mkdir -p "build/fuzz/corpus/$fuzzer"
    seeds=()
    [ -d "fuzz/seeds/$fuzzer" ] && seeds=("fuzz/seeds/$fuzzer")
    log="build/fuzz/$fuzzer.log"
    if ! "build/fuzz/fuzz/$fuzzer" -max_total_time=10 -rss_limit_mb=2048 \
        "build/fuzz/corpus/$fuzzer" "${seeds[@]}" >"$log" 2>&1; then
      tail -n 80 "$log"
      exit 1
    fi
    echo "$fuzzer: $(tail -n 1 "$log")"
  done
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target skarvo_bench
build/release/bench/skarvo_bench --benchmark_min_time=0.05

ctest --preset asan -j "$jobs"
