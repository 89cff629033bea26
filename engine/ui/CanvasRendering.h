#pragma once

#include "engine/graphics/RenderBackend.h"

namespace Motor {

class Canvas;

// Turns the live UI into drawing commands, in the order the event system hits it reversed: canvases by
// render order (lowest first), then the graphics of one order in hierarchy order. Each graphic's mesh is
// taken to screen pixels through the canvas it is drawn in (Canvas::drawingCanvas: an overlay root's world
// space is the screen, a world-space one goes through its camera, a screen-space camera one fills its
// camera's view at its scale factor; one its camera cannot see draws nothing), clipped to the rectangles of
// the enabled masks above it, faded by its canvas alpha and canvas groups; the grey and gradient materials
// become the command's grey flag and per-vertex colours.
class CanvasRendering {
public:
    static void Build(RenderFrame& frame);
    // A world point of the canvas tree drawn in `root` (a drawing canvas) in screen pixels.
    static Vector2 WorldToScreen(const Canvas* root, Vector3 world);
    // The world point of that tree drawn at a screen point (a point on the canvas's own plane); the
    // screen point itself for an overlay canvas.
    static Vector3 ScreenToWorld(const Canvas* root, Vector2 screen);
};

} // namespace Motor
