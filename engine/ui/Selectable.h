#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace Motor {

// The base of the controls: takes input only while interactable, active and enabled, and while no
// enclosing canvas group turns interaction off.
class Selectable : public Behaviour {
public:
    bool interactable() const noexcept { return interactable_; }
    void SetInteractable(bool value) noexcept { interactable_ = value; }
    // The graphic that shows the control (optional).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    bool IsInteractable() const;

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

} // namespace Motor
