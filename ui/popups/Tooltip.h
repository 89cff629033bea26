#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Client {

// The base of the shared tooltip screens (the item tooltip and the hero-skill tooltip): shows the details
// of one widget next to it, follows it every frame, and closes on the next touch anywhere (on the tooltip
// itself too). Attaching it to another widget while it is open moves it there.
//
// New virtual operations after UICanvasObject's: SetLocation (place TooltipPanel for the content),
// BindContent (fill the tooltip from Content; false when it cannot).
class Tooltip : public UICanvasObject {
public:
    Tooltip() = default;
    Tooltip(const Tooltip& other) : UICanvasObject(other) {}

    bool Attached = false;
    // The content shown, while the widget that carries it lives: the tooltip outlives scenes, and a widget
    // gone with its scene leaves none (the open tooltip then closes).
    ITooltipContent* Content() const { return contentOwner.Get() != nullptr ? content : nullptr; }
    // Only a widget's content (a component) is taken; anything else leaves none.
    void SetContent(ITooltipContent* value);
    TooltipContentTypes ContentType = TooltipContentTypes::HeroSkill;
    // The panel the derived tooltip moves.
    Motor::Ref<Motor::RectTransform> TooltipPanel;

    virtual void SetLocation() = 0;
    virtual bool BindContent() { return false; }

    void Attach(ITooltipContent* tooltipItem, TooltipContentTypes contentType);
    // Hidden, no content, not attached.
    void Detach();
    // The anchor's world position, raised by half its rectangle's height when it is a rectangle.
    Motor::Vector3 GetBestAnchorWorldPosition() const;
    // Follows the content; watches for the touch that closes it.
    void LateUpdate() override;

protected:
    // Places the panel's pivot at a world point, then moves it back inside the screen (the tooltip's own
    // canvas rectangle) at the edges it would cross.
    void PlaceInsideScreen(Motor::Vector3 worldPoint);

private:
    ITooltipContent* content = nullptr;
    Motor::Ref<Motor::Component> contentOwner;
    // The frame from which a new touch closes the tooltip; none while no close-on-touch sequence runs.
    std::int64_t watchFrom = -1;
};

} // namespace Tarnwick::Skarvo::Client
