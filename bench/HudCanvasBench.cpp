// Drawing the HUD canvas of the sample content (the city HUD on the 1080 x 1920 portrait screen): its
// drawing commands alone (headless), and a whole frame into a real window (under a display, e.g.
// scripts/with-xvfb.sh; skipped without one), beside the frame budget of 30 frames a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/WindowFrames.h"
#include "engine/Motor.h"
#include "engine/Prefab.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/UIBaseHUD.h"
#include "ui/popups/UIPopupTypes.h"

namespace {

using namespace Motor;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

std::shared_ptr<const Prefab> HudTemplate() {
    const std::filesystem::path file =
        std::filesystem::path(SKARVO_SAMPLE_CONTENT_DIR) /
        (std::string(Tarnwick::Skarvo::Client::UIBaseHUD::AssetPath) + ".prefab");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return Prefab::Parse(text.str(), file.string());
}

// The HUD over the whole screen, bound by its canvas object, with a chat line, badges and a package.
bool BuildHud() {
    Tarnwick::Skarvo::Client::RegisterUIPopupTypes();
    const auto prefab = HudTemplate();
    if (prefab == nullptr) return false;
    GameObject* root = prefab->Instantiate();
    auto* rect = dynamic_cast<RectTransform*>(root->transform());
    if (rect == nullptr) return false;
    rect->SetSizeDelta(Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
    rect->SetPosition(
        Vector3(static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0));
    auto* hud = root->AddComponent<Tarnwick::Skarvo::Client::UIBaseHUD>();
    hud->SetLastChatMessage("WOLF", "Ann", "Rally at the north gate!");
    hud->RefreshAlliance(3);
    hud->RefreshQuest(120);
    Runtime::Tick(1.0f / 30.0f);
    return true;
}

void BM_HudCanvasCommands(benchmark::State& state) {
    Runtime::Reset();
    Debug::SetConsoleOutput(false);
    Screen::SetResolution(kWidth, kHeight);
    if (!BuildHud()) {
        state.SkipWithError("the sample HUD template did not load");
        return;
    }
    SkarvoBench::RunCanvasCommands(state);
    Runtime::Reset();
}
BENCHMARK(BM_HudCanvasCommands)->Unit(benchmark::kMicrosecond);

void BM_HudWindowFrame(benchmark::State& state) {
    Debug::SetConsoleOutput(false);
    SdlWindowOptions options;
    options.software = true;
    SkarvoBench::RunWindowFrames(
        state, options,
        [] {
            Screen::SetResolution(kWidth, kHeight);
            return BuildHud();
        },
        "the sample HUD template did not load");
}
BENCHMARK(BM_HudWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
