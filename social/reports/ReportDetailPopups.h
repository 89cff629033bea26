#pragma once

// The two popups behind one report template ("UI_Prefabs/Mail/Battle_Report_CommonDetail"): the scout
// report, revealed by the report's reveal level, and the detailed battle report of one side (or of a hell
// gate). They share a vertical stack of sections, each of which can show itself as not identified, and a
// horizontal strip of the participants one report covers. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "engine/ui/EventInterfaces.h"
#include "hud/EquipmentFactor.h"
#include "model/world/Coordinate.h"
#include "social/mail/AbstractMailUI.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model::Mails {
class BattleUser;
class BattleUserGroup;
class HellGateReport;
class ScoutReport;
class ScoutedCity;
class ScoutedUser;
} // namespace Tarnwick::Skarvo::Model::Mails
namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

struct DetailReportUserData {
    std::shared_ptr<Model::Mails::BattleUser> BattleUser;
    std::shared_ptr<Model::Mails::ScoutedUser> ScoutedUser;
    std::shared_ptr<Model::Mails::ScoutedCity> ScoutedCity;
    std::function<void()> SelectAction;
    bool IsSelected = false;
    bool CanShowLordLevel = false;
    int32_t Level() const;
    int32_t IconIndex() const;
};
using DetailReportUserDataPtr = std::shared_ptr<DetailReportUserData>;

class DetailReportUserListItem : public ListItem<DetailReportUserDataPtr>,
                                 public Motor::IPointerClickHandler {
public:
    static constexpr const char* Path = "UI_Prefabs/Mail/Player_Item";
    DetailReportUserListItem() = default;
    DetailReportUserListItem(const DetailReportUserListItem& other) : ListItem(other) {}
    void OnEnter(const DetailReportUserDataPtr& data) override;
    void OnPointerClick(Motor::PointerEventData& eventData) override;
};
using ReportPopupUserScroll = LoopScrollRect<DetailReportUserDataPtr>;

class AbstractReportDetailPopupMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_Report_CommonDetail";
    static constexpr const char* TroopRowPath = "UI_Prefabs/Mail/Battle_Report_Military_Item";
    static constexpr const char* BuffRowPath = "UI_Prefabs/Mail/Recon_Report_Buff_Text_Item";
    using BuffMap = SortedDictionary<Model::ModifierTrait, int32_t, Model::ModifierTraitComparer>;

    AbstractReportDetailPopupMenu() = default;
    AbstractReportDetailPopupMenu(const AbstractReportDetailPopupMenu& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override { SetupVisible(); }
    virtual void SetupVisible() = 0;

    // A section: its object, its revealed content "Contents" and its not-identified text "Text_non".
    static void ShowSection(Motor::Transform* section, bool shown);
    static void ShowContents(Motor::Transform* section);
    static void ShowUnidentified(Motor::Transform* section);
    static Motor::Transform* ContentsOf(Motor::Transform* section);
    // Destroys the section's content rows (a child named "Deco" stays).
    static void ClearContents(Motor::Transform* section);
    void SetHeroCount(int32_t heroCount, int32_t totalCount);
    void SetHeroUnidentified();
    // One hero row per hero, by leadership, then rank, then level (the hero screens draw the rows).
    void SetHeroList(std::vector<std::shared_ptr<const Model::World::HeroAppearance>> heroes);
    // One buff row per military ability line, with the participant's base and bonus value of its stats
    // (0 where a map has none).
    void AddBuffRows(const BuffMap* defaults, const BuffMap* additionals);
    void SetPlayerName(const std::string& text);
    void SetPlayerCoordinate(Model::World::Coordinate coordinate);
    // How long ago the shown report was sent, by the model clock, in words ("" without a mail).
    std::string ReportAge() const;
    const std::shared_ptr<std::vector<DetailReportUserDataPtr>>& UserRows() const { return userRows; }

    Motor::Transform* PlayerInfo() const { return playerInfo.Get(); }
    Motor::Transform* UserList() const { return userList.Get(); }
    Motor::Transform* BuffList() const { return buffList.Get(); }
    Motor::Transform* TotalTroopInfo() const { return totalTroopInfo.Get(); }
    Motor::Transform* EachTroopInfo() const { return eachTroopInfoTransform.Get(); }
    Motor::Transform* TileInfo() const { return tileInfo.Get(); }
    Motor::Transform* MilitaryInfo() const { return militaryInfo.Get(); }
    Motor::Transform* ResourceInfo() const { return resourceInfo.Get(); }
    Motor::Transform* HeroList() const { return heroList.Get(); }
    Motor::Transform* ShareBar() const { return allianceShareTransform.Get(); }
    ReportPopupUserScroll* UserScroll() const { return userScroll.Get(); }

protected:
    void SetUserRows(std::shared_ptr<std::vector<DetailReportUserDataPtr>> rows);
    void RedrawUserRows();

    UICache<Motor::Transform> playerInfo, userList, buffList, totalTroopInfo, lostPowerTransform,
        eachTroopInfoTransform, tileInfo, militaryInfo, resourceInfo, heroList, allianceShareTransform;
    UICache<Label> lostPowerLabel;
    UICache<ReportPopupUserScroll> userScroll;
    std::shared_ptr<std::vector<DetailReportUserDataPtr>> userRows =
        std::make_shared<std::vector<DetailReportUserDataPtr>>();
};

// An equipment row of a scout report: the equipment's icon and name, and its description's object.
class UIScoutEquipmentItem : public UIMonoObject {
public:
    UIScoutEquipmentItem() = default;
    UIScoutEquipmentItem(const UIScoutEquipmentItem& other) : UIMonoObject(other) {}

    void Awake() override;
    // The equipment's icon sprite and name.
    void Setup(const AssetAssist::Sprite& iconImage, const std::string& name);
    void Setup(const EquipmentFactor& equipment) { Setup(equipment.IconImage(), equipment.Name()); }

    Image* Icon() const { return icon.Get(); }
    Label* EquipmentName() const { return equipmentName.Get(); }
    Motor::Transform* Description() const { return description.Get(); }

private:
    UICache<Image> icon;
    UICache<Label> equipmentName;
    Motor::Ref<Motor::Transform> description;
};

class ScoutPopupMenu : public AbstractReportDetailPopupMenu {
public:
    static constexpr const char* TroopRowPath = "UI_Prefabs/Mail/Recon_Report_Troop_Item";
    enum class WatchableLevel : int32_t {
        Invalid = 0,
        Normal = 1,
        RoughlyTargetTroop = 2,
        RoughlyTotalTroopCount = 3,
        ShowReinforcements = 4,
        ShowLordNameAndCastleLevel = 5,
        ShowDurability = 6,
        RoughlyReinforcementTroop = 7,
        ShowTargetTroop = 8,
        ShowReinforcementTroop = 9,
        ShowTargetHero = 10,
        ShowReinforcementHero = 11,
        ShowTargetBuff = 12,
        ShowReinforcementBuff = 13,
    };
    ScoutPopupMenu() = default;
    ScoutPopupMenu(const ScoutPopupMenu& other) : AbstractReportDetailPopupMenu(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void SetupVisible() override;
    void SelectUser(const DetailReportUserDataPtr& data);
    bool CheckStatus(WatchableLevel threshold) const;
    bool CanShowReinforcements() const;
    void OnShareReport();
    // The tile's information and the list of scouted players drawn again.
    void UpdateLayout();
    // A troop count as the report may show it: exact, or "<" / ">" a troop-scale bound.
    static std::string TroopCountText(int32_t count, bool isRoughly);

    bool IsSelectedCityOwner() const { return selectedCity != nullptr; }
    const std::shared_ptr<Model::Mails::ScoutReport>& Report() const { return report; }

private:
    bool IsCityReport() const;
    void UpdateUserList();
    void UpdateTileInformation();
    void UpdateUserInfo();
    // One modifier line per bonus the scouts saw, under the buff rows.
    void AddModifierLines(const BuffMap* modifiers);
    std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> GetScoutedUsers() const;

    std::shared_ptr<Model::Mails::ScoutReport> report;
    DetailReportUserDataPtr currentData;
    std::shared_ptr<Model::Mails::ScoutedCity> selectedCity;
    std::shared_ptr<Model::Mails::ScoutedUser> selectedUser;
};

class UIPVPDetailBattleReportPopupMenu : public AbstractReportDetailPopupMenu {
public:
    UIPVPDetailBattleReportPopupMenu() = default;
    UIPVPDetailBattleReportPopupMenu(const UIPVPDetailBattleReportPopupMenu& other)
        : AbstractReportDetailPopupMenu(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void SetupVisible() override;
    void SelectUser(const DetailReportUserDataPtr& data);
    void SelectUser(const Model::Mails::BattleUser& user);
    void Select(const Model::Mails::HellGateReport& report);
    void SetTotalTroopCountResult(int32_t total, int32_t wounded, int32_t dead, int32_t killed);
    void ClearEachTroopInfoList();
    void AddTroopInfo(int32_t troopID, int32_t total, int32_t wounded, int32_t dead, int32_t killed);

    std::shared_ptr<Model::Mails::BattleUserGroup> UserGroup;

private:
    DetailReportUserDataPtr currentData;
    UICache<Label> totalTroopCountLabel, killTroopCountLabel, woundedTroopCountLabel, deadTroopCountLabel,
        survivedTroopCountLabel;
    UICache<Motor::Transform> eachTroopListTransform;
};

} // namespace Tarnwick::Skarvo::Client
