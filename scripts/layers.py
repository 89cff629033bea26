#!/usr/bin/env python3
"""The layer check: every include of the tree and every link of the build against the layer table.

    scripts/layers.py [root] [link-graph.txt] [--build <build tree>]

root is the tree to check (default: this repository); its table is <root>/scripts/layers.txt unless
SKARVO_LAYER_TABLE names another. link-graph.txt is the one the build tree writes (cmake/SkarvoLinkGraph.cmake);
without it only the includes as written are checked. With a (Ninja) build tree the check also reads what the
compiler read: every object's dependency record (each file it really included, links resolved), which target
compiled which source, and the symbols each library's archive defines and needs. Prints each fault and exits 1 when there is one, 2 when the table or
the graph cannot be read."""

import concurrent.futures
import fnmatch
import os
import posixpath
import json
import re
import subprocess
import sys

INCLUDE = re.compile(rb'^(?:\xef\xbb\xbf)?[ \t]*(?:#|%:)[ \t]*include(?:_next)?[ \t]*([<"])([^>"\r\n]+)[>"]', re.M)
LIBRARY_TYPES = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY"}
# C and C++ files by their endings: each one the tree holds belongs to some line of the table.
SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tpp"}
COMPILED_SUFFIXES = {".c", ".cc", ".cpp", ".cxx"}
# nm's letters for a symbol an object needs from elsewhere, and for one it defines for good (weak and
# unique definitions are inline and template code, which every user of a header carries itself).
UNDEFINED_SYMBOLS = {"U", "w", "v"}
STRONG_SYMBOLS = {"A", "B", "C", "D", "G", "R", "S", "T", "i"}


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
        self._part_cycles()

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

    def _part_cycles(self):
        # The parts of one library use each other one way: a part never reaches itself through its siblings.
        for library, names in self.libraries.items():
            parts = {name: [use for use in self.units[name][2] if use in names and use != name] for name in names}
            state = {}

            def visit(name, path):
                state[name] = "open"
                for use in parts[name]:
                    if state.get(use) == "open":
                        cycle = path[path.index(use):] + [use]
                        raise TableError(f"layers.txt: the parts {' < '.join(reversed(cycle))} use each other (a cycle "
                                         "of parts)")
                    if use not in state:
                        visit(use, path + [use])
                state[name] = "done"

            for name in names:
                if name not in state:
                    visit(name, [name])

    def parted(self, library):
        """True for a library whose lines are parts that the table holds to each other."""
        return any(":" in name for name in self.libraries.get(library, ()))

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


def tree_files(root):
    """Every file of the tree, as paths relative to root: in a git checkout the files git tracks and the
    untracked ones it does not ignore; elsewhere every file but version control and build trees (a folder
    holding a CMakeCache.txt). No folder is passed over for its name."""
    if os.path.exists(os.path.join(root, ".git")):
        run = subprocess.run(["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                             capture_output=True)
        if run.returncode == 0:
            return sorted({p.decode("utf-8", "surrogateescape") for p in run.stdout.split(b"\0") if p}
                          - {""})
    seen = set()
    for current, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d != ".git" and not os.path.isfile(os.path.join(current, d, "CMakeCache.txt"))]
        rel = os.path.relpath(current, root).replace(os.sep, "/")
        for file in files:
            seen.add(file if rel == "." else posixpath.join(rel, file))
    return sorted(seen)


def source_files(root, table, files=None):
    """Every file under the table's folders (whatever its extension), as paths relative to root."""
    files = tree_files(root) if files is None else files
    return [path for path in files if table.unit_of(path) is not None]


def check_tracked(table, files):
    """Every C or C++ file of the tree belongs to some line: a new top folder, a file at the root or in
    cmake/ is held to the table like any other."""
    faults = []
    for path in files:
        if posixpath.splitext(path)[1].lower() in SOURCE_SUFFIXES and table.unit_of(path) is None:
            faults.append(f"{path}: a C or C++ file that belongs to no line of the table")
    return faults


def includes(root, path):
    try:
        with open(os.path.join(root, path), "rb") as f:
            data = f.read(4 << 20)
    except OSError:
        return
    if b"include" not in data:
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


def check_includes(root, table, files=None):
    faults = []
    found = {}

    def exists(path):
        if path not in found:
            found[path] = os.path.exists(os.path.join(root, path))
        return found[path]

    for path in source_files(root, table, files):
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


class CompiledObject:
    """One object of a build: its target, its sources and every file the compiler read for it (absolute,
    with links resolved, as the build's dependency records name them)."""

    def __init__(self, target, output, source, reads, directory=""):
        self.target, self.output, self.source, self.reads = target, output, source, reads
        self.directory = directory


def read_deps(text):
    """The output of `ninja -t deps`: {object: [every file its compiler read]}."""
    deps, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            current = None
        elif not line[0].isspace():
            current = line.split(": #deps", 1)[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip())
    return deps


def read_build(build):
    """What the compiler read in a build tree (Ninja): each compiled object with its target (its
    CMakeFiles/<target>.dir), its source and the files its dependency record lists."""

    def ninja(tool):
        run = subprocess.run(["ninja", "-C", build, "-t", tool], capture_output=True, text=True)
        if run.returncode != 0:
            raise TableError(f"{build}: ninja -t {tool} failed: {run.stderr.strip()}")
        return run.stdout

    try:
        commands = json.loads(ninja("compdb"))
    except ValueError as error:
        raise TableError(f"{build}: unreadable compilation database: {error}")
    deps = read_deps(ninja("deps"))
    objects = []
    resolved = {}  # a header is read by many objects: resolve each path once
    for entry in commands:
        output = entry.get("output", "")
        match = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", output)
        if not match or " -c " not in entry.get("command", ""):
            continue
        directory = entry.get("directory", build)

        def real(path, directory=directory):
            key = (directory, path)
            if key not in resolved:
                resolved[key] = os.path.realpath(os.path.join(directory, path))
            return resolved[key]

        objects.append(CompiledObject(match.group(1), output, real(entry["file"]),
                                      [real(path) for path in deps.get(output, [])], directory))
    if not objects:
        raise TableError(f"{build}: the build records no compiled object")
    return objects


def system_header_group(table, path):
    """The header group of a file outside the tree, by the include path's ending it was found under."""
    parts = path.replace(os.sep, "/").split("/")
    for start in range(len(parts) - 1, 0, -1):
        group = table.header_group("/".join(parts[start:]))
        if group is not None:
            return group
    return None


def check_compiled(root, table, objects, target_kinds, build=None):
    """Each compiled source held to its target's line, and every file the compiler read for it (however
    the include was spelled, through whatever include folder or link) held to what that line may use."""
    root = os.path.realpath(root)
    build = os.path.realpath(build) if build else None
    library_targets = {target for target, kind in target_kinds.items() if kind in LIBRARY_TYPES}

    def place(path):
        # A file's path in the tree; None for one the build made; "" for one outside the tree.
        if build and (path == build or path.startswith(build + os.sep)):
            return None
        if path.startswith(root + os.sep):
            return os.path.relpath(path, root).replace(os.sep, "/")
        return ""

    faults, said = [], set()
    judged = {}  # (unit, file read) -> None, or (what it reaches, the fault's words)

    def judge(unit, library, read):
        where = place(read)
        if where is None:
            return None
        suffix = posixpath.splitext(read)[1].lower()
        if suffix and suffix not in SOURCE_SUFFIXES:
            return None  # the sanitizers' lists and other files a command names, not code
        if where == "":
            group = system_header_group(table, read)
            if group is not None and not table.may_include_header(unit, group):
                return group, f"{unit} reads {read} ({group}), which it may not use"
            return None
        other = table.unit_of(where)
        if other is None:
            return where, f"{unit} reads {where}, which belongs to no line of the table"
        # Across libraries by what the library may use; within a library of parts by what the part names.
        if not table.may_include(unit, other):
            return other, f"{unit} reads {where} of {other}, which it may not use"
        return None

    def fault(key, text):
        if key not in said:
            said.add(key)
            faults.append(text)

    for obj in objects:
        source = place(obj.source)
        if source is None:
            # A generated file (a unity batch): the tree's sources it holds are what it compiles.
            sources = [s for s in (place(p) for p in obj.reads)
                       if s and posixpath.splitext(s)[1].lower() in COMPILED_SUFFIXES]
        elif source == "":
            fault(("outside", obj.source), f"{obj.source}: compiled into {obj.target} from outside the tree")
            continue
        else:
            sources = [source]
        for path in sources:
            unit = table.unit_of(path)
            if unit is None:
                fault(("held", path), f"{path}: compiled into {obj.target}, but belongs to no line of the table")
                continue
            library = table.units[unit][0]
            kind = target_kinds.get(obj.target)
            if library == obj.target:
                pass
            elif kind in LIBRARY_TYPES or (kind is None and obj.target in table.libraries):
                # A library compiles its own line's sources; an object library without folders those of the
                # library it is linked into; a module loaded at run time carries its own copy of a library
                # it may use (it links nothing of the process).
                owned = obj.target in table.libraries and any(
                    table.units[name][1] for name in table.libraries[obj.target])
                folderless = obj.target in table.libraries and not owned and obj.target in table.allowed[library]
                module = kind == "MODULE_LIBRARY" and obj.target in table.allowed and library in table.allowed[
                    obj.target]
                if not (folderless or module):
                    fault(("held", path, obj.target),
                          f"{path}: {unit} compiled into {obj.target}, which is not its library")
                    continue
            elif library in library_targets:
                fault(("held", path, obj.target),
                      f"{path}: {unit} compiled into {obj.target}; a library's code is linked, not compiled again")
                continue
            for read in obj.reads:
                if read == obj.source:
                    continue
                key = (unit, read)
                if key not in judged:
                    judged[key] = judge(unit, library, read)
                if judged[key]:
                    other, text = judged[key]
                    fault((path, other), f"{path}: {text}")
    return faults


def read_symbols(build, libraries):
    """{library: (symbols its archive defines, symbols it needs)} from nm over the build's archives."""
    archives = {}
    for current, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if d not in ("CMakeFiles", ".cmake")]
        for file in files:
            name = file[3:-2] if file.startswith("lib") and file.endswith(".a") else None
            if name in libraries:
                archives[name] = os.path.join(current, file)
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        read = {name: pool.submit(archive_symbols, path) for name, path in archives.items()}
        return {name: future.result() for name, future in read.items()}


def archive_symbols(path):
    run = subprocess.run(["nm", "-g", "-P", path], capture_output=True, text=True)
    if run.returncode != 0:
        raise TableError(f"{path}: nm failed: {run.stderr.strip()}")
    return object_symbols(run.stdout)


def object_symbols(text):
    defined, needed = set(), set()
    for line in text.splitlines():
        parts = line.split()
        if len(parts) < 2 or line.endswith(":"):
            continue
        if parts[1] in UNDEFINED_SYMBOLS:
            needed.add(parts[0])
        elif parts[1] in STRONG_SYMBOLS:
            defined.add(parts[0])
    return defined, needed


def check_symbols(table, symbols):
    """A library's code needs from other libraries only what those it may use define: a function
    declared by hand and called across the line is caught where no include is."""
    definers = {}
    for library, (defined, _) in symbols.items():
        for symbol in defined:
            definers.setdefault(symbol, []).append(library)
    faults = []
    for library, (defined, needed) in sorted(symbols.items()):
        allowed = table.allowed[library]
        for symbol in sorted(needed - defined):
            owners = definers.get(symbol)
            if owners and not any(owner in allowed for owner in owners):
                faults.append(f"symbols: {library} uses {symbol} of {', '.join(sorted(owners))}, which it may not use")
    return faults


def read_part_symbols(root, table, objects):
    """{part: (symbols its objects define, symbols they need)} for the libraries of parts, from nm over each
    of their objects (the build's own, as its compilation database names them)."""
    parted = [obj for obj in objects if table.parted(obj.target)]

    def read(obj):
        path = obj.output if os.path.isabs(obj.output) else os.path.join(obj.directory, obj.output)
        run = subprocess.run(["nm", "-g", "-P", path], capture_output=True, text=True)
        if run.returncode != 0:
            raise TableError(f"{path}: nm failed: {run.stderr.strip()}")
        return object_symbols(run.stdout)

    root = os.path.realpath(root)

    def unit_of(path):
        return table.unit_of(os.path.relpath(path, root).replace(os.sep, "/")) if path.startswith(
            root + os.sep) else None

    parts = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for obj, (defined, needed) in zip(parted, pool.map(read, parted)):
            unit = unit_of(obj.source)
            if unit is None and posixpath.splitext(obj.source)[1].lower() in COMPILED_SUFFIXES:
                # A unity batch: its part is that of the sources it holds, when they are all of one part.
                held = {unit_of(path) for path in obj.reads
                        if posixpath.splitext(path)[1].lower() in COMPILED_SUFFIXES and path != obj.source}
                unit = held.pop() if len(held) == 1 else None
            if unit is None or table.units[unit][0] != obj.target:
                continue  # a source outside its library is reported by the compiled check
            have, need = parts.setdefault(unit, (set(), set()))
            have |= defined
            need |= needed
    return parts


def check_part_symbols(table, parts):
    """Within a library of parts, a part's code needs of its siblings only what the parts it names define:
    a function declared in a lower part and defined in a higher one, or declared by hand, is caught here."""
    definers = {}
    for unit, (defined, _) in parts.items():
        for symbol in defined:
            definers.setdefault(symbol, []).append(unit)
    faults = []
    for unit, (defined, needed) in sorted(parts.items()):
        for symbol in sorted(needed - defined):
            owners = [owner for owner in definers.get(symbol, ()) if table.units[owner][0] == table.units[unit][0]]
            if owners and not any(table.may_include(unit, owner) for owner in owners):
                faults.append(f"symbols: {unit} uses {symbol} of {', '.join(sorted(owners))}, which it may not use")
    return faults


def check(root, graph_path=None, table_path=None, build=None, objects=None, symbols=None, parts=None):
    """Every fault of the tree: its files' includes as written and every C or C++ file under a line; with
    the build's link graph, its links; with a build tree (or its objects and symbols given), what the
    compiler read for each object and what each library's code needs of the others."""
    table_path = table_path or os.environ.get("SKARVO_LAYER_TABLE") or os.path.join(root, "scripts", "layers.txt")
    with open(table_path, encoding="utf-8") as f:
        table = Table(f.read(), table_path)
    files = tree_files(root)
    faults = check_includes(root, table, files) + check_tracked(table, files)
    graph = read_graph(graph_path) if graph_path else None
    if graph is not None:
        faults += check_links(graph, table)
    if build and graph is None:
        raise TableError("a build tree is checked with its link graph (<build>/link-graph.txt)")
    if build and objects is None:
        objects = read_build(build)
    if objects is not None:
        kinds = ({target: kind for target, (kind, _, _) in graph.items()} if graph is not None else
                 {library: "STATIC_LIBRARY" for library in table.libraries})
        faults += check_compiled(root, table, objects, kinds, build)
    if build and symbols is None:
        symbols = read_symbols(build, table.libraries)
    if symbols is not None:
        faults += check_symbols(table, symbols)
    if build and parts is None:
        parts = read_part_symbols(root, table, objects)
    if parts is not None:
        faults += check_part_symbols(table, parts)
    return faults


def main(argv):
    args = argv[1:]
    build = None
    if "--build" in args:
        at = args.index("--build")
        if at + 1 >= len(args):
            print("Layering: --build needs a build tree")
            return 2
        build = args[at + 1]
        del args[at:at + 2]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    graph = args[1] if len(args) > 1 else None
    try:
        faults = check(root, graph, build=build)
    except (OSError, TableError) as error:
        print(f"Layering: {error}")
        return 2
    for fault in faults:
        print(f"Layering: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
