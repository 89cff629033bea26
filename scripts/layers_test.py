#!/usr/bin/env python3
"""Self-test of the layer check (scripts/layers.py): in a temporary copy of the tree, each planted include or
link below that the table does not allow must fail the check and be named in its output, and each allowed
one must pass.

    scripts/layers_test.py [root] [link-graph.txt] [--build <build tree>]

With the build's link graph the planted links are added to it; without it they stand alone. The includes
that only the compiler sees through are planted, preprocessed by the compiler itself and held to the table
by what it read; the planted links are also written by the build's own link-graph writer in a small CMake
project; with the build tree, a function declared by hand across the line is compiled and its object's
needs held to the libraries' symbols."""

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
    # The model's parts, one way: common < world < user < alliance < records < trail; no edge back down.
    ("model/world/Planted.cpp", '#include "model/trail/UserTrail.h"'),
    ("model/world/Planted.h", '#include "../trail/UserTrail.h"'),
    ("model/common/Planted.h", '#include "model/world/March.h"'),
    ("model/world/Planted.cpp", '#include "model/user/User.h"'),
    ("model/world/Planted.h", '#include "../alliance/Alliance.h"'),
    ("model/user/Planted.cpp", '#include "model/alliance/Alliance.h"'),
    ("model/user/Planted.h", '#include "model/records/Mail.h"'),
    ("model/user/Planted.cpp", '#include "model/trail/UserTrailCollector.h"'),
    ("model/alliance/Planted.h", '#include "model/records/ServerRecords.h"'),
    ("model/records/Planted.cpp", '#include "model/trail/UserTrail.h"'),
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
    ("model/trail/Planted.cpp", '#include "model/records/Mail.h"'),
    ("model/alliance/Planted.cpp", '#include "model/user/User.h"'),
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

CITY = "city/scene/CityScene.h"

# (what, {file: text}, target, compiled source, extra compiler flags): each compiles to an object whose reads
# (as the compiler reports them) or whose place the table does not allow. A text of None makes the file a
# link to the folder named by the value of the "link" flag.
COMPILED_PLANTS = [
    ("a comment inside the include", {"hud/Planted.cpp": f'#include /* the scene */ "{CITY}"'},
     "skarvo_hud", "hud/Planted.cpp", []),
    ("a line continuation", {"hud/Planted.cpp": f'#include \\\n"{CITY}"'}, "skarvo_hud", "hud/Planted.cpp", []),
    ("a byte-order mark", {"hud/Planted.cpp": f'\ufeff#include "{CITY}"'}, "skarvo_hud", "hud/Planted.cpp", []),
    ("the %: digraph", {"hud/Planted.cpp": f'%:include "{CITY}"'}, "skarvo_hud", "hud/Planted.cpp", []),
    ("an include_next", {"hud/Planted.cpp": f'#include_next "{CITY}"'}, "skarvo_hud", "hud/Planted.cpp", []),
    ("a macro include", {"hud/Planted.cpp": f'#define PLANTED_HEADER "{CITY}"\n#include PLANTED_HEADER'},
     "skarvo_hud", "hud/Planted.cpp", []),
    ("a linked folder", {"hud/planted_link": "../city", "hud/Planted.cpp": '#include "hud/planted_link/scene/CityScene.h"'},
     "skarvo_hud", "hud/Planted.cpp", []),
    ("an added include folder with a bare include", {"hud/Planted.cpp": '#include "CityScene.h"'},
     "skarvo_hud", "hud/Planted.cpp", ["-I{tree}/city/scene"]),
    ("a NUL byte at the start", {"hud/Planted.cpp": f'// \0\n#include "{CITY}"'}, "skarvo_hud", "hud/Planted.cpp", []),
    ("a world source compiled into the city", {}, "skarvo_city", "world/scene/WorldScene.cpp", []),
    ("a product source compiled into a test", {}, "skarvo_planted_tests", "city/scene/CityScene.cpp", []),
]

# Files the table holds wherever they stand: a C++ file in a new top folder, at the root, in cmake/, and in a
# feature's build or out folder at any depth.
PLACED_PLANTS = [
    ("newtop/Planted.cpp", '#include "hud/ScreenOpeners.h"'),
    ("Planted.cpp", "int planted;"),
    ("cmake/Planted.cpp", "int planted;"),
    ("city/build/Planted.cpp", '#include "world/scene/WorldScene.h"'),
    ("city/out/Planted.cpp", '#include "world/scene/WorldScene.h"'),
    ("world/scene/build/Planted.h", f'#include "{CITY}"'),
]

# Links the build's own link-graph writer must report: (the CMake link, the library named in the fault).
GENERATED_LINKS = [
    ("target_link_libraries(skarvo_app PRIVATE $<$<BOOL:1>:skarvo_controllers>)", "skarvo_app"),
    ("target_link_libraries(skarvo_app PRIVATE $<TARGET_FILE:skarvo_controllers>)", "skarvo_app"),
    ("target_link_libraries(skarvo_app PRIVATE $<LINK_ONLY:skarvo_controllers>)", "skarvo_app"),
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
    def __init__(self, tree, file, text, pragma=True):
        self.path = os.path.join(tree, file)
        self.made = []
        folder = os.path.dirname(self.path)
        while not os.path.isdir(folder):
            self.made.append(folder)
            folder = os.path.dirname(folder)
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(f"#pragma once\n{text}\n" if pragma else f"{text}\n")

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


def compiler():
    return os.environ.get("CXX") or shutil.which("clang++") or shutil.which("c++")


def reads_of(tree, source, flags):
    """Every file the compiler reads for source, from its own dependency output (-M; headers the tree
    copy lacks, such as generated ones, are taken as they are named)."""
    run = subprocess.run([compiler(), "-std=c++20", "-M", "-MG", "-I", tree, *flags, source], cwd=tree,
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError(f"the compiler could not read {source}: {run.stderr.strip()[:400]}")
    _, _, deps = run.stdout.replace("\\\n", " ").partition(": ")
    return [os.path.realpath(os.path.join(tree, d)) for d in deps.split()]


def plant_files(tree, files):
    made = []
    for path, text in files.items():
        full = os.path.join(tree, path)
        if text.startswith("../"):
            os.symlink(text, full)
            made.append(full)
        else:
            made.append(Planted(tree, path, text, pragma=False))
    return made


def remove_plants(made):
    for item in reversed(made):
        if isinstance(item, Planted):
            item.remove()
        else:
            os.remove(item)


def compiled_failures(tree, table, kinds):
    failures = []
    for what, files, target, source, flags in COMPILED_PLANTS:
        made = plant_files(tree, files)
        try:
            full = os.path.join(tree, source)
            reads = reads_of(tree, full, [f.format(tree=tree) for f in flags]) if files else [full]
            faults = layers.check_compiled(tree, table, [layers.CompiledObject(target, "planted.o", full, reads)],
                                           kinds)
        except RuntimeError as error:
            faults = []
            failures.append(f"{what}: {error}")
        finally:
            remove_plants(made)
        if not any(f.startswith(source + ":") for f in faults):
            failures.append(f"{what} ({source} in {target}) passed the check")
    # What the table allows still passes when spelled in a way only the compiler follows.
    made = plant_files(tree, {"city/scene/Planted.cpp": '#define PLANTED_HEADER "hud/ScreenOpeners.h"\n'
                                                         '#include PLANTED_HEADER'})
    full = os.path.join(tree, "city/scene/Planted.cpp")
    try:
        faults = layers.check_compiled(tree, table, [layers.CompiledObject(
            "skarvo_city", "planted.o", full, reads_of(tree, full, []))], kinds)
    finally:
        remove_plants(made)
    if faults:
        failures.append("an allowed macro include failed the check:\n  " + "\n  ".join(faults))
    return failures


def generated_link_failures(root, work, table):
    """The link-graph writer (cmake/SkarvoLinkGraph.cmake) in a small project: every planted link, however
    written, is in the graph it writes and refused by the check."""
    failures = []
    if not shutil.which("cmake"):
        return ["cmake is not installed: the link-graph writer was not tried"]
    for number, (link, library) in enumerate(GENERATED_LINKS):
        project = os.path.join(work, f"links{number}")
        os.makedirs(project)
        with open(os.path.join(project, "planted.cpp"), "w", encoding="utf-8") as f:
            f.write("int planted() { return 0; }\n")
        with open(os.path.join(project, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write("cmake_minimum_required(VERSION 3.25)\nproject(planted CXX)\n"
                    f"include({os.path.join(root, 'cmake', 'SkarvoLinkGraph.cmake')})\n"
                    "add_library(skarvo_controllers STATIC planted.cpp)\n"
                    "add_library(skarvo_app STATIC planted.cpp)\n"
                    f"{link}\n")
        run = subprocess.run(["cmake", "-S", project, "-B", os.path.join(project, "build")], capture_output=True,
                             text=True)
        graph = os.path.join(project, "build", "link-graph.txt")
        if run.returncode != 0 or not os.path.isfile(graph):
            failures.append(f"the project with {link} did not configure:\n{run.stdout[-400:]}{run.stderr[-400:]}")
            continue
        faults = layers.check_links(layers.read_graph(graph), table)
        if not any(f"{library} links skarvo_controllers" in f for f in faults):
            failures.append(f"the link {link} passed the check")
    return failures


def planted_call(work, symbol):
    """What an object needs that calls `symbol` through a declaration written by hand; a text on failure."""
    source = os.path.join(work, "Planted.cpp")
    with open(source, "w", encoding="utf-8") as f:
        f.write(f'void PlantedCall() __asm__("{symbol}");\nvoid Planted() {{ PlantedCall(); }}\n')
    run = subprocess.run([compiler(), "-c", source, "-o", os.path.join(work, "Planted.o")], capture_output=True,
                         text=True)
    if run.returncode != 0:
        return f"the planted call did not compile: {run.stderr.strip()[:400]}"
    nm = subprocess.run(["nm", "-g", "-P", os.path.join(work, "Planted.o")], capture_output=True, text=True)
    return layers.object_symbols(nm.stdout)[1]


def part_symbol_failures(root, work, build, table):
    """Within the model's one library: a function of the player state declared by hand and called from the
    world map, which only the parts' own objects tell apart."""
    parts = layers.read_part_symbols(root, table, layers.read_build(build))
    user, world = parts.get("skarvo_model:user"), parts.get("skarvo_model:world")
    if not user or not world:
        return [f"{build} holds no objects of the model's user and world parts"]
    others = set()
    for unit, (defined, _) in parts.items():
        if unit != "skarvo_model:user":
            others |= defined
    own = sorted(s for s in user[0] - others if s.startswith("_ZN8Tarnwick"))
    if not own:
        return ["the model's user part defines no function of its own"]
    needed = planted_call(work, own[0])
    if isinstance(needed, str):
        return [needed]
    planted = dict(parts)
    planted["skarvo_model:world"] = (world[0], world[1] | needed)
    faults = layers.check_part_symbols(table, planted)
    if not any(f.startswith("symbols: skarvo_model:world uses " + own[0]) for f in faults):
        return ["a user function declared by hand and called from the world map passed the check"]
    faults = layers.check_part_symbols(table, parts)
    if faults:
        return ["the build's own model parts fail the check:\n  " + "\n  ".join(faults[:20])]
    return []


def symbol_failures(tree, work, build, table):
    """A function of the world declared by hand and called from the controllers: no include names it, its
    object needs it, and only the world defines it."""
    symbols = layers.read_symbols(build, table.libraries)
    world = symbols.get("skarvo_world")
    if not world or "skarvo_controllers" not in symbols:
        return [f"{build} holds no archive of the world or the controllers"]
    others = set()
    for library, (defined, _) in symbols.items():
        if library != "skarvo_world":
            others |= defined
    own = sorted(s for s in world[0] - others if s.startswith("_ZN8Tarnwick"))
    if not own:
        return ["the world's archive defines no function of its own"]
    needed = planted_call(work, own[0])
    if isinstance(needed, str):
        return [needed]
    defined, needs = symbols["skarvo_controllers"]
    planted = dict(symbols, skarvo_controllers=(defined, needs | needed))
    faults = layers.check_symbols(table, planted)
    if not any(f.startswith("symbols: skarvo_controllers uses " + own[0]) for f in faults):
        return ["a world function declared by hand and called from the controllers passed the check"]
    if layers.check_symbols(table, symbols):
        return ["the build's own symbols fail the check"]
    return []


def main(argv):
    args = argv[1:]
    build = None
    if "--build" in args:
        at = args.index("--build")
        build = args[at + 1]
        del args[at:at + 2]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))
    base = args[1] if len(args) > 1 and os.path.isfile(args[1]) else None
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

        # The C++ files the table holds wherever they stand.
        for number, (file, text) in enumerate(PLACED_PLANTS):
            named = file.replace("Planted", f"Placed{number}", 1)
            plant = Planted(tree, named, text)
            faults = layers.check(tree, clean)
            plant.remove()
            if not any(f.startswith(named + ":") for f in faults):
                failures.append(f"{named} with {text!r} passed the check")

        # What only the compiler follows, the links only the build's writer sees, the symbols only nm does.
        graph = layers.read_graph(clean)
        kinds = ({t: kind for t, (kind, _, _) in graph.items()} if graph else
                 {library: "STATIC_LIBRARY" for library in table.libraries})
        failures += compiled_failures(tree, table, kinds)
        failures += generated_link_failures(root, work, table)
        if build:
            failures += symbol_failures(tree, work, build, table)
            failures += part_symbol_failures(root, work, build, table)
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
        # A model edge back down: the parts of one library that use each other in a ring.
        with open(os.path.join(work, "parts.txt"), "w", encoding="utf-8") as f:
            f.write("skarvo_a:low a/low skarvo_a:back\nskarvo_a:mid a/mid skarvo_a:low\n"
                    "skarvo_a:top a/top skarvo_a:mid\nskarvo_a:back a/back skarvo_a:top\n")
        run = subprocess.run(["bash", script, tree, clean], capture_output=True, text=True,
                             env=dict(os.environ, SKARVO_LAYER_TABLE=os.path.join(work, "parts.txt")))
        if run.returncode != 2 or "cycle of parts" not in run.stdout:
            failures.append(f"check-layers.sh took a table whose parts form a ring ({run.returncode}):\n{run.stdout}")

    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        print(f"{len(failures)} layer-check cases failed")
        return 1
    print(f"layer check self-test passed ({len(FORBIDDEN_INCLUDES)} planted includes, "
          f"{len(COMPILED_PLANTS)} compiled plants, {len(PLACED_PLANTS)} placed files, "
          f"{len(FORBIDDEN_LINKS) + len(GENERATED_LINKS)} planted links{' and two symbols' if build else ''} refused)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
