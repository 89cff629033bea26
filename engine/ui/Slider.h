#pragma once

#include <string>

#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Motor {

// A value between minValue and maxValue, set by code or by pressing and dragging along the slider from
// left (minimum) to right (maximum), or from right to left with rightToLeft. The fill rectangle spans the
// share of the value from the slider's minimum end; onValueChanged reports every change of the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    UIEvent<float> onValueChanged;
    bool wholeNumbers = false;
    // The minimum at the right end: the fill grows from the right.
    bool rightToLeft = false;
    // Path of the fill rectangle below the slider, resolved at the first use when fillRect is not set.
    std::string fillRectPath;

    float minValue() const noexcept { return min_; }
    float maxValue() const noexcept { return max_; }
    // Changing a bound clamps the value into the new range (reported when it changes).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const noexcept { return value_; }
    // Clamped into the range (rounded with wholeNumbers); reported when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rt) { fillRect_ = rt; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    void UpdateFill();
    void FromPointer(Vector2 position);
    float min_ = 0.0f, max_ = 1.0f, value_ = 0.0f;
    mutable Ref<RectTransform> fillRect_;
};

} // namespace Motor
