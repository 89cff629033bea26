/*
 * Fills the instant completion popup from its PopupInstantFactor when it is laid out, then
 * rewrites time and price every frame while a queue runs. The processor taken over at layout
 * drives this: when it stops queueing the popup pops itself, and closing lets go of the processor.
 */
#include "ui/popups/UIInstantPopup.h"

#include "app/assets/AssetAssist.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIHooks.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Model::User* CurrentUser() {
    auto& user = UIHooks::Current().CurrentUser;
    return user ? user() : nullptr;
}

} // namespace

void UIInstantPopup::LoadComponents() {
    if (Motor::Transform* timer = FindChild("timer")) timeLabel = FindLabel("Time_Text", timer);
    message = FindLabel("Text_SkillDescription", nullptr);
}

void UIInstantPopup::SetupLayout() {
    const auto* f = GetFactor<PopupInstantFactor>();
    if (f == nullptr) return;
    isProcessing = f->QueueProcessor != nullptr;
    queueProcessor = f->QueueProcessor;
    freeMinute = f->FreeMinute;
    if (Label* title = titleLabel.Get()) title->SetLabel(f->Title.value_or(""));
    // The cancel button says what it does, as on every common popup: the row's text, or none.
    if (LabelButton* no = NoButton(); no != nullptr && Row() != nullptr) {
        const std::string text = Row()->NoText();
        no->SetActive(!text.empty());
        if (!text.empty()) {
            no->SetText(text);
            no->soundName = "UI_Cancel";
        }
    }
    if (Label* text = message.Get()) {
        text->SetLabel(f->Message.value_or(""));
        text->SetTextAnchor(Row()->TextAlignment());
    }
    // The label's parent is switched rather than the label, so whatever else stands in that block
    // goes with it when the price is fixed.
    if (Label* time = timeLabel.Get())
        if (Motor::Transform* block = time->transform()->parent())
            block->gameObject()->SetActive(f->Cash == 0);
    LabelIconButton* ok = okAmountButton.Get();
    if (f->Cost) {
        if (Label* time = timeLabel.Get()) time->SetLabel(UITextExtension::AsSimpleTime(f->Cost->Time()));
        if (Model::User* user = CurrentUser(); user != nullptr && ok != nullptr)
            ok->SetText(UITextExtension::AsCommaString(
                f->Cost->GetInstantCash(user->Inventory().Resource(), freeMinute)));
    }
    // Written after the price worked out from Cost, so a fixed price wins: Cash 50 shows 50
    // whatever the cost would give.
    if (f->Cash > 0 && ok != nullptr) ok->SetText(UITextExtension::AsCommaString(f->Cash));
    if (ok != nullptr) ok->SetIcon(f->Icon ? f->Icon : AssetAssist::LoadGoldIcon());
}

void UIInstantPopup::LateUpdate() {
    if (!IsOpen) return;
    if (queueProcessor && queueProcessor->IsQueueing()) {
        const int32_t remain = queueProcessor->RemainTime();
        if (Label* time = timeLabel.Get()) time->SetLabel(UITextExtension::AsSimpleTime(remain));
        Model::User* user = CurrentUser();
        // Price 0 is shown as the translated "$$Free" and not as a number; that also covers a
        // moment without a current user.
        const int32_t price = user != nullptr ? user->GetShortenCash(remain, freeMinute) : 0;
        if (LabelIconButton* ok = okAmountButton.Get())
            ok->SetText(price != 0 ? UITextExtension::AsOmittedString(price)
                                   : Localization::Translator::Get("$$Free"));
    } else if (queueProcessor || isProcessing) {
        // Reached when a popup opened with a queue finds it no longer running. Opened without a
        // queue, both conditions are false and the popup stays until it is answered.
        Pop();
    }
}

void UIInstantPopup::ClosePopupMenu() {
    CommonPopupBase::ClosePopupMenu();
    // The popup object can outlive this opening, so the shared processor is released here and not
    // held until the next layout.
    queueProcessor.reset();
}

} // namespace Tarnwick::Skarvo::Client
