/*
 * Flips a toggle and keeps its group to at most one that is on. Clicks and setters meet in Apply,
 * which stores the state, has the group switch the others off through their own SetIsOn, updates
 * the mark and then reports.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "engine/ui/ToggleGroup.h"

namespace Motor {

Graphic* Toggle::graphic() const {
    // Looked up on use, so also before a template's children are attached: a miss is retried later.
    if (graphic_.Get() == nullptr && !graphicPath.empty())
        if (Transform* t = NodeLookup::FindOptional(*transform(), graphicPath))
            graphic_ = t->gameObject()->GetComponent<Graphic>();
    return graphic_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins over the one already on.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) {
    Apply(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Apply(value, false);
}

void Toggle::Apply(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.Get();
    isOn_ = value;
    // Runs whatever notify says: the others are switched off with SetIsOn and so still report.
    // Their calls pass false and do not come back here.
    if (value && g != nullptr) g->NotifyToggleOn(this);
    if (Graphic* mark = graphic()) mark->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    eventData.Use();
    ToggleGroup* g = group_.Get();
    if (isOn_ && g != nullptr && !g->allowSwitchOff) return; // the one that is on stays on
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (Graphic* mark = graphic()) mark->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnDestroy() {
    // The group keeps bare pointers, so a destroyed toggle must take itself out.
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // Loops over a copy, as listeners run by SetIsOn may add or remove toggles.
    auto others = toggles_;
    for (Toggle* t : others)
        if (t != toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

} // namespace Motor
