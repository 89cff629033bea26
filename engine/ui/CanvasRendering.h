#pragma once

#include <cstddef>
#include <vector>

#include "engine/graphics/RenderBackend.h"

namespace Motor {

class Camera;
class Canvas;

// Turns the live UI into drawing commands: first the screen-space camera canvases, camera by camera in the
// order the cameras draw, then the others; among those of one camera (or the others) by render order
// (lowest first), then far planes before near ones, then the graphics of one order in hierarchy order. Each
// graphic's mesh is taken to screen pixels through the canvas it is drawn in (Canvas::drawingCanvas: an
// overlay root's world space is the screen, a world-space one goes through its camera, a screen-space camera
// one fills its camera's view at its scale factor; one its camera cannot see draws nothing), clipped to the
// rectangles of the enabled masks above it, faded by its canvas alpha and canvas groups; the grey and
// gradient materials become the command's grey flag and per-vertex colours.
class CanvasRendering {
public:
    static void Build(RenderFrame& frame);
    // The same, with the runs of the commands that cameras draw on their planes, in drawing order (they
    // lead `frame.commands`).
    static void Build(RenderFrame& frame, std::vector<CameraPlane>& planes);
    // A world point of the canvas tree drawn in `root` (a drawing canvas) in screen pixels.
    static Vector2 WorldToScreen(const Canvas* root, Vector3 world);
    // The world point of that tree drawn at a screen point (a point on the canvas's own plane); the
    // screen point itself for an overlay canvas.
    static Vector3 ScreenToWorld(const Canvas* root, Vector2 screen);

    // Where a canvas is drawn among the cameras (`cameras`: Camera::DrawingOrder): a canvas drawn in
    // front of one of them comes with that camera, at its place in the order and its plane's distance;
    // every other one after all cameras (rank = the number of cameras, no camera).
    struct CameraPlace {
        const Camera* camera = nullptr;
        std::size_t rank = 0;
        float distance = 0.0f;
    };
    static CameraPlace PlaceOf(const Canvas& canvas, const std::vector<Camera*>& cameras);
};

} // namespace Motor
