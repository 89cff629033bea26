#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace Motor {

// Moves its content by dragging, horizontally and/or vertically, kept inside the viewport (the scroll
// rectangle's own when none is set): content larger than the viewport stops at its edges, smaller
// content stays at its start. The mouse wheel over it moves it too: a notch away from the user shows
// wheelStep more of its start (the top, or the left of a list that only scrolls across). onValueChanged
// reports the normalised position after each move.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    float wheelStep = 60.0f; // viewport units a wheel notch moves
    UIEvent<Vector2> onValueChanged;
    // Paths of content and viewport below the scroll rectangle, resolved at the first use when not set.
    std::string contentPath;
    std::string viewportPath;

    RectTransform* content() const;
    void SetContent(RectTransform* rt) { content_ = rt; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }

    bool dragging() const noexcept { return dragging_; }
    // 0..1 along each axis (x: left edge 0; y: bottom edge 0); 0 where the content fits.
    Vector2 normalizedPosition() const;
    // Moves the content by a delta in the viewport's space and keeps it inside.
    void Scroll(Vector2 delta);
    // Moves the content so that the normalised position along one axis (0: x, 1: y) becomes `value`
    // (clamped to 0..1), keeps it inside and reports the new position; nothing where the content fits.
    void SetNormalizedPosition(float value, int axis);
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    // Moves the content the least along the scrolling axes so that `item` (a row below the content) lies
    // inside the viewport, keeps the content inside and reports the new position. A row larger than the
    // viewport shows its start (left, top).
    void ScrollIntoView(const RectTransform& item);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    void Clamp();
    mutable Ref<RectTransform> content_;
    mutable Ref<RectTransform> viewport_;
    bool dragging_ = false;
};

} // namespace Motor
