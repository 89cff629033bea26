#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

namespace Tarnwick::Skarvo::Client {

// A slider with an amount caption, the label "Text" below it.
class LabelSlider : public Slider {
public:
    void Awake() override;
    std::optional<std::string> Text() const;
    void SetText(std::string_view text);
    // "{Value}/{MaxValue}" in the default text form of a float (3/10, 2.5/10).
    void UpdateAmountText();

private:
    UICache<Label> label;
};

} // namespace Tarnwick::Skarvo::Client
