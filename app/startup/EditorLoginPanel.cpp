/*
 * Finds two input fields and two buttons by path and turns clicks and key releases into the
 * Confirm and Cancel events. Buttons and keys end in the same two handlers, so both ways behave
 * alike. Awake must run before the fields can be read, and a field that was not found counts as
 * empty text.
 */
#include "app/startup/EditorLoginPanel.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tarnwick::Skarvo::Client {

namespace {
constexpr std::string_view kContents = "Group/Pupup_Bg/02_Contents";
constexpr std::string_view kButtons = "Group/Pupup_Bg/03_Btn/Group_Btn";
} // namespace

void EditorLoginPanel::Awake() {
    UIMonoObject::Awake();
    auto field = [this](std::string_view name) -> Motor::InputField* {
        Motor::Transform* found = FindChild(std::string(kContents) + "/" + std::string(name));
        return found != nullptr ? found->gameObject()->GetComponent<Motor::InputField>() : nullptr;
    };
    id = field("InputField_ID");
    password = field("InputField_PW");
    auto button = [this](std::string_view name) -> Motor::Button* {
        Motor::Transform* found = FindChild(std::string(kButtons) + "/" + std::string(name));
        return found != nullptr ? found->gameObject()->GetComponent<Motor::Button>() : nullptr;
    };
    // The listeners capture this, so the panel has to live as long as its buttons can be clicked.
    // A missing button is skipped, and the keys still work.
    if (Motor::Button* confirm = button("02_Confirm")) confirm->onClick.AddListener([this] { OnConfirm(); });
    if (Motor::Button* cancel = button("01_Cancel")) cancel->onClick.AddListener([this] { OnCancel(); });
    if (Motor::InputField* account = id.Get()) account->ActivateInputField();
}

// The keys form one chain, so at most one of them acts per frame, with Return before Escape before
// Tab.
void EditorLoginPanel::Update() {
    if (Motor::Input::GetKeyUp(Motor::KeyCode::Return)) {
        OnConfirm();
    } else if (Motor::Input::GetKeyUp(Motor::KeyCode::Escape)) {
        OnCancel();
    } else if (Motor::Input::GetKeyUp(Motor::KeyCode::Tab)) {
        Motor::InputField* account = id.Get();
        Motor::InputField* secret = password.Get();
        if (account != nullptr && account->isFocused()) {
            account->DeactivateInputField();
            if (secret != nullptr) secret->ActivateInputField();
        } else {
            // Tab moves to the account field from the password field and also when neither has the
            // focus. The old field is released before the new one is activated.
            if (secret != nullptr && secret->isFocused()) secret->DeactivateInputField();
            if (account != nullptr) account->ActivateInputField();
        }
    }
}

void EditorLoginPanel::OnConfirm() {
    EventArgs<std::string> args(id ? id->text() : std::string());
    Confirm.Invoke(this, args);
}

// Listeners run before the fields are emptied, so they can still read what was typed. Confirm
// leaves the fields as they are.
void EditorLoginPanel::OnCancel() {
    EventArgs<> args;
    Cancel.Invoke(this, args);
    if (Motor::InputField* account = id.Get()) account->SetText("");
    if (Motor::InputField* secret = password.Get()) secret->SetText("");
}

} // namespace Tarnwick::Skarvo::Client
