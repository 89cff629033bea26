#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace Motor {

class Graphic;

// The hit under a pointer: the graphic, its object, and where it sorts (topmost first).
struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    int sortingOrder = 0;
    int depth = 0; // draw position within its canvas order: later is on top
    bool isValid() const noexcept { return gameObject != nullptr; }
};

// One pointer's state as the event system hands it to the handlers. The event system keeps it from the
// press to the release, frames apart, so the objects it names are weak handles: an object destroyed while
// the finger is down (its screen closed) reads as null afterwards. The raycast results are good for the
// event they were made in.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 scrollDelta{}; // the wheel's turn of this frame (y: away from the user), in Input's units
    Vector2 pressPosition{};
    RaycastResult pointerCurrentRaycast{};
    RaycastResult pointerPressRaycast{};
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object first hit at the press
    Ref<GameObject> pointerDrag;     // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;
    int clickCount = 0;

    void Use() noexcept { used = true; }
};

} // namespace Motor
