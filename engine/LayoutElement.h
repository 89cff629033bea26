#pragma once

#include "engine/Behaviour.h"

namespace Motor {

// What a layout group reads of one of its children: minimum, preferred and flexible sizes (a negative value
// means "not set") and whether the child takes part at all. Data only; the layout pass belongs to the UI
// layer.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

} // namespace Motor
