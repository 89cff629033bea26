// Loading and instantiating templates, and switching scenes, on the headless engine.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/scenes/SceneManager.h"
#include "engine/AssetBundle.h"
#include "engine/Motor.h"
#include "engine/Resources.h"
#include "engine/TypeRegistry.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

// The templates refer to this component and its two fields by name, so the names in TemplateText
// and in Prepare must stay in step.
struct Marker : Motor::Behaviour {
    int value = 0;
    std::string label;
};

// A template of `objects` objects: a root with rows of ten children, each with a component and fields.
std::string TemplateText(int objects) {
    std::string text = R"({"name": "Panel", "ui": true, "children": [)";
    // Counting starts at 1 for the root. Each row adds itself and up to nine cells, ten objects in
    // all. For 20 objects that gives the root, a full row of ten, and a last row with eight cells.
    int made = 1;
    for (int row = 0; made < objects; ++row) {
        if (row > 0) text += ',';
        text += R"({"name": "Row)";
        text += std::to_string(row);
        text += R"(", "position": [0, 1, 0], "children": [)";
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            // The comma goes before every element but the first, because JSON allows none after
            // the last one.
            if (i > 0) text += ',';
            text += R"({"name": "Cell)";
            text += std::to_string(i);
            text += R"(", "components": [{"type": "Marker", "fields": {"value": 3, "label": "x"}}]})";
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

// Registration follows the reset, and each benchmark calls this before it uses a template, since
// the templates name Marker as a component type.
void Prepare() {
    Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    Motor::TypeRegistry::Register<Marker>("Marker", {Motor::TypeRegistry::Field("value", &Marker::value),
                                                     Motor::TypeRegistry::Field("label", &Marker::label)});
}

void BM_TemplateLoadAndInstantiate500(benchmark::State& state) {
    Prepare();
    const std::string text = TemplateText(500);
    // The bundle is written once, outside the timing. The entry's path must match the one given to
    // LoadAsset exactly.
    const auto bundleBytes = Motor::BundleFile::Write(
        {{"Assets/Bundles/UI_Prefabs/Bench/Panel.prefab", {text.begin(), text.end()}}});
    for (auto _ : state) {
        // A fresh bundle each time, so the template is parsed again, then one copy is made.
        auto bundle = Motor::AssetBundle::LoadFromMemory("prefab.ui_prefabs", bundleBytes);
        auto prefab = bundle->LoadAsset<Motor::Prefab>("Assets/Bundles/UI_Prefabs/Bench/Panel.prefab");
        Motor::GameObject* copy = prefab->Instantiate();
        benchmark::DoNotOptimize(copy);
        Motor::Object::Destroy(copy);
        // Carries out the pending destruction within the iteration, so copies do not pile up and
        // their removal is part of the measured time.
        Motor::Runtime::FlushDestroyed();
    }
    state.counters["objects"] = 500;
    Motor::Runtime::Reset();
}
BENCHMARK(BM_TemplateLoadAndInstantiate500)->Unit(benchmark::kMicrosecond);

void BM_TemplateInstantiate500(benchmark::State& state) {
    Prepare();
    // Parsed once before the loop. The difference from the benchmark above is therefore the cost
    // of opening the bundle and parsing the template.
    auto prefab = Motor::Prefab::Parse(TemplateText(500), "bench");
    for (auto _ : state) {
        Motor::GameObject* copy = prefab->Instantiate();
        benchmark::DoNotOptimize(copy);
        Motor::Object::Destroy(copy);
        Motor::Runtime::FlushDestroyed();
    }
    Motor::Runtime::Reset();
}
BENCHMARK(BM_TemplateInstantiate500)->Unit(benchmark::kMicrosecond);

// A base scene whose start sequence instantiates 50 templates (20 objects each) through the asset store.
class BenchScene : public Scene {
public:
    // Nothing is awaited between the templates, so all 50 are made in one go and the ready flag is
    // set only after them. The co_return is what makes this body a coroutine.
    Motor::Routine StartSequence() override {
        for (int i = 0; i < 50; ++i)
            AssetAssist::Instantiate("UI_Prefabs/Bench/T" + std::to_string(i), transform());
        ReadyToHandler = true;
        co_return;
    }
};
// Adds nothing of its own; it gives the benchmark a second scene type, so each switch goes to a
// different type than the one before.
class OtherBenchScene : public BenchScene {};

void BM_SceneSwitch50Templates(benchmark::State& state) {
    Prepare();
    Motor::Resources::Clear();
    // The root folder and extension here are the ones used by the bundle entries below. The scene
    // asks for "UI_Prefabs/Bench/T0", while the entry is stored under "Assets/Bundles/" with
    // ".prefab" added.
    Motor::Resources::AddText(
        "AssetBundleNames",
        R"([{"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true}])");
    AssetAssist::InstallDataSources();
    ResourceManager::SetAssetTrait(AssetTrait::Develop);
    std::map<std::string, std::vector<std::uint8_t>> entries;
    const std::string text = TemplateText(20);
    for (int i = 0; i < 50; ++i)
        entries["Assets/Bundles/UI_Prefabs/Bench/T" + std::to_string(i) + ".prefab"] = {text.begin(),
                                                                                        text.end()};
    ResourceManager::Instance()->AddAssetBundle(
        Motor::AssetBundle::LoadFromMemory("prefab.ui_prefabs", Motor::BundleFile::Write(entries)));
    SceneManager* manager = SceneManager::Instance();
    int frames = 0;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        if (flip)
            manager->ChangeScene<BenchScene>();
        else
            manager->ChangeScene<OtherBenchScene>();
        // A change can take several frames, so the engine is ticked until the manager reports it
        // finished, and each tick is counted.
        while (manager->IsChanging()) {
            Motor::Runtime::Tick(0.016f);
            ++frames;
        }
        Motor::Runtime::Tick(0.016f); // the new scene's start sequence
        ++frames;
    }
    // The counter divides the total by the number of iterations: 30 frames over 10 switches would
    // show as 3.
    state.counters["frames/switch"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    // The asset trait and the resources are global, so they are put back before another benchmark
    // runs in the same process.
    ResourceManager::SetAssetTrait(AssetTrait::Editor);
    Motor::Resources::Clear();
    Motor::Runtime::Reset();
}
BENCHMARK(BM_SceneSwitch50Templates)->Unit(benchmark::kMicrosecond);

} // namespace
