#pragma once

#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Motor {

class ToggleGroup;

// An on/off control. A click flips it; a change of the state shows or hides the check mark (`graphic`)
// and reports the new state through onValueChanged. In a group, switching one on switches the others off,
// and the one that is on cannot be switched off by a click unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    // Path of the check mark below the toggle, resolved at the first use when `graphic` is not set
    // (templates name it).
    std::string graphicPath;

    bool isOn() const noexcept { return isOn_; }
    void SetIsOn(bool value);
    // Sets the state without reporting it.
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const;
    void SetGraphic(Graphic* g) { graphic_ = g; }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    // The mark shows the state from the first enabling on, not only after the first change.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Apply(bool value, bool notify);
    bool isOn_ = false;
    mutable Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

} // namespace Motor
