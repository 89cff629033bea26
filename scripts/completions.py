#!/usr/bin/env python3
"""The completion check: a screen, scene or widget never hands a controller a callback that captures a raw
`this` (or everything by reference) unless the callback is bound to its owner's lifetime.

    scripts/completions.py [root]

A reply arrives frames after its request: by then the screen that asked may have closed, and a lambda that
captured `this` would run on a destroyed object. Callbacks handed to a controller method
(`Game().Alliance().Create(…, cb)`, `game->World().GetUserAppearance(…, cb)`, any `<hub>.<Controller>().<Method>(…)`)
are wrapped in `Motor::WhileAlive(owner, …)` (engine/Ref.h), which drops the call once the owner (the
screen itself, or the scene that owns the object) is gone.
The presenter (`Presenter()`) is not a controller: its popups live under the screen's own stack.

Prints each fault as <file>:<line> and exits 1 when there is one."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

# The folders whose code hands controllers its callbacks: the HUD and the features above it.
FOLDERS = ["hud", "city", "world", "battle", "alliance", "social", "heroes", "shop", "events", "tutorial",
           "minigame", "devpanel"]
SUFFIXES = (".cpp", ".h")
# <hub>.<Controller>().<Method>( where the hub is the game controller by any of its usual names.
CALL = re.compile(r"\b(?:Game\(\)|Hub\(\)|game\(\)|hub\(\)|game|hub|gameController|controller)\s*(?:\.|->)\s*"
                  r"([A-Z]\w*)\(\)\s*\.\s*([A-Z]\w*)\s*\(")
# A lambda that captures this, *this or everything by reference.
RAW_CAPTURE = re.compile(r"\[\s*(?:[^\]]*,\s*)?(?:this|&)\s*(?:,[^\]]*)?\]")
NOT_CONTROLLERS = {"Presenter"}


def arguments(text, start):
    """The text between the parenthesis opened just before start and its match."""
    depth, i = 1, start
    while i < len(text) and depth:
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
        i += 1
    return text[start:i - 1]


def faults_in(path, text):
    code = cxxtext.code_only(text)
    faults = []
    for call in CALL.finditer(code):
        if call.group(1) in NOT_CONTROLLERS:
            continue
        args = arguments(code, call.end())
        for capture in RAW_CAPTURE.finditer(args):
            before = args[:capture.start()].rstrip()
            if re.search(r"WhileAlive\(\s*[\w.>*-]+\s*,\s*$", before):
                continue
            line = code.count("\n", 0, call.end() + capture.start()) + 1
            faults.append(f"{path}:{line}: a callback capturing {capture.group(0)} handed to "
                          f"{call.group(1)}().{call.group(2)} is not bound to its owner (Motor::WhileAlive)")
    return faults


def check(root):
    faults = []
    for folder in FOLDERS:
        for current, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if not file.endswith(SUFFIXES):
                    continue
                path = os.path.join(current, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    faults += faults_in(os.path.relpath(path, root), f.read())
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = check(root)
    for fault in faults:
        print(f"Completions: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
