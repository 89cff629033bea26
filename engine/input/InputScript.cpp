/*
 * Writes scripted gestures straight into the static state of Input, so separate InputScript
 * objects share the same touches, buttons and keys. A touch is found by its finger id and must
 * begin before it can move or end.
 */
#include "engine/input/InputScript.h"

namespace Motor {

Touch* InputScript::Find(int fingerId) {
    for (Touch& t : Input::touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputScript::TouchBegin(int fingerId, Vector2 position) {
    // A finger already in the list restarts in place, so its id keeps one entry.
    if (Touch* t = Find(fingerId)) {
        *t = Touch{fingerId, position, Vector2(), TouchPhase::Began};
        return;
    }
    Input::touches.push_back(Touch{fingerId, position, Vector2(), TouchPhase::Began});
}

void InputScript::TouchMove(int fingerId, Vector2 position) {
    Touch* t = Find(fingerId);
    if (t == nullptr) return;
    // Taken before the position is overwritten: (100, 200) to (110, 200) gives (10, 0).
    t->deltaPosition = position - t->position;
    t->position = position;
    t->phase = TouchPhase::Moved;
}

void InputScript::TouchEnd(int fingerId) {
    if (Touch* t = Find(fingerId)) t->phase = TouchPhase::Ended;
}

void InputScript::MouseMove(Vector2 position) {
    Input::mousePosition = Vector3(position.x, position.y, 0.0f);
}

void InputScript::MouseDown(int button) {
    if (button < 0 || button >= Input::kMouseButtons) return;
    Input::mouseDown[static_cast<std::size_t>(button)] = true;
    Input::mouseHeld[static_cast<std::size_t>(button)] = true;
}

void InputScript::MouseUp(int button) {
    if (button < 0 || button >= Input::kMouseButtons) return;
    Input::mouseUp[static_cast<std::size_t>(button)] = true;
    // A down flag set earlier in the frame stays, so a click within one frame shows both edges.
    Input::mouseHeld[static_cast<std::size_t>(button)] = false;
}

void InputScript::Wheel(float y) {
    Input::mouseScrollDelta.y += y;
}

void InputScript::KeyDown(KeyCode key) {
    Input::keysDown.insert(key);
    Input::keysHeld.insert(key);
}

void InputScript::KeyUp(KeyCode key) {
    Input::keysUp.insert(key);
    Input::keysHeld.erase(key);
}

} // namespace Motor
