#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/ui/InputField.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {
class Label;
}

// The own wrapper over an engine input field: a change event, a hint text, a length limit and character
// validators. It filters nothing by itself.
class InputField : public Tarnwick::Skarvo::Client::UIMonoObject {
public:
    InputField() = default;
    InputField(const InputField& other) : UIMonoObject(other) {}

    // Raised with the new text on every change; sender is this wrapper.
    Tarnwick::Skarvo::EventHandler<Tarnwick::Skarvo::EventArgs<std::string>> Input;

    Motor::InputField* MGUIInputField();
    void SetMGUIComponent(Motor::InputField* fieldComponent);
    void
    SetChangeEvent(Tarnwick::Skarvo::EventHandler<Tarnwick::Skarvo::EventArgs<std::string>>::Handler handler);

    // The hint label: the label named like the engine field's placeholder graphic.
    std::optional<std::string> Hint();
    void SetHint(std::string_view hint);
    // Null without an engine field.
    std::optional<std::string> Text();
    void SetText(std::string_view text);
    // The engine field's end-of-edit notification; null without an engine field.
    Motor::UIEvent<const std::string&>* OnEndEdit();
    void SetLimit(int limit);
    // Adds a character validator; without an engine field it logs the error and adds nothing.
    void AddValidateInputEvent(Motor::InputField::Validator validator);

    void OnDestroy() override;

private:
    Tarnwick::Skarvo::Client::Label* HintLabel();
    Tarnwick::Skarvo::Client::UICache<Motor::InputField> mguiField;
    Tarnwick::Skarvo::Client::UICache<Motor::InputField> subscribed_;
    Motor::UIEvent<const std::string&>::Id subscription_ = 0;
    Tarnwick::Skarvo::Client::UICache<Tarnwick::Skarvo::Client::Label> hintLabel;
};
