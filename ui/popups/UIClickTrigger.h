#pragma once

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/MonoObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Tarnwick::Skarvo::Client {

// A pointer-click source for objects that are not buttons (a popup's dimmed background): raises Click
// for every click that reaches the object.
class UIClickTrigger : public MonoObject, public Motor::IPointerClickHandler {
public:
    UIClickTrigger() = default;
    // Handlers belong to the instance: a copy starts without any.
    UIClickTrigger(const UIClickTrigger& other) : MonoObject(other) {}

    EventHandler<> Click;

    void OnPointerClick(Motor::PointerEventData&) override {
        EventArgs<> args;
        Click.Invoke(this, args);
    }
};

} // namespace Tarnwick::Skarvo::Client
