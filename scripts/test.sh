#!/usr/bin/env bash
# The test command. One build tree (the test preset: clang with the address and undefined-behaviour
# sanitizers) holds the tests, the libFuzzer targets and the benchmarks, so every library is built once. In
# order:
#   1. builds that tree and runs every test, then, in the developer configuration (its own tree,
#      build/developer: SKARVO_DEVELOPER_BUILD on, unoptimised and without sanitizers so that it builds
#      quickly), builds and runs the tests whose code reads the developer switch: the login, the start-up's
#      parts and the test panel; then, built with gcc (build/gcc, its sanitizers, unoptimised and without
#      debug information), the screen, HUD, city, world, controllers and start-up suites and their tests;
#   2. runs each fuzz target for a few seconds (several at once), its corpus seeded from the built sample
#      content and from fuzz/seeds/<target>/ when that folder exists;
#   3. runs the benchmarks briefly, as a smoke test: their figures come from the release build
#      (`cmake --preset release && cmake --build --preset bench`, then build/release/bench/skarvo_bench).
# Fuzzing and benchmarks run even when a test failed, so that one run reports everything; the run fails when
# a test failed (in any of the three trees), a fuzz target found something or a benchmark failed, and the test
# summary is printed again at the very end.
# On CI (CI=true: one run on a clean clone, on a machine with little disk) each tree is thinned once its
# tests have run: its objects, static libraries and test programs are removed (the fuzz targets and the
# benchmark stay), so the three trees never hold all of that at once.
# SKARVO_JOBS caps the build and test parallelism (default: every core); SKARVO_FUZZ_SECONDS sets each fuzz
# target's time (default 10), SKARVO_FUZZ_JOBS how many fuzz targets run at once (default: SKARVO_JOBS, at
# most 4).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=${SKARVO_JOBS:-$(nproc)}
fuzz_seconds=${SKARVO_FUZZ_SECONDS:-10}
fuzz_jobs=${SKARVO_FUZZ_JOBS:-$((jobs < 4 ? jobs : 4))}
build=build/test

# thin_tree <tree>: on CI, removes a tree's objects, static libraries and test programs.
thin_tree() {
  if [ "${CI:-}" = true ] && [ -d "$1" ]; then
    find "$1" \( -name '*.o' -o -name '*.a' \) -type f -delete
    if [ -d "$1/tests" ]; then find "$1/tests" -maxdepth 1 -type f -name 'skarvo_*_tests' -delete; fi
    echo "thinned $1: $(du -sh "$1" | cut -f1) left, $(df -h --output=avail . | tail -n 1 | tr -d ' ') free"
  fi
}

# 1. Tests (the same build makes the fuzz targets and the benchmarks).
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
test_log=$build/ctest.log
tests_status=0
ctest --preset test -j "$jobs" 2>&1 | tee "$test_log" || tests_status=$?
test_summary=$(grep -E '^[0-9]+% tests passed' "$test_log" | tail -n 1 || true)
[ -n "$test_summary" ] || test_summary="no test summary (ctest exited with $tests_status)"
# The fuzz targets and the benchmark, which run below, are linked already.
thin_tree "$build"

# 1b. The developer configuration: the suites whose code has developer-only parts, built in their own tree
# (building every suite twice would double the run for code that is the same in both).
dev_build=build/developer
dev_suites=(skarvo_net_connection_tests skarvo_app_startup_tests skarvo_devpanel_tests)
# The tests whose code reads the developer switch, by suite.
declare -A dev_filters=(
  [skarvo_net_connection_tests]='LoginTest.*:DistributorTargetTest.*'
  [skarvo_app_startup_tests]='StartupParts*.*:DeveloperPanel*.*'
  [skarvo_devpanel_tests]='*'
)
cmake --preset developer >/dev/null
dev_log=$dev_build/tests.log
dev_status=0
dev_failed=()
if cmake --build --preset developer -j "$jobs" --target "${dev_suites[@]}" 2>&1 | tee "$dev_log"; then
  for suite in "${dev_suites[@]}"; do
    "$dev_build/tests/$suite" --gtest_brief=1 --gtest_filter="${dev_filters[$suite]}" 2>&1 | tee -a "$dev_log" ||
      dev_failed+=("$suite")
  done
else
  dev_failed+=(build)
fi
if [ "${#dev_failed[@]}" -eq 0 ]; then
  dev_summary="${dev_suites[*]} passed"
else
  dev_status=1
  dev_summary="FAILED: ${dev_failed[*]} (log: $dev_log)"
fi
thin_tree "$dev_build"

# 1c. The gcc build (its own tree, build/gcc: gcc with the address sanitizer, -O0 without debug information
# so that it builds quickly; the undefined-behaviour checks run in the clang tree) of the screen, HUD, city,
# world, controllers and start-up suites, and their tests: the release build the run command ships is gcc's,
# and gcc compiles some code differently from clang (coroutines above all, and the stack a dangling reference
# lands on), so these suites run under both. The controllers and start-up suites add little to the build
# (the libraries are the other four's; their own files and the client's composition) and run the client
# against the local servers over loopback. Each suite runs whole in one process, up to SKARVO_JOBS at once;
# a failing suite's log is printed.
gcc_build=build/gcc
gcc_suites=(skarvo_screen_tests skarvo_hud_tests skarvo_city_tests skarvo_world_tests skarvo_controllers_tests
  skarvo_app_startup_tests)
cmake --preset gcc >/dev/null
gcc_log=$gcc_build/build.log
gcc_status=0
gcc_failed=()
if cmake --build --preset gcc -j "$jobs" 2>&1 | tee "$gcc_log"; then
  rm -f "$gcc_build"/*.status
  for suite in "${gcc_suites[@]}"; do
    (
      status=0
      "$gcc_build/tests/$suite" --gtest_brief=1 >"$gcc_build/$suite.log" 2>&1 || status=$?
      echo "$status" >"$gcc_build/$suite.status"
    ) &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  done
  wait || true
  for suite in "${gcc_suites[@]}"; do
    if [ "$(cat "$gcc_build/$suite.status" 2>/dev/null)" = 0 ]; then
      echo "$suite (gcc): $(tail -n 1 "$gcc_build/$suite.log")"
    else
      tail -n 80 "$gcc_build/$suite.log"
      gcc_failed+=("$suite")
    fi
  done
else
  gcc_failed+=(build)
fi
if [ "${#gcc_failed[@]}" -eq 0 ]; then
  gcc_summary="${gcc_suites[*]} passed"
else
  gcc_status=1
  gcc_summary="FAILED: ${gcc_failed[*]} (logs: $gcc_build/)"
fi
thin_tree "$gcc_build"

# The files of one seed pattern of fuzz/<target>.seeds, "{build}" standing for the tree built above.
seed_files() {
  local pattern=${1//\{build\}/$build} file
  for file in $pattern; do
    if [ -f "$file" ]; then echo "$file"; fi
  done
}

# Every seed line must name files of the tree that is built: a line that matches none (a path of another
# tree, a renamed asset) would leave its reader unseeded without a word, so it fails the run.
seeds_status=0
for list in fuzz/*.seeds; do
  [ -f "$list" ] || continue
  while read -r prefix rest; do
    case $prefix in '' | '#'*) continue ;; esac
    read -ra patterns <<<"$rest"
    for pattern in "${patterns[@]}"; do
      if [ -z "$(seed_files "$pattern")" ]; then
        echo "$list: the seed pattern $pattern matches no file" >&2
        seeds_status=1
      fi
    done
  done <"$list"
done

# Copies the seeds of one fuzz target into its corpus: the lines "<first byte> <files>" of fuzz/<target>.seeds
# (each file prefixed with that byte; "-" for none), the files of fuzz/seeds/<target>/, and, for a target with
# neither, every built sample table as it stands.
seed_corpus() {
  local name=$1 corpus=$2 list=fuzz/$1.seeds seeded=0
  if [ -f "$list" ]; then
    local prefix rest patterns pattern file
    while read -r prefix rest; do
      case $prefix in '' | '#'*) continue ;; esac
      read -ra patterns <<<"$rest"
      for pattern in "${patterns[@]}"; do
        while read -r file; do
          [ -n "$file" ] || continue
          { if [ "$prefix" != - ]; then printf "\\x${prefix#0x}"; fi; cat "$file"; } \
            >"$corpus/sample-$(basename "$file")-$prefix"
          seeded=1
        done < <(seed_files "$pattern")
      done
    done <"$list"
  fi
  local dir
  for dir in "fuzz/seeds/$name" "$build/fuzz/seeds/$name"; do
    if [ -d "$dir" ]; then
      cp -r "$dir/." "$corpus/"
      seeded=1
    fi
  done
  if [ "$seeded" -eq 0 ]; then
    cp "$build"/assets/Tables/* "$corpus/" 2>/dev/null || true
  fi
}

# 2. Fuzzing: every fuzz target of the build, up to fuzz_jobs at once. Progress goes to a log per target; a
# finding prints the log's end and fails the run.
fuzz_status=0
fuzz_summary=""
# run_fuzzer <target>: one target's run; its exit status goes to <log>.status.
run_fuzzer() {
  local fuzzer=$1 name corpus log
  name=$(basename "$fuzzer")
  corpus=$build/fuzz/corpus/$name
  log=$build/fuzz/$name.log
  mkdir -p "$corpus" "$build/fuzz/findings"
  seed_corpus "$name" "$corpus"
  local args=(-max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -artifact_prefix="$build/fuzz/findings/$name-")
  local dict
  for dict in "fuzz/$name.dict" "fuzz/seeds/$name.dict"; do
    if [ -f "$dict" ]; then args+=(-dict="$dict"); fi
  done
  # fuzz/<target>.options: more of libFuzzer's options for that target, one a line ('#' starts a comment).
  if [ -f "fuzz/$name.options" ]; then
    local option
    while IFS= read -r option; do
      option=${option%%#*}
      option=${option//[[:space:]]/}
      [ -n "$option" ] && args+=("$option")
    done <"fuzz/$name.options"
  fi
  local status=0
  "$fuzzer" "${args[@]}" "$corpus" >"$log" 2>&1 || status=$?
  echo "$status" >"$log.status"
}
fuzzers=()
for fuzzer in "$build"/fuzz/*Fuzz; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  fuzzers+=("$fuzzer")
  rm -f "$build/fuzz/$(basename "$fuzzer").log.status"
  while [ "$(jobs -rp | wc -l)" -ge "$fuzz_jobs" ]; do wait -n || true; done
  run_fuzzer "$fuzzer" &
done
wait || true
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  log=$build/fuzz/$name.log
  if [ "$(cat "$log.status" 2>/dev/null)" = 0 ]; then
    echo "$name: $(tail -n 1 "$log")"
    fuzz_summary+="$name passed; "
  else
    tail -n 80 "$log"
    fuzz_summary+="$name FAILED (log: $log); "
    fuzz_status=1
  fi
done
[ -n "$fuzz_summary" ] || fuzz_summary="no fuzz targets built"
if [ "$seeds_status" -ne 0 ]; then
  fuzz_summary+="FAILED: a seed line matches no file (see above); "
  fuzz_status=1
fi

# 3. Benchmarks, briefly: a smoke run of each in the sanitizer build (figures come from the release build).
bench_status=0
# The window's benchmark draws into a private X server when Xvfb is installed (it skips itself without one).
bench_runner=()
if command -v Xvfb >/dev/null 2>&1; then bench_runner=(scripts/with-xvfb.sh); fi
# The system libraries the window loads keep a few allocations for the life of the process whose stacks the
# leak checker cannot follow (as in the window's tests), so leak checking is off for this run.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "${bench_runner[@]}" "$build/bench/skarvo_bench" \
  --benchmark_min_time=0.01 || bench_status=$?

echo
echo "Fuzzing: $fuzz_summary"
if [ "$bench_status" -ne 0 ]; then echo "Benchmarks: FAILED (exit $bench_status)"; fi
echo "Developer configuration: $dev_summary"
echo "gcc suites (screen, HUD, city, world, controllers, start-up): $gcc_summary"
echo "$test_summary"
# The closing line in the plain form: "Tests: N passed, N failed".
if [[ $test_summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
  echo "Tests: $((BASH_REMATCH[2] - BASH_REMATCH[1])) passed, ${BASH_REMATCH[1]} failed"
else
  echo "Tests: $test_summary"
fi
if [ "$tests_status" -ne 0 ] || [ "$dev_status" -ne 0 ] || [ "$gcc_status" -ne 0 ] || [ "$fuzz_status" -ne 0 ] ||
  [ "$bench_status" -ne 0 ]; then
  exit 1
fi
