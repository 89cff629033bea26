#!/usr/bin/env python3
"""Self-test of the completion check (scripts/completions.py): each planted callback that captures a
raw `this` (or everything by reference) and is handed to a controller fails it; bound, presenter and
commented ones pass."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import completions  # noqa: E402

REFUSED = [
    "Game().Alliance().Create(parameter, [this](bool ok) { AfterCreate(ok); });",
    "game->World().GetUserAppearance(location,\n    [this, id](auto owner) {\n        Open(owner);\n    });",
    "Game().Mail().Read(id, [&](const auto& m) { Show(m); });",
    "hub.Item().Use(id, 1, [count, this] { Refresh(count); });",
    "game->AllianceResearch().Contribute(id, Motor::WhileAlive(this, [this] {}), [this] { Later(); });",
]
ALLOWED = [
    "Game().Alliance().Create(parameter, Motor::WhileAlive(this, [this](bool ok) { AfterCreate(ok); }));",
    "game->AllianceResearch().Contribute(id, Motor::WhileAlive(lifetime, [this, id](const auto& p) {}));",
    "game->Presenter().CreateBasicPopup(\"Leave\", [this] { Leave(); });",
    "Game().Alliance().Create(parameter, [self](bool ok) { if (auto* s = self.Get()) s->Done(ok); });",
    "// Game().Alliance().Create(parameter, [this](bool ok) {});",
    "Log(\"Game().Alliance().Create(p, [this] {})\");",
    "button->SetAction([this](void*, EventArgs<>&) { Game().Alliance().Leave(); });",
]


def main():
    failures = []
    for text in REFUSED:
        if not completions.faults_in("planted.cpp", text):
            failures.append(f"passed: {text!r}")
    for text in ALLOWED:
        faults = completions.faults_in("planted.cpp", text)
        if faults:
            failures.append(f"refused: {text!r}: {faults}")
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        return 1
    print(f"completion check self-test passed ({len(REFUSED)} refused, {len(ALLOWED)} allowed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
