#!/usr/bin/env bash
# Builds and runs every test under the address and undefined-behaviour sanitizers,
# then builds the benchmarks in release mode and runs each of them briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target skarvo_bench
build/release/bench/skarvo_bench --benchmark_min_time=0.05
