#pragma once

// The rankings: the ranking screen (one row per ranking kind with its first place, on a personal and an
// alliance tab) and the details screen of one kind (the pushed top list and the player's own place). The
// ranking screen asks for the first places ("Rank/GetAll1st") on every setup and tab change; the details
// screen asks for the top list ("Rank/GetTopAndMyRanking") and shows the server's push while it is shown.
// The push's own position is 0-based, −1 for none. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controllers/RankController.h"
#include "core/Subscription.h"
#include "data/RankingTrait.h"
#include "engine/Ref.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class RankingEntity;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class OnOffToggle;
class UserProfileImage;

namespace Ranking {
// The value shown for an entity of a kind: the castle level of a castle value, the lord level of a lord
// experience, the value itself otherwise.
std::int32_t ShownValue(Model::RankingTrait trait, std::int32_t value);
// The player's own value of a kind when the player is beyond the top list, from the local model.
std::int32_t OwnValue(Model::RankingTrait trait);
} // namespace Ranking

struct UIRankingScrollData {
    std::function<void(Model::RankingTrait)> callBack;
    std::string titleText;
    std::string text01UserName;
    std::string text03Text;
    std::int32_t text03Num = 0;
    std::int32_t targetID = 0;
    std::int32_t LordIconIndex = 0;
    Model::RankingTrait trait = Model::RankingTrait::TotalPower;
    std::int32_t allianceID = 0;
};

struct UIRankingDetailsListData {
    std::string userName;
    std::int32_t targetUserRanking = 0;
    std::int32_t targetUserValue = 0;
    std::int32_t targetID = 0;
    Model::RankingTrait trait = Model::RankingTrait::TotalPower;
    std::int32_t LordIconIndex = 0;
    std::int32_t allianceID = 0;
};

// A row's alliance lines: the alliance's short name and name (or, on an alliance kind, its leader).
class UIRankingAllianceLines {
protected:
    void EndSubscription();
    void SubscribeAlliance(std::int32_t allianceID, bool allianceKind, Label* shortName, Label* title,
                           Label* name, Motor::GameObject* flag, bool bracketNullShortName);

    std::function<void()> unsubscribe = [] {};
    Motor::Ref<Motor::Behaviour> owner;
};

class UIRankingScrollItem : public ListItem<std::shared_ptr<UIRankingScrollData>>,
                            private UIRankingAllianceLines {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Ranking/Ranking_AllianceUser_Item";

    UIRankingScrollItem() = default;
    UIRankingScrollItem(const UIRankingScrollItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<UIRankingScrollData>& data) override;
    void Destroy() override;

private:
    UICache<Motor::GameObject> userIcon;
    UICache<Motor::GameObject> flagPreset;
    UICache<Label> titleText;
    UICache<Label> text01GuildShortName;
    UICache<Label> text01UserName;
    UICache<Label> text02GuildTitle;
    UICache<Label> text02GuildName;
    UICache<Label> text03Text;
    UICache<Label> text03Num;
    UICache<Button> arrowBtn;
};

class UIRankingDetailsListItem : public ListItem<std::shared_ptr<UIRankingDetailsListData>>,
                                 private UIRankingAllianceLines {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Ranking/AllianceUser_Ranking_Item";

    UIRankingDetailsListItem() = default;
    UIRankingDetailsListItem(const UIRankingDetailsListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const std::shared_ptr<UIRankingDetailsListData>& data) override;
    void Destroy() override;

private:
    void OnInfo();

    UICache<Motor::GameObject> flagPreset;
    UICache<Motor::GameObject> userIcon;
    UICache<Motor::GameObject> medal1st;
    UICache<Motor::GameObject> medal2nd;
    UICache<Motor::GameObject> medal3rd;
    UICache<Motor::GameObject> medalNormal;
    UICache<Label> medalNum;
    UICache<Label> allianceShortName;
    UICache<Label> userName;
    UICache<Label> allianceTitle;
    UICache<Label> allianceName;
    UICache<Label> textNum;
};

class UIRankingDetailsMenu : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Ranking/AllianceUser_Ranking";
    using TopList = Controller::RankController::TopList;

    UIRankingDetailsMenu() = default;
    UIRankingDetailsMenu(const UIRankingDetailsMenu& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Setup(Model::RankingTrait trait);
    void InitData(Model::RankingTrait trait);
    void OnReceiveRanking(const TopList& top, std::int32_t myRanking);
    void SetElement(const TopList& top, std::int32_t myRanking);

    const std::vector<Motor::Ref<UIRankingDetailsListItem>>& Rows() const { return rows; }

private:
    UICache<Label> title;
    UICache<Label> myRank;
    UICache<Label> myValue;
    UICache<Label> barRank;
    UICache<Label> barName;
    UICache<Label> barValue;
    UICache<Motor::Transform> listContent;
    std::vector<Motor::Ref<UIRankingDetailsListItem>> rows;
    Subscription rankingSubscription;
};

class UIRankingPopupMenu : public FullPopupBase, public HudScreens::ISetupPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UIRankingPopupMenu.path.data();
    using RankingMap = Controller::RankController::RankingMap;

    UIRankingPopupMenu() = default;
    UIRankingPopupMenu(const UIRankingPopupMenu& other) : FullPopupBase(other) {}

    void Awake() override;
    void Setup() override;
    void InitData();
    void OnRefresh(const std::shared_ptr<RankingMap>& map);
    void SetElement(bool personal);
    void OpenDetailsMenu(Model::RankingTrait trait);
    void ClosePopupMenu() override;

    UIRankingDetailsMenu* DetailsMenu() const { return detailsMenu.Get(); }
    const std::vector<Motor::Ref<UIRankingScrollItem>>& Rows() const { return rows; }

private:
    bool Personal() const;

    UICache<OnOffToggle> personalToggle;
    UICache<OnOffToggle> allianceToggle;
    UICache<Motor::Transform> listContent;
    std::shared_ptr<RankingMap> all1stData;
    std::vector<std::shared_ptr<UIRankingScrollData>> rankingScrollData;
    std::vector<Motor::Ref<UIRankingScrollItem>> rows;
    UICache<UIRankingDetailsMenu> detailsMenu;
};

} // namespace Tarnwick::Skarvo::Client
