// Drawing a screen of 500 images and 100 labels: the drawing commands alone (headless), and a whole frame
// into a real window (under a display, e.g. scripts/with-xvfb.sh; skipped without one). The frame time is
// reported beside the frame budget of the default target frame rate (30 frames a second).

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

// 500 images (every other one an atlas sprite) in rows, and 100 labels over them.
void BuildScreen() {
    MotorTest::SampleScreen screen;
    const auto sprites =
        MotorTest::SampleScreen::Atlas({Color::red, Color::green, Color::blue, Color::yellow});
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (int i = 0; i < 500; ++i) {
        const float x = (static_cast<float>(i % 20) + 0.5f) * w / 20,
                    y = (static_cast<float>(i / 20) + 0.5f) * h / 25;
        Image* image = screen.AddImage("Image" + std::to_string(i), {x, y}, {w / 24, h / 30},
                                       Color(0.3f + 0.002f * static_cast<float>(i), 0.5f, 0.7f, 1));
        if (i % 2 == 0) image->SetSprite(sprites[static_cast<std::size_t>(i / 2) % sprites.size()]);
    }
    for (int i = 0; i < 100; ++i) {
        const float x = (static_cast<float>(i % 5) + 0.5f) * w / 5,
                    y = (static_cast<float>(i / 5) + 0.5f) * h / 20;
        screen.AddLabel("Label" + std::to_string(i), {x, y}, {w / 5, h / 20},
                        "Label " + std::to_string(i * 37), 14, Color::white);
    }
}

void BM_CanvasCommands_500Images100Labels(benchmark::State& state) {
    Runtime::Reset();
    Screen::SetResolution(540, 960);
    BuildScreen();
    SkarvoBench::RunCanvasCommands(state);
    Runtime::Reset();
}
BENCHMARK(BM_CanvasCommands_500Images100Labels)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame_500Images100Labels(benchmark::State& state) {
    SdlWindowOptions options;
    options.designWidth = 540;
    options.designHeight = 960;
    options.software = state.range(0) != 0;
    SkarvoBench::RunWindowFrames(state, options, [] {
        BuildScreen();
        return true;
    });
}
BENCHMARK(BM_WindowFrame_500Images100Labels)
    ->Arg(1)
    ->ArgName("software")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
