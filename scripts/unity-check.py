#!/usr/bin/env python3
"""Checks the unity batches of a build tree: no two files of one batch may define a name of internal linkage
(in an unnamed namespace, or `static` at namespace scope) under the same name, and no file of a batch may leave
a macro of its own defined for the files after it.

A clash of the same signature fails to compile, but one of another signature compiles and quietly adds an
overload, so that a call in the later file may reach its neighbour's helper; a leaked macro rewrites the
files after it. Both are found here, from the batches CMake wrote (<tree>/**/Unity/unity_*_cxx.cxx).

  scripts/unity-check.py <build tree> [--alone-candidates]
  scripts/unity-check.py --self-test

With --alone-candidates, prints, one a line, the later file of each clashing pair (relative to the source
folder): the files to compile on their own. Exits 1 when a batch clashes. The tree is a Ninja one.
"""

import argparse
import os
import pathlib
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {
    "const", "constexpr", "static", "inline", "extern", "thread_local", "volatile", "unsigned", "signed",
    "long", "short", "int", "char", "bool", "float", "double", "void", "auto", "typename", "struct", "class",
    "enum", "union", "operator", "noexcept", "override", "final", "std", "decltype", "consteval", "constinit",
}


def declared_name(header):
    """The name a namespace-scope declaration introduces, from its text up to its `{`, `;` or `=`."""
    header = re.sub(r"^\s*template\s*<.*?>\s*", "", header, flags=re.S)
    header = re.sub(r"^\s*(?:\[\[.*?\]\]\s*)+", "", header, flags=re.S)
    header = header.strip()
    if not header or header.startswith(("using namespace", "namespace", "#", "static_assert", "extern \"")):
        return None
    m = re.match(r"(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)",
                 header)
    if m:
        return m.group(1)
    # An alias or using-declaration may be repeated as it stands, and one naming something else fails to
    # compile: neither can change a neighbour's meaning quietly.
    if header.startswith("using"):
        return None
    cut = len(header)
    for mark in "(=[{;":
        k = header.find(mark)
        if k >= 0:
            cut = min(cut, k)
    prefix = header[:cut]
    if re.search(r"\boperator\s*\S*$", prefix):
        return None
    names = [w for w in IDENT.findall(prefix) if w not in KEYWORDS]
    if not names or "::" in prefix[prefix.rfind(names[-1]) - 2:prefix.rfind(names[-1])]:
        return None
    # A macro's use (TEST_F(...) {...}) names nothing.
    if re.fullmatch(r"[A-Z][A-Z0-9_]*", names[-1]) and "(" in header[cut:cut + 1]:
        return None
    return names[-1]


def internal_names(code):
    """The names of internal linkage a source file defines at namespace scope, and the macros it leaves."""
    names = set()
    lines = code.split("\n")
    defined = []
    for line in lines:
        m = re.match(r"\s*#\s*define\s+([A-Za-z_]\w*)", line)
        if m:
            defined.append(m.group(1))
        m = re.match(r"\s*#\s*undef\s+([A-Za-z_]\w*)", line)
        if m and m.group(1) in defined:
            defined.remove(m.group(1))
    body = "\n".join("" if re.match(r"\s*#", line) else line for line in lines)
    stack = []  # a namespace's name, 'anon', '' (extern "C") or 'other' for each open brace
    start = 0
    i, n = 0, len(body)
    while i < n:
        c = body[i]
        if c in "{;}":
            header = body[start:i]
            at_namespace_scope = all(kind != "other" for kind in stack)
            if c == "{":
                m = re.search(r"\bnamespace\s*([\w:]*)\s*$", header)
                if m and at_namespace_scope:
                    stack.append(m.group(1) or "anon")
                    start = i + 1
                    i += 1
                    continue
                if re.search(r"\bextern\s*\"\"\s*$", header) and at_namespace_scope:
                    stack.append("")
                    start = i + 1
                    i += 1
                    continue
            if at_namespace_scope and c in "{;" and header.strip():
                internal = "anon" in stack or re.match(r"\s*static\b", header)
                if internal:
                    name = declared_name(header)
                    if name:
                        names.add("::".join([kind for kind in stack if kind not in ("anon", "")] + [name]))
            if c == "{":
                stack.append("other")
            elif c == "}":
                if stack:
                    stack.pop()
            start = i + 1
        i += 1
    return names, defined


SELF_TEST_SOURCE = r"""
#include "a.h"
#define LOCAL_TAG "a"
#define SCRATCH 1
#undef SCRATCH
namespace Outer {
namespace {
// void Commented(int);
const char* Text = "namespace { void InString(); }";
constexpr int Counts[3] = {1, 2'000, 3};
struct Row : Base {
    void Member(int);
};
using Alias = int;
template <typename T>
T Twice(T value) { return value + value; }
std::string Describe(const Row& row, int width = 3) {
    auto inner = [](int x) { return x; };
    return {};
}
TEST_F(Fixture, Case) {}
[[maybe_unused]] auto* const environment = Register(new Environment);
} // namespace
static int Counter(long) { return 0; }
void Public() {}
int Outer::Named() { return 1; }
} // namespace Outer
namespace {
bool TopLevel() { return true; }
}
"""


def self_test():
    names, macros = internal_names(cxxtext.code_only(SELF_TEST_SOURCE))
    expected = {"Outer::Text", "Outer::Counts", "Outer::Row", "Outer::Twice", "Outer::Describe", "Outer::Counter",
                "Outer::environment", "TopLevel"}
    faults = []
    if names != expected:
        faults.append(f"names: {sorted(names)}, expected {sorted(expected)}")
    if macros != ["LOCAL_TAG"]:
        faults.append(f"macros left: {macros}, expected ['LOCAL_TAG']")
    for fault in faults:
        print(f"unity-check self-test: {fault}", file=sys.stderr)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tree", nargs="?")
    parser.add_argument("--alone-candidates", action="store_true")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.tree:
        parser.error("a build tree is needed")
    tree = pathlib.Path(args.tree).resolve()
    home = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", (tree / "CMakeCache.txt").read_text(), re.M)
    source_root = pathlib.Path(home.group(1)).resolve()
    cache = {}
    clashes = []
    # CMake leaves the batches it no longer writes where they were: only those the build names are read.
    ninja = (tree / "build.ninja").read_text()
    batches = sorted({tree / path for path in re.findall(r"(\S*/Unity/unity_\w+_cxx\.cxx)(?=[\s:|])", ninja)
                      if not path.startswith("/")} |
                     {pathlib.Path(path) for path in re.findall(r"(/\S*/Unity/unity_\w+_cxx\.cxx)(?=[\s:|])", ninja)})
    for batch in batches:
        owners = defaultdict(list)
        macros = []
        for path in INCLUDE.findall(batch.read_text()):
            if path not in cache:
                cache[path] = internal_names(cxxtext.code_only(pathlib.Path(path).read_text(errors="replace")))
            names, defined = cache[path]
            for name in names:
                owners[name].append(path)
            for macro, owner in macros:
                clashes.append((batch, f"macro {macro} left defined", owner, path))
            macros += [(macro, path) for macro in defined]
        for name, paths in owners.items():
            for later in paths[1:]:
                clashes.append((batch, name, paths[0], later))
    later_files = set()
    for batch, what, first, later in clashes:
        rel = lambda p: str(pathlib.Path(p).resolve().relative_to(source_root))
        later_files.add(rel(later))
        if not args.alone_candidates:
            print(f"{batch.relative_to(tree)}: {what}: {rel(first)} and {rel(later)}")
    if args.alone_candidates:
        for path in sorted(later_files):
            print(path)
    elif clashes:
        print(f"{len(later_files)} file(s) clash with a neighbour in their batch: rename the helper, or list the file "
              "among those compiled on their own", file=sys.stderr)
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
