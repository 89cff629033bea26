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

A class whose members are all inline and inlined leaves no symbol of its own, so the check also reads the
product's sources (the folders of the same libraries): a class or struct defined at namespace scope (outside
unnamed namespaces) under one qualified name in two files is a finding as well.

Usage: odr.py <build> [--objects FILE...]   (with --objects, only those files are read, and no sources)
       odr.py --sources ROOT FOLDER...      (only the sources of those folders)
Exit 0 when clean, 1 on a finding, 2 on a bad call.
"""

import collections
import os
import re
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


def product_libraries(build):
    """(name, source folder) of every product library in the build's link graph."""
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
        names.append((parts[0], parts[2]))
    return names


def product_objects(build):
    wanted = {name + ".dir" for name, _ in product_libraries(build)}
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


TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')
  | (?P<preprocessor>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<open>\{) | (?P<close>\}) | (?P<semicolon>;)
  | (?P<word>[A-Za-z_][A-Za-z_0-9]*(?:::[A-Za-z_][A-Za-z_0-9]*)*)
  | (?P<other>[^\sA-Za-z_{};"'/#]+|/|\#)
""", re.VERBOSE | re.DOTALL | re.MULTILINE)


def class_defined(words):
    """The name of the class or struct a statement ending in an opening brace defines, else None."""
    if words and words[0] == "template":
        # Past the template's parameter list.
        depth, index = 0, 1
        while index < len(words):
            depth += words[index].count("<") - words[index].count(">")
            index += 1
            if depth <= 0:
                break
        words = words[index:]
    if not words or words[0] not in ("class", "struct"):
        return None
    rest = [w for w in words[1:] if w not in ("alignas",)]
    if not rest or not re.fullmatch(r"[A-Za-z_][A-Za-z_0-9]*", rest[0]):
        return None
    after = rest[1:]
    # A definition: the name, then nothing, a base list or "final" (a "<" is a specialization, anything
    # else, as "class X* f() {", is no definition of X).
    if not after or after[0] == "final" or after[0].startswith(":") and not after[0].startswith("::"):
        return rest[0]
    return None


def classes_of(path):
    """(qualified name, line) of each class or struct defined at namespace scope in one file."""
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    found = []
    scopes = []      # one entry per open brace: a namespace name, "" for an unnamed one, None otherwise
    statement = []   # the words since the last brace or semicolon
    for match in TOKEN.finditer(text):
        kind = match.lastgroup
        if kind in ("comment", "string", "preprocessor"):
            continue
        if kind == "word" or kind == "other":
            statement.append(match.group())
            continue
        if kind == "semicolon":
            statement = []
            continue
        if kind == "close":
            if scopes:
                scopes.pop()
            statement = []
            continue
        # An opening brace: what does it open?
        words = statement
        statement = []
        at_namespace_scope = all(scope is not None for scope in scopes)
        if words and words[0] == "namespace":
            name = words[1] if len(words) > 1 and words[1] not in ("{",) else ""
            scopes.append(name if name else "")
            continue
        if words[:2] == ["extern", '"C"'] or words == ["extern"]:
            scopes.append("")  # transparent
            continue
        name = class_defined(words) if at_namespace_scope and "" not in scopes else None
        if name is not None:
            qualified = "::".join([scope for scope in scopes if scope] + [name])
            found.append((qualified, text.count("\n", 0, match.start()) + 1))
        scopes.append(None)
    return found


def source_findings(root, folders):
    """Classes of one qualified name defined in two files of the folders."""
    defined = collections.defaultdict(set)
    for folder in folders:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            for name in files:
                if name.endswith((".h", ".hpp", ".cpp")):
                    path = os.path.join(base, name)
                    for qualified, line in classes_of(path):
                        defined[qualified].add(f"{os.path.relpath(path, root)}:{line}")
    out = []
    for qualified, places in sorted(defined.items()):
        files = {place.rsplit(":", 1)[0] for place in places}
        if len(files) > 1:
            out.append((qualified, sorted(places)))
    return out


def product_folders(build):
    folders = set()
    for _, folder in product_libraries(build):
        folders.add(folder)
    # A folder inside another is read with it.
    return sorted(f for f in folders if not any(f != o and f.startswith(o + "/") for o in folders))


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    status = 0
    if argv[1] == "--sources":
        if len(argv) < 4:
            print(__doc__, file=sys.stderr)
            return 2
        root, folders, objects = argv[2], argv[3:], []
    elif len(argv) > 2 and argv[2] == "--objects":
        root, folders, objects = None, [], argv[3:]
    else:
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        folders, objects = product_folders(argv[1]), product_objects(argv[1])
        if not objects:
            print("odr: no objects to read (build the product libraries first)", file=sys.stderr)
            return 2
    if objects:
        found = findings(read_symbols(objects))
        names = demangle([name for name, _ in found]) if found else {}
        for name, where in sorted(found):
            print(f"odr: {names[name]} has two definitions: {where}")
            status = 1
        print(f"odr: {len(objects)} objects read, {len(found)} names defined twice")
    if folders:
        classes = source_findings(root, folders)
        for qualified, places in classes:
            print(f"odr: class {qualified} is defined in two files: {', '.join(places)}")
            status = 1
        print(f"odr: the sources of {', '.join(folders)} read, {len(classes)} classes defined twice")
    if status:
        print("odr: give one of each pair its own name")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
