#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

// Clips the UI below its object to its own rectangle: drawn parts and pointer hits outside it are cut.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;

    bool IsRaycastLocationValid(Vector2 worldPoint) const {
        auto* rt = dynamic_cast<const RectTransform*>(transform());
        return rt == nullptr || RectTransformUtility::RectangleContainsWorldPoint(*rt, worldPoint);
    }
};

} // namespace Motor
