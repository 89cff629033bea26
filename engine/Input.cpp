/*
 * Answers queries on the shared input state and clears what lasts a single frame. Feeders write
 * that state directly, and EndFrame must run after the game has read it.
 */
#include "engine/Input.h"

#include <algorithm>

namespace Motor {

Touch Input::GetTouch(int index) noexcept {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

// The range test comes first, so a bad button never indexes the array.
bool Input::GetMouseButton(int button) noexcept {
    return button >= 0 && button < kMouseButtons && mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) noexcept {
    return button >= 0 && button < kMouseButtons && mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) noexcept {
    return button >= 0 && button < kMouseButtons && mouseUp[static_cast<std::size_t>(button)];
}

void Input::EndFrame() {
    // Finished touches must go before the loop below, which would overwrite their phase with
    // Stationary and keep them forever.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
    // Held buttons and keys are left alone, as they last until the feeder releases them.
    mouseDown.fill(false);
    mouseUp.fill(false);
    mouseScrollDelta = Vector2();
    keysDown.clear();
    keysUp.clear();
    inputString.clear();
}

// Unlike EndFrame, this also drops held buttons, held keys and ongoing touches.
void Input::Reset() noexcept {
    acceleration = Vector3();
    touches.clear();
    mousePosition = Vector3();
    mouseScrollDelta = Vector2();
    mouseHeld.fill(false);
    mouseDown.fill(false);
    mouseUp.fill(false);
    keysHeld.clear();
    keysDown.clear();
    keysUp.clear();
    inputString.clear();
}

} // namespace Motor
