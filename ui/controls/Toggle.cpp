/*
 * Wraps an engine toggle that is looked up through UIToggle on demand; without one, queries give
 * false and setters do nothing. Changes travel the other way, from the engine's event through one
 * listener to OnChange and out by OnValueChanged. The engine is not listened to until
 * SetMGUIComponent has subscribed, and OnDestroy ends the subscription.
 */
#include "ui/controls/Toggle.h"

#include "app/assets/AssetAssist.h"

namespace Tarnwick::Skarvo::Client {

Motor::Toggle* Toggle::UIToggle() {
    if (Motor::Toggle* cached = toggle.Get()) return cached;
    Motor::Toggle* found = nullptr;
    if (Motor::Transform* child = AssetAssist::FindObject("Toggle", transform()))
        found = child->gameObject()->GetComponent<Motor::Toggle>();
    if (found == nullptr) found = GetComponent<Motor::Toggle>();
    // A failed search stores null, so the next call searches again and can find a toggle added
    // later.
    toggle = found;
    return found;
}

bool Toggle::IsOn() {
    Motor::Toggle* t = UIToggle();
    return t != nullptr && t->isOn();
}

void Toggle::SetIsOn(bool value) {
    if (Motor::Toggle* t = UIToggle()) t->SetIsOn(value);
}

bool Toggle::Interactable() {
    Motor::Toggle* t = UIToggle();
    return t != nullptr && t->interactable();
}

void Toggle::SetInteractable(bool value) {
    if (Motor::Toggle* t = UIToggle()) t->SetInteractable(value);
}

void Toggle::SetToggleGroup(Motor::ToggleGroup* group) {
    if (Motor::Toggle* t = UIToggle()) t->SetGroup(group);
}

void Toggle::SetMGUIComponent(Motor::Toggle*) {
    Motor::Toggle* t = UIToggle();
    // Bound once per engine toggle: finding the same child again does not double the reports.
    if (t == nullptr || subscribed_.Get() == t) return;
    // The old listener comes off before its id is overwritten; after that nothing could remove it.
    if (Motor::Toggle* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = t;
    subscription_ = t->onValueChanged.AddListener([this](bool isOn) { OnChange(isOn); });
}

void Toggle::OnChange(bool isOn) {
    if (!OnValueChanged) return;
    EventArgs<bool> args(isOn);
    OnValueChanged.Invoke(this, args);
}

void Toggle::OnDestroy() {
    // The listener captures this, so it must not stay on the engine toggle once this object is
    // gone.
    if (Motor::Toggle* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = nullptr;
    UIMonoObject::OnDestroy();
}

} // namespace Tarnwick::Skarvo::Client
