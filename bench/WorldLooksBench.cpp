// The whole frame of the city and of the world map with every object drawn from the sample content's
// templates and sprite atlases, in a real window (under scripts/with-xvfb.sh, the software renderer, the
// run command's window): each iteration one scene update (Runtime::Tick), the drawing commands and the
// window's draw. The city: "Bg_City" with a building on each of its 13 slots (every building kind in
// turn), the lord, its dragon and the parade's troops. The world: "WorldMap" with ~600 tiles filling the
// camera's view (castles by level, resource sites, monsters, hell gates, the throne and its posts,
// alliance buildings) and 200 marches (a line and a figure each). Counters: frame_ms against budget_ms
// (33 ms: 30 frames a second) and target_ms (8 ms), images, draw_calls, and allocs_per_frame (the C++
// allocations of a frame once the scene is steady).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "bench/AllocationCount.h"
#include "bench/SampleContent.h"
#include "bench/WindowFrames.h"
#include "engine/AssetBundle.h"
#include "engine/Motor.h"
#include "engine/Prefab.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UITypes.h"

namespace {

using namespace Tarnwick::Skarvo;

// Builds a scene through a callback and times whole frames of it in a software window.
// RunWholeFrames owns the sequence: open the window, make it the render backend, load the atlases,
// build the scene, run one untimed frame, then loop and fill the counters. The two benchmarks
// differ just in the callback, which returns false when a required object is missing and so turns
// the run into a reported error. Google Benchmark may call a benchmark several times while it
// settles the iteration count, so setup and teardown must leave the engine ready for another run.
constexpr double kTargetMs = 8.0;

// Reads the whole bundle into memory and hands the bytes over to the asset bundle.
// PrepareSpriteAtlases runs after the bundle is added, so that it can take the new one into
// account. False means the file could not be opened.
bool LoadAtlas(const std::string& name) {
    std::ifstream in(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / name, std::ios::binary);
    if (!in) return false;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* store = Client::ResourceManager::Instance();
    store->AddAssetBundle(Motor::AssetBundle::LoadFromMemory(name, std::move(bytes)));
    store->PrepareSpriteAtlases();
    return true;
}

// Puts the resources into a known state. Clear comes before AddText, otherwise it would discard
// the bundle table just added, and the atlases are loaded last, once the data sources and the
// asset trait are set.
bool Prepare() {
    Motor::Debug::SetConsoleOutput(false);
    Motor::RegisterUITypes();
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 0, "LabelTrait": 1, "RootFolder": "SpriteAtlases", "FileExtensions": ["spriteatlas"], "IsMulti": false}
    ])");
    Client::AssetAssist::InstallDataSources();
    Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Develop);
    Client::ResourceManager::Instance();
    // The first atlas that cannot be opened stops the chain and fails the setup.
    return LoadAtlas("spriteatlas.world_city") && LoadAtlas("spriteatlas.world_map") &&
           LoadAtlas("spriteatlas.world_ground");
}

// A template of the sample content made under `parent` at `at`; nothing when the file is missing.
Motor::Transform* Make(const std::string& path, Motor::Transform* parent, Motor::Vector3 at) {
    // Templates are parsed once per path and kept across runs, so 600 tiles made from ten
    // templates cost ten parses. A failed read or parse leaves a null entry, which the next call
    // for that path tries again.
    static std::map<std::string, std::shared_ptr<const Motor::Prefab>> parsed;
    auto& prefab = parsed[path];
    if (prefab == nullptr) {
        const std::string text =
            Bench::ReadSampleFile(std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / path);
        if (text.empty()) return nullptr;
        prefab = Motor::Prefab::Parse(text, path);
        if (prefab == nullptr) return nullptr;
    }
    Motor::GameObject* made = prefab->Instantiate(parent);
    if (made == nullptr) return nullptr;
    // Set after parenting, and in the same space as position(): callers pass slot->position() to
    // put a child exactly on its slot.
    made->transform()->SetPosition(at);
    return made->transform();
}

// A scene file's root objects made as the scene loads them.
bool MakeScene(const std::string& file) {
    const std::string text = Bench::ReadSampleFile(std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / file);
    std::shared_ptr<const Motor::Prefab> scene = Motor::Prefab::Parse(text, file);
    if (scene == nullptr) return false;
    // Only the children of the parsed root are made, one by one and without a parent, under their
    // own node names. That is what lets Find reach them later by root name.
    for (const Motor::PrefabNode& node : scene->root().children)
        Motor::Prefab(node, scene->path()).Instantiate(nullptr, &node.name);
    return true;
}

// The part before the first slash names a root object and the rest is a path below it:
// "Bg_City_Root/slot" finds the root "Bg_City_Root" and then its child "slot". Without a slash the
// root's own transform is returned. Null means that the root or the child was not found.
Motor::Transform* Find(const std::string& path) {
    const auto slash = path.find('/');
    Motor::GameObject* root = Motor::GameObject::Find(path.substr(0, slash));
    if (root == nullptr) return nullptr;
    return slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
}

// Counts six vertices, two triangles, as one image, so 4,800 vertices give 800 images. Just the
// world commands are counted.
std::size_t ImagesDrawn(const Motor::RenderFrame& frame) {
    std::size_t vertices = 0;
    for (const Motor::DrawCommand& c : frame.world)
        vertices += c.vertices.size();
    return vertices / 6;
}

// Each iteration: the scene's update, the frame's commands and the window's draw.
void RunWholeFrames(benchmark::State& state, const std::function<bool()>& build) {
    using namespace Motor;
    // Checked before the engine is touched, so this exit has nothing to undo.
    if (!SdlWindow::DisplayPresent()) {
        state.SkipWithError("no display (run under scripts/with-xvfb.sh)");
        return;
    }
    Runtime::Reset();
    SdlWindowOptions options;
    options.software = true;
    std::string error;
    auto window = SdlWindow::Open(options, &error);
    if (window == nullptr) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    // The shared pointer is built on an empty owner, so it refers to the window without owning it.
    // The unique_ptr remains the sole owner, and the backend must be cleared before the window is
    // destroyed.
    RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), window.get()));
    if (!Prepare() || !build()) {
        state.SkipWithError("the sample scene was not built (are the sample bundles built?)");
        RenderBackend::Set(nullptr);
        Runtime::Reset();
        return;
    }
    // One frame outside the timing takes the first-use work, so the loop and the allocation count
    // begin with a scene that has already been drawn.
    Runtime::Tick(1.0f / 30.0f);
    RenderBackend::Render(); // textures made once
    std::chrono::steady_clock::duration spent{};
    const std::uint64_t allocationsBefore = SkarvoBench::AllocationCount();
    for (auto _ : state) {
        // Own wall-clock timing, which covers event pumping, the update and the drawing. It feeds
        // frame_ms, while the benchmark's own time column is CPU time by default.
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents();
        Runtime::Tick(1.0f / 30.0f);
        RenderBackend::Render();
        spent += std::chrono::steady_clock::now() - start;
    }
    // Read before the probe below is filled, so that the probe's allocations are not charged to
    // the frames.
    const std::uint64_t allocations = SkarvoBench::AllocationCount() - allocationsBefore;
    static RenderFrame probe;
    // The world commands are built once more into a separate frame, after the timing, merely to
    // count the images.
    SpriteRenderer::BuildWorld(probe.world);
    // Mean wall time per iteration: 66 ms over 20 iterations gives 3.3. The lower bound of 1
    // avoids a division by zero.
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = SkarvoBench::kFrameBudgetMs;
    state.counters["target_ms"] = kTargetMs;
    state.counters["images"] = static_cast<double>(ImagesDrawn(probe));
    // Taken from the window while it is still open, and it describes the last frame alone.
    state.counters["draw_calls"] = window->lastDrawCalls();
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    // The backend goes first, since it holds a bare reference to the window. The scene is reset
    // next, and the window is closed last.
    RenderBackend::Set(nullptr);
    Runtime::Reset();
    window.reset();
}

void BM_CityWholeFrame(benchmark::State& state) {
    RunWholeFrames(state, [] {
        if (!MakeScene("Scenes/Bg_City.scene")) return false;
        Motor::Transform* slots = Find("Bg_City_Root/slot");
        if (slots == nullptr) return false;
        const char* kinds[] = {"Castle", "Academy", "Barracks", "TradingPort", "Watchtower", "Infirmary",
                               "Farm",   "Sawmill", "Alley",    "Forge",       "Vault",      "HallOfHero"};
        for (int i = 0; i < slots->childCount(); ++i) {
            Motor::Transform* slot = slots->GetChild(i);
            // Twelve kinds are dealt out in turn, so with 13 slots the last one, i = 12, wraps
            // round to index 0 and gets a second Castle.
            const std::string kind = kinds[static_cast<std::size_t>(i) % std::size(kinds)];
            if (Make("Building_Prefab/" + kind + ".prefab", slot, slot->position()) == nullptr) return false;
            // Slots 1, 4, 7 and 10 of the 13 also carry a scaffold. Its result is not checked, so
            // a missing scaffold template does not fail the run, unlike a missing building.
            if (i % 3 == 1)
                Make("Building_Prefab/building_scaffold/Scaffold_Medium.prefab", slot, slot->position());
        }
        Motor::Transform* lord = Find("Bg_City_Root/CityLord");
        if (lord == nullptr) return false;
        Make("character_prefab/player/Lord_Knight.prefab", lord, lord->position());
        Make("character_prefab/player/Player_dragon.prefab", lord,
             lord->position() + Motor::Vector3(0, 20, 10));
        const char* troops[] = {"Infantry_1", "Cavalry_1", "Gunner_1", "Mages_1"};
        // Four rows of ten, with the troop kinds in turn. For i = 27 the column is 7 and the
        // integer division gives row 2, so x = -60 + 84 = 24, z = 50 + 12 = 62 and the kind is
        // index 3, Mages_1.
        for (int i = 0; i < 40; ++i)
            Make(std::string("character_prefab/troop/") + troops[i % 4] + ".prefab", nullptr,
                 Motor::Vector3(-60.0f + 12.0f * static_cast<float>(i % 10), 0, 50.0f + 6.0f * (i / 10)));
        Motor::GameObject* eye = Motor::GameObject::Find("CameraAnchor");
        // A final check on the scene: the camera anchor must exist, and there must be more sprite
        // renderers than the 13 slots.
        return eye != nullptr && Motor::SpriteRenderer::All().size() > 13;
    });
}
BENCHMARK(BM_CityWholeFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldWholeFrame600Tiles200Marches(benchmark::State& state) {
    RunWholeFrames(state, [] {
        if (!MakeScene("Scenes/WorldMap.scene")) return false;
        Motor::Transform* eye = Find("CameraAnchor");
        if (eye == nullptr) return false;
        // Moves the camera's anchor to the place that the tile grid below is laid out around.
        eye->SetPosition(Motor::Vector3(0.5f, 0, 0.5f));
        const char* tiles[] = {"Building_Prefab/world_building/City_Castle_Lv1.prefab",
                               "Building_Prefab/world_building/World_Farm_1.prefab",
                               "character_prefab/monster/Monster_6000001_world.prefab",
                               "Building_Prefab/world_building/World_Farm_2.prefab",
                               "Building_Prefab/world_building/City_Castle_Lv3.prefab",
                               "Building_Prefab/world_building/World_ThronePost_1.prefab",
                               "character_prefab/monster/Monster_6000002_world.prefab",
                               "Building_Prefab/world_building/Alliance_Flag_1.prefab",
                               "Building_Prefab/world_building/City_Castle_Lv5.prefab",
                               "Building_Prefab/world_building/World_HellGate_1.prefab"};
        // The ground the camera sees at its default zoom, a tile on every place of it.
        int made = 0;
        // 50 rows of 12 columns make exactly 600 tiles. The last, number 599, stands at x = 5, z =
        // 37 and takes template 599 % 10 = 9, the hell gate. As a row holds 12 tiles and there are
        // ten templates, the pattern shifts by two from row to row. Changing either range changes
        // the total, which the check at the end relies on.
        for (int z = -12; z < 38 && made < 600; ++z)
            for (int x = -6; x < 6 && made < 600; ++x, ++made)
                if (Make(tiles[static_cast<std::size_t>(made) % std::size(tiles)], nullptr,
                         Motor::Vector3(static_cast<float>(x), 0, static_cast<float>(z))) == nullptr)
                    return false;
        const char* figures[] = {"Infantry_1", "Cavalry_1", "Gunner_1", "Mages_1"};
        for (int m = 0; m < 200; ++m) {
            // Twelve marches to a row, with rows 2.2 apart. March 199 is in column 7 of row 16, so
            // it starts at x = 1, z = 25.2.
            const float x = -6.0f + static_cast<float>(m % 12),
                        z = -10.0f + static_cast<float>(m / 12) * 2.2f;
            Motor::GameObject* march = Motor::GameObject::Create("March");
            auto* line = march->AddComponent<Motor::LineRenderer>();
            // The line lies at height 0.1, just above the tiles at 0, and runs 3 along x and 5
            // along z. The figure below is placed at half of that, the middle of the line.
            line->SetPosition(0, Motor::Vector3(x, 0.1f, z));
            line->SetPosition(1, Motor::Vector3(x + 3.0f, 0.1f, z + 5.0f));
            line->startWidth = line->endWidth = 0.2f;
            Motor::Transform* figure =
                Make(std::string("character_prefab/troop_billboard/") + figures[m % 4] + ".prefab",
                     march->transform(), Motor::Vector3(x + 1.5f, 0, z + 2.5f));
            if (figure == nullptr) return false;
            // Applied after Make, which sets the position but leaves the template's scale as it
            // is.
            figure->SetLocalScale(Motor::Vector3(0.25f, 0.25f, 0.25f));
        }
        // One sprite renderer for each of the 600 tiles and 200 figures is the least that a
        // complete scene can have.
        return Motor::SpriteRenderer::All().size() >= 800;
    });
}
BENCHMARK(BM_WorldWholeFrame600Tiles200Marches)->Unit(benchmark::kMicrosecond);

} // namespace
