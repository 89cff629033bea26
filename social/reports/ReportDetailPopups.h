#pragma once

// The two popups behind one report template ("UI_Prefabs/Mail/Battle_Report_CommonDetail"): the scout
// report, revealed by the report's reveal level, and the detailed battle report of one side (or of a hell
// gate). They share a vertical stack of sections, each a small screen object on its section's node that
// fills its widgets from a report record (and most of which can show themselves as not identified), and a
// horizontal strip of the participants one report covers. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "data/Resource.h"
#include "engine/ui/EventInterfaces.h"
#include "hud/EquipmentFactor.h"
#include "model/records/ScoutReport.h"
#include "model/world/Coordinate.h"
#include "social/mail/AbstractMailUI.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model {
class AbilityDetail;
class Hero;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::Mails {
class BattleUser;
class BattleUserGroup;
class HellGateReport;
} // namespace Tarnwick::Skarvo::Model::Mails
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class AbilityDetailListItem;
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

// ---- What the sections show of a scouted participant ----

// One scouted participant as the sections show it: copies of what the report holds of him, and the send time
// of the report's mail (the age the player section shows is counted from it).
struct ScoutedUserUIFactor {
    using TroopMap = Model::Mails::ScoutTroopMap;
    using HeroList = Model::Mails::ScoutHeroList;
    using ModifierMap = Model::Mails::ScoutModifierMap;

    ScoutedUserUIFactor() = default;
    // A missing table of the record stays an empty one here.
    ScoutedUserUIFactor(const Model::Mails::ScoutedUser& user, DateTime sendTime);
    virtual ~ScoutedUserUIFactor() = default;

    int32_t IconIndex = 0;
    int32_t Level = 0;
    std::string Name;
    DateTime SendTime;
    int32_t AllianceID = 0;
    TroopMap Troops;
    HeroList Heroes;
    ModifierMap DefaultModifierValues;
    ModifierMap AdditionalModifierValues;
};

// The owner of a scouted city: the city's health and its resources besides.
struct ScoutedCityUIFactor : ScoutedUserUIFactor {
    ScoutedCityUIFactor() = default;
    // The owner's name carries his alliance's tag: the city's alliance id is taken as well.
    ScoutedCityUIFactor(const Model::Mails::ScoutedCity& city, DateTime sendTime);

    int32_t HP = 0;
    Model::Resource Resource;
};
using ScoutedUserUIFactorPtr = std::shared_ptr<ScoutedUserUIFactor>;

// ---- The sections ----

// A section that may show itself as not identified: its revealed content "Contents" and its not-identified
// text "Text_non", either of which may be missing.
class ReportPopupInfo : public UIMonoObject {
public:
    ReportPopupInfo() = default;
    ReportPopupInfo(const ReportPopupInfo& other) : UIMonoObject(other) {}

    void SetVisible(bool shown);
    void ShowContents();
    virtual void ShowUnidentified();
    virtual Motor::Transform* GetContentsTransform() const;
    virtual Motor::Transform* GetUnidentifiableTransform() const;

protected:
    // Destroys the children of "Contents", but one named `kept` when given.
    void DestroyContents(std::string_view kept = {});
};

// The selected participant: his name, portrait, place, the report's age and a scouted city's health.
class ReportPopupPlayerInfo : public UIMonoObject {
public:
    ReportPopupPlayerInfo() = default;
    ReportPopupPlayerInfo(const ReportPopupPlayerInfo& other) : UIMonoObject(other) {}

    void SetGame(Controller::GameController& value) { game = &value; }
    void SetVisible(bool shown);
    // A scouted participant (none hides the section). "Lv.12 [TAG]Name" when the name may be shown, else
    // "???"; the sub-information (the report's age and, for the city, its health: "???" unless showHP)
    // only with showSubInformation; the lord's health group only for the city itself.
    void Set(const ScoutedUserUIFactor* user, Model::World::Coordinate coordinate, bool showSubInformation,
             bool showUserName, bool showHP);
    // A battle participant: "Lv." castle level and name, his place and portrait, no age.
    void Set(const Model::Mails::BattleUser& user);
    // A hell gate: its level and name, its place and its own icon.
    void Set(const Model::Mails::HellGateReport& report);
    // The place as "x.y", and the button that moves the world map there.
    void SetCoordinate(Model::World::Coordinate coordinate);
    void SetIcon(int32_t iconIndex);
    void SetIcon(std::string_view iconName);

private:
    void ShowName(std::string_view text);
    Controller::GameController* game = nullptr;
};

// The scouted tile of a report that is not about a city: its picture (or an alliance building's flag and
// durability), its name, place and the report's age.
class ReportPopupTileInfo : public ReportPopupInfo {
public:
    ReportPopupTileInfo() = default;
    ReportPopupTileInfo(const ReportPopupTileInfo& other) : ReportPopupInfo(other) {}

    void SetGame(Controller::GameController& value) { game = &value; }
    // A city's report hides the section.
    void Set(Model::Mails::ScoutMailType scoutType, const Model::Mails::ScoutReport& report,
             DateTime receivedTime);
    void SetIcon(Model::Mails::ScoutMailType scoutType, const Model::Mails::ScoutReport& report);
    void SetCoordinate(Model::World::Coordinate coordinate);

private:
    Controller::GameController* game = nullptr;
};

// The horizontal strip of the participants one report covers. The popup owns the rows; the strip keeps them
// for recycling.
class ReportPopupUserList : public ReportPopupInfo {
public:
    ReportPopupUserList() = default;
    ReportPopupUserList(const ReportPopupUserList& other) : ReportPopupInfo(other) {}

    // Binds the strip's recyclable scroll view and its row template.
    void Bind();
    void SetRows(const std::shared_ptr<std::vector<DetailReportUserDataPtr>>& rows);
    // Draws the visible rows again.
    void Redraw();
    ReportPopupUserScroll* Scroll() const { return scroll.Get(); }

private:
    UICache<ReportPopupUserScroll> scroll;
};

// The buff rows of a participant.
class ReportPopupBuffList : public ReportPopupInfo {
public:
    static constexpr const char* BuffRowPath = "UI_Prefabs/Mail/Recon_Report_Buff_Text_Item";
    using ModifierMap = Model::Mails::ScoutModifierMap;

    ReportPopupBuffList() = default;
    ReportPopupBuffList(const ReportPopupBuffList& other) : ReportPopupInfo(other) {}

    void ClearBuffList();
    // One row of an ability line with its base and bonus value; null when no row could be made.
    AbilityDetailListItem* AddBuff(const std::shared_ptr<const Model::AbilityDetail>& detail,
                                   int32_t defaultValue, int32_t additionalValue);
    // A row for the first ability line of any tab whose base stat is the trait (empty when none is).
    AbilityDetailListItem* AddBuff(Model::ModifierTrait trait, int32_t value);
    // One line per bonus the scouts saw (none for a bonus of 0), under the ability rows.
    void AddModifierLines(const ModifierMap& modifiers);
};

// The hero rows of a participant and their count.
class ReportPopupHeroList : public ReportPopupInfo {
public:
    ReportPopupHeroList() = default;
    ReportPopupHeroList(const ReportPopupHeroList& other) : ReportPopupInfo(other) {}

    // Not identified: the count reads "???" too.
    void ShowUnidentified() override;
    // One hero row, drawn by the hero screens.
    void Add(const std::shared_ptr<const Model::World::HeroAppearance>& hero);
    // Destroys the hero rows (a child named "Deco" stays).
    void Clear();
    // "n", or "n/total" when total is at least 1.
    void SetHeroCount(int32_t heroCount, int32_t totalCount);
    // The line that tells a known list without heroes from a panel left blank ("Text_Empty").
    void ShowNoHeroLine(bool shown);
};

// A scouted participant's troop rows and the troop totals.
class ReportPopupMilitaryInfo : public ReportPopupInfo {
public:
    static constexpr const char* TroopRowPath = "UI_Prefabs/Mail/Recon_Report_Troop_Item";

    ReportPopupMilitaryInfo() = default;
    ReportPopupMilitaryInfo(const ReportPopupMilitaryInfo& other) : ReportPopupInfo(other) {}

    // No participant hides the section; not isShowingMilitary shows it not identified. Otherwise a row per
    // kind of troop he has, exact or rough, and the report's total with his own sum beside it (totals
    // hidden below the report's rough total level).
    void Set(const Model::Mails::ScoutReport& report, const ScoutedUserUIFactor* user, bool isShowingMilitary,
             bool isRoughly);
    // The total reads "???" and the participant's sum is hidden.
    void HideTotalTroopCountLabel();

private:
    void DestroyRows();
    std::vector<Motor::Ref<Motor::Transform>> rows;
};

// The four resources of a scouted city.
class ReportPopupResourceInfo : public ReportPopupInfo {
public:
    ReportPopupResourceInfo() = default;
    ReportPopupResourceInfo(const ReportPopupResourceInfo& other) : ReportPopupInfo(other) {}

    // Shown for the city itself only.
    void Set(const ScoutedUserUIFactor* user);
};

// A section with nothing to show; no popup attaches it.
class ReportPopupTroopInfo : public UIMonoObject {
public:
    ReportPopupTroopInfo() = default;
    ReportPopupTroopInfo(const ReportPopupTroopInfo& other) : UIMonoObject(other) {}
};

// ---- The popups ----

class AbstractReportDetailPopupMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_Report_CommonDetail";
    static constexpr const char* TroopRowPath = "UI_Prefabs/Mail/Battle_Report_Military_Item";
    static constexpr const char* BuffRowPath = ReportPopupBuffList::BuffRowPath;
    using BuffMap = SortedDictionary<Model::ModifierTrait, int32_t, Model::ModifierTraitComparer>;

    AbstractReportDetailPopupMenu() = default;
    AbstractReportDetailPopupMenu(const AbstractReportDetailPopupMenu& other) : AbstractMailUI(other) {}

    // The base's buttons, then each section object gets its section.
    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    virtual void SetupVisible() = 0;

    // One hero row per hero, by leadership, then rank, then level (the hero screens draw the rows).
    void SetHeroList(std::vector<std::shared_ptr<const Model::World::HeroAppearance>> heroes);
    void SetHeroList(const std::vector<std::shared_ptr<const Model::Hero>>& heroes);
    const std::shared_ptr<std::vector<DetailReportUserDataPtr>>& UserRows() const { return userRows; }

    ReportPopupPlayerInfo* PlayerInfo() const { return playerInfo.Get(); }
    ReportPopupUserList* UserList() const { return userList.Get(); }
    ReportPopupBuffList* BuffList() const { return buffList.Get(); }
    Motor::Transform* TotalTroopInfo() const { return totalTroopInfo.Get(); }
    Motor::Transform* EachTroopInfo() const { return eachTroopInfoTransform.Get(); }
    ReportPopupTileInfo* TileInfo() const { return tileInfo.Get(); }
    ReportPopupMilitaryInfo* MilitaryInfo() const { return militaryInfo.Get(); }
    ReportPopupResourceInfo* ResourceInfo() const { return resourceInfo.Get(); }
    ReportPopupHeroList* HeroList() const { return heroList.Get(); }
    Motor::Transform* ShareBar() const { return allianceShareTransform.Get(); }

protected:
    // Stacks the shown sections one under another in the scroll's contents (the layout runs only when asked:
    // unasked, every section stood at the contents' top and the last one drawn hid the others).
    void LayOutSections();
    // One buff row per military ability line, with the participant's base and bonus value of its stats
    // (0 where a map has none).
    void AddBuffRows(const BuffMap* defaults, const BuffMap* additionals);
    void SetUserRows(std::shared_ptr<std::vector<DetailReportUserDataPtr>> rows);
    void RedrawUserRows();
    static void ShowNode(Motor::Transform* node, bool shown);

    UICache<ReportPopupPlayerInfo> playerInfo;
    UICache<ReportPopupUserList> userList;
    UICache<ReportPopupBuffList> buffList;
    UICache<Motor::Transform> totalTroopInfo, lostPowerTransform;
    UICache<Label> lostPowerLabel;
    UICache<Motor::Transform> eachTroopInfoTransform;
    UICache<ReportPopupTileInfo> tileInfo;
    UICache<ReportPopupMilitaryInfo> militaryInfo;
    UICache<ReportPopupResourceInfo> resourceInfo;
    UICache<ReportPopupHeroList> heroList;
    UICache<Motor::Transform> allianceShareTransform;
    UICache<Motor::Transform> sectionsTransform;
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
    static constexpr const char* TroopRowPath = ReportPopupMilitaryInfo::TroopRowPath;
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
    void SelectUser(const Model::Mails::ScoutedCity& city);
    void SelectUser(const Model::Mails::ScoutedUser& user);
    bool CheckStatus(WatchableLevel threshold) const;
    bool CanShowReinforcements() const;
    void OnShareReport();
    // The tile's information and the list of scouted players drawn again.
    void UpdateLayout();
    // A troop count as the report may show it: exact, or "<" / ">" a troop-scale bound.
    static std::string TroopCountText(int32_t count, bool isRoughly);
    static std::string TroopRowCountText(int32_t count, bool isRoughly);

    // The selected participant is the owner of the scouted city.
    bool IsSelectedCityOwner() const;
    const std::shared_ptr<Model::Mails::ScoutReport>& Report() const { return report; }
    const ScoutedUserUIFactorPtr& Factor() const { return factor; }

private:
    bool IsCityReport() const;
    // The selected participant is the city's owner or the one of a report not about a city.
    bool IsTarget() const;
    DateTime SendTime() const;
    void UpdateUserList();
    void UpdateTileInformation();
    void UpdateUserInfo();
    void UpdateProfile();
    void UpdateResources();
    void UpdateTroops();
    void UpdateHeroes();
    void UpdateBuffInfo();
    std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> GetScoutedUsers() const;

    std::shared_ptr<Model::Mails::ScoutReport> report;
    DetailReportUserDataPtr currentData;
    Model::Mails::ScoutMailType scoutType = Model::Mails::ScoutMailType::UserCity;
    ScoutedUserUIFactorPtr factor;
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
