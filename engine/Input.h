#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Motor {

// Device input of the current frame as the game reads it. Headless, tests set the values (directly or
// through an InputScript), and a platform window feeds them later. Nothing here changes by itself between
// frames: whoever feeds the input writes each frame's state.
class Input {
public:
    // Linear acceleration of the device in g; (0, 0, 0) by default.
    static inline Vector3 acceleration{};

    // The touches of this frame in the platform's order.
    static inline std::vector<Touch> touches{};
    // Mouse position in screen pixels (z = 0).
    static inline Vector3 mousePosition{};
    // Wheel movement of this frame (y: vertical scroll), read as the spread of a pinch: a window feeds one
    // notch of a mouse wheel as kWheelNotch.
    static inline Vector2 mouseScrollDelta{};
    static constexpr float kWheelNotch = 80.0f;

    static constexpr int kMouseButtons = 3;
    // Button held, went down this frame, went up this frame.
    static inline std::array<bool, kMouseButtons> mouseHeld{};
    static inline std::array<bool, kMouseButtons> mouseDown{};
    static inline std::array<bool, kMouseButtons> mouseUp{};

    static inline std::set<KeyCode> keysHeld{};
    static inline std::set<KeyCode> keysDown{};
    static inline std::set<KeyCode> keysUp{};
    // The text typed this frame (UTF-8), as the platform's text input composed it; a backspace is "\b".
    static inline std::string inputString{};

    static int touchCount() noexcept { return static_cast<int>(touches.size()); }
    // The touch at index; a default touch for an index out of range.
    static Touch GetTouch(int index) noexcept;
    // False for buttons out of range.
    static bool GetMouseButton(int button) noexcept;
    static bool GetMouseButtonDown(int button) noexcept;
    static bool GetMouseButtonUp(int button) noexcept;
    static bool GetKey(KeyCode key) { return keysHeld.contains(key); }
    static bool GetKeyDown(KeyCode key) { return keysDown.contains(key); }
    static bool GetKeyUp(KeyCode key) { return keysUp.contains(key); }

    // Clears the edges of the last frame (down/up, wheel, typed text, touch deltas, ended touches
    // removed, began touches become stationary) so that a feeder only writes what changed.
    static void EndFrame();
    static void Reset() noexcept;
};

} // namespace Motor
