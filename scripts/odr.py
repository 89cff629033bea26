#!/usr/bin/env python3
"""The one-definition check: no two classes of the product share a qualified name.

Two classes of one name in different files link without a word, and the linker then keeps one copy of each
inline member for both (one destructor frees the other's members). The check reads the symbol tables of the
product libraries' objects (the build's link graph names the libraries; tests, tools, fuzz targets and
benchmarks are not the product) and fails on the traces such a pair leaves:

- a function defined out of line (a strong symbol) in one object and inline (a weak one) in another: one
  class declares it, the other defines it in its body;
- a weak data symbol (a class's virtual table or type information, an inline variable) whose size differs
  between objects.
(The size of inline code is no such trace: the libraries' own compile options make it differ.)

Usage: odr.py <build> [--objects FILE...]   (with --objects, only those files are read)
Exit 0 when clean, 1 on a finding, 2 on a bad call.
"""

import collections
import os
import subprocess
import sys

NOT_PRODUCT = ("tests", "fuzz", "bench", "tools")
# The standard library's own symbols come from its headers alone.
FOREIGN_PREFIXES = ("_ZNSt", "_ZNKSt", "_ZSt", "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx", "_ZN10__cxxabiv1",
                    "_ZGVZNSt", "_ZTVSt", "_ZTISt", "_ZTSSt", "_ZTVN9__gnu_cxx", "_ZTIN9__gnu_cxx",
                    "_ZTSN9__gnu_cxx", "_ZN7testing", "_ZNK7testing", "_ZN8nlohmann", "_ZNK8nlohmann",
                    "_ZN4asio", "_ZNK4asio", "_ZN12websocketpp", "_ZNK12websocketpp", "_ZN6google",
                    "_ZNK6google", "_ZN7httplib", "_ZNK7httplib", "__asan", "__ubsan", "__sanitizer",
                    "___asan", "__odr_asan")


def product_objects(build):
    graph = os.path.join(build, "link-graph.txt")
    try:
        with open(graph, encoding="utf-8") as handle:
            lines = handle.read().splitlines()
    except OSError as error:
        print(f"odr: cannot read {graph}: {error}", file=sys.stderr)
        sys.exit(2)
    names = []
    for line in lines:
        parts = line.split()
        if len(parts) < 3 or parts[1] not in ("STATIC_LIBRARY", "OBJECT_LIBRARY"):
            continue
        if parts[2].split("/")[0] in NOT_PRODUCT:
            continue
        names.append(parts[0])
    wanted = {name + ".dir" for name in names}
    objects = []
    for root, dirs, files in os.walk(build):
        if root == build:  # the folders of what is not the product
            dirs[:] = [d for d in dirs if d not in NOT_PRODUCT]
        if any(part in wanted for part in root.split(os.sep)):
            objects.extend(os.path.join(root, f) for f in files if f.endswith(".o"))
    return sorted(objects)


def read_symbols(objects):
    """(object, kind, size, mangled name) of every defined symbol with a size."""
    found = []
    for start in range(0, len(objects), 400):
        batch = objects[start:start + 400]
        run = subprocess.run(["nm", "-A", "-S", "--defined-only", *batch], capture_output=True, text=True)
        if run.returncode != 0 and not run.stdout:
            print(f"odr: nm failed: {run.stderr.strip()}", file=sys.stderr)
            sys.exit(2)
        for line in run.stdout.splitlines():
            head, _, rest = line.partition(":")
            fields = rest.split()
            if len(fields) != 4:
                continue  # no size: not a definition the check can compare
            _, size, kind, name = fields
            if name.startswith(FOREIGN_PREFIXES):
                continue
            found.append((head, kind, int(size, 16), name))
    return found


def demangle(names):
    run = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True)
    lines = run.stdout.splitlines()
    return dict(zip(names, lines)) if len(lines) == len(names) else {n: n for n in names}


def findings(symbols):
    by_name = collections.defaultdict(list)
    for obj, kind, size, name in symbols:
        by_name[name].append((obj, kind, size))
    out = []
    for name, places in by_name.items():
        if len(places) < 2:
            continue
        strong = [p for p in places if p[1] == "T"]
        weak_code = [p for p in places if p[1] == "W"]
        weak_data = [p for p in places if p[1] == "V"]
        if strong and weak_code:
            out.append((name, f"out of line in {strong[0][0]}, inline in {weak_code[0][0]}"))
        elif len({p[2] for p in weak_data}) > 1:
            first = weak_data[0]
            other = next(p for p in weak_data if p[2] != first[2])
            out.append((name, f"{first[2]} bytes in {first[0]}, {other[2]} bytes in {other[0]}"))
    return out


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if len(argv) > 2 and argv[2] == "--objects":
        objects = argv[3:]
    else:
        objects = product_objects(argv[1])
    if not objects:
        print("odr: no objects to read (build the product libraries first)", file=sys.stderr)
        return 2
    found = findings(read_symbols(objects))
    if not found:
        print(f"odr: {len(objects)} objects, no name defined twice")
        return 0
    names = demangle([name for name, _ in found])
    for name, where in sorted(found):
        print(f"odr: {names[name]} has two definitions: {where}")
    print(f"odr: {len(found)} names defined twice; give one of each pair its own name")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
