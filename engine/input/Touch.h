#pragma once

#include "engine/Vector2.h"

namespace Motor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in one frame: screen position in pixels, its movement since the last frame.
struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Motor
