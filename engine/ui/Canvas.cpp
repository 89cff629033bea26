/*
 * Answers where a canvas sorts and which camera shows it by walking up its enabled ancestor
 * canvases afresh on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace Motor {

// The search starts above this canvas and passes over disabled ones, so their children belong to
// the next enabled canvas up.
Canvas* Canvas::ParentCanvas() const {
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* current = const_cast<Canvas*>(this);
    while (Canvas* parent = current->ParentCanvas())
        current = parent;
    return current;
}

// Without overrideSorting a nested canvas's own order is ignored: 7 under a root of 2 gives 2.
int Canvas::renderOrder() const {
    if (overrideSorting) return sortingOrder_;
    Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->renderOrder() : sortingOrder_;
}

bool Canvas::drawsThroughCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera && worldCamera() != nullptr;
}

// The nearest canvas, this one included, that draws through a camera, else the root; never null.
Canvas* Canvas::drawingCanvas() const {
    Canvas* current = const_cast<Canvas*>(this);
    while (!current->drawsThroughCamera()) {
        Canvas* parent = current->ParentCanvas();
        if (parent == nullptr) return current;
        current = parent;
    }
    return current;
}

bool Canvas::inView() const {
    const Canvas* space = drawingCanvas();
    if (!space->drawsThroughCamera()) return true;
    const Camera* camera = space->worldCamera();
    // Both planes count as in view: with a far plane of 100, a distance of 100 passes.
    return camera->isActiveAndEnabled() && space->planeDistance >= camera->nearClipPlane &&
           space->planeDistance <= camera->farClipPlane;
}

} // namespace Motor
