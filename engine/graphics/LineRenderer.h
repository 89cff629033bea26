#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/Renderer.h"

namespace Motor {

class Camera;

// A line through world points, drawn as a flat band facing the main camera under the canvases. Its
// colour is the start and end colours blended along the line, times the material's colour; the material's
// main texture runs along the band (its "_MainTex" offset and scale apply along the line), stretched
// once over the whole line or tiled every band width. Main thread only.
class LineRenderer final : public Renderer {
public:
    enum class TextureMode { Stretch, Tile };
    // More tiles than this on one line are drawn stretched, so a long line never makes thousands of quads.
    static constexpr int MaxTilesPerLine = 256;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    TextureMode textureMode = TextureMode::Stretch;

    // Two points at the origin when made.
    int positionCount() const noexcept { return static_cast<int>(positions_.size()); }
    // Negative counts become 0; new points start at the origin.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    // Appends the triangles of the line as the camera sees it (screen pixels, bottom-left origin);
    // segments behind the camera are skipped. Returns the number of vertices appended.
    std::size_t BuildScreenTriangles(const Camera& camera, std::vector<DrawVertex>& out) const;
    // One command per enabled line renderer on an active object, in hierarchy order, seen by the main
    // camera; inserted before the frame's other commands (lines lie under the canvases).
    static void AppendLines(RenderFrame& frame);
    // Takes the commands AppendLines put at the front of `frame` back once it is drawn, so that the next
    // frame's lines reuse their vertex buffers.
    static void TakeBackLines(RenderFrame& frame);

private:
    std::vector<Vector3> positions_ = std::vector<Vector3>(2);
};

} // namespace Motor
