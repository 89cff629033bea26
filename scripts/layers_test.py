#!/usr/bin/env python3
"""Self-test of the layer check (scripts/layers.py): in a temporary copy of the tree, each planted include or
link below that the table does not allow must fail the check and be named in its output, and each allowed
one must pass.

    scripts/layers_test.py [root] [link-graph.txt]

With the build's link graph the planted links are added to it; without it they stand alone."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layers  # noqa: E402

GAME = "controllers/GameController.h"

# (file, its text): every one is an include the table does not allow, whatever its spelling.
FORBIDDEN_INCLUDES = [
    # Every spelling of one include the application layer may not have.
    ("app/scenes/Planted.cpp", f'#include  "{GAME}"'),
    ("app/scenes/Planted.cpp", f'# include "{GAME}"'),
    ("app/scenes/Planted.cpp", f'  #\tinclude"{GAME}"'),
    ("app/scenes/Planted.cpp", f"#include <{GAME}>"),
    ("app/scenes/Planted.cpp", f'#include "../../{GAME}"'),
    ("app/scenes/Planted.cpp", '#include "../../controllers/../controllers/./GameController.h"'),
    ("app/scenes/Planted.inl", f'#include "{GAME}"'),
    ("app/scenes/Planted.hpp", f'#include "{GAME}"'),
    ("app/scenes/Planted.ipp", f'#include "{GAME}"'),
    ("app/scenes/Planted", f'#include "{GAME}"'),
    # A library and the one above it in the same top folder.
    ("app/scenes/Planted.cpp", '#include "app/startup/App.h"'),
    ("net/codec/Planted.cpp", '#include "net/channel/ChannelClient.h"'),
    ("platform/Planted.cpp", '#include "platform/standin/StandInSettings.h"'),
    ("platform/Planted.cpp", '#include "standin/StandInSettings.h"'),
    # The model's parts: common below every other part, the world map never on the game-log records.
    ("model/world/Planted.cpp", '#include "model/trail/UserTrail.h"'),
    ("model/world/Planted.h", '#include "../trail/UserTrail.h"'),
    ("model/common/Planted.h", '#include "model/world/March.h"'),
    # The features never include each other (a folder that does not exist yet included).
    ("city/scene/Planted.cpp", '#include "world/WorldScene.h"'),
    ("world/Planted.cpp", '#include "city/scene/CityScene.h"'),
    ("shop/panels/Planted.h", '#include <heroes/HeroList.h>'),
    # The HUD sees no feature and not the client; only the executable sees the client.
    ("hud/Planted.cpp", '#include "city/scene/CityScene.h"'),
    ("hud/Planted.cpp", '#include "client/ClientWiring.h"'),
    ("city/scene/Planted.cpp", '#include "client/ClientWiring.h"'),
    ("app/Planted.cpp", '#include "client/ClientWiring.h"'),
    ("tools/Planted.cpp", '#include "client/ClientRun.h"'),
    ("bench/Planted.cpp", '#include "client/ClientRun.h"'),
    # Below the HUD nothing reaches up.
    ("controllers/Planted.h", '#include "hud/ScreenOpeners.h"'),
    ("ui/popups/Planted.cpp", f'#include "{GAME}"'),
    ("engine/Planted.h", '#include "core/Logger.h"'),
    ("core/Planted.h", '#include "engine/GameObject.h"'),
    ("core/Planted.cpp", '#include "data/Item.h"'),
    ("core/scene/Planted.h", '#include "model/user/User.h"'),
    ("data/Planted.h", '#include "core/scene/BaseTimer.h"'),
    ("data/client/Planted.h", '#include "model/user/User.h"'),
    ("model/user/Planted.h", '#include "engine/GameObject.h"'),
    ("model/world/Planted.h", '#include "data/client/DataManager.h"'),
    ("net/channel/Planted.cpp", '#include "model/user/User.h"'),
    # SDL's headers only in the window and the executable; no include leaves the tree.
    ("core/Planted.cpp", "#include <SDL.h>"),
    ("app/scenes/Planted.cpp", '#include "SDL2/SDL_ttf.h"'),
    ("ui/Planted.cpp", '#include "../../../usr/include/zlib.h"'),
    # Product code never includes the tests.
    ("ui/Planted.cpp", '#include "tests/support/MotorTest.h"'),
]

ALLOWED_INCLUDES = [
    ("core/scene/Planted.h", '#include "engine/GameObject.h"'),
    ("data/client/Planted.h", '#include "core/scene/BaseTimer.h"'),
    ("model/user/Planted.cpp", '#include "model/world/March.h"'),
    ("model/world/Planted.cpp", '#include "../common/UserAppearance.h"'),
    ("model/records/Planted.cpp", "#include <model/alliance/Alliance.h>"),
    ("city/scene/Planted.cpp", '#include "hud/ScreenOpeners.h"'),
    ("city/scene/Planted.cpp", f'#include "{GAME}"'),
    ("world/Planted.cpp", '#include "hud/ScreenOpeners.h"'),
    ("client/Planted.cpp", '#include "world/WorldScene.h"'),
    ("engine/sdl/Planted.cpp", "#include <SDL.h>"),
    ("app/scenes/Planted.cpp", "#include <vector>\n#include <net/if.h>\n#include \"Missing.h\""),
    ("controllers/Planted.cpp", '#include "GameController.h"'),
]

# (graph lines added, the library named in the fault): links the table does not allow.
FORBIDDEN_LINKS = [
    (["skarvo_app STATIC_LIBRARY app : skarvo_options skarvo_controllers"], "skarvo_app"),
    (["skarvo_city STATIC_LIBRARY city : skarvo_hud skarvo_world", "skarvo_world STATIC_LIBRARY world : skarvo_hud"],
     "skarvo_city"),
    (["skarvo_hud STATIC_LIBRARY hud : skarvo_ui skarvo_client"], "skarvo_hud"),
    (["skarvo_model STATIC_LIBRARY model : skarvo_data skarvo_platform"], "skarvo_model"),
    (["skarvo_net_codec STATIC_LIBRARY net/codec : skarvo_model skarvo_net_channel"], "skarvo_net_codec"),
    (["skarvo_extra STATIC_LIBRARY extra : skarvo_core"], "skarvo_extra"),
    (["skarvo_extra OBJECT_LIBRARY extra : ", "skarvo_ui STATIC_LIBRARY ui : skarvo_app skarvo_extra"], "skarvo_extra"),
]

ALLOWED_LINKS = [
    ["skarvo_city STATIC_LIBRARY city : skarvo_hud skarvo_controllers skarvo_engine ZLIB::ZLIB"],
    ["skarvo_client STATIC_LIBRARY client : skarvo_world skarvo_city skarvo_app_startup"],
    ["skarvo_extra_tests EXECUTABLE tests : skarvo_client"],
]


def copy_tree(root, work):
    tree = os.path.join(work, "tree")

    def ignore(folder, names):
        if os.path.abspath(folder) == os.path.abspath(root):
            return [n for n in names if n in (".git", "build", "out", "assets")]
        return []

    shutil.copytree(root, tree, ignore=ignore, symlinks=True)
    return tree


class Planted:
    def __init__(self, tree, file, text):
        self.path = os.path.join(tree, file)
        self.made = []
        folder = os.path.dirname(self.path)
        while not os.path.isdir(folder):
            self.made.append(folder)
            folder = os.path.dirname(folder)
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(f"#pragma once\n{text}\n")

    def remove(self):
        os.remove(self.path)
        for folder in self.made:
            os.rmdir(folder)


def graph_with(work, base, lines):
    graph = {}
    if base:
        with open(base, encoding="utf-8") as f:
            for line in f:
                if line.strip():
                    graph[line.split()[0]] = line.rstrip("\n")
    for line in lines:
        graph[line.split()[0]] = line
    path = os.path.join(work, "link-graph.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(graph.values()) + "\n")
    return path


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    base = argv[2] if len(argv) > 2 and os.path.isfile(argv[2]) else None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        tree = copy_tree(root, work)
        clean = graph_with(work, base, [])
        faults = layers.check(tree, clean)
        if faults:
            failures.append("the unchanged tree fails the check:\n  " + "\n  ".join(faults))

        # Every planted file at once under a name of its own: each must be named by a fault of its own.
        def planted_all(cases):
            plants = []
            for number, (file, text) in enumerate(cases):
                folder, name = os.path.split(file)
                named = os.path.join(folder, name.replace("Planted", f"Planted{number}", 1))
                plants.append((named, text, Planted(tree, named, text)))
            faults = layers.check(tree, clean)
            for _, _, plant in reversed(plants):
                plant.remove()
            return [(named, text, [f for f in faults if f.startswith(named + ":")]) for named, text, _ in plants]

        for file, text, faults in planted_all(FORBIDDEN_INCLUDES):
            if not faults:
                failures.append(f"{file} with {text!r} passed the check")
        for file, text, faults in planted_all(ALLOWED_INCLUDES):
            if faults:
                failures.append(f"{file} with {text!r} failed the check:\n  " + "\n  ".join(faults))

        with open(os.path.join(root, "scripts", "layers.txt"), encoding="utf-8") as f:
            table = layers.Table(f.read())
        for lines, library in FORBIDDEN_LINKS:
            faults = layers.check_links(layers.read_graph(graph_with(work, base, lines)), table)
            if not any(library in f for f in faults):
                failures.append(f"the links {lines} passed the check")
        for lines in ALLOWED_LINKS:
            faults = layers.check_links(layers.read_graph(graph_with(work, base, lines)), table)
            if faults:
                failures.append(f"the links {lines} failed the check:\n  " + "\n  ".join(faults))

        # The command itself: its exit status and the fault in its output.
        script = os.path.join(root, "scripts", "check-layers.sh")
        clean = graph_with(work, base, [])
        run = subprocess.run(["bash", script, tree, clean], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f"check-layers.sh failed the unchanged tree ({run.returncode}):\n{run.stdout}")
        plant = Planted(tree, "hud/Planted.h", '#include "client/ClientRun.h"')
        run = subprocess.run(["bash", script, tree, clean], capture_output=True, text=True)
        plant.remove()
        if run.returncode != 1 or "hud/Planted.h" not in run.stdout:
            failures.append(f"check-layers.sh passed a planted include ({run.returncode}):\n{run.stdout}")
        with open(os.path.join(work, "cycle.txt"), "w", encoding="utf-8") as f:
            f.write("skarvo_a a skarvo_b\nskarvo_b b skarvo_a\n")
        run = subprocess.run(["bash", script, tree, clean], capture_output=True, text=True,
                             env=dict(os.environ, SKARVO_LAYER_TABLE=os.path.join(work, "cycle.txt")))
        if run.returncode != 2 or "cycle" not in run.stdout:
            failures.append(f"check-layers.sh took a table with a cycle ({run.returncode}):\n{run.stdout}")

    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        print(f"{len(failures)} layer-check cases failed")
        return 1
    print(f"layer check self-test passed ({len(FORBIDDEN_INCLUDES)} planted includes, "
          f"{len(FORBIDDEN_LINKS)} planted links refused)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
