#pragma once

#include "core/scene/MonoObject.h"
#include "engine/ui/EventInterfaces.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Client {

class Tooltip;

// Placed on a widget: a click opens the tooltip of its kind for the widget's content (the ITooltipContent
// on the object or below it, else on the nearest ancestor that has one; found once and kept).
class TooltipPresenter : public MonoObject, public Motor::IPointerClickHandler {
public:
    TooltipPresenter() = default;
    // The found content is the instance's own: a copy looks again.
    TooltipPresenter(const TooltipPresenter& other) : MonoObject(other), ContentType(other.ContentType) {}

    TooltipContentTypes ContentType = TooltipContentTypes::Item;

    void OnPointerClick(Motor::PointerEventData&) override { AttachTooltip(); }
    // The item tooltip for items and equipment, the hero-skill tooltip otherwise.
    Tooltip* GetTooltip() const;
    // Null (with a warning) when there is none anywhere.
    ITooltipContent* TooltipContent();
    void AttachTooltip();
    void DetachTooltip();

private:
    ITooltipContent* tooltipContent = nullptr;
    Motor::Ref<Motor::Component> contentOwner;
};

} // namespace Tarnwick::Skarvo::Client
