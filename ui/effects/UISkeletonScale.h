#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarnwick::Skarvo::Client {

// Fits a skeletal figure into a panel: scales it and puts it at a set position.
class UISkeletonScale : public Motor::Behaviour {
public:
    float scale = 1.0f;
    Motor::Vector3 pos{100.0f, -280.0f, 0.0f};

    // Scales the figure and stands its pivot at `pos` in the holder's own space (from the holder's pivot). A
    // figure drawn on the canvas (a rectangle, placed from its anchors) is moved there by its anchored
    // position, which places it; a local position alone would not move it.
    void AdjustSkeleton(Motor::Transform* skeleton) const {
        if (skeleton == nullptr) return;
        skeleton->SetLocalScale(skeleton->localScale() * scale);
        skeleton->SetLocalPosition(pos);
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(skeleton)) {
            const Motor::Vector3 placed = Motor::RectTransformUtility::PivotInParent(*rect);
            const Motor::Vector2 anchored = rect->anchoredPosition();
            rect->SetAnchoredPosition(
                Motor::Vector2(anchored.x + pos.x - placed.x, anchored.y + pos.y - placed.y));
        }
    }
};

} // namespace Tarnwick::Skarvo::Client
