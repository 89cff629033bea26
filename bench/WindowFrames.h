#pragma once

// The drawing benchmarks' runners. Whole window frames: a real window (software or accelerated, under
// scripts/with-xvfb.sh), the screen built by the benchmark, one frame drawn first so that textures and text
// exist, then each iteration one frame (events and drawing) timed. Counters: frame_ms, budget_ms (30 frames
// a second) and draw_calls; a benchmark adds its own in `more`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/Motor.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/CanvasRendering.h"

namespace SkarvoBench {

inline constexpr double kFrameBudgetMs = 1000.0 / 30.0;

// `build` makes the screen once the window is the render backend; false skips the benchmark with `why`.
inline void RunWindowFrames(benchmark::State& state, const Motor::SdlWindowOptions& options,
                            const std::function<bool()>& build, const char* why = "the screen was not built",
                            const std::function<void(benchmark::State&)>& more = {}) {
    using namespace Motor;
    if (!SdlWindow::DisplayPresent()) {
        state.SkipWithError("no display (run under scripts/with-xvfb.sh)");
        return;
    }
    Runtime::Reset();
    std::string error;
    auto window = SdlWindow::Open(options, &error);
    if (window == nullptr) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), window.get()));
    if (!build()) {
        state.SkipWithError(why);
        RenderBackend::Set(nullptr);
        Runtime::Reset();
        return;
    }
    RenderBackend::Render(); // textures and text made once
    std::chrono::steady_clock::duration drawing{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents();
        RenderBackend::Render();
        drawing += std::chrono::steady_clock::now() - start;
    }
    state.counters["frame_ms"] =
        std::chrono::duration<double, std::milli>(drawing).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["budget_ms"] = kFrameBudgetMs;
    state.counters["draw_calls"] = window->lastDrawCalls();
    if (more) more(state);
    RenderBackend::Set(nullptr);
    Runtime::Reset();
    window.reset();
}

// Building the drawing commands of the screen already built, once an iteration; counter: commands.
inline void RunCanvasCommands(benchmark::State& state) {
    Motor::RenderFrame frame;
    for (auto _ : state) {
        Motor::CanvasRendering::Build(frame);
        benchmark::DoNotOptimize(frame.commands.data());
    }
    state.counters["commands"] = static_cast<double>(frame.commands.size());
}

} // namespace SkarvoBench
