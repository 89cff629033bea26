#!/usr/bin/env bash
# Measures the client's resident memory standing in the city, headless: the local servers start with a
# returning player (the client goes straight into the city), the client runs cold (an empty bundle cache)
# and then warm (the bundles from that cache), and each run's peak (VmHWM), its resident size in the city and
# the resident pages by mapping (the executable's code and data, the heap and other anonymous memory, each
# library) are printed.
#   scripts/measure-memory.sh [build folder (default build/release, built first with the release preset)
#                             [client executable (default <build>/client/skarvo), e.g. an older build's]]
# The caches, preferences and reports go in <build>/memory, never in the user's folders.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
client=${2:-$build/client/skarvo}
work="$build/memory"
. scripts/local-servers.sh
prepare_city_run "$build" "$work" "$([ $# -eq 0 ] && echo yes || echo no)"

for run in cold warm; do
  run_city_client "$build" "$work" "$run" "$work/$run.txt" "$client"
  echo "== $run: $(grep -o 'launch to city.*' "$work/$run.out")"
  python3 - "$work/$run.txt" "$(readlink -f "$client")" <<'EOF'
import collections, sys

report, binary = sys.argv[1], sys.argv[2]
status, groups = {}, collections.Counter()
section, name, perms = None, None, None
for line in open(report, encoding="utf-8", errors="replace"):
    if line.startswith("== "):
        section = line.split()[1]
        continue
    if section == "/proc/self/status":
        key, _, value = line.partition(":")
        status[key] = value.strip()
        continue
    fields = line.split()
    if not fields:
        continue
    if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
        perms = fields[1]
        path = fields[5] if len(fields) > 5 else ""
        if path == binary:
            name = "executable code" if "x" in perms else "executable data"
        elif path in ("", "[heap]"):
            name = "heap and anonymous"
        elif path.startswith("["):
            name = path
        else:
            name = path.rsplit("/", 1)[-1].split(".so")[0] + (".so" if ".so" in path else "")
        continue
    if fields[0] == "Rss:":
        groups[name] += int(fields[1])

print(f"  peak (VmHWM) {int(status['VmHWM'].split()[0]) / 1024:.1f} MiB, "
      f"resident in the city (VmRSS) {int(status['VmRSS'].split()[0]) / 1024:.1f} MiB, "
      f"threads {status.get('Threads', '?')}")
libraries = sum(v for k, v in groups.items() if ".so" in k)
for key in ("executable code", "executable data", "heap and anonymous"):
    print(f"  {key:<24} {groups[key] / 1024:6.2f} MiB")
print(f"  {'libraries':<24} {libraries / 1024:6.2f} MiB")
for key, value in groups.most_common():
    if ".so" in key and value >= 100:
        print(f"    {key:<22} {value / 1024:6.2f} MiB")
rest = sum(v for k, v in groups.items() if ".so" not in k and k not in
           ("executable code", "executable data", "heap and anonymous"))
print(f"  {'other mappings':<24} {rest / 1024:6.2f} MiB")
EOF
done
