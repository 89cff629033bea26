#pragma once

#include <optional>
#include <string>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// The own wrapper over an engine button: one click event and a click sound.
class Button : public UIMonoObject {
public:
    Button() = default;
    // Click handlers belong to the instance; a copy keeps only the sound.
    Button(const Button& other) : UIMonoObject(other), soundName(other.soundName) {}

    // Raised on each click; sender is this button.
    EventHandler<> Click;
    // The effect played on a click; none means silent.
    std::optional<std::string> soundName;

    // Replaces every click handler by the one given (none clears them).
    void SetAction(EventHandler<>::Handler action);
    // The cached engine button; else the one on the object itself, else the one on the descendant named
    // like the object; cached.
    Motor::Button* MGUIButton();
    void SetMGUIButtonComponent(Motor::Button* buttonComponent);
    void SetInteractable(bool onOff);
    void SetMotorUIScriptEnabled(bool isEnabled);

    // The base hook, then OnClick is subscribed to the engine button's clicks.
    void Awake() override;
    // Raises Click, then plays the sound ("UI_Error" instead while grey-scaled).
    void OnClick();
    void OnDestroy() override;

private:
    void Subscribe(Motor::Button* button);
    UICache<Motor::Button> mguiButton;
    UICache<Motor::Button> subscribed_;
    Motor::UIEvent<>::Id subscription_ = 0;
};

} // namespace Tarnwick::Skarvo::Client
