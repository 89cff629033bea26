#!/usr/bin/env bash
# Waits, for a bounded time, until no other package manager holds the locks of the package system (a fresh
# machine often runs its own updates for a while after it starts). Says what it waits for and how long.
# Exits 0 once the locks are free, 1 when one is still held when the time is up.
#   scripts/wait-for-package-lock.sh [seconds] [lock file...]
# The default is SKARVO_APT_LOCK_TIMEOUT or 600 seconds, and the locks of dpkg and apt. A lock file that is
# not there is free. Asking for a lock needs write access to its file (root, for the system's).
set -euo pipefail

timeout=${1:-${SKARVO_APT_LOCK_TIMEOUT:-600}}
if ! [[ $timeout =~ ^[0-9]+$ ]]; then
  echo "$0: the time to wait must be a whole number of seconds, not '$timeout'" >&2
  exit 2
fi
[ $# -gt 0 ] && shift
locks=("$@")
if [ ${#locks[@]} -eq 0 ]; then
  locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
fi
interval=${SKARVO_APT_LOCK_INTERVAL:-2}

# Prints the first lock file that another process holds, if any: dpkg and apt take fcntl write locks on
# them, so a lock of our own that is refused means it is held. Ours goes again at once. (perl-base is part
# of every Debian system; the record is struct flock of 64-bit Linux.)
held_lock() {
  perl -MFcntl=O_RDWR,F_SETLK,F_WRLCK,SEEK_SET -e '
    for my $file (@ARGV) {
      sysopen(my $fh, $file, O_RDWR) or next;
      my $record = pack("s s x4 q q i x4", F_WRLCK, SEEK_SET, 0, 0, 0);
      next if fcntl($fh, F_SETLK, $record);
      if ($!{EAGAIN} || $!{EACCES}) { print "$file\n"; exit 0; }
      close $fh;
    }' "${locks[@]}"
}

start=$SECONDS
lock=$(held_lock)
[ -z "$lock" ] && exit 0
echo "Another package manager holds $lock; waiting up to $timeout s for it to finish..." >&2
while [ -n "$lock" ]; do
  if [ $((SECONDS - start)) -ge "$timeout" ]; then
    echo "$lock is still held after $timeout s: let the other package manager finish (or stop it), then run" \
      "this again (SKARVO_APT_LOCK_TIMEOUT sets the wait)" >&2
    exit 1
  fi
  sleep "$interval"
  lock=$(held_lock)
done
echo "The package locks are free after $((SECONDS - start)) s" >&2
