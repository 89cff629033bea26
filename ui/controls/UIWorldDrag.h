#pragma once

#include "core/scene/UIMonoObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Tarnwick::Skarvo::Client {

// Lets a press that starts on its object, or below it, pan the 3D view under the UI (the bubbles over the
// city's buildings): the camera takes such a press as its own (UIManager::OnTouchDragsWorld), and the drag
// that this component takes ends the press as a pan rather than as a tap on the button under the finger.
class UIWorldDrag : public UIMonoObject,
                    public Motor::IBeginDragHandler,
                    public Motor::IDragHandler,
                    public Motor::IEndDragHandler {
public:
    void OnBeginDrag(Motor::PointerEventData&) override { dragging = true; }
    // The camera follows the finger itself; the drag is taken here only so that it is nobody's tap.
    void OnDrag(Motor::PointerEventData&) override {}
    void OnEndDrag(Motor::PointerEventData&) override { dragging = false; }
    bool Dragging() const { return dragging; }

private:
    bool dragging = false;
};

} // namespace Tarnwick::Skarvo::Client
