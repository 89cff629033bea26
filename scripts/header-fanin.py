#!/usr/bin/env python3
"""How many compiled units include a header.

Reads the real include lists ninja recorded for a build tree (`ninja -t deps`) and prints, for each header
given, how many of the tree's units include it, directly or not:

    scripts/header-fanin.py build/release core/StandardExceptions.h engine/GameObject.h
    scripts/header-fanin.py build/test --top 20

Header paths may be absolute, relative to the current folder or relative to the source tree. `--top K`
lists the K project headers (under the source tree, outside the build tree) that the most units include.
`--only DIR` (repeatable) counts only units whose object lies under that folder of the build tree.
"""

import argparse
import os
import subprocess
import sys


def source_dir(tree):
    with open(os.path.join(tree, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith("CMAKE_HOME_DIRECTORY:"):
                return os.path.realpath(line.split("=", 1)[1].strip())
    sys.exit(f"{tree}: no CMAKE_HOME_DIRECTORY in CMakeCache.txt")


def unit_deps(tree):
    """Maps each object of the tree to the set of files (real paths) it was compiled from."""
    out = subprocess.run(["ninja", "-C", tree, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    units = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            target = line.split(":", 1)[0]
            if target.endswith((".o", ".obj")):
                current = units.setdefault(target, set())
            else:
                current = None
        elif current is not None:
            path = line.strip()
            if not os.path.isabs(path):
                path = os.path.join(tree, path)
            current.add(os.path.realpath(path))
    return units


def resolve(header, src):
    for candidate in (header, os.path.join(src, header)):
        if os.path.exists(candidate):
            return os.path.realpath(candidate)
    sys.exit(f"{header}: no such file here or under {src}")


def line(count, total, name):
    share = 100.0 * count / total if total else 0.0
    return f"{count:5d} of {total} units ({share:5.1f}%)  {name}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tree", help="build tree (built with ninja)")
    parser.add_argument("headers", nargs="*", help="headers to count")
    parser.add_argument("--top", type=int, default=0, metavar="K", help="also list the K most included project headers")
    parser.add_argument("--only", action="append", default=[], metavar="DIR",
                        help="count only the objects under this folder of the build tree")
    args = parser.parse_args()

    tree = os.path.realpath(args.tree)
    src = source_dir(tree)
    units = unit_deps(tree)
    if args.only:
        prefixes = tuple(d.rstrip("/") + "/" for d in args.only)
        units = {obj: deps for obj, deps in units.items() if obj.startswith(prefixes)}
    total = len(units)
    if not total:
        sys.exit(f"{tree}: no compiled units recorded (is the tree built?)")

    rows = []
    for header in args.headers:
        path = resolve(header, src)
        rows.append((sum(1 for deps in units.values() if path in deps), os.path.relpath(path, src)))
    for count, name in sorted(rows, reverse=True):
        print(line(count, total, name))

    if args.top > 0:
        if rows:
            print()
        counts = {}
        for deps in units.values():
            for path in deps:
                if path.startswith(src + "/") and not path.startswith(tree + "/") and \
                        path.endswith((".h", ".hpp", ".inl")):
                    counts[path] = counts.get(path, 0) + 1
        top = sorted(counts.items(), key=lambda item: (-item[1], item[0]))[:args.top]
        for path, count in top:
            print(line(count, total, os.path.relpath(path, src)))


if __name__ == "__main__":
    main()
