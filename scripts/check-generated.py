#!/usr/bin/env python3
"""The generated assets check: every file the sample asset scripts write (tools/make-*.py: the screens'
templates, the sprites, the sounds, the materials, the world's looks) is committed as the script writes it.
A template mended by hand and not in its script goes back to the fault at the script's next run, so the
mend belongs in the script.

    scripts/check-generated.py <source root>     the scripts run over a copy of the root's assets
    scripts/check-generated.py --self-test       the check on a planted script and its files

The scripts run one after another, in the order of their names, in a scratch copy of the root's tools/ and
assets/ (some read what another wrote, such as the item cell the reward rows copy). A file of the copy that
differs from the root's, a file a script writes that the root lacks and a script that fails are faults.

Prints each fault and exits 1 when there is one."""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ("assets", "tools")
PATTERN = ("make-", ".py")


def generators(root):
    folder = os.path.join(root, "tools")
    return sorted(name for name in os.listdir(folder) if name.startswith(PATTERN[0]) and name.endswith(PATTERN[1]))


def files(top):
    """Every file under `top`, by its path relative to `top`."""
    found = set()
    for folder, dirs, names in os.walk(top):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), top))
    return found


def check(root):
    faults = []
    with tempfile.TemporaryDirectory(prefix="check-generated-") as scratch:
        for folder in FOLDERS:
            shutil.copytree(os.path.join(root, folder), os.path.join(scratch, folder),
                            ignore=shutil.ignore_patterns("__pycache__"))
        assets = os.path.join(scratch, "assets")
        before = files(assets)
        writer = {}
        for script in generators(root):
            run = subprocess.run([sys.executable, os.path.join("tools", script)], cwd=scratch,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                                 env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
            if run.returncode != 0:
                last = run.stderr.strip().splitlines()[-1:] or ["no message"]
                faults.append(f"tools/{script} failed ({run.returncode}): {last[0]}")
                continue
            # Who first made a file differ from the committed one, to name in the report.
            for path in files(assets):
                if path in writer:
                    continue
                committed = os.path.join(root, "assets", path)
                if not os.path.isfile(committed) or not filecmp.cmp(committed, os.path.join(assets, path),
                                                                      shallow=False):
                    writer[path] = script
        for path in sorted(files(assets)):
            committed = os.path.join(root, "assets", path)
            if path not in before:
                faults.append(f"assets/{path}: written by tools/{writer.get(path, '?')} but not committed")
            elif not filecmp.cmp(committed, os.path.join(assets, path), shallow=False):
                faults.append(f"assets/{path}: tools/{writer.get(path, '?')} writes it otherwise "
                              "(carry the change into the script)")
    return faults


def self_test():
    script = (
        "import pathlib\n"
        "out = pathlib.Path('assets/content/UI_Prefabs/Row.prefab')\n"
        "out.write_text('{\"name\": \"Row\"}\\n')\n"
        "pathlib.Path('assets/content/UI_Prefabs/Copy.prefab').write_text(out.read_text())\n")
    cases = [
        # (the committed row, whether the copy is committed, the script fails, the faults expected)
        ('{"name": "Row"}\n', True, False, 0),
        # Edited by hand: the script writes the row otherwise.
        ('{"name": "Row", "active": false}\n', True, False, 1),
        # A file the script writes that nobody committed.
        ('{"name": "Row"}\n', False, False, 1),
        # A script that stops with an error is reported, not taken as writing nothing.
        ('{"name": "Row"}\n', True, True, 1),
    ]
    failures = 0
    for number, (row, copy_committed, broken, expected) in enumerate(cases):
        with tempfile.TemporaryDirectory() as root:
            prefabs = os.path.join(root, "assets", "content", "UI_Prefabs")
            os.makedirs(prefabs)
            os.makedirs(os.path.join(root, "tools"))
            with open(os.path.join(root, "tools", "make-row-templates.py"), "w", encoding="utf-8") as handle:
                handle.write(script + ("raise SystemExit('broken')\n" if broken else ""))
            # A helper module beside the scripts is not run.
            with open(os.path.join(root, "tools", "row_nodes.py"), "w", encoding="utf-8") as handle:
                handle.write("raise SystemExit('a module is not a script')\n")
            with open(os.path.join(prefabs, "Row.prefab"), "w", encoding="utf-8") as handle:
                handle.write(row)
            if copy_committed:
                with open(os.path.join(prefabs, "Copy.prefab"), "w", encoding="utf-8") as handle:
                    handle.write('{"name": "Row"}\n')
            faults = check(root)
            if len(faults) != expected:
                print(f"check-generated self-test: case {number} expected {expected} fault(s), got {faults}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print("usage: check-generated.py <source root> | --self-test", file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
