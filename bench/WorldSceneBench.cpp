// The world model's frames on the headless engine: a still frame with 300 shown objects (761 ring
// look-ups), a 600-tile camera jump (the objects of the old window released, those of the new one bound,
// one new instance a frame) and 2,000 march views advanced in one frame. Counters: frame_ms and
// budget_ms (2 ms for the world model's share of a frame); the jump and the marches also give medians
// (the typical jump's slowest frame, the typical march frame), which a busy machine's stray slow frame
// does not move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "bench/WindowFrames.h"
#include "core/SortedDictionary.h"
#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Motor.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/ui/UITypes.h"
#include "model/common/UserAppearance.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"

namespace {

namespace Skarvo = Tarnwick::Skarvo;
using Skarvo::DateTime;
using Skarvo::SortedDictionary;
using Skarvo::Client::WorldModel;
using Skarvo::Model::World::Coordinate;

constexpr double kWorldBudgetMs = 2.0;
using MarchSet = SortedDictionary<int64_t, std::shared_ptr<Skarvo::Model::World::MarchAppearance>>;

struct World {
    Skarvo::Model::World::WorldMap map;
    std::shared_ptr<MarchSet> marches = std::make_shared<MarchSet>();
    WorldModel* model = nullptr;
    DateTime now = DateTime(638'000'000'000'000'000);
};

// The built sample tables, read from disk the way the client reads its tables.
class SampleTableLoader final : public Skarvo::Model::IDataLoader {
public:
    using IDataLoader::Load;
    void Load(std::string_view fileName, Skarvo::Model::ITableRows& rows) override {
        std::ifstream in(std::string(SKARVO_SAMPLE_ASSETS_DIR) + "/Tables/" + std::string(fileName),
                         std::ios::binary);
        if (!in) throw Skarvo::Model::TableLoadException(fileName, "no such sample table");
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        Skarvo::Model::TableFile::Read(fileName, bytes, rows);
    }
};

// `reset`: a clean engine first (the window benchmark's runner has made its own).
std::unique_ptr<World> MakeWorld(bool reset = true) {
    static bool tables = false;
    if (!tables) {
        Skarvo::Model::DataLoader::SetInstance(std::make_shared<SampleTableLoader>());
        Skarvo::Localization::Translator::SetNationalCode(Skarvo::Localization::LanguageCode::English);
        Skarvo::Model::TableRegistry::Standard().LoadAll(Skarvo::Model::TableRegistry::ClientDataFiles());
        tables = true;
    }
    if (reset) Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::RegisterUITypes(); // the buildings' art is a canvas image
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Building_Prefab", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "character_prefab", "FileExtensions": ["prefab"], "IsMulti": true}
    ])");
    Skarvo::Client::AssetAssist::InstallDataSources();
    Skarvo::Client::ResourceManager::SetAssetTrait(Skarvo::Client::AssetTrait::Develop);
    for (const char* path :
         {"Building_Prefab/world_building/City_Castle_Lv1", "Building_Prefab/world_building/World_Farm_1",
          "Building_Prefab/world_building/World_Farm_2", "character_prefab/monster/Monster_6000001_world"}) {
        // The sample content's own world buildings, with their flat art.
        std::ifstream in(std::string(SKARVO_SAMPLE_CONTENT_DIR) + "/" + path + ".prefab", std::ios::binary);
        Motor::Resources::AddText(
            path, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    }
    auto world = std::make_unique<World>();
    auto* object = Motor::GameObject::Create("[WorldModel]");
    world->model = object->AddComponent<WorldModel>();
    WorldModel::Sources sources;
    World* w = world.get();
    sources.Map = [w] { return &w->map; };
    sources.SetWorldCenter = [](int32_t, int32_t) {};
    sources.ShowingMarches = [w] { return WorldModel::Marches(w->marches); };
    sources.RemoveMarchApearance = [w](int64_t id) { w->marches->Remove(id); };
    sources.Now = [w] { return w->now; };
    world->model->SetSources(sources);
    return world;
}

// 300 objects within Manhattan distance 19 of (cx, cy), from the centre outwards on every other tile:
// castles, farms and monsters in turn.
int Populate(World& world, int32_t cx, int32_t cy) {
    int placed = 0;
    auto place = [&](int32_t dx, int32_t dy) {
        if (placed >= 300 || ((dx + dy) & 1) != 0) return;
        const Coordinate at(cx + dx, cy + dy);
        if (world.map[at]) return;
        const int kind = placed % 3;
        std::shared_ptr<Skarvo::Model::World::Tile> tile;
        if (kind == 0) {
            auto owner = std::make_shared<Skarvo::Model::UserAppearance>();
            owner->userID = 1000 + placed;
            owner->castleLevel = 1;
            owner->castleUpgradeFinishTime = Skarvo::Model::UserAppearance::NoUpgrade;
            tile = Skarvo::Model::World::Tile::CreateUserCity(at, owner);
        } else {
            tile = std::make_shared<Skarvo::Model::World::Tile>(at, kind == 1 ? 6600001 : 6600101);
        }
        world.map.Set(at, tile);
        ++placed;
    };
    place(0, 0);
    for (int32_t r = 1; r < 20; ++r)
        for (int32_t n = 0; n < r; ++n) {
            place(r - n, -n);
            place(-n, -r + n);
            place(-r + n, n);
            place(n, r - n);
        }
    return placed;
}

void Centre(World& world, int32_t x, int32_t y) {
    world.model->UpdateCurrentCenterCoordinate(static_cast<float>(x) - 600.0f,
                                               static_cast<float>(y) - 600.0f);
    world.model->UpdateMarches();
}

// The median of the samples (0 without any): a figure that a busy machine's stray slow frame does not move.
double Median(std::vector<double> samples) {
    if (samples.empty()) return 0.0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void Report(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = kWorldBudgetMs;
}

void BM_WorldStillFrame300(benchmark::State& state) {
    auto world = MakeWorld();
    Populate(*world, 300, 300);
    for (int i = 0; i < 400; ++i)
        Centre(*world, 300, 300);
    if (world->model->ShowingCount() != 300) {
        state.SkipWithError("the 300 objects were not all shown");
        return;
    }
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Centre(*world, 300, 300);
        spent += std::chrono::steady_clock::now() - start;
    }
    state.counters["shown"] = static_cast<double>(world->model->ShowingCount());
    Report(state, spent);
    Motor::Runtime::Reset();
}
BENCHMARK(BM_WorldStillFrame300)->Unit(benchmark::kMicrosecond);

// Each iteration is a 600-tile jump between two populated windows and the frames until the new window
// shows all its objects: the old window's objects are released in the jump frame and rebound from the
// pools in the next, while at most one object a frame is newly instantiated.
void BM_WorldCameraJump600(benchmark::State& state) {
    auto world = MakeWorld();
    Populate(*world, 300, 300);
    Populate(*world, 900, 300);
    for (int i = 0; i < 400; ++i)
        Centre(*world, 300, 300);
    for (int i = 0; i < 400; ++i)
        Centre(*world, 900, 300);
    std::chrono::steady_clock::duration spent{};
    double slowestMs = 0.0;
    std::vector<double> jumpSlowestMs;
    int64_t frames = 0;
    bool east = false;
    for (auto _ : state) {
        const int32_t x = east ? 900 : 300;
        double jumpMs = 0.0;
        for (int i = 0; i < 400; ++i) {
            const auto start = std::chrono::steady_clock::now();
            Centre(*world, x, 300);
            const auto took = std::chrono::steady_clock::now() - start;
            spent += took;
            jumpMs = std::max(jumpMs, std::chrono::duration<double, std::milli>(took).count());
            ++frames;
            if (world->model->ShowingCount() == 300) break;
        }
        slowestMs = std::max(slowestMs, jumpMs);
        jumpSlowestMs.push_back(jumpMs);
        east = !east;
    }
    state.counters["frame_ms"] = std::chrono::duration<double, std::milli>(spent).count() /
                                 static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["slowest_frame_ms"] = slowestMs;
    // The slowest frame of the typical jump.
    state.counters["median_jump_slowest_ms"] = Median(std::move(jumpSlowestMs));
    state.counters["frames_per_jump"] =
        static_cast<double>(frames) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = kWorldBudgetMs;
    Motor::Runtime::Reset();
}
BENCHMARK(BM_WorldCameraJump600)->Unit(benchmark::kMicrosecond);

// A jump into a window never shown before: the frame that instantiates its one new object.
void BM_WorldCameraJumpFirstVisit(benchmark::State& state) {
    auto world = MakeWorld();
    std::chrono::steady_clock::duration spent{};
    int32_t x = 30;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(*world, x, 600);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        Centre(*world, x, 600);
        spent += std::chrono::steady_clock::now() - start;
        x = x + 600 > 1170 ? 30 + (x + 600 - 1170) % 40 : x + 600;
    }
    Report(state, spent);
    Motor::Runtime::Reset();
}
BENCHMARK(BM_WorldCameraJumpFirstVisit)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_WorldMarches2000(benchmark::State& state) {
    auto world = MakeWorld();
    for (int64_t id = 1; id <= 2000; ++id) {
        auto march = std::make_shared<Skarvo::Model::World::MarchAppearance>();
        march->ID = id;
        march->Status = Skarvo::Model::World::MarchStatus::Marching;
        march->Origin = Coordinate(static_cast<int32_t>(id % 1000), 10);
        march->Destination = Coordinate(10, static_cast<int32_t>(id % 1000));
        march->UpdateTime = world->now;
        march->EndTime = DateTime(world->now.Ticks() + 36'000'000'000);
        march->EvenInfantryCount = static_cast<int32_t>(id * 20);
        world->marches->Set(id, march);
    }
    world->model->UpdateMarches();
    if (world->model->MarchingCount() != 2000) {
        state.SkipWithError("the 2,000 march views were not made");
        return;
    }
    std::chrono::steady_clock::duration spent{};
    std::vector<double> frameMs;
    for (auto _ : state) {
        world->now = DateTime(world->now.Ticks() + 333'333);
        const auto start = std::chrono::steady_clock::now();
        world->model->UpdateMarches();
        const auto took = std::chrono::steady_clock::now() - start;
        spent += took;
        frameMs.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
    state.counters["views"] = static_cast<double>(world->model->MarchingCount());
    state.counters["median_frame_ms"] = Median(std::move(frameMs));
    Report(state, spent);
    Motor::Runtime::Reset();
}
BENCHMARK(BM_WorldMarches2000)->Unit(benchmark::kMicrosecond);

// The map around a castle drawn in a real window (under scripts/with-xvfb.sh): the 300 shown objects'
// art projected by the orthographic world camera, one frame drawn per iteration.
void BM_WorldWindowFrame300(benchmark::State& state) {
    std::unique_ptr<World> world;
    Motor::SdlWindowOptions options;
    options.designWidth = 540;
    options.designHeight = 960;
    options.software = state.range(0) != 0;
    SkarvoBench::RunWindowFrames(
        state, options,
        [&world] {
            world = MakeWorld(false);
            Populate(*world, 300, 300);
            Motor::GameObject* anchor = Motor::GameObject::Create("CameraAnchor");
            anchor->transform()->SetPosition(
                Skarvo::Client::TileModel::ConvertTileIndexToWorldPosition(300, 300));
            Motor::GameObject* rig = Motor::GameObject::Create("Main Camera");
            rig->SetTag("MainCamera");
            rig->transform()->SetParent(anchor->transform(), false);
            rig->transform()->SetLocalPosition(Motor::Vector3(0.0f, 40.0f, -40.0f));
            rig->transform()->SetLocalRotation(Motor::Quaternion::Euler(45.0f, 0.0f, 0.0f));
            auto* camera = rig->AddComponent<Motor::Camera>();
            camera->orthographic = true;
            camera->orthographicSize = 14.0f;
            camera->farClipPlane = 2000.0f;
            for (int i = 0; i < 400; ++i)
                Centre(*world, 300, 300);
            return world->model->ShowingCount() == 300;
        },
        "the 300 objects were not all shown");
    world.reset();
}
BENCHMARK(BM_WorldWindowFrame300)->ArgName("software")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
