#pragma once

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Ref.h"

namespace Motor {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI graphics, or a nested canvas inside one. A root canvas, and a nested one with
// overrideSorting, draws at its own sortingOrder; other nested canvases draw at the order of the canvas
// they sit in. Higher orders are drawn later, so they are on top and are hit first.
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;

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

private:
    // The nearest enabled canvas on a proper ancestor.
    Canvas* ParentCanvas() const;
    int sortingOrder_ = 0;
    Ref<Camera> worldCamera_;
};

} // namespace Motor
