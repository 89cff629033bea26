#!/usr/bin/env python3
"""The hook check: every hook a screen, scene or controller declares is installed by some product code, or
stands in the short list below of hooks the client is right to leave empty, with the reason.

    scripts/hooks.py [root]

A hook is a public callback member (`std::function<…> Name;`) or a static callback slot
(`static std::function<…>& Name();`) in a header of the HUD, the controllers or a feature. It is installed
when code outside the tests assigns it (`x.Name = …`, `x->Name = …`, `Name() = …`) or hands it on by a
setter of its own name (`SetName(…)`). A hook that only tests install leaves the player's tap doing nothing,
while its tests pass: that is what this check catches.

Prints each hook nobody installs as <file>:<line> and exits 1 when there is one."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

# Where the hooks are declared: the HUD, the controllers and the features above them.
FOLDERS = ["hud", "controllers", "city", "world", "battle", "alliance", "social", "heroes", "shop", "events",
           "tutorial", "minigame", "ui", "app"]
# Where they may be installed: every product folder (the composition root among them), never the tests.
PRODUCT = FOLDERS + ["client", "core", "data", "devpanel", "engine", "model", "net", "platform", "tools"]
SUFFIXES = (".cpp", ".h")

MEMBER = re.compile(r"^\s*std::function<(?:[^;{}]|<[^;{}]*>)*>\s+([A-Z]\w*)\s*(?:=\s*[^;]*)?;", re.M)
SLOT = re.compile(r"^\s*static\s+std::function<(?:[^;{}]|<[^;{}]*>)*>\s*&\s*([A-Z]\w*)\s*\(\s*\)\s*;", re.M)

# The hooks the client leaves empty on purpose, by name, with the reason.
LEFT_EMPTY = {
}


def declared(root):
    """(name, file, line) of every hook declared in a header of the folders."""
    hooks = []
    for folder in FOLDERS:
        for current, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if not file.endswith(".h"):
                    continue
                path = os.path.join(current, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    code = cxxtext.code_only(f.read())
                for pattern in (MEMBER, SLOT):
                    for match in pattern.finditer(code):
                        line = code.count("\n", 0, match.start(1)) + 1
                        hooks.append((match.group(1), os.path.relpath(path, root), line))
    return hooks


def product_code(root):
    texts = []
    for folder in PRODUCT:
        for current, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if file.endswith(SUFFIXES):
                    with open(os.path.join(current, file), encoding="utf-8", errors="replace") as f:
                        texts.append(cxxtext.code_only(f.read()))
    return "\n".join(texts)


def installed(name, code):
    assign = re.compile(r"(?:\.|->|::)\s*" + name + r"(?:\s*\(\s*\))?\s*=(?!=)|\b" + name + r"\s*\(\s*\)\s*=(?!=)")
    setter = re.compile(r"\bSet" + name + r"\s*\(")
    return bool(assign.search(code) or setter.search(code))


def check(root):
    code = product_code(root)
    faults = []
    seen = set()
    for name, path, line in declared(root):
        if name in LEFT_EMPTY or (name, path) in seen:
            continue
        seen.add((name, path))
        if not installed(name, code):
            faults.append(f"{path}:{line}: the hook {name} is installed by no product code")
    stale = sorted(name for name in LEFT_EMPTY if not any(h[0] == name for h in declared(root)))
    for name in stale:
        faults.append(f"scripts/hooks.py: {name} is listed as left empty but no longer declared")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(f"Hooks: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
