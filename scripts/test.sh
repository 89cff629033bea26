#!/usr/bin/env bash
# The test command. In order:
#   1. builds every test under the address and undefined-behaviour sanitizers (the asan preset) and runs them;
#   2. builds the libFuzzer targets (the fuzz preset, when clang is present) and runs each for a few seconds,
#      its corpus seeded from the built sample content and from fuzz/seeds/<target>/ when that folder exists;
#   3. builds the benchmarks (the bench build preset: release, benchmarks only) and runs them briefly.
# Fuzzing and benchmarks run even when a test failed, so that one run reports everything; the run fails when
# a test failed, a fuzz target found something or a benchmark failed, and the test summary is printed again at the very end.
# SKARVO_JOBS caps the build and test parallelism (default: every core); SKARVO_FUZZ_SECONDS sets each fuzz
# target's time (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=${SKARVO_JOBS:-$(nproc)}
fuzz_seconds=${SKARVO_FUZZ_SECONDS:-10}

# 1. Tests.
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
test_log=build/asan/ctest.log
tests_status=0
ctest --preset asan -j "$jobs" 2>&1 | tee "$test_log" || tests_status=$?
test_summary=$(grep -E '^[0-9]+% tests passed' "$test_log" | tail -n 1 || true)
[ -n "$test_summary" ] || test_summary="no test summary (ctest exited with $tests_status)"

# Copies the seeds of one fuzz target into its corpus: the lines "<first byte> <files>" of fuzz/<target>.seeds
# (each file prefixed with that byte; "-" for none), the files of fuzz/seeds/<target>/, and, for a target with
# neither, every built sample table as it stands.
seed_corpus() {
  local name=$1 corpus=$2 list=fuzz/$1.seeds seeded=0
  if [ -f "$list" ]; then
    local prefix pattern file
    while read -r prefix pattern; do
      case $prefix in '' | '#'*) continue ;; esac
      for file in $pattern; do
        [ -f "$file" ] || continue
        { if [ "$prefix" != - ]; then printf "\\x${prefix#0x}"; fi; cat "$file"; } \
          >"$corpus/sample-$(basename "$file")-$prefix"
        seeded=1
      done
    done <"$list"
  fi
  local dir
  for dir in "fuzz/seeds/$name" "build/fuzz/fuzz/seeds/$name"; do
    if [ -d "$dir" ]; then
      cp -r "$dir/." "$corpus/"
      seeded=1
    fi
  done
  if [ "$seeded" -eq 0 ]; then
    cp build/asan/assets/Tables/* "$corpus/" 2>/dev/null || true
  fi
}

# 2. Fuzzing: every target the fuzz preset builds. Progress goes to a log per target; a finding prints the
# log's end and fails the run.
fuzz_status=0
fuzz_summary="fuzzing skipped (no clang++)"
if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs"
  fuzz_summary=""
  for fuzzer in build/fuzz/fuzz/*Fuzz; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=build/fuzz/corpus/$name
    log=build/fuzz/$name.log
    mkdir -p "$corpus" build/fuzz/findings
    seed_corpus "$name" "$corpus"
    args=(-max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="build/fuzz/findings/$name-")
    for dict in "fuzz/$name.dict" "fuzz/seeds/$name.dict"; do
      if [ -f "$dict" ]; then args+=(-dict="$dict"); fi
    done
    if "$fuzzer" "${args[@]}" "$corpus" >"$log" 2>&1; then
      echo "$name: $(tail -n 1 "$log")"
      fuzz_summary+="$name passed; "
    else
      tail -n 80 "$log"
      fuzz_summary+="$name FAILED (log: $log); "
      fuzz_status=1
    fi
  done
  [ -n "$fuzz_summary" ] || fuzz_summary="no fuzz targets built"
fi

# 3. Benchmarks, briefly (release build, benchmarks only).
bench_status=0
cmake --preset release >/dev/null
cmake --build --preset bench -j "$jobs"
# The window's benchmark draws into a private X server when Xvfb is installed (it skips itself without one).
bench_runner=()
if command -v Xvfb >/dev/null 2>&1; then bench_runner=(scripts/with-xvfb.sh); fi
"${bench_runner[@]}" build/release/bench/skarvo_bench --benchmark_min_time=0.05 || bench_status=$?

echo
echo "Fuzzing: $fuzz_summary"
if [ "$bench_status" -ne 0 ]; then echo "Benchmarks: FAILED (exit $bench_status)"; fi
echo "$test_summary"
# The closing line in the plain form: "Tests: N passed, N failed".
if [[ $test_summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
  echo "Tests: $((BASH_REMATCH[2] - BASH_REMATCH[1])) passed, ${BASH_REMATCH[1]} failed"
else
  echo "Tests: $test_summary"
fi
if [ "$tests_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ] || [ "$bench_status" -ne 0 ]; then
  exit 1
fi
