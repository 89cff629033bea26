#!/usr/bin/env python3
"""Every configure preset of CMakePresets.json configures, every build preset's targets exist in its tree,
and in a tree that builds the fuzzers (whose libraries are compiled with the sanitizers) every program links
the sanitizer runtimes, so the preset's build links. Each preset is configured into a temporary folder; nothing
is built.

    check-presets.py <source folder>      the check
    check-presets.py --self-test          the link rule against planted build files
"""
import json
import os
import re
import subprocess
import sys
import tempfile


def programs_without_sanitizers(build_ninja):
    """The programs of a ninja file whose link statement carries no -fsanitize=...address..."""
    missing = []
    statement = None
    sanitized = False
    for line in build_ninja.splitlines() + ["build end: phony"]:
        if line.startswith("build ") or not line.startswith(" "):
            if statement and not sanitized:
                missing.append(statement)
            statement = None
            match = re.match(r"build ([^:|]+?): CXX_EXECUTABLE_LINKER", line)
            if match:
                statement, sanitized = match.group(1), False
            continue
        if statement and re.search(r"-fsanitize=[\w,-]*\baddress\b", line):
            sanitized = True
    return missing


def self_test():
    planted = "\n".join([
        "build tools/skarvo-tablebuilder: CXX_EXECUTABLE_LINKER__skarvo-tablebuilder_RelWithDebInfo a.o",
        "  FLAGS = -O2",
        "  LINK_FLAGS = ",
        "build fuzz/X: CXX_EXECUTABLE_LINKER__X_RelWithDebInfo b.o",
        "  LINK_FLAGS = -fsanitize=fuzzer,address,undefined",
        "build tests/t: CXX_EXECUTABLE_LINKER__t_RelWithDebInfo c.o",
        "  FLAGS = -O1 -fsanitize=address,undefined",
        "build lib.a: CXX_STATIC_LIBRARY_LINKER__lib d.o",
        "  LINK_FLAGS = ",
    ])
    found = programs_without_sanitizers(planted)
    if found != ["tools/skarvo-tablebuilder"]:
        print("self-test: expected only the table builder, found", found)
        return 1
    print("self-test: the unsanitized program was found")
    return 0


def main(source):
    with open(os.path.join(source, "CMakePresets.json")) as f:
        presets = json.load(f)
    configure = [p for p in presets["configurePresets"] if not p.get("hidden")]
    builds = {}
    for b in presets.get("buildPresets", []):
        builds.setdefault(b["configurePreset"], []).append(b)
    failures = []
    with tempfile.TemporaryDirectory(prefix="skarvo-presets-") as work:
        for preset in configure:
            name = preset["name"]
            tree = os.path.join(work, name)
            run = subprocess.run(["cmake", "--preset", name, "-B", tree], cwd=source, capture_output=True,
                                 text=True)
            if run.returncode != 0:
                failures.append(f"{name}: does not configure\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
                continue
            for build in builds.get(name, []):
                for target in build.get("targets", []):
                    query = subprocess.run(["ninja", "-C", tree, "-t", "query", target], capture_output=True,
                                           text=True)
                    if query.returncode != 0:
                        failures.append(f"{name}: build preset {build['name']} names no target {target}")
            with open(os.path.join(tree, "CMakeCache.txt")) as f:
                fuzzing = re.search(r"^SKARVO_BUILD_FUZZ:BOOL=ON$", f.read(), re.M)
            if fuzzing:
                with open(os.path.join(tree, "build.ninja")) as f:
                    for program in programs_without_sanitizers(f.read()):
                        failures.append(f"{name}: {program} links no sanitizer runtime, while the "
                                        "libraries it links are instrumented")
            print(f"{name}: configures" + (" (the programs' links checked)" if fuzzing else ""))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        sys.exit(self_test())
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(os.path.abspath(sys.argv[1])))
