#pragma once

#include <any>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The row base of the recycling scroll lists. The row operations are abstract here; ListElement gives
// them their default bodies.
class ReuseScrollElement : public UIMonoObject {
public:
    ReuseScrollElement() = default;
    // A copy (a cloned row) finds its own layout element instead of keeping the original's.
    ReuseScrollElement(const ReuseScrollElement& other) : UIMonoObject(other) {}

    // The base hook, then the row's layout element: the one on the object, or a new one with a warning
    // (a row template should carry its own).
    void Awake() override;

    // The row's layout element, looked up on first use and added (without a warning) when missing.
    Motor::LayoutElement* LayoutElement();

    // The object templates the row builds its parts from.
    virtual void SetElements(const std::vector<Motor::GameObject*>& elements) = 0;
    // Binds one entry of the list's data.
    virtual void Setup(const std::any& listData) = 0;
    virtual bool UpdateUI() = 0;

protected:
    Motor::Ref<Motor::LayoutElement> layoutElement;
};

} // namespace Tarnwick::Skarvo::Client
