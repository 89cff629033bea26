#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace Motor {

// Feeds the current event system from this frame's device input (Input): each touch's began, moved and
// ended phases become pointer down, move and up with the finger's id; without touches the left mouse
// button does the same as pointer kMousePointerId; the frame's typed text goes to the focused input field.
// Screen pixels are taken as the world points of the overlay canvases. Sits on the event system's object;
// nothing is sent while no event system is current.
class StandaloneInputModule : public Behaviour {
public:
    static constexpr int kMousePointerId = -1;

    void Update() override;
    void OnDisable() override;

private:
    bool mousePressed_ = false;
    Vector2 lastMouse_{};
};

} // namespace Motor
