/*
 * Runs the life of a tooltip bound to one widget. Attach stores the content, lets the derived
 * class fill and place the panel, then arms the closing touch; LateUpdate closes it on that touch
 * or when the widget is gone, and otherwise places it again. The derived SetLocation can combine
 * GetBestAnchorWorldPosition with PlaceInsideScreen.
 */
#include "ui/popups/Tooltip.h"

#include <algorithm>

#include "app/camera/TouchAssist.h"
#include "core/LogAssist.h"
#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarnwick::Skarvo::Client {

void Tooltip::SetContent(ITooltipContent* value) {
    auto* owner = dynamic_cast<Motor::Component*>(value);
    if (value != nullptr && owner == nullptr) LogAssist::Warning("Tooltip : the content is no widget");
    // The interface pointer cannot tell whether its widget still lives, so the component behind it
    // is kept as a Ref beside it. Both must change together, because Content() trusts the pointer
    // only while the Ref resolves.
    content = owner != nullptr ? value : nullptr;
    contentOwner = owner;
}

void Tooltip::Attach(ITooltipContent* tooltipItem, TooltipContentTypes contentType) {
    watchFrom = -1;
    SetContent(tooltipItem);
    ContentType = contentType;
    gameObject()->SetActive(true);
    if (!BindContent()) {
        gameObject()->SetActive(false);
        LogAssist::Warning("");
        return;
    }
    SetLocation();
    Attached = true;
    // The touch that opened the tooltip is the current frame's: only a later one closes it.
    watchFrom = Motor::Time::frameCount() + 1;
}

void Tooltip::Detach() {
    gameObject()->SetActive(false);
    watchFrom = -1;
    SetContent(nullptr);
    Attached = false;
}

Motor::Vector3 Tooltip::GetBestAnchorWorldPosition() const {
    ITooltipContent* shown = Content();
    Motor::Transform* anchor = shown != nullptr ? shown->GetAnchorTransform() : nullptr;
    // Without content or an anchor the result is the zero vector, which callers cannot tell from a
    // real position.
    if (anchor == nullptr) return Motor::Vector3();
    Motor::Vector3 position = anchor->position();
    // An anchor at y 200 with a rectangle 60 high gives 230.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(anchor))
        position.y += Motor::RectTransformUtility::LocalRect(*rect).height * 0.5f;
    return position;
}

void Tooltip::LateUpdate() {
    if (watchFrom >= 0 && Motor::Time::frameCount() >= watchFrom && TouchAssist::IsDown()) {
        Detach();
        return;
    }
    if (!Attached) return;
    if (Content() == nullptr) {
        Detach(); // its widget is gone
        return;
    }
    SetLocation();
}

void Tooltip::PlaceInsideScreen(Motor::Vector3 worldPoint) {
    Motor::RectTransform* panel = TooltipPanel.Get();
    auto* screen = dynamic_cast<Motor::RectTransform*>(transform());
    if (panel == nullptr) return;
    // Moved before the rectangles are read, since the correction is measured from where the panel
    // lands.
    panel->SetPosition(worldPoint);
    if (screen == nullptr) return;
    const Motor::Rect bounds = Motor::RectTransformUtility::WorldRect(*screen);
    const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*panel);
    // A panel larger than the screen keeps its left or top edge on the screen.
    auto shift = [](float min, float max, float boundMin, float boundMax, bool keepMax) {
        // On a screen from 0 to 1000, a panel from 900 to 1100 shifts by -100. One from -50 to
        // 1150 is too large: it shifts by 50 when the minimum edge is kept and by -150 when the
        // maximum is.
        if (max - min >= boundMax - boundMin) return keepMax ? boundMax - max : boundMin - min;
        if (min < boundMin) return boundMin - min;
        if (max > boundMax) return boundMax - max;
        return 0.0f;
    };
    Motor::Vector3 position = panel->position();
    position.x += shift(r.xMin(), r.xMax(), bounds.xMin(), bounds.xMax(), false);
    position.y += shift(r.yMin(), r.yMax(), bounds.yMin(), bounds.yMax(), true);
    panel->SetPosition(position);
}

} // namespace Tarnwick::Skarvo::Client
