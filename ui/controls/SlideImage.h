#pragma once

#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Client {

// An image used as a gauge by its fill amount.
class SlideImage : public Image {
public:
    void SetValue(float value) {
        if (Motor::Image* i = MGUIImage()) i->SetFillAmount(value);
    }
    // current / max; 0 when max is 0.
    void SetValue(int current, int max) {
        SetValue(max == 0 ? 0.0f
                          : static_cast<float>(static_cast<double>(current) / static_cast<double>(max)));
    }
};

} // namespace Tarnwick::Skarvo::Client
