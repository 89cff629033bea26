#!/usr/bin/env bash
# The wait for the package locks (scripts/wait-for-package-lock.sh) against lock files of a scratch folder
# that another process holds the way dpkg and apt do (an fcntl write lock on the whole file): a free lock
# passes at once, a lock let go within the bound passes after the wait, and one held past the bound fails
# saying which.
#   scripts/wait-for-package-lock-test.sh <source folder>
set -uo pipefail
src=${1:-$(dirname "$0")/..}
wait_script="$src/scripts/wait-for-package-lock.sh"
dir=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$dir"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Holds an fcntl write lock on $1 for $2 seconds, in the background; returns once the lock is held.
hold() {
  rm -f "$1.held"
  perl -MFcntl=O_RDWR,O_CREAT,F_SETLKW,F_WRLCK,SEEK_SET -e '
    sysopen(my $fh, $ARGV[0], O_RDWR | O_CREAT) or die "open: $!";
    my $record = pack("s s x4 q q i x4", F_WRLCK, SEEK_SET, 0, 0, 0);
    fcntl($fh, F_SETLKW, $record) or die "lock: $!";
    open(my $mark, ">", "$ARGV[0].held") or die; close $mark;
    sleep $ARGV[1];' "$1" "$2" &
  holder=$!
  for _ in $(seq 1 100); do
    [ -e "$1.held" ] && return 0
    sleep 0.05
  done
  fail "the holder did not take $1"
}

export SKARVO_APT_LOCK_INTERVAL=1
touch "$dir/lock-frontend" "$dir/lock"

# Free (and a lock file that is not there): no wait, no word.
out=$("$wait_script" 30 "$dir/missing" "$dir/lock-frontend" "$dir/lock" 2>&1) || fail "free locks: exit $?"
[ -z "$out" ] || fail "free locks said: $out"

# Held for 2 s, bound 30 s: waits, says so, passes once the lock is let go.
hold "$dir/lock" 2
start=$SECONDS
out=$("$wait_script" 30 "$dir/lock-frontend" "$dir/lock" 2>&1) || fail "released lock: exit $?"
[ $((SECONDS - start)) -ge 1 ] || fail "released lock: did not wait"
[[ $out == *"holds $dir/lock;"*"waiting up to 30 s"* ]] || fail "released lock: no word of the wait: $out"
[[ $out == *"free after"* ]] || fail "released lock: no word of the end of the wait: $out"
wait "$holder" 2>/dev/null
holder=

# Held past the bound (2 s): fails after about the bound, naming the lock.
hold "$dir/lock-frontend" 20
start=$SECONDS
out=$("$wait_script" 2 "$dir/lock-frontend" "$dir/lock" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "held lock: exit $status, not 1"
elapsed=$((SECONDS - start))
[ "$elapsed" -ge 2 ] && [ "$elapsed" -le 10 ] || fail "held lock: gave up after $elapsed s with a bound of 2 s"
[[ $out == *"$dir/lock-frontend is still held after 2 s"* ]] || fail "held lock: no word of it: $out"

# A bound that is no number.
"$wait_script" soon "$dir/lock" 2>/dev/null
[ $? -eq 2 ] || fail "a bound that is no number is not refused"

[ "$failures" -eq 0 ] && echo "package lock wait: all cases pass"
exit $((failures > 0))
