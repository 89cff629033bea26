/*
 * Turns each frame's input state into event system calls: typed text first, then either the
 * touches or the mouse. mousePressed_ and lastMouse_ carry a mouse press across frames, so moves
 * and releases are sent only for a press begun here. Without a current event system the frame's
 * input is passed over.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Motor {

void StandaloneInputModule::Update() {
    EventSystem* system = EventSystem::current();
    if (system == nullptr) return;
    // The text typed this frame goes to the focused field, before this frame's taps move the focus.
    if (!Input::inputString.empty() && !system->isBlocked())
        if (InputField* field = InputField::Focused()) field->TypeText(Input::inputString);
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches) {
            switch (touch.phase) {
            case TouchPhase::Began:
                system->PointerDown(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
                system->PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                system->PointerUp(touch.fingerId, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            }
        }
        // A frame with touches ignores the mouse, so the two never act together.
        return;
    }
    const Vector2 mouse(Input::mousePosition.x, Input::mousePosition.y);
    if (Input::mouseScrollDelta != Vector2()) system->Scroll(mouse, Input::mouseScrollDelta);
    if (Input::GetMouseButtonDown(0)) {
        system->PointerDown(kMousePointerId, mouse);
        mousePressed_ = true;
        // Movement is measured from the press point, so a mouse held still sends no moves.
        lastMouse_ = mouse;
    } else if (mousePressed_ && Input::GetMouseButton(0) && mouse != lastMouse_) {
        system->PointerMove(kMousePointerId, mouse);
        lastMouse_ = mouse;
    }
    // Not an else branch, so a press and release within one frame send both events. Testing the
    // held state too ends a press whose release fell in a frame that did not get here, such as one
    // with touches.
    if (mousePressed_ && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) {
        system->PointerUp(kMousePointerId, mouse);
        mousePressed_ = false;
    }
}

void StandaloneInputModule::OnDisable() {
    // No release will come from this module: the pointers it pressed are let go without events.
    mousePressed_ = false;
    if (EventSystem* system = EventSystem::current()) system->CancelAll();
}

} // namespace Motor
