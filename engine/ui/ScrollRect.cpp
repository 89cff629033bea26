/*
 * Scrolls by changing the content's anchoredPosition, measuring everything in the viewport's local
 * space. Drag and wheel events end in Scroll, while SetNormalizedPosition and ScrollIntoView work
 * out their own shift from the current rectangles. All three write the position, call Clamp to
 * pull the content back to the edges, and only then report the normalised position. Drags count
 * only between OnBeginDrag and OnEndDrag, which switch dragging_.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

namespace {

RectTransform* Resolve(const Transform* self, const std::string& path) {
    // An empty path means nothing to look up; a path to an object without a rectangle also gives
    // null.
    if (path.empty()) return nullptr;
    return dynamic_cast<RectTransform*>(self->Find(path));
}

// A rectangle (the content's, or one of its rows') in the viewport's local space.
Rect ContentInViewport(const RectTransform& content, const RectTransform& viewport) {
    const Rect c = RectTransformUtility::LocalRect(content);
    const Vector3 a = RectTransformUtility::WorldToLocal(
        viewport, RectTransformUtility::LocalToWorld(content, Vector3(c.xMin(), c.yMin(), 0)));
    const Vector3 b = RectTransformUtility::WorldToLocal(
        viewport, RectTransformUtility::LocalToWorld(content, Vector3(c.xMax(), c.yMax(), 0)));
    // Two opposite corners suffice while the content is not rotated against the viewport; min and
    // max restore the order when a negative scale swaps them.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace

RectTransform* ScrollRect::content() const {
    // The handle is weak: once the content is destroyed it reads null, and the path is looked up
    // again.
    if (content_.Get() == nullptr) content_ = Resolve(transform(), contentPath);
    return content_.Get();
}

RectTransform* ScrollRect::viewport() const {
    if (viewport_.Get() == nullptr) viewport_ = Resolve(transform(), viewportPath);
    // The fallback is not stored, so a viewport that appears under the path later still takes
    // over.
    if (viewport_.Get() == nullptr) return dynamic_cast<RectTransform*>(transform());
    return viewport_.Get();
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return {};
    const Rect view = RectTransformUtility::LocalRect(*v);
    const Rect r = ContentInViewport(*c, *v);
    auto share = [](float viewMin, float contentMin, float overflow) {
        // A view of 0 to 100 over content from -50 to 250 has an overflow of 200 and gives 50 /
        // 200 = 0.25. As y grows upwards, content showing its top reads 1 on y.
        return overflow > 0.0f ? std::clamp((viewMin - contentMin) / overflow, 0.0f, 1.0f) : 0.0f;
    };
    return Vector2(share(view.xMin(), r.xMin(), r.width - view.width),
                   share(view.yMin(), r.yMin(), r.height - view.height));
}

void ScrollRect::Scroll(Vector2 delta) {
    RectTransform* c = content();
    if (c == nullptr) return;
    Vector2 pos = c->anchoredPosition();
    if (horizontal) pos.x += delta.x;
    if (vertical) pos.y += delta.y;
    c->SetAnchoredPosition(pos);
    // Clamp measures the content where it now stands, so the position must be written first.
    // Listeners are called even when Clamp has undone the whole move.
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return;
    const Rect view = RectTransformUtility::LocalRect(*v);
    const Rect r = ContentInViewport(*c, *v);
    const float target = std::clamp(value, 0.0f, 1.0f);
    Vector2 pos = c->anchoredPosition();
    if (axis == 0) {
        const float overflow = r.width - view.width;
        // Solves normalizedPosition for the content's edge: with a view from 0 to 100, content 300
        // wide and target 0.25, the left edge belongs at -50, and the content moves by the
        // difference from where it is.
        if (overflow > 0.0f) pos.x += (view.xMin() - target * overflow) - r.xMin();
    } else {
        const float overflow = r.height - view.height;
        if (overflow > 0.0f) pos.y += (view.yMin() - target * overflow) - r.yMin();
    }
    c->SetAnchoredPosition(pos);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollIntoView(const RectTransform& item) {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return;
    const Rect view = RectTransformUtility::LocalRect(*v);
    const Rect r = ContentInViewport(item, *v);
    // The least move that brings the item in; one larger than the view shows its start.
    auto shift = [](float viewMin, float viewMax, float itemMin, float itemMax, bool startAtMax) {
        // The start is the maximum on y (the top) and the minimum on x (the left), which
        // startAtMax selects.
        if (itemMax - itemMin >= viewMax - viewMin) return startAtMax ? viewMax - itemMax : viewMin - itemMin;
        if (itemMin < viewMin) return viewMin - itemMin;
        // An item from 90 to 130 in a view from 0 to 100 moves by -30.
        if (itemMax > viewMax) return viewMax - itemMax;
        return 0.0f;
    };
    Vector2 pos = c->anchoredPosition();
    if (horizontal) pos.x += shift(view.xMin(), view.xMax(), r.xMin(), r.xMax(), false);
    if (vertical) pos.y += shift(view.yMin(), view.yMax(), r.yMin(), r.yMax(), true);
    c->SetAnchoredPosition(pos);
    Clamp();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (c == nullptr || v == nullptr) return;
    const Rect view = RectTransformUtility::LocalRect(*v);
    const Rect r = ContentInViewport(*c, *v);
    auto correction = [](float viewMin, float viewMax, float cMin, float cMax, bool topAligned) {
        // Content that fits is pinned to its start. Larger content can leave a gap at one end
        // only, so one correction is enough: content from 20 to 320 in a view from 0 to 100 moves
        // by -20.
        if (cMax - cMin <= viewMax - viewMin) return topAligned ? viewMax - cMax : viewMin - cMin;
        if (cMin > viewMin) return viewMin - cMin;
        if (cMax < viewMax) return viewMax - cMax;
        return 0.0f;
    };
    Vector2 pos = c->anchoredPosition();
    // Both axes are corrected, even one on which scrolling is turned off.
    pos.x += correction(view.xMin(), view.xMax(), r.xMin(), r.xMax(), false);
    pos.y += correction(view.yMin(), view.yMax(), r.yMin(), r.yMax(), true);
    c->SetAnchoredPosition(pos);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    dragging_ = true;
    eventData.Use();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_) return;
    Scroll(eventData.delta);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    const float notches = eventData.scrollDelta.y / Input::kWheelNotch;
    // Returns before Use, so an event without a vertical turn stays unmarked.
    if (notches == 0.0f) return;
    // Away from the user brings the start into view: the content moves down (or right).
    if (vertical)
        Scroll(Vector2(0.0f, -notches * wheelStep));
    else if (horizontal)
        Scroll(Vector2(notches * wheelStep, 0.0f));
    eventData.Use();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

} // namespace Motor
