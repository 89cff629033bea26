#pragma once

#include "core/scene/UIMonoObject.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// A UI object that owns an engine canvas: it binds the canvas to the UI camera and moves its sorting
// order above or below another canvas.
class UICanvasObject : public UIMonoObject {
public:
    UICanvasObject() = default;
    UICanvasObject(const UICanvasObject& other) : UIMonoObject(other) {}

    // The cached canvas; else the canvas on the own object (null when none), cached.
    Motor::Canvas* UICanvas();
    void SetUICanvas(Motor::Canvas* canvas) { uiCanvas = canvas; }
    // The cached canvas's order; 0 while nothing is cached (it does not look the canvas up).
    int SortingOrder() const;
    void SetCanvasEnabled(bool enable);
    // Keeps the camera and makes it the canvas's rendering camera.
    void InitializedCanvas(Motor::Camera* uiCamera);
    // Raises this canvas to one above `canvas` when it is not already above (never lowers it).
    void SetUpperSortingOrder(const Motor::Canvas* canvas);
    // Lowers this canvas to one below `canvas` when it is not already below (never raises it).
    void SetUnderSortingOrder(const Motor::Canvas* canvas);
    void SetUpper(UICanvasObject* compare) {
        if (compare != nullptr) SetUpperSortingOrder(compare->UICanvas());
    }
    void SetUnder(UICanvasObject* compare) {
        if (compare != nullptr) SetUnderSortingOrder(compare->UICanvas());
    }

    void Destroy() override {
        UIMonoObject::Destroy();
        uiCanvas.Reset();
    }

private:
    UICache<Motor::Canvas> uiCanvas;
};

} // namespace Tarnwick::Skarvo::Client
