#include "ui/controls/InputField.h"

#include "core/Logger.h"
#include "ui/controls/Label.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

Motor::InputField* InputField::MGUIInputField() {
    if (mguiField.Get() == nullptr) SetMGUIComponent(GetComponent<Motor::InputField>());
    return mguiField.Get();
}

void InputField::SetMGUIComponent(Motor::InputField* fieldComponent) {
    mguiField = fieldComponent;
    if (fieldComponent == nullptr || subscribed_.Get() == fieldComponent) return;
    if (Motor::InputField* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = fieldComponent;
    subscription_ = fieldComponent->onValueChanged.AddListener([this](const std::string& text) {
        if (!Input) return;
        EventArgs<std::string> args(text);
        Input.Invoke(this, args);
    });
}

void InputField::SetChangeEvent(EventHandler<EventArgs<std::string>>::Handler handler) {
    Input.Clear();
    Input.Add(std::move(handler));
}

Label* InputField::HintLabel() {
    if (Label* cached = hintLabel.Get()) return cached;
    Motor::InputField* f = MGUIInputField();
    Motor::Graphic* placeholder = f != nullptr ? f->placeholder() : nullptr;
    if (placeholder == nullptr) return nullptr;
    Label* found = FindLabel(placeholder->gameObject()->name(), transform());
    hintLabel = found;
    return found;
}

std::optional<std::string> InputField::Hint() {
    Label* l = HintLabel();
    return l != nullptr ? l->Text() : std::nullopt;
}

void InputField::SetHint(std::string_view hint) {
    if (Label* l = HintLabel()) l->SetLabel(hint);
}

std::optional<std::string> InputField::Text() {
    Motor::InputField* f = MGUIInputField();
    return f != nullptr ? std::optional<std::string>(f->text()) : std::nullopt;
}

void InputField::SetText(std::string_view text) {
    if (Motor::InputField* f = MGUIInputField()) f->SetText(std::string(text));
}

Motor::UIEvent<const std::string&>* InputField::OnEndEdit() {
    Motor::InputField* f = MGUIInputField();
    return f != nullptr ? &f->onEndEdit : nullptr;
}

void InputField::SetLimit(int limit) {
    if (Motor::InputField* f = MGUIInputField()) f->characterLimit = limit < 0 ? 0 : limit;
}

void InputField::AddValidateInputEvent(Motor::InputField::Validator validator) {
    Motor::InputField* f = MGUIInputField();
    if (f == nullptr) {
        Logger::Error("Faild Not Found Input Filed => {0}", {gameObject()->name()});
        return;
    }
    f->onValidateInput.push_back(std::move(validator));
}

void InputField::OnDestroy() {
    if (Motor::InputField* old = subscribed_.Get()) old->onValueChanged.RemoveListener(subscription_);
    subscribed_ = nullptr;
    UIMonoObject::OnDestroy();
}
