#!/usr/bin/env python3
"""Finds lambdas written inside a co_await expression.

gcc 12 destroys a closure object that is a temporary of a co_await expression twice (once when the
expression's temporaries end, once more with the coroutine frame), so `co_await Wait([x] { ... })` frees
what the lambda captured while the wait still uses it. clang compiles it correctly. The callable is named
before the co_await instead:

    const auto unanswered = [reply] { return reply->waiting; };
    co_await Motor::WaitWhile(unanswered);

Usage: check-co-await.py <source root> [<folder> ...]. Scans the C++ files under the folders (all of the
root but build trees when none are given), prints each finding as <file>:<line> and exits with 1 when
there is one. check-co-await.py --self-test runs the check on planted sources.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cxxtext  # noqa: E402

LAMBDA = re.compile(r"\[[^\[\]]*\]\s*(\(|\{|mutable\b|->)")


def statements(text):
    """Yields (offset, text) of each co_await expression: from the keyword to the ';' that ends it."""
    for found in re.finditer(r"\bco_await\b", text):
        depth = 0
        end = found.end()
        while end < len(text):
            c = text[end]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                if depth == 0:
                    break
                depth -= 1
            elif c == ";" and depth == 0:
                break
            end += 1
        yield found.start(), text[found.start():end]


def check(path):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    text = cxxtext.code_only(text)
    findings = []
    for offset, expression in statements(text):
        if LAMBDA.search(expression):
            findings.append(text.count("\n", 0, offset) + 1)
    return findings


def self_test():
    """The check on planted sources: the forms it must report and those it must let pass."""
    import tempfile
    cases = [
        ("co_await Motor::WaitWhile([reply] { return reply->waiting; });", True),
        ("co_await Load(path,\n    [](Motor::Routine r) { Run(std::move(r)); });", True),
        ("co_await Wait([&]() mutable { return done; });", True),
        ("const auto open = [reply] { return reply->waiting; };\nco_await Motor::WaitWhile(open);", False),
        ("co_await Motor::WaitForSeconds(times[index]);", False),
        ("// co_await Wait([x] { return x; });\nco_await Next();", False),
        ('co_await Show("[x] {");', False),
    ]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "case.cpp")
        for source, reported in cases:
            with open(path, "w", encoding="utf-8") as handle:
                handle.write("Motor::Routine F() {\n" + source + "\n}\n")
            if bool(check(path)) != reported:
                print(f"check-co-await self-test: {'missed' if reported else 'wrongly reported'}: {source}")
                failures += 1
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2:
        print("usage: check-co-await.py <source root> [<folder> ...] | --self-test", file=sys.stderr)
        return 2
    root = argv[1]
    folders = argv[2:] or [root]
    failed = False
    for folder in folders:
        for directory, subdirectories, files in os.walk(folder):
            subdirectories[:] = sorted(d for d in subdirectories if not d.startswith((".", "build")))
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(directory, name)
                for line in check(path):
                    print(f"{os.path.relpath(path, root)}:{line}: a lambda inside co_await "
                          "(gcc destroys it twice): name it before the co_await")
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
