#pragma once

// What a member sees on pressing the HUD's alliance button: the alliance's notice, the row of the alliance
// and its leader, the player's medal count and four buttons (invitations, members, management, alliance
// chat). The screen only raises events; the alliance screen hub decides what they open.

#include <functional>
#include <memory>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
class AllianceContent;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UIAllianceListItem;

// One content cell's data: the table entry and the screen's click action.
struct UIAllianceLandingPageItemFactor {
    std::shared_ptr<const Model::AllianceContent> content;
    std::function<void(const Model::AllianceContent&)> ClickAction;
    void Click() const;
};
using UIAllianceLandingPageItemFactorPtr = std::shared_ptr<UIAllianceLandingPageItemFactor>;

// A content cell: its name and a badge with the count that belongs to its content (hidden at 0, "99+"
// above 99).
class UIAllianceLandingPageItem : public ListItem<UIAllianceLandingPageItemFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Default_List_Item";
    UIAllianceLandingPageItem() = default;
    UIAllianceLandingPageItem(const UIAllianceLandingPageItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const UIAllianceLandingPageItemFactorPtr& data) override;
    void UpdateUI();
    Motor::GameObject* Badge() const;
    Label* BadgeCount() const { return notifyCount.Get(); }
    Image* Icon() const { return icon.Get(); }

private:
    bool loaded = false;
    UICache<Label> name, notifyCount;
    UICache<Image> icon;
    UICache<Motor::Transform> notifyCountParent;
};
using AllianceContentScroll = LoopScrollRect<UIAllianceLandingPageItemFactorPtr>;

class AllianceMainPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Default";
    static constexpr const char* HelpKeyName = "HelpAllianceLanding";

    AllianceMainPopup() = default;
    AllianceMainPopup(const AllianceMainPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Opens, then fills the layout.
    void OpenPopupMenu() override;
    // Fills the layout without opening (nothing changes without an alliance).
    void Refresh();
    // An open screen follows the player's alliance: the join's answer may open it before the alliance
    // itself has arrived, and it fills once it has.
    void LateUpdate() override;
    Model::Alliance* Alliance() const;

    SafeEvent<void*, EventArgs<>&> OpenMembers, OpenManage, OpenInvitation, GoToChat, OpenBattleBriefing,
        OpenTerritory, OpenGift, OpenAllianceSupport, OpenAllianceResearch;
    AllianceContentScroll* Scroll() const { return scroll.Get(); }
    void OnClickContent(const Model::AllianceContent& content);

    Label* Notice() const { return notice.Get(); }
    Label* MedalCount() const { return medalCount.Get(); }
    UIAllianceListItem* LeaderInformation() const { return leaderInformation.Get(); }

private:
    Controller::GameController& Game() const;
    void UpdateLayout();
    void FillList();

    UICache<Label> notice;
    UICache<Label> medalCount;
    UICache<UIAllianceListItem> leaderInformation;
    UICache<AllianceContentScroll> scroll;
    Controller::GameController* game = nullptr;
    // The alliance the layout was last filled with.
    const Model::Alliance* shown = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
