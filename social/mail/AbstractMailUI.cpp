/*
 * Carries the shared life of a popup showing one mail: both ways of opening store the mail and its
 * content, then hand over to the derived class's UpdateUI. Closing with a flag also brings the
 * mail box under the same parent up to date, by a new request or a mere redraw. Deleting goes
 * through that same close.
 */
#include "social/mail/AbstractMailUI.h"

#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "model/records/Mail.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

Controller::GameController& AbstractMailUI::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AbstractMailUI::Awake() {
    FullPopupBase::Awake();
    if (loaded) return;
    loaded = true;
    // Virtual, so a derived version runs here; it has to call the base one, or the delete and back
    // buttons stay without their actions.
    LoadComponent();
}

void AbstractMailUI::LoadComponent() {
    if (Button* button = FindButton("Btn_Delete", transform())) {
        deleteButton = button;
        button->SetAction([this](void*, EventArgs<>&) { OnDeleteMail(); });
    }
    // The back button keeps the mail box as it is and plays no cancel sound.
    if (Button* back = BackButton()) back->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(false); });
}

void AbstractMailUI::Show(const MailPtr& shown, std::any content) {
    Open(shown, std::move(content), false);
}

void AbstractMailUI::ShowShared(const MailPtr& shown, std::any content) {
    Open(shown, std::move(content), true);
}

void AbstractMailUI::Open(const MailPtr& shown, std::any content, bool sharedMode) {
    // Mode, mail and content are stored first so that UpdateUI can read them. A null mail still
    // opens the popup but skips UpdateUI.
    shared = sharedMode;
    mail = shown;
    mailContent = std::move(content);
    FullPopupBase::OpenPopupMenu();
    if (mail) UpdateUI(mail);
    if (Button* button = deleteButton.Get()) button->gameObject()->SetActive(!shared);
}

void AbstractMailUI::ClosePopupMenu(bool refreshMailList) {
    FullPopupBase::ClosePopupMenu();
    Motor::Transform* parent = transform()->parent();
    if (parent == nullptr) return;
    auto* box = FindChild<MailBoxPopupMenu>(parent);
    if (box == nullptr) return;
    if (refreshMailList)
        box->RefreshMailList();
    else
        box->RefreshMailElement();
}

void AbstractMailUI::SetTitle(std::string_view text) {
    if (Label* label = Title()) label->SetLabel(text);
}

void AbstractMailUI::OnDeleteMail() {
    if (!mail) return;
    auto& controller = Game();
    // An unclaimed reward blocks the deletion even when no toast handler is set.
    if (mail->Reward() && !mail->IsRewardReceived()) {
        if (controller.Presenter().ShowToast)
            controller.Presenter().ShowToast(Model::ToastTrait::NoDeleteMailWithItem, std::string(),
                                             std::string(), 0);
        return;
    }
    controller.Mail().Delete(mail->ID());
    // Taken into a local before closing, so nothing is read from this popup afterwards. The opener
    // closes with false because the close before it has already asked for a new list.
    Motor::Ref<AbstractMailUI> parent = parentMailUI;
    ClosePopupMenu(true);
    if (AbstractMailUI* opener = parent.Get()) opener->ClosePopupMenu(false);
}

} // namespace Tarnwick::Skarvo::Client
