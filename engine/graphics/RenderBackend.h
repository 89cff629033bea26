#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace Motor {

class Camera;
class Object;

// A run of canvas commands (commands[begin, end)) that a camera draws on one plane in front of it, at a
// sorting order: a screen-space camera canvas's graphics.
struct CameraPlane {
    const Camera* camera = nullptr;
    int order = 0;
    float distance = 0.0f;
    std::size_t begin = 0, end = 0;
};

// One corner of a drawn triangle: screen pixels (origin at the bottom left), colour, and texture
// coordinates across the whole texture (0..1, origin at the texture's top left).
struct DrawVertex {
    Vector2 position{};
    Color color = Color::white;
    Vector2 uv{};
};

// One thing to draw, in drawing order. Triangles: `vertices` in threes, textured with `texture` or plain
// without one. Text: the lines of `text` (already wrapped and truncated) placed by `alignment` in `rect`,
// drawn by the backend's font at `fontSize` pixels in `color`;
// with a gradient, `glyphCorners` holds the colours of the corners (bottom left, top left, top right,
// bottom right) of each visible character that is not a blank, in text order.
struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    int sortingOrder = 0;
    const Object* source = nullptr; // the graphic that made it
    bool clipped = false;
    Rect clip{}; // screen pixels; only with `clipped`
    bool grey = false;

    std::shared_ptr<const Texture2D> texture;
    std::vector<DrawVertex> vertices;

    std::u32string text; // visible characters, lines split at '\n'
    float fontSize = 0.0f;
    float lineHeight = 0.0f; // screen pixels from one line's top to the next; 0: the font's own
    TextAnchor alignment = TextAnchor::UpperLeft;
    Rect rect{};
    Color color = Color::white;
    // The colour of each character of `text` where its colour tags give it one (empty: all `color`).
    std::vector<Color> charColors;
    std::vector<std::array<Color, 4>> glyphCorners;
};

// What one frame shows: the screen's size in pixels, then in drawing order `world` and `commands`.
// Cameras draw in depth order, each over those before it: a camera draws its images (SpriteRenderer) and
// the screen-space camera canvases it is the camera of, on their planes among its images (by sorting
// order, then far to near). The overlay canvases, the lines and the immediate-mode GUI follow all cameras.
// `world` holds what the cameras draw before the first canvas, under every canvas; `commands` the rest.
struct RenderFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawCommand> world;
    std::vector<DrawCommand> commands;
};

// Where frames go. The null backend (the default) takes none, so headless runs never build them.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    // Whether frames should be built and handed to Present.
    virtual bool wantsFrames() const { return true; }
    virtual void Present(const RenderFrame& frame) = 0;
};

class NullRenderBackend final : public IRenderBackend {
public:
    bool wantsFrames() const override { return false; }
    void Present(const RenderFrame&) override {}
};

// The process's rendering backend. Main thread only.
class RenderBackend {
public:
    // Null restores the null backend.
    static void Set(std::shared_ptr<IRenderBackend> backend);
    static IRenderBackend& Current();
    // Builds the frame of the live canvases and presents it, when the backend wants frames. Call it after
    // Runtime::Tick.
    static void Render();
    // What the cameras and the canvases draw, into `world` and `commands` (as RenderFrame tells), in
    // place of what they held.
    static void BuildCameras(RenderFrame& frame);

    // The colour of a gradient texture at (u, v) in 0..1, v = 0 at the first row (nearest pixel).
    static Color SampleGradient(const Texture2D& texture, Vector2 uv);
    // The grey of a colour (luminance weights), alpha kept.
    static Color Grey(Color c);
};

} // namespace Motor
