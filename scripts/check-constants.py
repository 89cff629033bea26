#!/usr/bin/env python3
"""Named constants: every constant key the client's code reads ("magic.…" in a string literal outside a
comment) is a key of the sample constants table assets/tables/magicValue.json, so a fresh checkout plays by
the values it was written for (a missing key reads -1). A literal ending in "." is the start of a key the code
composes; the keys that start with it must exist.

    check-constants.py <source root>     the check
    check-constants.py --self-test       the check on planted trees
"""

import json
import os
import re
import sys

TABLE = os.path.join("assets", "tables", "magicValue.json")
SKIPPED = {"tests", ".git", "bench", "fuzz"}
SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
# A comment, or a string literal (group 1: its content).
TOKEN = re.compile(r"//[^\n]*|/\*.*?\*/|\"((?:\\.|[^\"\\\n])*)\"|'(?:\\.|[^'\\\n])*'", re.S)
KEY = re.compile(r"magic\.[A-Za-z0-9_.]+")


def read_keys(code):
    """The constant keys (or key starts, ending in ".") written as whole string literals in code."""
    found = []
    for token in TOKEN.finditer(code):
        text = token.group(1)
        if text is not None and KEY.fullmatch(text):
            found.append((text, code.count("\n", 0, token.start()) + 1))
    return found


def check(root):
    with open(os.path.join(root, TABLE), encoding="utf-8") as handle:
        table = {row["Key"] for row in json.load(handle)}
    faults = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        top = rel.split(os.sep)[0]
        if top in SKIPPED or top.startswith("build"):
            dirs[:] = []
            continue
        for name in sorted(files):
            if not name.endswith(SUFFIXES):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as handle:
                code = handle.read()
            for key, line in read_keys(code):
                present = any(k.startswith(key) for k in table) if key.endswith(".") else key in table
                if not present:
                    faults.append(f"{os.path.relpath(path, root)}:{line}: the constant \"{key}\" is not in {TABLE}")
    return faults


def self_test():
    import tempfile
    table = [{"Key": "magic.InitValue.Kept", "Value": 1}, {"Key": "magic.InitValue.Gift.Type1.MaxNum", "Value": 3}]
    cases = [
        # (code, a fault expected)
        ('int a = MagicValue::Get("magic.InitValue.Kept");\n', False),
        ('int a = MagicValue::Get("magic.InitValue.Gone");\n', True),
        ('constexpr std::string_view Key = "magic.InitValue.Gone";\n', True),
        # A key in a comment, or inside a longer text, is not read.
        ('// "magic.InitValue.Gone"\n/* "magic.InitValue.Gone" */\n', False),
        ('Log("the key magic.InitValue.Gone is absent");\n', False),
        # A composed key's start: some key must start with it.
        ('auto p = std::string("magic.InitValue.Gift.") + type;\n', False),
        ('auto p = std::string("magic.InitValue.Prize.") + type;\n', True),
    ]
    failures = 0
    for number, (code, reported) in enumerate(cases):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "assets", "tables"))
            os.makedirs(os.path.join(root, "city"))
            os.makedirs(os.path.join(root, "tests"))
            with open(os.path.join(root, TABLE), "w", encoding="utf-8") as handle:
                json.dump(table, handle)
            with open(os.path.join(root, "city", "Reader.cpp"), "w", encoding="utf-8") as handle:
                handle.write(code)
            # Tests may name keys the table lacks (to see the missing-key answer).
            with open(os.path.join(root, "tests", "ReaderTest.cpp"), "w", encoding="utf-8") as handle:
                handle.write('Get("magic.InitValue.Gone");\n')
            faults = check(root)
            if bool(faults) != reported:
                print(f"check-constants self-test: case {number} {'missed' if reported else 'wrongly reported'}: "
                      f"{faults}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print("usage: check-constants.py <source root> | --self-test", file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
