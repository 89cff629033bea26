#pragma once

// The pieces the mail box is made of: the row entry (one mail, or the collapsed group of the mails that
// tell the player he was scouted by one lord), the mail row with its swipe-to-reveal read and delete
// buttons and its per-kind title, subtitle and icon, the mail list, and the category buttons with their
// unread badges. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/TimeSpan.h"
#include "engine/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "model/records/MailCategory.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model::Mails {
class Mail;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UISwipingToSlideImage;

// One row entry: a mail id, or the ids of a collapsed scouted-by group (its first mail stands for it).
class UIMailItemFactor {
public:
    using MailPtr = std::shared_ptr<Model::Mails::Mail>;
    using Handler = std::function<void(const MailPtr& mail)>;

    UIMailItemFactor(int64_t mailID, Handler onClickMail, std::function<void()> onDeleteMail);
    UIMailItemFactor(std::vector<int64_t> mailIDList, Handler onClickMail,
                     std::function<void()> onDeleteMail);

    std::vector<int64_t> MailIDList;
    Handler OnClickMail;
    std::function<void()> OnDeleteMail;
    std::function<void(const std::shared_ptr<UIMailItemFactor>& entry)> SwipingStart;

    int64_t MailID() const { return !MailIDList.empty() ? MailIDList.front() : 0; }
    // The first mail, from the store; null once it is gone.
    MailPtr Mail(Controller::GameController& game) const;
};
using UIMailItemFactorPtr = std::shared_ptr<UIMailItemFactor>;

class MailListItem : public ListItem<UIMailItemFactorPtr>, public Motor::IPointerClickHandler {
public:
    static constexpr const char* Path = "UI_Prefabs/Mail/Mail_Item";
    static constexpr float showReadButtonXPosition = -345.0f;
    static constexpr float showDeleteButtonOnlyXPosition = -170.0f;

    MailListItem() = default;
    MailListItem(const MailListItem& other) : ListItem(other) {}

    void Awake() override;
    void Initialize() override;
    void OnEnter(const UIMailItemFactorPtr& entry) override;
    void OnPointerClick(Motor::PointerEventData& eventData) override;

    void OnClickMail();
    // Marks the row read here (the mail read, no red dot, the narrow slide).
    void Read();
    void OnClickReadButton();
    void OnClickDeleteButton();
    void SetIcon(const std::string& fileName);

    // How long ago, by the span's components.
    static std::string GetTimeText(TimeSpan time);
    // The row's texts of a mail: title, subtitle, icon file ("" for none).
    struct Look {
        std::string Title;
        std::string SubTitle;
        std::string Icon;
    };
    static Look LookOf(const Model::Mails::Mail& mail, int32_t userID);

    void SetGame(Controller::GameController* value) { game = value; }
    UISwipingToSlideImage* Swiping() const { return swipingImage.Get(); }
    Label* TitleLabel() const { return titleLabel.Get(); }
    Label* SubTitleLabel() const { return subTitleLabel.Get(); }
    Label* TimeLabel() const { return expireTimeLabel.Get(); }
    Motor::GameObject* UnreadIcon() const;
    Motor::GameObject* RewardIcon() const;

private:
    Controller::GameController& Game() const;
    bool isLoaded = false;
    UICache<Image> mailIcon, unreadIcon, rewardItemIcon;
    UICache<Label> titleLabel, subTitleLabel, expireTimeLabel;
    UICache<Motor::Transform> thumbnail;
    UICache<UISwipingToSlideImage> swipingImage;
    Controller::GameController* game = nullptr;
};

class UIMailList : public LoopScrollRect<UIMailItemFactorPtr> {
public:
    UIMailList() = default;
    UIMailList(const UIMailList& other) : LoopScrollRect(other) {}
    // Every row shown, drawn again (which shuts an opened row).
    void RedrawRows();
    MailListItem* RowOf(const UIMailItemFactorPtr& entry) const;
    std::vector<MailListItem*> Rows() const;
};

// A category button with its unread badge.
class UIMailCategroyListBaseItem : public UIMonoObject {
public:
    UIMailCategroyListBaseItem() = default;
    UIMailCategroyListBaseItem(const UIMailCategroyListBaseItem& other) : UIMonoObject(other) {}
    void Awake() override;
    virtual void OnClick() = 0;
    virtual int32_t UnreadCount() const { return 0; }
    // The badge: "99+" above 99; below 1 no badge at all (its plate goes with its count).
    void UpdateInfo();
    static std::string BadgeText(int32_t count);
    Label* UnreadCountLabel() const { return unreadCountLabel.Get(); }
    void SetGame(Controller::GameController* value) { game = value; }
    // The button of the list shown is lit; the others keep their template's colour.
    void ShowChosen(bool value);
    bool Chosen() const { return chosen; }
    static constexpr Motor::Color ChosenColour{0.27f, 0.37f, 0.62f, 1.0f};

protected:
    Controller::GameController& Game() const;

private:
    void Bind();
    bool bound = false;
    UICache<Motor::Transform> badge;
    UICache<Label> unreadCountLabel;
    UICache<Motor::Image> plate;
    Motor::Color restColour = Motor::Color::white;
    bool chosen = false;
    Controller::GameController* game = nullptr;
};

class UIMailCategoryListItem : public UIMailCategroyListBaseItem {
public:
    using MailCategory = Model::Mails::MailCategory;
    UIMailCategoryListItem() = default;
    UIMailCategoryListItem(const UIMailCategoryListItem& other) : UIMailCategroyListBaseItem(other) {}
    void Initialize(MailCategory category, std::function<void(MailCategory)> invokeEvent);
    void OnClick() override;
    int32_t UnreadCount() const override;
    MailCategory Categroy() const { return category; }

private:
    MailCategory category = MailCategory::Unread;
    std::function<void(MailCategory)> showList;
};

class UIUnreadCategoryMailListItem : public UIMailCategroyListBaseItem {
public:
    UIUnreadCategoryMailListItem() = default;
    UIUnreadCategoryMailListItem(const UIUnreadCategoryMailListItem& other)
        : UIMailCategroyListBaseItem(other) {}
    void Initialize(std::function<void()> showListEvent);
    void OnClick() override;
    int32_t UnreadCount() const override;

private:
    std::function<void()> showList;
};

} // namespace Tarnwick::Skarvo::Client
