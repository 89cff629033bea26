#!/usr/bin/env bash
# Builds and runs every test under the address and undefined-behaviour sanitizers,
# runs the fuzz targets for a few seconds (when clang is present), then builds the benchmarks in release
# mode and runs each of them briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# The fuzz targets, briefly, when clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target TableReaderFuzz
  mkdir -p build/fuzz/corpus/TableReaderFuzz
  build/fuzz/fuzz/TableReaderFuzz -max_total_time=10 -rss_limit_mb=2048 build/fuzz/corpus/TableReaderFuzz
fi

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target skarvo_bench
build/release/bench/skarvo_bench --benchmark_min_time=0.05
