/*
 * Relays clicks of an engine button to Click and plays the sound. Awake finds the engine button
 * and subscribes to it; SetMGUIButtonComponent can swap it later, and OnDestroy ends the
 * subscription.
 */
#include "ui/controls/Button.h"

#include "app/assets/AssetAssist.h"
#include "ui/controls/UIBlocking.h"
#include "ui/controls/UISound.h"

namespace Tarnwick::Skarvo::Client {

// Replaces every handler, including those added to Click directly.
void Button::SetAction(EventHandler<>::Handler action) {
    Click.Clear();
    Click.Add(std::move(action));
}

Motor::Button* Button::MGUIButton() {
    if (Motor::Button* cached = mguiButton.Get()) return cached;
    Motor::Button* found = GetComponent<Motor::Button>();
    // Falls back to a child named like this object: "Buy" looks for a "Buy" below it.
    if (found == nullptr)
        if (Motor::Transform* child = AssetAssist::FindObject(gameObject()->name(), transform()))
            found = child->gameObject()->GetComponent<Motor::Button>();
    mguiButton = found;
    return found;
}

void Button::SetMGUIButtonComponent(Motor::Button* buttonComponent) {
    mguiButton = buttonComponent;
    Subscribe(buttonComponent);
}

void Button::Subscribe(Motor::Button* button) {
    // Subscribing again to the same button would raise Click twice per tap.
    if (button == nullptr || subscribed_.Get() == button) return;
    if (Motor::Button* old = subscribed_.Get()) old->onClick.RemoveListener(subscription_);
    subscribed_ = button;
    // Captures the bare this, so OnDestroy has to remove the listener.
    subscription_ = button->onClick.AddListener([this] { OnClick(); });
}

void Button::SetInteractable(bool onOff) {
    if (Motor::Button* b = mguiButton.Get()) b->SetInteractable(onOff);
}

void Button::SetMotorUIScriptEnabled(bool isEnabled) {
    if (Motor::Button* b = MGUIButton()) b->SetEnabled(isEnabled);
}

void Button::Awake() {
    UIMonoObject::Awake();
    Subscribe(MGUIButton());
}

void Button::OnDestroy() {
    if (Motor::Button* old = subscribed_.Get()) old->onClick.RemoveListener(subscription_);
    subscribed_ = nullptr;
    UIMonoObject::OnDestroy();
}

void Button::OnClick() {
    if (Click) {
        EventArgs<> args;
        Click.Invoke(this, args);
    }
    // Without a sound name even a greyed button is silent; Click is raised either way.
    if (!soundName) return;
    UISound::PlayPopEffect(IsGrayScaled() ? "UI_Error" : *soundName, 1.0f);
}

} // namespace Tarnwick::Skarvo::Client
