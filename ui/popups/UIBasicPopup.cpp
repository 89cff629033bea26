/*
 * Fills a message popup from its row, letting a text factor override the title and message. The
 * layout runs title, buttons, message and stops at the first of the first two steps that reports
 * failure, so a popup without a usable title block gets neither buttons nor message from here.
 */
#include "ui/popups/UIBasicPopup.h"

#include "core/LogAssist.h"

namespace Tarnwick::Skarvo::Client {

void UIBasicPopup::LoadComponents() {
    if (Motor::Transform* warning = FindChild("Warning")) warningTitle = warning->gameObject();
}

void UIBasicPopup::SetupLayout() {
    if (SetupTitle() && SetupButton()) SetupMessage();
}

bool UIBasicPopup::SetupTitle() {
    // No text factor is not a failure: the title is left as it is and the layout goes on.
    const auto* text = GetFactor<PopupTextFactor>();
    if (text == nullptr) return true;
    Motor::GameObject* block = nullptr;
    switch (Row()->TitleType()) {
    case Model::PopupTitleType::Warning:
        // The other block is hidden so that two titles never show together.
        if (Motor::GameObject* normal = normalTitle.Get()) normal->SetActive(false);
        block = warningTitle.Get();
        break;
    case Model::PopupTitleType::Normal:
        if (Motor::GameObject* warning = warningTitle.Get()) warning->SetActive(false);
        block = normalTitle.Get();
        break;
    default:
        break;
    }
    if (block == nullptr) {
        LogAssist::Error("Error : Can't find popup title transform");
        return false;
    }
    block->SetActive(true);
    Label* label = FindLabel("Text", block->transform());
    if (label == nullptr) {
        LogAssist::Error("Error : Can't find popup title label");
        return false;
    }
    label->SetLabel(text->Title ? *text->Title : Row()->TitleText());
    return true;
}

bool UIBasicPopup::SetupMessage() {
    // The base goes first, so the factor's message, when there is one, replaces what the base has
    // set.
    CommonPopupBase::SetupMessage();
    const auto* text = GetFactor<PopupTextFactor>();
    if (text != nullptr && text->Message) {
        if (Label* label = message.Get()) {
            label->SetLabel(*text->Message);
            label->SetTextAnchor(Row()->TextAlignment());
        }
    }
    return true;
}

} // namespace Tarnwick::Skarvo::Client
