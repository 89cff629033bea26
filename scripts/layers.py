#!/usr/bin/env python3
"""The layer check: every include of the tree and every link of the build against the layer table.

    scripts/layers.py [root] [link-graph.txt]

root is the tree to check (default: this repository); its table is <root>/scripts/layers.txt unless
SKARVO_LAYER_TABLE names another. link-graph.txt is the one the build tree writes (cmake/SkarvoLinkGraph.cmake);
without it only the includes are checked. Prints each fault and exits 1 when there is one, 2 when the table or
the graph cannot be read."""

import fnmatch
import os
import posixpath
import re
import sys

INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\r\n]+)[>"]', re.M)
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}
# Folders never scanned: version control, build trees, editor caches.
SKIPPED_DIRS = {".git", "build", "out", ".cache"}


class TableError(Exception):
    pass


class Table:
    def __init__(self, text, source="layers.txt"):
        self.units = {}  # unit name -> (library, [folders], [uses])
        self.order = []
        self.headers = {}  # header group -> [patterns]
        for number, raw in enumerate(text.splitlines(), 1):
            line = raw.split("#", 1)[0].split()
            if not line:
                continue
            if len(line) < 3:
                raise TableError(f"{source}:{number}: a line needs a name, its folders and what it may use")
            name, folders, uses = line[0], line[1], line[2:]
            if name in self.units or name in self.headers:
                raise TableError(f"{source}:{number}: {name} has two lines")
            folders = [] if folders == "-" else folders.split(",")
            uses = [] if uses == ["-"] else uses
            if folders and all(f.startswith("<") and f.endswith(">") for f in folders):
                self.headers[name] = [f[1:-1] for f in folders]
                continue
            for folder in folders:
                if folder.startswith(("/", ".")) or folder.endswith("/") or "<" in folder:
                    raise TableError(f"{source}:{number}: {folder} is not a folder of the tree")
            library = name.split(":", 1)[0]
            self.units[name] = (library, folders, uses)
            self.order.append(name)
        self.folders = sorted(
            ((folder, name) for name, (_, folders, _) in self.units.items() for folder in folders),
            key=lambda item: -len(item[0]))
        self.libraries = {}
        for name, (library, _, _) in self.units.items():
            self.libraries.setdefault(library, []).append(name)
        for name, (library, _, uses) in self.units.items():
            for use in uses:
                if use not in self.units and use not in self.libraries and use not in self.headers:
                    raise TableError(f"{source}: {name} may use {use}, which has no line")
        self._units_of = {}
        self._closure()

    def _closure(self):
        # The libraries (and header groups) each library may use, directly or in turn.
        direct = {}
        for library, names in self.libraries.items():
            uses = set()
            for name in names:
                for use in self.units[name][2]:
                    if use in self.headers:
                        uses.add(use)
                    else:
                        uses.add(self.units[use][0] if use in self.units else use)
            uses.discard(library)
            direct[library] = uses
        self.allowed = {}
        for library in self.libraries:
            seen, stack = set(), list(direct[library])
            while stack:
                other = stack.pop()
                if other in seen:
                    continue
                seen.add(other)
                stack.extend(direct.get(other, ()))
            if library in seen:
                raise TableError(f"layers.txt: {library} uses itself in turn (a cycle of libraries)")
            seen.discard(library)
            self.allowed[library] = seen

    def unit_of(self, path):
        if path not in self._units_of:
            self._units_of[path] = next(
                (name for folder, name in self.folders if path == folder or path.startswith(folder + "/")), None)
        return self._units_of[path]

    def may_include(self, unit, other):
        if unit == other:
            return True
        library, _, uses = self.units[unit]
        other_library = self.units[other][0]
        if other_library == library:
            return other in uses
        return other_library in self.allowed[library]

    def may_include_header(self, unit, group):
        return group in self.allowed[self.units[unit][0]]

    def header_group(self, text):
        for group, patterns in self.headers.items():
            if any(fnmatch.fnmatchcase(text, pattern) for pattern in patterns):
                return group
        return None


def source_files(root, table):
    """Every file under the table's folders (whatever its extension), as paths relative to root."""
    seen = set()
    folders = sorted(folder for folder, _ in table.folders)
    # The outermost folders only: a folder inside another is walked with it.
    tops = [f for f in folders if not any(f != o and f.startswith(o + "/") for o in folders)]
    for folder in tops:
        top = os.path.join(root, folder)
        if os.path.isfile(top):
            seen.add(folder)
            continue
        for current, dirs, files in os.walk(top):
            dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS]
            rel = os.path.relpath(current, root).replace(os.sep, "/")
            for file in files:
                seen.add(posixpath.join(rel, file))
    return sorted(seen)


def includes(root, path):
    try:
        with open(os.path.join(root, path), "rb") as f:
            data = f.read(4 << 20)
    except OSError:
        return
    if b"\0" in data[:4096] or b"include" not in data:
        return
    for match in INCLUDE.finditer(data):
        number = data.count(b"\n", 0, match.start()) + 1
        yield number, match.group(1).decode(), match.group(2).decode("utf-8", "replace").strip()


def resolve(root, path, form, text, exists):
    """The path relative to root that an include names, as the compiler finds it (the including file's
    folder first for "x", then the root, which is on the include path); None for one outside the tree."""
    here = posixpath.dirname(path)
    if text.startswith(("./", "../")):
        candidates = [posixpath.join(here, text)]
    elif form == '"':
        candidates = [posixpath.join(here, text), text]
    else:
        candidates = [text]
    for candidate in candidates:
        normal = posixpath.normpath(candidate)
        if normal.startswith("../") or normal == ".." or normal.startswith("/"):
            return None
        if candidate is candidates[-1] or exists(normal):
            return normal
    return None


def check_includes(root, table):
    faults = []
    found = {}

    def exists(path):
        if path not in found:
            found[path] = os.path.exists(os.path.join(root, path))
        return found[path]

    for path in source_files(root, table):
        unit = table.unit_of(path)
        if unit is None:
            continue
        for number, form, text in includes(root, path):
            where = f"{path}:{number}"
            group = table.header_group(text)
            if group is not None:
                if not table.may_include_header(unit, group):
                    faults.append(f"{where}: {unit} includes {text} ({group}), which it may not use")
                continue
            target = resolve(root, path, form, text, exists)
            if target is None:
                if text.startswith(("./", "../")):
                    faults.append(f"{where}: {unit} includes {text}, outside the tree")
                continue
            other = table.unit_of(target)
            if other is None:
                if exists(target) and os.path.isfile(os.path.join(root, target)):
                    faults.append(f"{where}: {unit} includes {target}, which belongs to no line of the table")
                continue
            if not table.may_include(unit, other):
                faults.append(f"{where}: {unit} includes {target} of {other}, which it may not use")
    return faults


def read_graph(path):
    graph = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip():
                continue
            head, _, links = line.partition(" : ")
            parts = head.split()
            if len(parts) != 3 or not _:
                raise TableError(f"{path}:{number}: not a link-graph line")
            graph[parts[0]] = (parts[1], parts[2], links.split())
    return graph


def check_links(graph, table):
    faults = []
    for target, (kind, folder, links) in sorted(graph.items()):
        if target not in table.libraries:
            if kind in LIBRARY_TYPES:
                faults.append(f"link graph: the library {target} (in {folder}) has no line in the table")
            continue
        allowed = table.allowed[target]
        for link in links:
            if link in table.libraries and link != target and link not in allowed:
                faults.append(f"link graph: {target} links {link}, which it may not use")
            elif link not in table.libraries and link in graph and graph[link][0] in LIBRARY_TYPES:
                faults.append(f"link graph: {target} links {link}, which has no line in the table")
    return faults


def check(root, graph_path=None, table_path=None):
    table_path = table_path or os.environ.get("SKARVO_LAYER_TABLE") or os.path.join(root, "scripts", "layers.txt")
    with open(table_path, encoding="utf-8") as f:
        table = Table(f.read(), table_path)
    faults = check_includes(root, table)
    if graph_path:
        faults += check_links(read_graph(graph_path), table)
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    graph = argv[2] if len(argv) > 2 else None
    try:
        faults = check(root, graph)
    except (OSError, TableError) as error:
        print(f"Layering: {error}")
        return 2
    for fault in faults:
        print(f"Layering: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
