#pragma once

// The base of every popup that shows one mail or report: the mail shown, the content an opener handed in,
// whether it came from the player's own box or from a report shared in chat, the delete button, the popup
// it was opened from, and the mail box refresh when it closes. Main thread only.

#include <any>
#include <memory>
#include <string_view>

#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;

class AbstractMailUI : public FullPopupBase {
public:
    using MailPtr = std::shared_ptr<Model::Mails::Mail>;

    AbstractMailUI() = default;
    AbstractMailUI(const AbstractMailUI& other) : FullPopupBase(other) {}

    void Awake() override;

    // Opens for a mail of the player's own box (delete button shown).
    void Show(const MailPtr& mail, std::any mailContent = {});
    // Opens for a report shared in chat (delete button hidden).
    void ShowShared(const MailPtr& mail, std::any mailContent = {});
    using FullPopupBase::ClosePopupMenu;
    // Closes, then the mail box (when there is one) asks the server again (true) or redraws its rows.
    void ClosePopupMenu(bool refreshMailList);
    void SetTitle(std::string_view text);
    void SetParentMailUI(AbstractMailUI* parent) { parentMailUI = parent; }
    AbstractMailUI* ParentMailUI() const { return parentMailUI.Get(); }
    // A mail whose reward is still to be taken stays (toast 124); otherwise it is deleted and the popup
    // (and its parent) closes.
    void OnDeleteMail();

    virtual void UpdateUI(const MailPtr& mail) = 0;
    virtual void LoadComponent();

    const MailPtr& Mail() const { return mail; }
    const std::any& MailContent() const { return mailContent; }
    bool Shared() const { return shared; }
    Button* DeleteButton() const { return deleteButton.Get(); }

    void SetGame(Controller::GameController& value) { game = &value; }
    Controller::GameController& Game() const;

private:
    void Open(const MailPtr& shown, std::any content, bool sharedMode);

    MailPtr mail;
    std::any mailContent;
    Motor::Ref<AbstractMailUI> parentMailUI;
    UICache<Button> deleteButton;
    bool shared = false;
    bool loaded = false;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
