#include "ui/controls/OnOffToggle.h"

#include "app/assets/AssetAssist.h"
#include "ui/controls/UISound.h"

namespace Tarnwick::Skarvo::Client {

void OnOffToggle::SetMGUIComponent(Motor::Toggle* toggleComponent) {
    Toggle::SetMGUIComponent(toggleComponent);
    Motor::Graphic* mark = toggleComponent != nullptr ? toggleComponent->graphic() : nullptr;
    on_ = mark != nullptr ? mark->transform() : nullptr;
    off_ = AssetAssist::FindObject("Off", transform());
    // The looks start as the state stands: a template shows both until the first change otherwise.
    if (toggleComponent == nullptr) return;
    const bool isOn = toggleComponent->isOn();
    if (Motor::Transform* on = on_.Get()) on->gameObject()->SetActive(isOn);
    if (Motor::Transform* off = off_.Get()) off->gameObject()->SetActive(!isOn);
}

void OnOffToggle::OnChange(bool isOn) {
    Motor::Transform* on = on_.Get();
    Motor::Transform* off = off_.Get();
    if (on != nullptr) on->gameObject()->SetActive(isOn);
    if (off != nullptr) off->gameObject()->SetActive(!isOn);
    EventHandler<>& picked = isOn ? TurnOn : TurnOff;
    if (picked) {
        EventArgs<> args;
        picked.Invoke(this, args);
    }
    Toggle::OnChange(isOn);
    UISound::PlayPopEffect("UI_Select", 1.0f);
}

} // namespace Tarnwick::Skarvo::Client
