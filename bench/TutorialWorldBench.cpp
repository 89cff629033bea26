// The first-time tutorial's staged world with the sample content: the castle, the farm, their name tags,
// the world HUD and a scripted gathering march on its way (figures, line and HUD row). One frame of the
// scene on the headless engine (the frame's updates and the building of its drawing commands), and one
// frame drawn into a real window (under scripts/with-xvfb.sh; skipped without a display). Counters:
// frame_ms and budget_ms (30 frames a second).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "bench/SampleContent.h"
#include "bench/WindowFrames.h"
#include "controllers/GameController.h"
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
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/UITypes.h"
#include "hud/UIBaseHUD.h"
#include "model/world/MarchParameter.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/scene/TutorialWorldScene.h"
#include "world/scene/WorldScene.h"

namespace {

namespace Skarvo = Tarnwick::Skarvo;
namespace Client = Tarnwick::Skarvo::Client;
namespace Rules = Tarnwick::Skarvo::Model;

// The engine, the tables, the sample content and the sample "WorldMap" as a built-in scene.
// `reset`: a clean engine first (the window runner has made its own).
bool Prepare(bool reset) {
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, and both benchmarks come through here. The tables are loaded once per
    // process; everything outside the `tables` block is set up again on each call.
    static bool tables = false;
    if (reset) Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::Screen::SetResolution(1080, 1920);
    if (!tables) {
        Rules::DataLoader::SetInstance(std::make_shared<Tarnwick::Skarvo::Bench::SampleTableLoader>());
        Skarvo::Localization::Translator::SetNationalCode(Skarvo::Localization::LanguageCode::English);
        Rules::TableRegistry::Standard().LoadAll(Rules::TableRegistry::ClientDataFiles());
        // Set only after LoadAll has returned, so a load that throws is tried again by the next
        // call.
        tables = true;
    }
    Motor::RegisterUITypes();
    Client::RegisterUIPopupTypes();
    Client::CameraTypes::Register();
    // Empties what an earlier call added before the same names are added again.
    Motor::Resources::Clear();
    // The four RootFolder values are the folders whose sample templates are added below; a new
    // folder has to go into both lists.
    Motor::Resources::AddText("AssetBundleNames", R"([
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Building_Prefab", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "character_prefab", "FileExtensions": ["prefab"], "IsMulti": true},
      {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "3D_Effect_Prefab", "FileExtensions": ["prefab"], "IsMulti": true}
    ])");
    Client::AssetAssist::InstallDataSources();
    Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Develop);
    for (const char* folder : {"UI_Prefabs", "Building_Prefab", "character_prefab", "3D_Effect_Prefab"})
        Tarnwick::Skarvo::Bench::AddSampleTemplates(folder);
    std::shared_ptr<const Motor::Prefab> content =
        Motor::Prefab::Parse(Tarnwick::Skarvo::Bench::ReadSampleFile(
                                 std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) / "Scenes/WorldMap.scene"),
                             "Scenes/WorldMap");
    if (!content) return false;
    // The lambda holds content by value, so the parsed scene outlives this function and can be
    // instantiated whenever the scene is loaded.
    Motor::SceneManager::RegisterBuiltinScene(Client::WorldScene::SceneAssetName, [content](Motor::Scene) {
        // The file's root node is only a container: each of its children becomes a parentless
        // object under its own name.
        for (const Motor::PrefabNode& node : content->root().children)
            Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
    });
    // A static hook that outlasts a single run, which is why both benchmarks set it back to null
    // after their frames.
    Client::TouchCamera::Register3DCamera = [](Client::TouchCamera* camera) {
        Client::UIManager::Instance()->Set3DCamera(camera);
    };
    // The returned instances are ignored; the calls make sure all three have been reached before
    // the staged scene is created.
    Client::ResourceManager::Instance();
    Client::UIManager::Instance();
    Client::Controller::GameController::Instance();
    return true;
}

// The staged world started, with a gathering march of 3,000 infantry on its way (10 s long).
Client::TutorialWorldScene* StartStage() {
    auto* scene = Client::Scene::Create<Client::TutorialWorldScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(scene);
    // Waits in simulated time: at most 100 ticks of 1/30 s, about 3.3 s of game time, ending as
    // soon as the scene is ready. A scene that never gets ready yields null instead of a hang.
    for (int i = 0; i < 100 && !scene->ReadyToHandler; ++i)
        Motor::Runtime::Tick(1.0f / 30.0f);
    if (!scene->ReadyToHandler || scene->ResourceModel() == nullptr) return nullptr;
    auto troops = std::make_shared<Rules::World::MarchParameter::TroopMap>();
    troops->Set(4010101, 2000);
    troops->Set(4010102, 1000);
    auto parameter = std::make_shared<Rules::World::MarchParameter>(
        Rules::World::MarchTrait::Gathering, troops,
        std::make_shared<Rules::World::MarchParameter::HeroIdList>());
    // Goes straight to the scene's handler with ready-made arguments, so no click or dialog has to
    // be simulated.
    scene->OnClickGatherNormalResource(Client::Marches::UITroopMarchSetOutEventArgs("", {3, 1}, parameter));
    Motor::Runtime::Tick(1.0f / 30.0f);
    // Without march markers after that one tick the stage counts as failed, so a frame lacking the
    // march is never timed as if it had one.
    return scene->MarchMarkers() != nullptr ? scene : nullptr;
}

void BM_TutorialWorldFrame(benchmark::State& state) {
    // The order matters: StartStage runs only when Prepare has succeeded. On failure the function
    // returns before the timing loop, leaving a reset engine.
    if (!Prepare(true) || StartStage() == nullptr) {
        state.SkipWithError("the staged world did not start");
        Motor::Runtime::Reset();
        return;
    }
    // One frame object serves all iterations, and its command count is read after the loop.
    Motor::RenderFrame frame;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        // Wall-clock time of the update and the command building together, kept apart from the
        // library's own timing so that it can be shown in milliseconds beside the budget.
        const auto start = std::chrono::steady_clock::now();
        Motor::Runtime::Tick(1.0f / 30.0f);
        Motor::CanvasRendering::Build(frame);
        spent += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(frame.commands.data());
    }
    // The mean per frame: 250 ms over 100 iterations gives 2.5. The lower bound of 1 avoids a
    // division by zero.
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = SkarvoBench::kFrameBudgetMs;
    state.counters["commands"] = static_cast<double>(frame.commands.size());
    // Left in place, the hook would send cameras created by a later benchmark in this process to
    // the UIManager.
    Client::TouchCamera::Register3DCamera = nullptr;
    Motor::Runtime::Reset();
}
BENCHMARK(BM_TutorialWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_TutorialWorldWindowFrame(benchmark::State& state) {
    Motor::SdlWindowOptions options;
    options.designWidth = 1080;
    options.designHeight = 1920;
    options.software = state.range(0) != 0;
    // Prepare gets false because the runner has already reset the engine, opened the window and
    // made it the render backend by the time it calls this. The runner also does the final reset,
    // on failure as well.
    SkarvoBench::RunWindowFrames(
        state, options, [] { return Prepare(false) && StartStage() != nullptr; },
        "the staged world did not start");
    Client::TouchCamera::Register3DCamera = nullptr;
}
// The single argument, 1, selects software drawing; 0 would ask for the other mode. Real time is
// used so that time spent waiting, or working outside the main thread, counts towards the frame.
BENCHMARK(BM_TutorialWorldWindowFrame)
    ->Arg(1)
    ->ArgName("software")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
