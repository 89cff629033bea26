#!/usr/bin/env bash
# Writes client/launch-sections.ld: the code sections of the functions that a launch into the city runs, which
# the release client's link puts together at the start of its code, and the names of the types that it reads,
# which the link puts right after the rest of the read-only data, ahead of the names nothing reads (type names
# are most of that data, and the runtime reads them only to compare two types). The kernel maps the pages of
# an executable around each page that faults (up to 64 KiB of them), so code that runs spread over the whole
# text keeps nearly all of it resident; gathered, it keeps little more than itself.
#   scripts/refresh-launch-sections.sh [build folder (default build/release, built first with the release
#                                      preset)]
# Refresh it (run this, then commit the file) when the start-up, the login or the city's code changed much:
# a function that it does not name still works, it only lies among code that does not run, and a name that
# no longer exists matches nothing. The list comes from runs like scripts/measure-memory.sh's: the local
# servers with a returning player, the client headless cold (an empty bundle cache) and then twice warm
# (what runs before the city differs a little with the servers' timing), each under valgrind's callgrind,
# which names every function that ran (the memory report's too, so that writing it maps no other code into
# the figures it writes). The names are turned into the sections that hold them from the symbol tables of
# the build's objects: a constructor's or destructor's section is named after one of its aliases, and a
# function run only at start-up is in .text.startup.<name>. The type names come from one more warm run with
# tools/type-names-probe.c preloaded, which notes every text strcmp compares. Needs valgrind, a C compiler
# and python3.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
client=$build/client/skarvo
out=client/launch-sections.ld
command -v valgrind >/dev/null || { echo "valgrind is needed (Debian package valgrind)" >&2; exit 1; }
work="$build/launch-sections"
. scripts/local-servers.sh
prepare_city_run "$build" "$work" "$([ $# -eq 0 ] && echo yes || echo no)"

for run in cold warm warm-again; do
  run_city_client "$build" "$work" "$run" "$work/$run.memory" valgrind --tool=callgrind \
    --callgrind-out-file="$work/$run.callgrind" --dump-line=no --compress-strings=no --demangle=no "$client" \
    --timeout 600
done

# The symbol tables of what the client links: its archives and its own objects.
cc -O2 -shared -fPIC -o "$work/type-names-probe.so" tools/type-names-probe.c -ldl
run_city_client "$build" "$work" names "$work/names.memory" env LD_PRELOAD="$(readlink -f "$work/type-names-probe.so")" \
  SKARVO_TYPE_NAMES_OUT="$work/names.compared" "$client"
nm "$client" >"$work/client-symbols.txt"

find "$build" -name '*.a' -o -path "$build/client/CMakeFiles/skarvo.dir/*.o" | sort | xargs objdump -t \
  >"$work/symbols.txt"

# The build's linker's own script, for what it puts in .text.
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
"$("${cxx:-c++}" -print-prog-name=ld)" --verbose >"$work/default-script.txt"

python3 - "$(readlink -f "$client")" "$work/symbols.txt" "$work/default-script.txt" "$out" \
  "$work/names.compared" "$work/client-symbols.txt" "$work"/*.callgrind <<'EOF'
import collections, re, sys

binary, symbols, script, out, compared, client_symbols = sys.argv[1:7]
runs = sys.argv[7:]

# Every function of the client that ran: callgrind names a function after its symbol ("fn=" under the
# object "ob=" it belongs to), with "'N" after a recursive call's depth.
ran = set()
for run in runs:
    obj = None
    for line in open(run, encoding="utf-8", errors="replace"):
        if line.startswith("ob="):
            obj = line[3:].strip()
        elif line.startswith("fn=") and obj == binary:
            ran.add(re.sub(r"'[0-9]+$", "", line[3:].strip()))

# objdump -t: "<value> <flags> F <section>\t<size> <name>" for each function symbol.
sections = collections.defaultdict(set)
for line in open(symbols, encoding="utf-8", errors="replace"):
    left, tab, right = line.rstrip("\n").partition("\t")
    fields = left.split()
    if not tab or len(fields) < 2 or fields[-2] != "F" or not fields[-1].startswith(".text"):
        continue
    sections[right.split()[-1]].add(fields[-1])

# Only a function's own section is named: a plain .text (or .text.startup...) holds the code of a whole
# object built without function sections and would match that section in every object, and a name with
# wildcard characters would match more than the one section.
shared = {".text", ".text.unlikely", ".text.startup", ".text.hot", ".text.exit"}
names = sorted({s for name in ran for s in sections.get(name, ())
               if s not in shared and not re.search(r"[*?\[\]\s]", s)})
# One .text output section, the launch's sections first and then what the linker's own script puts in .text,
# which it then leaves empty (and drops): the executable keeps a single .text, as tools that read it
# (valgrind among them) expect.
default = re.search(r"^  \.text +:\n  \{\n(.*?)^  \}", open(script, encoding="utf-8").read(), re.M | re.S)
if not default:
    sys.exit(f"no .text in the linker's script ({script})")
rest = [line for line in default[1].splitlines() if line.strip() and not line.strip().startswith("/*")]

# The type names (_ZTS...) whose text strcmp compared; with data sections each is in .rodata.<its name>.
type_names = {}
for line in open(client_symbols, encoding="utf-8", errors="replace"):
    fields = line.split()
    if len(fields) == 3 and fields[2].startswith("_ZTS"):
        type_names[int(fields[0], 16)] = fields[2]
read = sorted({f".rodata.{type_names[at]}" for at in (int(line, 16) for line in open(compared) if line.strip())
               if at in type_names})
with open(out, "w", encoding="utf-8") as f:
    f.write("/* The code sections of the functions that a launch into the city runs, gathered at the start of the\n"
            "   release client's code (client/CMakeLists.txt). Written by scripts/refresh-launch-sections.sh:\n"
            "   refresh it there, do not edit it. */\n"
            "SECTIONS\n{\n  .text :\n  {\n    *(\n")
    f.writelines(f"      {name}\n" for name in names)
    f.write("    )\n")
    f.writelines(f"{line}\n" for line in rest)
    f.write("  }\n}\nINSERT BEFORE .text;\n\n")
    # The read-only data: all but the type names, the names read, the other names. On its own pages as in
    # the linker's own layout (out of the code's segment); the linker's .rodata is then left empty.
    f.write("SECTIONS\n{\n  . = ALIGN(CONSTANT (MAXPAGESIZE));\n  .rodata :\n  {\n"
            "    *(.rodata .rodata.[!_]* .rodata._[!Z]* .rodata._Z[!T]* .rodata._ZT[!S]*)\n    *(\n")
    f.writelines(f"      {name}\n" for name in read)
    f.write("    )\n    *(.rodata._ZTS*)\n    *(.gnu.linkonce.r.*)\n  }\n}\nINSERT BEFORE .rodata;\n")
print(f"{out}: {len(names)} sections of the {len(ran)} functions that ran, {len(read)} type names read")
EOF
