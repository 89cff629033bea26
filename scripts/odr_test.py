#!/usr/bin/env python3
"""Cases of the one-definition check (scripts/odr.py): each compiles a few small units and reads their
symbols, or writes a few source files and reads their classes.

Usage: odr_test.py [c++ compiler]   (default: $CXX, else clang++)
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import odr  # noqa: E402

# A class with an inline member that another file's class of the same name defines out of line (the shape
# of two view records of one name in two features).
INLINE_HERE = """
namespace Game { struct Factor {
    int Max = 0;
    long (*Progress)() = nullptr;
    long Count() const { return Progress ? Progress() : 0; }
    bool Done() const { return Count() >= Max; }
}; }
bool Check(const Game::Factor* f) { return f && f->Done(); }
"""
OUT_OF_LINE_THERE = """
namespace Game { class Factor {
public:
    explicit Factor(int row);
    virtual ~Factor() = default;
    virtual long Count() const;
private:
    int row;
}; }
Game::Factor::Factor(int r) : row(r) {}
long Game::Factor::Count() const { return row; }
Game::Factor* Make() { return new Game::Factor(3); }
"""
# Two polymorphic classes of one name, all inline, with different virtual tables.
TWO_VIRTUALS = """
namespace Game { struct Shape { virtual ~Shape() {} virtual int Sides() const { return 3; } }; }
Game::Shape* MakeA() { return new Game::Shape(); }
"""
THREE_VIRTUALS = """
namespace Game { struct Shape { virtual ~Shape() {} virtual int Sides() const { return 4; }
                                virtual int Corners() const { return 4; } }; }
Game::Shape* MakeB() { return new Game::Shape(); }
"""
# One header in two files, and two classes of one short name in two namespaces: both fine.
SHARED = """
namespace Game { struct Item { virtual ~Item() {} virtual int Id() const { return id; } int id = 0;
                               int Twice() const { return id * 2; } }; }
"""
USE_ONE = SHARED + "int One(const Game::Item& i) { return i.Twice(); } Game::Item* NewOne() { return new Game::Item(); }\n"
USE_TWO = SHARED + "int Two(const Game::Item& i) { return i.Id(); } Game::Item* NewTwo() { return new Game::Item(); }\n"
OTHER_NAMESPACE = """
namespace Other { struct Item { virtual ~Item() {} virtual int Id() const { return 7; } virtual int X() const { return 1; } }; }
Other::Item* NewOther() { return new Other::Item(); }
"""

CASES = [
    ("an inline member here, out of line there", [INLINE_HERE, OUT_OF_LINE_THERE], "Game::Factor::Count() const"),
    ("virtual tables of two sizes", [TWO_VIRTUALS, THREE_VIRTUALS], "vtable for Game::Shape"),
    ("one header in two files", [USE_ONE, USE_TWO], None),
    ("one short name in two namespaces", [USE_ONE, OTHER_NAMESPACE], None),
]


# Source cases: files of one folder, and the classes the reading must report.
SOURCE_CASES = [
    ("one class name in two headers",
     {"a/Hud.h": "namespace Game {\nstruct Factor {\n    int Max = 0;\n    long Count() const { return 0; }\n};\n}\n",
      "b/Quests.h": "namespace Game {\ntemplate <class T> class Base {};\nclass Factor : public Base<int> {\npublic:\n    long Count() const;\n};\n}\n"},
     ["Game::Factor"]),
    ("unnamed namespaces, nested classes, specializations and elaborated names",
     {"a/One.cpp": "namespace Game { namespace {\nstruct Local {};\n} // a comment with struct Fake {\n"
                   "struct Outer { struct Impl {}; };\ntemplate <> struct Traits<int> {};\n"
                   "class Outer* Make() { return nullptr; }\nconst char* text = \"struct Quoted {\";\n}\n",
      "a/Two.cpp": "namespace Game { namespace {\nstruct Local { int x; };\n}\nstruct Other { struct Impl { int y; }; };\n"
                   "template <> struct Traits<long> {};\n}\n",
      "a/Three.h": "namespace Game {\ntemplate <class T> struct Traits;\n}\n"},
     []),
]


def compile_units(compiler, folder, sources):
    objects = []
    for number, source in enumerate(sources):
        path = os.path.join(folder, f"unit{number}.cpp")
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(source)
        obj = path[:-4] + ".o"
        # Unoptimised, so that every inline member used is emitted: the cases test the reading. (In the
        # test build, with the sanitizers, such members stay out of line as well.)
        subprocess.run([compiler, "-std=c++20", "-O0", "-c", path, "-o", obj], check=True)
        objects.append(obj)
    return objects


def main(argv):
    compiler = argv[1] if len(argv) > 1 else os.environ.get("CXX", "clang++")
    failed = 0
    for name, sources, expected in CASES:
        with tempfile.TemporaryDirectory() as folder:
            found = odr.findings(odr.read_symbols(compile_units(compiler, folder, sources)))
            names = odr.demangle([symbol for symbol, _ in found]).values() if found else []
            if expected is None and found:
                print(f"FAIL {name}: reported {sorted(names)}")
                failed += 1
            elif expected is not None and expected not in names:
                print(f"FAIL {name}: {expected} not reported (reported {sorted(names)})")
                failed += 1
            else:
                print(f"ok   {name}")
    for name, files, expected in SOURCE_CASES:
        with tempfile.TemporaryDirectory() as folder:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
                with open(os.path.join(folder, path), "w", encoding="utf-8") as handle:
                    handle.write(text)
            found = sorted(qualified for qualified, _ in odr.source_findings(folder, ["a", "b"]))
            if found != expected:
                print(f"FAIL {name}: reported {found}, expected {expected}")
                failed += 1
            else:
                print(f"ok   {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
