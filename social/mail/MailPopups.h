/*
 * Declares five popups and the two kinds of list row that go with them. Three popups derive from
 * AbstractMailUI and override LoadComponent and UpdateUI, the latter receiving the mail to show.
 * The gathering and old mail popups take no mail; they are given a game controller through SetGame
 * and keep it as a plain pointer. Row data travels by shared pointer into a row's OnEnter. Each
 * hand-written copy constructor copies the base alone, so a copy starts with default caches, flags
 * and pointers.
 */
#pragma once

// The small mail popups of the mail box: a notice with its reward (system, event and alliance status
// mail), the notice that a captured hero came back, an alliance's invitation, the gathering reports, and
// the clean-up of old mail by age. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeSpan.h"
#include "data/ResourceType.h"
#include "model/world/Coordinate.h"
#include "social/mail/AbstractMailUI.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/lists/RewardScroll.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model::Mails {
// A forward declaration is enough here because the notice is only held by shared_ptr. Code that
// calls its members must include the mail model itself.
class SystemNotice;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class Toggle;

// One row of a notice's reward list.
class MailRewardListItem : public ListItem<std::shared_ptr<RewardScrollData>> {
public:
    static constexpr const char* MailAssetPath = "UI_Prefabs/Mail/Mail_SystemMessage_Item";
    MailRewardListItem() = default;
    MailRewardListItem(const MailRewardListItem& other) : ListItem(other) {}
    void OnEnter(const std::shared_ptr<RewardScrollData>& data) override;
};

class SystemMessagePopup : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Mail_SystemMessage";
    SystemMessagePopup() = default;
    // Leaves out the notice, the sent time and both flags on purpose of the syntax: members not
    // named here take their defaults, so a copy has no notice and is neither refreshing nor
    // claiming.
    SystemMessagePopup(const SystemMessagePopup& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void Update() override;
    // The notice shown: the one an opener handed in, else the mail's own.
    void SetNotice(const MailPtr& mail);
    void RefreshRewardReceived();
    // The parameter hides the field of the same name, so the body must write this->sentTime to
    // reach the field.
    void RefreshSentTime(DateTime sentTime);
    void OnClickConfirm();

    // Null until a notice is set. The reference follows the field, so copy the pointer to keep one
    // notice across a later change.
    const std::shared_ptr<Model::Mails::SystemNotice>& Notice() const { return notice; }
    Button* ConfirmButton() const { return confirmButton.Get(); }

private:
    std::shared_ptr<Model::Mails::SystemNotice> notice;
    UICache<RewardScroll> rewardScroll;
    UICache<Button> confirmButton, translationButton;
    UICache<Label> senderNameLabel, titleLabel, sentTimeLabel, contentLabel, confirmButtonLabel;
    UICache<Motor::Transform> portrait;
    bool refreshing = false;
    bool claiming = false;
    DateTime sentTime;
};

class CaptiveReturnedMessagePopupMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/CaptiveReturnedMessage";
    CaptiveReturnedMessagePopupMenu() = default;
    CaptiveReturnedMessagePopupMenu(const CaptiveReturnedMessagePopupMenu& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void SetSubTitle(const std::string& text);
    // The parameter hides the label cache also called content; the label is reached through
    // this->content. The same holds for senderName below.
    void SetContent(const std::string& content);
    void SetSenderName(const std::string& senderName);

private:
    UICache<Label> subTitle, content, senderName;
    UICache<Motor::Transform> portrait;
};

class AllianceInvitationMailPopup : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Mail_AllianceInvite_Message";
    AllianceInvitationMailPopup() = default;
    AllianceInvitationMailPopup(const AllianceInvitationMailPopup& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void OnClickReject();
    void OnClickJoin();

private:
    UICache<Label> masterLevelLabel, masterNameLabel, allianceShortNameLabel, allianceNameLabel, powerLabel,
        memberCountLabel, languageLabel, timeLabel, contentLabel;
    UICache<Motor::Transform> flagLink, portrait;
};

// ---- Gathering reports ----

struct GatherReportData {
    // Each field is set from an argument, so the defaults given below never show through this
    // constructor. The title is taken by value and moved in, which spares a second copy.
    GatherReportData(std::string title, int32_t coordinate_X, int32_t coordinate_Y, int32_t amount,
                     int32_t completeTime, Model::ResourceType type, int32_t gold)
        : Title(std::move(title)), Coordinate(coordinate_X, coordinate_Y), Amount(amount),
          CompleteTime(completeTime), Type(type), Gold(gold) {}
    std::string Title;
    Model::World::Coordinate Coordinate;
    int32_t Amount = 0;
    int32_t CompleteTime = 0;
    Model::ResourceType Type = Model::ResourceType::Invalid;
    int32_t Gold = 0;
};
using GatherReportDataPtr = std::shared_ptr<GatherReportData>;

class UIGatherReportListItem : public ListItem<GatherReportDataPtr> {
public:
    UIGatherReportListItem() = default;
    // A copied row starts with isLoaded false and empty caches, so it has to find its own children
    // and can't draw into those of the row it was copied from.
    UIGatherReportListItem(const UIGatherReportListItem& other) : ListItem(other) {}
    void Awake() override;
    void Initialize() override;
    void OnEnter(const GatherReportDataPtr& data) override;
    // The time text of a report that ended `seconds` ago.
    static std::string TimeText(int32_t seconds);

private:
    bool isLoaded = false;
    UICache<Label> amountLabel, nameLabel, locationLabel, timeLabel;
    UICache<Image> icon;
};

class UIPopupGatherReport : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Popup_GatherReport";
    static constexpr const char* ItemPath = "UI_Prefabs/Mail/Popup_GatherReport_Item";
    UIPopupGatherReport() = default;
    // A copy gets a new, empty rows vector from the field's initializer and does not share the
    // list of the original.
    UIPopupGatherReport(const UIPopupGatherReport& other) : PopupMenuBase(other) {}

    void Awake() override;
    // Borrows the controller without owning it, so it must outlive the popup. A copy of the popup
    // does not inherit it.
    void SetGame(Controller::GameController& value) { game = &value; }
    // Opens with every pending report and clears them; with none it stays closed and sends nothing.
    void Init();
    // Hands out the shared vector itself, so a change made through it is seen by each holder of
    // the same pointer.
    const std::shared_ptr<std::vector<GatherReportDataPtr>>& Rows() const { return rows; }
    LoopScrollRect<GatherReportDataPtr>* Scroll() const { return scroll.Get(); }

private:
    Controller::GameController& Game() const;
    void Bind();
    bool bound = false;
    UICache<LoopScrollRect<GatherReportDataPtr>> scroll;
    std::shared_ptr<std::vector<GatherReportDataPtr>> rows =
        std::make_shared<std::vector<GatherReportDataPtr>>();
    Controller::GameController* game = nullptr;
};

// ---- Old mail ----

class OldMailCleanPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Popup_MailOrdering";
    // Sizes the toggle array and bounds Option, so both follow when the number changes.
    static constexpr int MaxToggleCount = 3;
    OldMailCleanPopup() = default;
    OldMailCleanPopup(const OldMailCleanPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    void OnClickConfirm();
    // Deletes the mail older than `week` weeks (reward mail kept), redraws the badges, closes.
    void Clean(int32_t week);

    // Empty until someone sets it, and calling an empty std::function throws, so it has to be
    // tested before a call. Copies start without it.
    std::function<void()> RefreshCategoryElementAction;
    // Accepts 0, 1 and 2; an index such as -1 or 3 gives null before the array is touched. A valid
    // index can still give null when its cache holds no toggle.
    Toggle* Option(int i) const { return i >= 0 && i < MaxToggleCount ? toggles[i].Get() : nullptr; }

private:
    Controller::GameController& Game() const;
    bool bound = false;
    std::array<UICache<Toggle>, MaxToggleCount> toggles;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
