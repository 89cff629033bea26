#pragma once

#include "core/scene/UIMonoObject.h"
#include "engine/ui/Graphic.h"

namespace Tarnwick::Skarvo::Client {

class UIEffectGrayScale;

// One drawable part of a blocked object: remembers whether it took pointer hits when it was collected
// and switches its hits and its grey look.
class UIBlockingItem : public UIMonoObject {
public:
    UIBlockingItem() = default;
    UIBlockingItem(const UIBlockingItem& other)
        : UIMonoObject(other), RaycastTarget(other.RaycastTarget), IsBlocking(other.IsBlocking),
          IsGrayScaling(other.IsGrayScaling) {}

    UICache<Motor::Graphic> TargetObject;
    bool RaycastTarget = false;
    bool IsBlocking = false;
    bool IsGrayScaling = false;
    UICache<UIEffectGrayScale> GrayScaleEffect;

    void Initilize(Motor::Graphic* target, bool raycastTarget) {
        TargetObject = target;
        RaycastTarget = raycastTarget;
    }
    // Grey, then deaf to pointer hits.
    void Blocking();
    // Not grey, then hits as recorded at collection.
    void Unblocking();
    void GrayScaling();
    void UnGrayScaling();

private:
    UIEffectGrayScale* Effect();
};

} // namespace Tarnwick::Skarvo::Client
