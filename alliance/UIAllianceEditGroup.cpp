/*
 * Connects an input field to two checks that run at different moments. OnValidateInput judges each
 * character before it is inserted and can only refuse it, while OnChangeValue judges the whole
 * text afterwards and records the result in Validation. SetType must run before typing starts,
 * because it supplies the character rule and the limit that the first check reads. A name that
 * passes the local rules goes to the alliance controller, whose answer comes back through OnCheck
 * and decides the icons.
 */
#include "alliance/UIAllianceEditGroup.h"

#include <algorithm>
#include <cctype>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/StringHelper.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceHelper.h"
#include "ui/controls/InputField.h"
#include "ui/effects/Censor.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceHelper;
using Model::StringValidationResult;

void UIAllianceEditGroup::Awake() {
    UIMonoObject::Awake();
    inputField = FindInputField("InputField", transform());
    if (::InputField* input = inputField.Get()) {
        input->SetChangeEvent([this](void*, EventArgs<std::string>& args) { OnChangeValue(args.Value()); });
        input->AddValidateInputEvent([this](const std::string& text, int position, char32_t added) {
            return OnValidateInput(text, position, added);
        });
    }
    ok = FindChild("Check_Icon", transform());
    no = FindChild("X_Icon", transform());
}

Controller::AllianceController* UIAllianceEditGroup::Alliance() const {
    if (alliance != nullptr) return alliance;
    return &Controller::GameController::Instance()->Alliance();
}

// Replaces any checker set earlier through SetChecker, so a custom checker has to be set after
// this call. While MaxCharacterCount is still 0, OnValidateInput refuses every character, since
// even one counts as 1. Text already in the field is not validated again here.
void UIAllianceEditGroup::SetType(AllianceEditType kind) {
    type = kind;
    switch (kind) {
    case AllianceEditType::Name:
        Checker = [](char16_t c) { return AllianceHelper::IsValidateNameCarachter(c); };
        MaxCharacterCount = 16;
        break;
    case AllianceEditType::ShortName:
        Checker = [](char16_t c) { return AllianceHelper::IsValidateShortNameCharacter(c); };
        MaxCharacterCount = 3;
        break;
    case AllianceEditType::Notice:
        Checker = [](char16_t c) { return AllianceHelper::IsValidateNoticeCharacter(c); };
        MaxCharacterCount = 200;
        break;
    }
}

std::string UIAllianceEditGroup::Text() const {
    if (::InputField* input = inputField.Get()) return input->Text().value_or(std::string());
    return std::string();
}

void UIAllianceEditGroup::SetText(const std::string& text) {
    if (::InputField* input = inputField.Get()) input->SetText(text);
}

// Calls OnChangeValue itself, so the empty text is validated and the listener told even when no
// input field was found and SetText did nothing.
void UIAllianceEditGroup::Clear() {
    SetText(std::string());
    OnChangeValue(std::string());
}

char32_t UIAllianceEditGroup::OnValidateInput(const std::string& text, int, char32_t added) const {
    // A character beyond the 16-bit plane is two code units: no alliance rule admits it.
    if (added > 0xFFFF) return 0;
    if (Checker && !Checker(static_cast<char16_t>(added))) return 0;
    // Adds the cost of the new character to what the text already uses. With the short name limit
    // of 3 and a text of 2 bytes, a plain letter gives 3 and fits, while a character above 127
    // gives 4 and is refused.
    const int32_t count = StringHelper::GetLegacyByteCount(text) + (added > 127 ? 2 : 1);
    if (count > MaxCharacterCount) return 0;
    return added;
}

void UIAllianceEditGroup::OnChangeValue(const std::string& text) {
    // A filtered word ends the validation here: neither the kind's rule nor the server check runs,
    // and the cross is shown below.
    if (Censor::Instance()->Contains(text)) {
        Validation = StringValidationResult::InvalidWord;
    } else {
        switch (type) {
        case AllianceEditType::Name:
            Validation = AllianceHelper::ValidateName(text);
            if (Validation == StringValidationResult::OK) {
                if (HeldByOwnAlliance(text, false))
                    SetButtons(true);
                else
                    Alliance()->CheckNameDuplicated(text, [this](bool taken) { OnCheck(taken); });
            }
            break;
        case AllianceEditType::ShortName:
            Validation = AllianceHelper::ValidateShortName(text);
            if (Validation == StringValidationResult::OK) {
                if (HeldByOwnAlliance(text, true))
                    SetButtons(true);
                else
                    Alliance()->CheckShortNameDuplicated(text, [this](bool taken) { OnCheck(taken); });
            }
            break;
        case AllianceEditType::Notice:
            // No server check follows for a notice: its mark is set here.
            Validation = AllianceHelper::ValidateNotice(text);
            if (Validation == StringValidationResult::OK) SetButtons(true);
            break;
        }
    }
    if (Validation != StringValidationResult::OK) SetButtons(false);
    if (OnValueChanged) OnValueChanged();
}

bool UIAllianceEditGroup::HeldByOwnAlliance(const std::string& text, bool shortName) const {
    Controller::AllianceController* controller = Alliance();
    const auto& own = controller != nullptr ? controller->Alliance() : nullptr;
    if (!own) return false;
    const auto& held = shortName ? own->General().ShortName() : own->General().Name();
    const auto lower = [](std::string value) {
        // The comparison goes byte by byte, so "Wolf" matches "WOLF". The unsigned char parameter
        // matters: std::tolower is undefined for negative values, which bytes above 127 can have
        // as plain char.
        std::transform(value.begin(), value.end(), value.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return value;
    };
    return held && lower(*held) == lower(text);
}

// Only a duplicate overwrites Validation; a free name keeps the OK that OnChangeValue stored
// before asking.
void UIAllianceEditGroup::OnCheck(bool isDuplicated) {
    if (isDuplicated) Validation = StringValidationResult::Duplicated;
    SetButtons(!isDuplicated);
}

void UIAllianceEditGroup::SetButtons(bool isSatisfied) {
    if (Motor::GameObject* icon = OkIcon()) icon->SetActive(isSatisfied);
    if (Motor::GameObject* icon = NoIcon()) icon->SetActive(!isSatisfied);
}

Motor::GameObject* UIAllianceEditGroup::OkIcon() const {
    return ok.Get() ? ok.Get()->gameObject() : nullptr;
}

Motor::GameObject* UIAllianceEditGroup::NoIcon() const {
    return no.Get() ? no.Get()->gameObject() : nullptr;
}

} // namespace Tarnwick::Skarvo::Client
