#!/usr/bin/env python3
"""The screen declaration check: a declared screen's popup type and template path are written once, in its
declaration (a `ScreenDeclaration` initialiser, app/scenes/ScreenDeclaration.h), and every other use reads them
from there.

    scripts/check-screen-names.py <source root>     the product code under the root
    scripts/check-screen-names.py --self-test       the check on planted sources

A declaration is `ScreenDeclaration <name>{ .popupType = "…", .path = "…", … }`. Outside declarations, no
string literal of the product code that can read them (the HUD, the features and the composition root;
comments aside, tests aside) may equal a declared popup type or template path, and no popup type may be declared twice. A second
literal is a second place to change when the screen changes, and the one that drifts opens nothing.

Prints each fault as <file>:<line> and exits 1 when there is one."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

# The product code that sees the declarations: the HUD, the features above it and the composition root
# (the libraries below the HUD cannot include them). Build trees are skipped at any depth.
FOLDERS = ["hud", "city", "world", "battle", "alliance", "social", "heroes", "shop", "events", "tutorial",
           "minigame", "devpanel", "client"]
SUFFIXES = (".cpp", ".h", ".hpp", ".cc")
DECLARATION = re.compile(r"\bScreenDeclaration\s+\w+\s*\{")
# A literal or a comment, whichever starts first (a "//" inside a literal is no comment).
TOKEN = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)
FIELD = re.compile(r'\.(popupType|path)\s*=\s*("(?:\\.|[^"\\\n])*")')


def without_comments(text):
    """The text with its comments blanked (line breaks kept) and its literals left as they are."""
    return TOKEN.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else cxxtext.blank(m), text)


def block_end(text, start):
    """The offset just past the brace that closes the one opened just before start."""
    depth, i = 1, start
    while i < len(text) and depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return i


def sources(root):
    for top in FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if not d.startswith("build"))
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def check(root):
    """The faults under root, as "<file>:<line>: <what>" lines."""
    texts = {}
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as handle:
            texts[path] = without_comments(handle.read())
    declared = {}  # literal -> (path, line, field)
    at_declaration = set()  # (path, offset) of the literals that are the declarations'
    faults = []
    for path, text in texts.items():
        for found in DECLARATION.finditer(text):
            end = block_end(text, found.end())
            for field in FIELD.finditer(text, found.end(), end):
                literal = field.group(2)
                if literal == '""':
                    continue
                at_declaration.add((path, field.start(2)))
                where = (os.path.relpath(path, root), line_of(text, field.start(2)), field.group(1))
                if literal in declared and field.group(1) == "popupType":
                    first = declared[literal]
                    faults.append(f"{where[0]}:{where[1]}: {literal} is declared again (first at "
                                  f"{first[0]}:{first[1]})")
                declared.setdefault(literal, where)
    for path, text in texts.items():
        for found in cxxtext.STRING.finditer(text):
            literal = found.group(0)
            if literal in declared and (path, found.start()) not in at_declaration:
                first = declared[literal]
                faults.append(f"{os.path.relpath(path, root)}:{line_of(text, found.start())}: {literal} is the "
                              f"{first[2]} declared at {first[0]}:{first[1]}: read it from the declaration")
    return faults


def self_test():
    """The check on planted trees: the forms it must report and those it must let pass."""
    import tempfile
    declaration = ('struct UIThing {\n    static constexpr ScreenDeclaration Screen{.popupType = "UIThing",\n'
                   '        .path = "UI_Prefabs/Thing/Thing", .scenes = ScreenScene::City};\n};\n')
    cases = [
        ('Open("UIThing");', True),
        ('const char* path = "UI_Prefabs/Thing/Thing";', True),
        ('inline constexpr ScreenDeclaration Again{.popupType = "UIThing"};', True),
        ('Open(UIThing::Screen.popupType);', False),
        ('// Opens "UIThing" from "UI_Prefabs/Thing/Thing".\nOpen(UIThing::Screen.popupType);', False),
        ('/* "UIThing" */ Open("UIThingList");', False),
        ('Log("a \\"UIThing\\" b");', False),
    ]
    failures = 0
    for source, reported in cases:
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "city"))
            os.makedirs(os.path.join(root, "tests"))
            with open(os.path.join(root, "city", "UIThing.h"), "w", encoding="utf-8") as handle:
                handle.write(declaration)
            with open(os.path.join(root, "city", "Use.cpp"), "w", encoding="utf-8") as handle:
                handle.write("void F() {\n" + source + "\n}\n")
            # Tests may name a screen as they like.
            with open(os.path.join(root, "tests", "UIThingTest.cpp"), "w", encoding="utf-8") as handle:
                handle.write('auto x = "UIThing";\n')
            if bool(check(root)) != reported:
                print(f"check-screen-names self-test: {'missed' if reported else 'wrongly reported'}: {source}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print("usage: check-screen-names.py <source root> | --self-test", file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
