/*
 * Keeps a value inside its range and shows it through the x anchors of the fill rectangle. A press
 * or drag becomes a share of the slider's width, then a value for SetValue. Each change of value
 * or bound passes through Set, which clamps, stores, moves the fill and notifies last, so
 * listeners see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

RectTransform* Slider::fillRect() const {
    // Looked up on use, so also before a template's children are attached: a miss is retried later.
    if (fillRect_.Get() == nullptr && !fillRectPath.empty())
        if (Transform* t = NodeLookup::FindOptional(*transform(), fillRectPath))
            fillRect_ = dynamic_cast<RectTransform*>(t);
    return fillRect_.Get();
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (max_ > min_) return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
    // A range of one value ("1/1") stands at its end: a value above zero fills the track, "0/0" stays empty.
    return value_ > 0.0f ? 1.0f : 0.0f;
}

void Slider::Set(float v, bool notify) {
    // The bounds may be in reverse order, for instance between two setter calls, and std::clamp
    // needs the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    float next = std::clamp(v, lo, hi);
    if (wholeNumbers) next = std::round(next);
    // Needed before the early return: raising the maximum from 10 to 20 leaves a value of 5
    // unchanged but halves its share to 0.25.
    UpdateFill();
    if (next == value_) return;
    value_ = next;
    UpdateFill();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
    if (RectTransform* fill = fillRect()) {
        const float share = normalizedValue();
        // A share of 0.25 spans 0 to 0.25, or 0.75 to 1 from the right; the y anchors are kept.
        fill->SetAnchorMin(Vector2(rightToLeft ? 1.0f - share : 0.0f, fill->anchorMin().y));
        fill->SetAnchorMax(Vector2(rightToLeft ? 1.0f : share, fill->anchorMax().y));
    }
}

void Slider::FromPointer(Vector2 position) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    const Rect r = RectTransformUtility::LocalRect(*rt);
    if (r.width <= 0.0f) return;
    const Vector3 local = RectTransformUtility::WorldToLocal(*rt, Vector3(position.x, position.y, 0.0f));
    // On a slider from -100 to 100, local x 50 gives 0.75; a pointer beyond an end holds that end.
    const float along = std::clamp((local.x - r.xMin()) / r.width, 0.0f, 1.0f);
    const float share = rightToLeft ? 1.0f - along : along;
    SetValue(min_ + (max_ - min_) * share);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    FromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    FromPointer(eventData.position);
}

} // namespace Motor
