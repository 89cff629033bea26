#pragma once

// A development login box ("UI_Prefabs/Common/Popup_DummyTextField"): an account field and a password
// field with Confirm and Cancel. Confirm passes only the account text on. No flow of the client opens it.

#include <functional>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"

namespace Motor {
class InputField;
}

namespace Tarnwick::Skarvo::Client {

class EditorLoginPanel : public UIMonoObject {
public:
    static constexpr std::string_view AssetPath = "UI_Prefabs/Common/Popup_DummyTextField";

    void Awake() override;
    void Update() override;

    void OnConfirm();
    void OnCancel();

    Motor::InputField* ID() const { return id.Get(); }
    Motor::InputField* Password() const { return password.Get(); }

    EventHandler<EventArgs<std::string>> Confirm;
    EventHandler<EventArgs<>> Cancel;

private:
    Motor::Ref<Motor::InputField> id;
    Motor::Ref<Motor::InputField> password;
};

} // namespace Tarnwick::Skarvo::Client
