// Drawing 1,000 mixed widgets into a real software window (under a display, e.g. scripts/with-xvfb.sh;
// skipped without one): 50 panels, each a plain background, icons and frames of two sprite atlases, plain
// bars and labels, interleaved as a screen's widgets are. Reported beside the frame time: the draw calls of
// the last frame and the texture changes in its drawing order (a label counts as a change of its own).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/WindowFrames.h"
#include "engine/Motor.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/CanvasRendering.h"
#include "tests/support/SampleScreen.h"

namespace {

using namespace Motor;
constexpr double kFrameTargetMs = 8.0;
constexpr int kPanels = 50;

// One panel, 20 widgets: background, 4 icons (atlas A), 2 badges (atlas B), a label, 4 icons (A), a bar,
// 3 badges (B), 2 labels, a bar and a caption.
void AddPanel(const MotorTest::SampleScreen& screen, int panel,
              const std::vector<std::shared_ptr<const Sprite>>& icons,
              const std::vector<std::shared_ptr<const Sprite>>& badges) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float pw = w / 5, ph = h / 10;
    const float left = static_cast<float>(panel % 5) * pw, bottom = static_cast<float>(panel / 5) * ph;
    const std::string id = std::to_string(panel);
    auto at = [&](float x, float y) { return Vector2(left + x * pw, bottom + y * ph); };
    const Vector2 icon(pw / 6, ph / 6), badge(pw / 8, ph / 8);
    int n = 0;
    auto name = [&](const char* kind) { return std::string(kind) + id + "_" + std::to_string(n++); };
    screen.AddImage(name("Back"), at(0.5f, 0.5f), {pw * 0.94f, ph * 0.94f}, Color(0.2f, 0.25f, 0.3f, 0.9f));
    for (int i = 0; i < 4; ++i)
        screen.AddImage(name("Icon"), at(0.15f + 0.23f * static_cast<float>(i), 0.8f), icon, Color::white)
            ->SetSprite(icons[static_cast<std::size_t>(panel + i) % icons.size()]);
    for (int i = 0; i < 2; ++i)
        screen.AddImage(name("Badge"), at(0.25f + 0.5f * static_cast<float>(i), 0.65f), badge, Color::white)
            ->SetSprite(badges[static_cast<std::size_t>(panel + i) % badges.size()]);
    screen.AddLabel(name("Title"), at(0.5f, 0.55f), {pw * 0.9f, ph / 8}, "Panel " + id, 11, Color::white);
    for (int i = 0; i < 4; ++i)
        screen
            .AddImage(name("Icon"), at(0.15f + 0.23f * static_cast<float>(i), 0.4f), icon,
                      Color(1, 1, 1, i % 2 == 0 ? 1.0f : 0.6f))
            ->SetSprite(icons[static_cast<std::size_t>(panel * 3 + i) % icons.size()]);
    screen.AddImage(name("Bar"), at(0.5f, 0.28f), {pw * 0.8f, ph / 14}, Color(0.9f, 0.6f, 0.1f, 1));
    for (int i = 0; i < 3; ++i)
        screen.AddImage(name("Badge"), at(0.2f + 0.3f * static_cast<float>(i), 0.18f), badge, Color::white)
            ->SetSprite(badges[static_cast<std::size_t>(panel * 2 + i) % badges.size()]);
    screen.AddLabel(name("Count"), at(0.3f, 0.08f), {pw * 0.4f, ph / 10}, std::to_string(panel * 37), 9,
                    Color::yellow);
    screen.AddLabel(name("Level"), at(0.7f, 0.08f), {pw * 0.4f, ph / 10}, "Lv " + std::to_string(panel % 9),
                    9, Color::white);
    screen.AddImage(name("Bar"), at(0.5f, 0.02f), {pw * 0.9f, ph / 30}, Color(0.4f, 0.8f, 0.4f, 0.8f));
    screen.AddLabel(name("Caption"), at(0.5f, 0.94f), {pw * 0.9f, ph / 10}, "Row", 8,
                    Color(0.8f, 0.8f, 1, 1));
}

void BuildScreen() {
    MotorTest::SampleScreen screen;
    const auto icons = MotorTest::SampleScreen::Atlas(
        {Color::red, Color::green, Color::blue, Color::yellow, Color::cyan, Color::magenta}, 32);
    const auto badges = MotorTest::SampleScreen::Atlas(
        {Color(1, 0.5f, 0, 1), Color(0.5f, 0, 1, 1), Color(0, 0.5f, 0.5f, 0.7f), Color::white}, 16);
    for (int panel = 0; panel < kPanels; ++panel)
        AddPanel(screen, panel, icons, badges);
}

// Changes of texture along the drawing order; every text command is one.
int TextureChanges(const RenderFrame& frame) {
    int changes = 0;
    bool first = true;
    const Texture2D* last = nullptr;
    for (const DrawCommand& cmd : frame.commands) {
        if (cmd.kind == DrawCommand::Kind::Text) {
            ++changes;
            first = true;
            continue;
        }
        if (first || cmd.texture.get() != last) ++changes;
        first = false;
        last = cmd.texture.get();
    }
    return changes;
}

void BM_WindowFrame_1000Mixed(benchmark::State& state) {
    SdlWindowOptions options;
    options.designWidth = 540;
    options.designHeight = 960;
    options.software = true;
    RenderFrame frame;
    SkarvoBench::RunWindowFrames(
        state, options,
        [&] {
            BuildScreen();
            CanvasRendering::Build(frame);
            return true;
        },
        "",
        [&](benchmark::State& s) {
            s.counters["target_ms"] = kFrameTargetMs;
            s.counters["elements"] = static_cast<double>(frame.commands.size());
            s.counters["texture_changes"] = TextureChanges(frame);
        });
}
BENCHMARK(BM_WindowFrame_1000Mixed)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
