#pragma once

#include <vector>

#include "engine/Input.h"

namespace Motor {

// Scripted input for tests: gestures written as calls that change the current frame's input; Next ends
// the frame (Input::EndFrame) so the following calls describe the next one.
//
//   InputScript s;
//   s.TouchBegin(0, {100, 200}); Runtime::Tick(dt); s.Next();
//   s.TouchMove(0, {110, 200});  Runtime::Tick(dt); s.Next();
class InputScript {
public:
    void TouchBegin(int fingerId, Vector2 position);
    // Moves the finger to position (delta = the change); Moved phase.
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId);
    void MouseMove(Vector2 position);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void Wheel(float y);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Next() { Input::EndFrame(); }

private:
    static Touch* Find(int fingerId);
};

} // namespace Motor
