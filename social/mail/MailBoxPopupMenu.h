#pragma once

// The mail box: a column of mail categories with unread badges beside a mail list panel that opens all
// mail (rewards taken), deletes all (reward mail kept) and cleans out old mail. The rows of the unread and
// scout lists collapse the mails of one scouting lord into one row; rows come newest first. Back at the
// list returns to the categories; back again closes. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Subscription.h"
#include "model/records/MailCategory.h"
#include "social/mail/MailRows.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

enum class MailBoxOpenDepth { None = 0, List = 1, Contents = 2, Max = 3 };

class MailBoxPopupMenu : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/MailBox";
    using MailCategory = Model::Mails::MailCategory;
    using MailPtr = std::shared_ptr<Model::Mails::Mail>;
    using MailList = std::vector<MailPtr>;

    MailBoxPopupMenu() = default;
    MailBoxPopupMenu(const MailBoxPopupMenu& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }

    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Release() override;

    void ShowMailList(MailCategory category);
    void UpdateMailList(MailList mailList);
    void RefreshMailList();
    void RefreshMailElement();
    void RefreshMailCategoryElement();
    void ClickMail(const MailPtr& mail);
    void OnSwipingStart(const UIMailItemFactorPtr& data);
    void OnOpenAll();
    void OnDeleteAll();
    void OnClickOldMailCleanPopup();

    MailCategory CurrentCategory = MailCategory::Unread;
    std::function<void()> OpenOldMailCleanPopupAction;
    std::function<void(const MailPtr& mail)> OnClickMail;
    void SetClikcMailEvent(std::function<void(const MailPtr& mail)> handler) {
        OnClickMail = std::move(handler);
    }

    MailBoxOpenDepth OpenDepth() const { return openDepth; }
    const std::shared_ptr<std::vector<UIMailItemFactorPtr>>& MailDataList() const { return mailDataList; }
    UIMailList* MailScrollRect() const { return mailScrollRect.Get(); }
    const std::vector<Motor::Ref<UIMailCategroyListBaseItem>>& CategoryItems() const {
        return mailCategoryItems;
    }

private:
    Controller::GameController& Game() const;
    void Bind();
    std::vector<int64_t> AllMailIDs() const;
    void PlayDepth(const char* state);
    // Lights the button of the category whose list is shown; none while the box shows its column alone.
    void LightCategory(std::optional<MailCategory> shown);

    bool bound = false;
    Motor::Ref<AnimationAssist> constentsAnimatorAssist;
    std::vector<Motor::Ref<UIMailCategroyListBaseItem>> mailCategoryItems;
    UICache<UIMailList> mailScrollRect;
    UICache<Motor::Transform> contents, noMailTransform;
    std::shared_ptr<std::vector<UIMailItemFactorPtr>> mailDataList =
        std::make_shared<std::vector<UIMailItemFactorPtr>>();
    MailBoxOpenDepth openDepth = MailBoxOpenDepth::None;
    Subscription unreadSubscription;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
