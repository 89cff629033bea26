#pragma once

// The input of an alliance's name, short name or notice: every typed character is filtered by the kind's
// character rule and the kind's limit in legacy bytes (1 for a character up to 127, 2 above); every change
// of the text is validated (the word filter, then the kind's founding rule, then, for the two names, the
// server's duplicate check) and shown by a check or a cross icon. The holding screens read Validation.

#include <cstdint>
#include <functional>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "model/alliance/StringValidationResult.h"

class InputField;

namespace Tarnwick::Skarvo::Client::Controller {
class AllianceController;
}

namespace Tarnwick::Skarvo::Client {

enum class AllianceEditType : int32_t { Name = 0, ShortName = 1, Notice = 2 };

class UIAllianceEditGroup : public UIMonoObject {
public:
    using CharacterChecker = std::function<bool(char16_t)>;

    UIAllianceEditGroup() = default;
    UIAllianceEditGroup(const UIAllianceEditGroup& other) : UIMonoObject(other) {}

    // Finds "InputField", "Check_Icon" and "X_Icon" under the widget's node.
    void Awake() override;
    // The alliance controller whose duplicate checks the names use (the hub's when none is given).
    void SetController(Controller::AllianceController* controller) { alliance = controller; }

    void SetType(AllianceEditType kind);
    AllianceEditType Type() const { return type; }
    std::string Text() const;
    // Sets the text; the change validates it.
    void SetText(const std::string& text);
    void SetChecker(CharacterChecker checker) { Checker = std::move(checker); }
    void SetValueChange(std::function<void()> action) { OnValueChanged = std::move(action); }
    // Empties the text and validates the empty text.
    void Clear();

    // The character to insert, or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int position, char32_t added) const;
    void OnChangeValue(const std::string& text);
    void OnCheck(bool isDuplicated);
    void SetButtons(bool isSatisfied);

    Model::StringValidationResult Validation = Model::StringValidationResult::OK;
    int32_t MaxCharacterCount = 0;
    CharacterChecker Checker;
    ::InputField* Input() const { return inputField.Get(); }
    Motor::GameObject* OkIcon() const;
    Motor::GameObject* NoIcon() const;

private:
    Controller::AllianceController* Alliance() const;
    // Whether the text is the player's own alliance's name (its tag with `shortName`), in any case: his
    // alliance holds it, so it is no other's.
    bool HeldByOwnAlliance(const std::string& text, bool shortName) const;

    AllianceEditType type = AllianceEditType::Name;
    UICache<::InputField> inputField;
    UICache<Motor::Transform> ok;
    UICache<Motor::Transform> no;
    std::function<void()> OnValueChanged;
    Controller::AllianceController* alliance = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
