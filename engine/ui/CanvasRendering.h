#pragma once

#include "engine/graphics/RenderBackend.h"

namespace Motor {

class Canvas;

// Turns the live UI into drawing commands, in the order the event system hits it reversed: canvases by
// render order (lowest first), then the graphics of one order in hierarchy order. Each graphic's mesh is
// taken to screen pixels through its root canvas (an overlay canvas's world space is the screen; a canvas
// with a camera goes through the camera), clipped to the rectangles of the enabled masks above it,
// faded by its canvas alpha and canvas groups; the grey and gradient materials become the command's grey
// flag and per-vertex colours.
class CanvasRendering {
public:
    static void Build(RenderFrame& frame);
    // A world point of the canvas tree under `root` in screen pixels.
    static Vector2 WorldToScreen(const Canvas* root, Vector3 world);
};

} // namespace Motor
