// The battle replay on the headless engine, with the HUD, the marks and the situation board:
// - a 60-turn log with 40 formations of 16 figures each, played at x4 (the engine's time scale 4) in frames
//   of 1/30 s; reports the time of one frame and the process's resident memory once the field is full;
// - the sample battle the local server replays (battle 1), on its battlefield scenery with its camera, at
//   x1 in frames of 1/30 s, each frame's world images and canvases built as the window draws them; reports
//   frame_ms against budget_ms (30 frames a second).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/camera/CameraTypes.h"
#include "app/scenes/SceneManager.h"
#include "battle/BattleReplayScene.h"
#include "battle/ReplayModels.h"
#include "bench/SampleContent.h"
#include "bench/WindowFrames.h"
#include "core/scene/BaseTimer.h"
#include "data/DataLoader.h"
#include "data/IDataLoader.h"
#include "data/LanguageCode.h"
#include "data/TableFile.h"
#include "data/TableLoadException.h"
#include "data/TableRegistry.h"
#include "data/Translator.h"
#include "engine/Motor.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/UITypes.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"

namespace {

namespace Skarvo = Tarnwick::Skarvo;
namespace Rules = Tarnwick::Skarvo::Model;
namespace Client = Tarnwick::Skarvo::Client;
namespace Localization = Tarnwick::Skarvo::Localization;
using Tarnwick::Skarvo::DateTime;
using Tarnwick::Skarvo::List;
using BattleLog = Rules::World::BattleLog;
using Rules::World::Coordinate;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t InfantryT2 = 4010102;

// Takes the vector by value, so a named vector passed in keeps its pointers and the list shares
// the elements. An empty vector gives an empty list, not null.
template <class T> std::shared_ptr<List<std::shared_ptr<T>>> ListOf(std::vector<std::shared_ptr<T>> items) {
    auto list = std::make_shared<List<std::shared_ptr<T>>>();
    for (auto& item : items)
        list->Add(std::move(item));
    return list;
}

// 20 formations a side of 30,000 troops (4 lines of 4 figures each); every later turn each formation of
// the front rows strikes the one facing it, and the back rows step forward and back.
std::shared_ptr<BattleLog> BenchLog() {
    std::vector<std::shared_ptr<BattleLog::TroopPlacement>> attackers, defenders;
    for (int x = 1; x <= 10; ++x)
        for (int y : {7, 8})
            attackers.push_back(
                std::make_shared<BattleLog::TroopPlacement>(InfantryT1, 30000, Coordinate(x, y)));
    for (int x = 1; x <= 10; ++x)
        for (int y : {2, 3})
            defenders.push_back(
                std::make_shared<BattleLog::TroopPlacement>(InfantryT2, 30000, Coordinate(x, y)));
    std::vector<std::shared_ptr<BattleLog::Turn>> turns;
    // The opening turn carries the participants and their placements, with null for movements and
    // attacks; later turns do the reverse.
    turns.push_back(std::make_shared<BattleLog::Turn>(
        1, nullptr,
        ListOf<BattleLog::Participant>(
            {std::make_shared<BattleLog::Participant>(101, "Aldric", true, nullptr, ListOf(attackers)),
             std::make_shared<BattleLog::Participant>(202, "Brenna", false, nullptr, ListOf(defenders))}),
        nullptr, nullptr));
    // Starts at 1 because the placement turn is already in the list: 59 more make 60.
    for (int t = 1; t < 60; ++t) {
        std::vector<std::shared_ptr<BattleLog::Movement>> moves;
        std::vector<std::shared_ptr<BattleLog::Attack>> attacks;
        for (int x = 1; x <= 10; ++x) {
            // Odd turns bring the back rows forward, attackers from 8 to 6 and defenders from 2 to
            // 4, and even turns take them back. Each move therefore starts where the previous one
            // ended; changing one direction alone would order moves from empty cells.
            const bool forward = t % 2 == 1;
            moves.push_back(std::make_shared<BattleLog::Movement>(Coordinate(x, forward ? 8 : 6),
                                                                  Coordinate(x, forward ? 6 : 8)));
            moves.push_back(std::make_shared<BattleLog::Movement>(Coordinate(x, forward ? 2 : 4),
                                                                  Coordinate(x, forward ? 4 : 2)));
            // Rows 7 and 3 never move, so these coordinates name the same two formations in every
            // turn.
            attacks.push_back(
                std::make_shared<BattleLog::Attack>(Coordinate(x, 7), Coordinate(x, 3), 40, nullptr));
            attacks.push_back(
                std::make_shared<BattleLog::Attack>(Coordinate(x, 3), Coordinate(x, 7), 30, nullptr));
        }
        // The first argument grows by 60 a turn, from 1 for the placement turn to 61 and finally
        // 3541.
        turns.push_back(
            std::make_shared<BattleLog::Turn>(60 * t + 1, nullptr, nullptr, ListOf(moves), ListOf(attacks)));
    }
    return std::make_shared<BattleLog>(1, DateTime(), ListOf(turns));
}

// Runs at the start of every benchmark. The engine and its resources are set up afresh each time,
// while the tables and type registrations are done once per process.
void Prepare() {
    static bool ready = false;
    Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::Screen::SetResolution(1080, 1920);
    if (!ready) {
        // The loader is installed before LoadAll, so the tables come from the sample content.
        Rules::DataLoader::SetInstance(std::make_shared<Tarnwick::Skarvo::Bench::SampleTableLoader>());
        Localization::Translator::SetNationalCode(Localization::LanguageCode::English);
        Rules::TableRegistry::Standard().LoadAll(Rules::TableRegistry::ClientDataFiles());
        Motor::RegisterUITypes();
        Client::RegisterUIPopupTypes();
        ready = true;
    }
    // Clear comes before the additions, so nothing added by an earlier benchmark remains. The
    // bundle names and templates stay outside the one-time block because they have to be put back
    // after every clear.
    Motor::Resources::Clear();
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "character_prefab", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "3D_Effect_Prefab", "FileExtensions": ["prefab"], "IsMulti": true}
    ])");
    Client::AssetAssist::InstallDataSources();
    Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Develop);
    Tarnwick::Skarvo::Bench::AddSampleTemplates("UI_Prefabs/Replay");
    Tarnwick::Skarvo::Bench::AddSampleTemplates("character_prefab");
    Tarnwick::Skarvo::Bench::AddSampleTemplates("3D_Effect_Prefab");
    Client::ResourceManager::Instance();
    Client::UIManager::Instance();
    BaseTimer::SetGlobalTimeScale(1.0f);
}

// Reads the VmRSS line of /proc/self/status, which Linux gives in kB. It returns 0 if the file
// cannot be opened or has no such line.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The six characters of the prefix are cut off; stol then skips the blanks and stops at the
    // unit, so "VmRSS:   51200 kB" gives 51200.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

Client::BattleReplayScene* StartReplay(const std::shared_ptr<BattleLog>& log,
                                       const std::string& scenery = "Battle_Replay") {
    // The log and scenery name are passed through static state, so both are set before the scene
    // is created.
    Client::BattleReplayScene::ReplayLog() = log;
    Client::BattleReplayScene::sceneName() = scenery;
    auto* scene = Client::Scene::Create<Client::BattleReplayScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(scene);
    // Ticks until the scene reports ready, at most 20 times, or two thirds of a second. If it is
    // still not ready, the scene is returned all the same.
    for (int i = 0; i < 20 && !scene->ReadyToHandler; ++i)
        Motor::Runtime::Tick(1.0f / 30.0f);
    // Left at 4 for the caller; a replay at another speed must set its own scale after every
    // StartReplay.
    Motor::Time::SetTimeScale(4);
    return scene;
}

void BM_BattleReplayFrameAtX4(benchmark::State& state) {
    Prepare();
    const auto log = BenchLog();
    Client::BattleReplayScene* scene = StartReplay(log);
    long peak = ResidentKilobytes();
    int64_t frames = 0;
    for (auto _ : state) {
        Motor::Runtime::Tick(1.0f / 30.0f);
        ++frames;
        // The log can end before the iterations do. Restarting happens with the timer paused, so
        // teardown and loading do not count as frame time.
        if (scene->Stopped) {
            state.PauseTiming();
            // Sampled before the destroy, while the finished replay still holds its objects.
            peak = std::max(peak, ResidentKilobytes());
            Motor::Object::Destroy(scene->gameObject());
            // Flushing between the destroy and the new start settles pending destroys before a
            // second scene is built, so the old one does not add to its memory.
            Motor::Runtime::FlushDestroyed();
            scene = StartReplay(log);
            state.ResumeTiming();
        }
    }
    // Covers the replay still running when the loop ends, which the sample in the restart branch
    // never sees.
    peak = std::max(peak, ResidentKilobytes());
    int figures = 0;
    // The cast yields null for models of other kinds, so they count under "models" but add no
    // figures.
    for (auto& held : scene->Models)
        if (auto* formation = dynamic_cast<Client::TroopsModel*>(held.Get()))
            figures += formation->FigureCount();
    state.counters["models"] = static_cast<double>(scene->Models.size());
    state.counters["figures"] = figures;
    state.counters["rss_MB"] = static_cast<double>(peak) / 1024.0;
    // The scale is global, so it is put back rather than left at 4 for whatever runs next.
    Motor::Time::SetTimeScale(1);
    Motor::Runtime::Reset();
}
// At x4, 900 frames of 1/30 s cover 120 seconds of scaled time. The fixed count keeps runs
// comparable, as the load changes in the course of a battle.
BENCHMARK(BM_BattleReplayFrameAtX4)->Unit(benchmark::kMicrosecond)->Iterations(900);

// The replay's battlefield scenery from the sample content, as the scene manager loads it by name.
void AddScenery(const std::string& scene) {
    std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
        Tarnwick::Skarvo::Bench::ReadSampleFile(std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / "Scenes" /
                                                (scene + ".scene")),
        "Scenes/" + scene);
    // Without content nothing is registered under this name, and the caller is not told.
    if (!content) return;
    // The lambda holds its own shared pointer, because it runs after this function has returned
    // and still reads the parsed nodes.
    Motor::SceneManager::RegisterBuiltinScene(scene, [content](Motor::Scene) {
        // The children become top-level objects under their own names; the root node itself is not
        // instantiated.
        for (const Motor::PrefabNode& node : content->root().children)
            Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
    });
}

// One sample battle's frames over its scenery, replayed from the start whenever it ends.
void ReplayFrames(benchmark::State& state, const std::shared_ptr<BattleLog>& log,
                  const std::string& scenery) {
    Prepare();
    // Prepare registers just the UI types, so the graphics and camera types are added before any
    // scenery is instantiated.
    Motor::RegisterGraphicsTypes();
    Client::CameraTypes::Register();
    // Has to come before StartReplay, which asks for the scenery by this name.
    AddScenery(scenery);
    Client::BattleReplayScene* scene = StartReplay(log, scenery);
    // Undoes the x4 that StartReplay leaves behind; the restart branch below needs the same line.
    Motor::Time::SetTimeScale(1);
    // The frame and both vectors live outside the loop and are reused from frame to frame.
    Motor::RenderFrame frame;
    std::vector<Motor::CameraPlane> planes;
    std::vector<std::size_t> cuts;
    // A separate total of the tick and the two build calls, from which frame_ms is worked out.
    std::chrono::steady_clock::duration spent{};
    size_t images = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Motor::Runtime::Tick(1.0f / 30.0f);
        // The canvases are built first because this call is given the planes that BuildWorld then
        // takes.
        Motor::CanvasRendering::Build(frame, planes);
        Motor::SpriteRenderer::BuildWorld(frame.world, planes, cuts);
        spent += std::chrono::steady_clock::now() - start;
        // Keeps the highest number of sprite renderers seen in any frame, not the number left at
        // the end.
        images = std::max(images, Motor::SpriteRenderer::All().size());
        benchmark::DoNotOptimize(frame.world.data());
        if (scene->Stopped) {
            state.PauseTiming();
            Motor::Object::Destroy(scene->gameObject());
            Motor::Runtime::FlushDestroyed();
            scene = StartReplay(log, scenery);
            Motor::Time::SetTimeScale(1);
            state.ResumeTiming();
        }
    }
    // The mean per frame: 18 seconds spent over 1800 iterations gives 10 ms. Dividing by at least
    // 1 avoids a division by zero when no iteration ran.
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = SkarvoBench::kFrameBudgetMs;
    state.counters["models"] = static_cast<double>(scene->Models.size());
    state.counters["images"] = static_cast<double>(images);
    // The counters read the scene's models, so the reset has to stay after them.
    Motor::Runtime::Reset();
}

// The local server's sample battle (two players' soldiers, a dragon and golems): a minute at 30 frames a
// second, the advance, the fight and the winners' cheer.
void BM_SampleBattleReplayFrame(benchmark::State& state) {
    ReplayFrames(state, Tarnwick::Skarvo::Tools::SampleBattleLog(), "Battle_Replay");
}
BENCHMARK(BM_SampleBattleReplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

// The sample hell gate challenged: its demons on the gate's field against a player's three formations.
void BM_SampleHellGateReplayFrame(benchmark::State& state) {
    ReplayFrames(state,
                 Tarnwick::Skarvo::Tools::HellGateBattleLog(Tarnwick::Skarvo::Tools::SampleHellGateBattleID,
                                                            101, "Aldric",
                                                            Tarnwick::Skarvo::Tools::SampleHellGateID),
                 "Battle_Replay_hellgate");
}
// At normal speed 900 frames are 30 seconds of battle, half the length of the sample battle's run.
BENCHMARK(BM_SampleHellGateReplayFrame)->Unit(benchmark::kMicrosecond)->Iterations(900);

} // namespace
