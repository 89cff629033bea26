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

// One pointer's state as the event system hands it to the handlers.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    RaycastResult pointerCurrentRaycast{};
    RaycastResult pointerPressRaycast{};
    GameObject* pointerEnter = nullptr;
    GameObject* pointerPress = nullptr;    // the object that took the press
    GameObject* rawPointerPress = nullptr; // the object first hit at the press
    GameObject* pointerDrag = nullptr;     // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    bool used = false;
    int clickCount = 0;

    void Use() noexcept { used = true; }
};

} // namespace Motor
