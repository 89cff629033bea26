#include "engine/graphics/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/GUI.h"
#include "engine/Screen.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/CanvasRendering.h"

namespace Motor {

namespace {
std::shared_ptr<IRenderBackend>& Installed() {
    static std::shared_ptr<IRenderBackend> backend = std::make_shared<NullRenderBackend>();
    return backend;
}
} // namespace

void RenderBackend::Set(std::shared_ptr<IRenderBackend> backend) {
    Installed() = backend != nullptr ? std::move(backend) : std::make_shared<NullRenderBackend>();
}

IRenderBackend& RenderBackend::Current() {
    return *Installed();
}

void RenderBackend::BuildCameras(RenderFrame& frame) {
    static std::vector<CameraPlane> planes;
    static std::vector<std::size_t> cuts;
    CanvasRendering::Build(frame, planes);
    SpriteRenderer::BuildWorld(frame.world, planes, cuts);
    if (planes.empty()) return;
    // The canvases that cameras draw lead the commands; each goes in after the images its camera draws
    // before it. What comes before the first of them stays in the world, under every canvas.
    static std::vector<DrawCommand> canvases, images;
    canvases.clear();
    images.clear();
    std::move(frame.commands.begin(), frame.commands.end(), std::back_inserter(canvases));
    const std::size_t first = std::min(cuts.front(), frame.world.size());
    std::move(frame.world.begin() + static_cast<std::ptrdiff_t>(first), frame.world.end(),
              std::back_inserter(images));
    frame.world.resize(first);
    frame.commands.clear();
    std::size_t image = first, canvas = 0;
    for (std::size_t k = 0; k < planes.size(); ++k) {
        for (const std::size_t cut = std::max(cuts[k], first); image < cut && image - first < images.size();
             ++image)
            frame.commands.push_back(std::move(images[image - first]));
        for (canvas = std::max(canvas, planes[k].begin); canvas < planes[k].end; ++canvas)
            frame.commands.push_back(std::move(canvases[canvas]));
    }
    for (; image - first < images.size(); ++image)
        frame.commands.push_back(std::move(images[image - first]));
    // The rest: the canvases after all cameras.
    for (; canvas < canvases.size(); ++canvas)
        frame.commands.push_back(std::move(canvases[canvas]));
}

void RenderBackend::Render() {
    // Held for the call: a backend replaced while presenting stays alive until it returns.
    const std::shared_ptr<IRenderBackend> backend = Installed();
    if (!backend->wantsFrames()) return;
    static RenderFrame frame; // reused so that a steady screen allocates little per frame
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    BuildCameras(frame);
    LineRenderer::AppendLines(frame);
    // The immediate-mode GUI draws above every canvas.
    const auto& gui = GUI::Commands();
    frame.commands.insert(frame.commands.end(), gui.begin(), gui.end());
    backend->Present(frame);
    LineRenderer::TakeBackLines(frame);
}

Color RenderBackend::SampleGradient(const Texture2D& texture, Vector2 uv) {
    if (texture.width() <= 0 || texture.height() <= 0) return Color::white;
    const auto at = [](float t, int size) {
        return std::clamp(
            static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(size - 1))), 0,
            size - 1);
    };
    const std::uint32_t p = texture.GetPixel(at(uv.x, texture.width()), at(uv.y, texture.height()));
    const auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xFFu) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

Color RenderBackend::Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color(y, y, y, c.a);
}

} // namespace Motor
