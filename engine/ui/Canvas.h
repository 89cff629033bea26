#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"

namespace Motor {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI graphics, or a nested canvas inside one. A root canvas, and a nested one with
// overrideSorting, draws at its own sortingOrder; other nested canvases draw at the order of the canvas
// they sit in. Higher orders are drawn later, so they are on top and are hit first.
//
// Where a tree is drawn: an overlay root's world space is the screen; a world-space root goes through its
// camera (the main one when none is set). A canvas in screen-space camera mode with a camera set, root
// or nested, fills that camera's view on a plane planeDistance in front of it: its rectangle's centre is
// the centre of the camera's pixel rectangle and one canvas unit is scaleFactor pixels. The camera shows
// it only while the camera is on and the plane lies within the camera's clip range.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    float planeDistance = 100.0f;

    // Screen pixels per canvas unit (a canvas scaler sets it); 1 by default.
    float scaleFactor() const noexcept { return scaleFactor_; }
    void SetScaleFactor(float factor) noexcept {
        if (factor > 0.0f) scaleFactor_ = factor;
    }

    int sortingOrder() const noexcept { return sortingOrder_; }
    void SetSortingOrder(int order) noexcept { sortingOrder_ = order; }

    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }

    // No enclosing canvas on an ancestor.
    bool isRootCanvas() const;
    // The outermost enclosing canvas (itself when it is a root).
    Canvas* rootCanvas() const;
    // The order this canvas draws at: its own for a root or an overriding nested canvas, else the
    // order of the canvas it sits in.
    int renderOrder() const;
    // Screen-space camera mode with a camera set: the tree is laid out in front of that camera.
    bool drawsThroughCamera() const;
    // The canvas whose space this one's graphics are drawn in: the nearest of itself and its enclosing
    // canvases that draws through its camera, else the root.
    Canvas* drawingCanvas() const;
    // False while a canvas drawing through its camera cannot be seen by it (the camera is off, or the
    // plane lies outside its clip range), and for every canvas drawn in the space of such a one.
    bool inView() const;

private:
    // The nearest enabled canvas on a proper ancestor.
    Canvas* ParentCanvas() const;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    Ref<Camera> worldCamera_;
};

} // namespace Motor
