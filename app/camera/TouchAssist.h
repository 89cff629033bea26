#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

// One view of touch and mouse input for the camera rig, the scenes and a few screens: every query looks
// at the device's touches first and falls back to the mouse when there are none (or fewer than the index
// asks for), so the same code serves phones and a desktop build. It reads this frame's input only.
class TouchAssist {
public:
    // The mouse position remembered by IsDown(index) on a mouse press and by GetMovementDelta.
    static inline Motor::Vector3 prevMousePosition{};

    static bool IsMultiTouch();
    static int GetTouchCount();
    // Touch index began this frame; without that touch: mouse button index went down (and the mouse
    // position is remembered).
    static bool IsDown(int index);
    // With touches: every touch began this frame; without: mouse button 0 went down.
    static bool IsDown();
    static bool IsUp(int index);
    // With touches: some touch ended this frame; without: mouse button 0 went up.
    static bool IsUp();
    // The first touch not ending this frame, else the mouse position.
    static Motor::Vector3 GetPoint();
    // The last touch not ending this frame, else the mouse position.
    static Motor::Vector3 GetLastTouchPoint();
    static Motor::Vector3 GetPoint(int index);
    static Motor::Vector3 GetMovementDelta(int index);
    // Pinch spread in pixels over this frame's movement (positive when the fingers part); with fewer than
    // two touches the mouse wheel's vertical scroll.
    static float GetDistanceDelta();
    static bool IsSameDirection(Motor::Vector2 v1, Motor::Vector2 v2);
    static bool IsSameDirectionX(Motor::Vector2 v1, Motor::Vector2 v2);
    static bool IsSameDirectionY(Motor::Vector2 v1, Motor::Vector2 v2);
    // The escape (back) key was released this frame.
    static bool InputEscape();
};
