#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Motor {

// A clickable control: onClick runs on each click while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& eventData) override {
        if (!IsInteractable()) return;
        eventData.Use();
        onClick.Invoke();
    }
};

} // namespace Motor
