#!/usr/bin/env bash
# The command lines a player types: the client executable's and the run command's. --help prints the
# options and exits 0 (the run command builds nothing for it); an unknown or malformed option is told with
# the list of options, and exits 2.
#   tests/client/command-line-test.sh <skarvo executable> <source folder>
set -u
client=$1
source_dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

expect() { # <exit code> <name> <command...>: runs it with its output in $out/out and $out/err
  local code=$1 name=$2
  shift 2
  "$@" >"$out/out" 2>"$out/err"
  local got=$?
  [ "$got" -eq "$code" ] || { cat "$out/out" "$out/err" >&2; fail "$name exits $got, not $code"; }
}
lists() { # <file> <option...>
  local file=$1
  shift
  for option in "$@"; do grep -q -- "$option" "$file" || { cat "$file" >&2; fail "$file does not list $option"; }; done
}

expect 0 "skarvo --help" "$client" --help
lists "$out/out" --help --window --headless --fps --frames --resources --keys --content-origin --timeout \
  --chat-endpoint --chat-certificate --replay --trace-frames --memory-report
expect 2 "skarvo with an unknown option" "$client" --bogus
lists "$out/err" --bogus --resources --fps
for bad in "--timeout 0" "--fps=0" "--trace-frames maybe" "--replay -3" "--window --headless" "--keys"; do
  # shellcheck disable=SC2086
  expect 2 "skarvo $bad" "$client" $bad
  lists "$out/err" --resources
done

expect 0 "run.sh --help" bash "$source_dir/scripts/run.sh" --help
lists "$out/out" --new-game --window --fps --frames --timeout --replay --trace-frames --memory-report --help
[ ! -s "$out/err" ] || { cat "$out/err" >&2; fail "run.sh --help wrote to the error output"; }
expect 2 "run.sh with an unknown option" bash "$source_dir/scripts/run.sh" --bogus
lists "$out/err" "unknown option --bogus" --new-game --fps
expect 2 "run.sh --fps without its value" bash "$source_dir/scripts/run.sh" --fps
lists "$out/err" "--fps needs a value"
echo "command lines: --help lists the options, unknown and malformed options are refused with the list"
