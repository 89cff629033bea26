#pragma once

// The report popups beside the battle report: a monster hunt, a hell gate battle, a dungeon march, and the
// list of the times one lord scouted the player. Each is one instance of the mail box binder, refilled
// for every mail it shows; a report whose design row is missing logs and shows "???" rather than reading
// it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "social/mail/AbstractMailUI.h"
#include "social/reports/BattleReportInformation.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model {
class Monster;
}
namespace Tarnwick::Skarvo::Model::Mails {
class BattleUserGroup;
class HellGateReport;
} // namespace Tarnwick::Skarvo::Model::Mails
namespace Tarnwick::Skarvo::Model::World {
class DungeonEncounterLog;
}

namespace Tarnwick::Skarvo::Client {

class UserProfileImage;

// One reward row of a hunt, a hell gate or a dungeon: an item with its count, or the list's title row.
struct ReportRewardRow {
    int32_t ItemID = 0;
    int32_t Count = 0;
    bool FirstKill = false;
    bool BossDrop = false;
    bool IsTitleItem = false;
};
using ReportRewardRowPtr = std::shared_ptr<ReportRewardRow>;

// One row of a dungeon report's reward list: an item found, boss-dropped or not; or, made empty, the title.
struct DungeonReward : ReportRewardRow {
    DungeonReward() { IsTitleItem = true; }
    DungeonReward(int32_t itemID, int32_t count, bool bossDrop) {
        ItemID = itemID;
        Count = count;
        BossDrop = bossDrop;
    }
};

class ReportRewardListItem : public ListItem<ReportRewardRowPtr> {
public:
    ReportRewardListItem() = default;
    ReportRewardListItem(const ReportRewardListItem& other) : ListItem(other) {}
    void OnEnter(const ReportRewardRowPtr& data) override;
};
using ReportRewardList = LoopScrollRect<ReportRewardRowPtr>;

// ---- A hunt ----

class PVEBattleReportFactor {
public:
    PVEBattleReportFactor(int32_t monsterID, int32_t surviveTroopCount, int32_t dieTroopCount,
                          int32_t woundTroopCount, int32_t lossBattlePowerCount, std::string territoryName,
                          int32_t rewardExp);
    std::shared_ptr<const Model::Monster> Monster;
    int32_t rewardLordExp = 0;
    std::string TerritoryName;
    int32_t SurviveTroopCount = 0;
    int32_t DieTroopCount = 0;
    int32_t WoundTroopCount = 0;
    int32_t LossBattlePowerCount = 0;
    int32_t TotalTroopCount() const { return SurviveTroopCount + DieTroopCount + WoundTroopCount; }
    // The report's experience, else the monster's own through the player's monster experience rate.
    int32_t RewardLordExp(const Controller::GameController& game) const;
};

class UIPVEBattleReportPopupMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Monster/Hunt_Info";
    UIPVEBattleReportPopupMenu() = default;
    UIPVEBattleReportPopupMenu(const UIPVEBattleReportPopupMenu& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void OnClickReplayButton();
    const std::shared_ptr<std::vector<ReportRewardRowPtr>>& RewardItems() const { return rewardItems; }

    // The camera the monster model stands under (far from everything else) and the model shown.
    Motor::Transform* MonsterCamera() const { return monsterCamera.Get(); }
    // The monster's look on the report: "Img_Monster" with the monster's face, hidden without one.
    Image* MonsterImage() const { return monsterImage.Get(); }
    static constexpr const char* MonsterModelPath = "character_prefab/monster/";

private:
    int64_t battleID = 0;
    bool battleSuccess = false;
    // The monster's model under the popup's own camera; the same monster keeps its model.
    void ShowMonsterModel(const Model::Monster& monster);
    // The camera's picture is not drawn by the engine: the face image "UI_Img/MonsterFace/{template name}"
    // stands for it.
    void ShowMonsterImage(const Model::Monster& monster);
    UICache<Motor::Transform> monsterCamera;
    UICache<Image> monsterImage;
    Model::World::Coordinate coordinate;
    UICache<Label> titleLabel, territoryName, battlePower, experiencePoint, time, coordinateLabel,
        totalTroopCount, dieTroopCount, surviveTroopCount, lossBattlePowerCount, woundTroopCount;
    UICache<Motor::Transform> firstKill, victory, defeat;
    UICache<ReportRewardList> rewardList;
    std::shared_ptr<std::vector<ReportRewardRowPtr>> rewardItems =
        std::make_shared<std::vector<ReportRewardRowPtr>>();
};

// ---- A hell gate ----

class UIHellGateReportPopup : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_HellGateReport";
    using GroupPtr = std::shared_ptr<Model::Mails::BattleUserGroup>;
    UIHellGateReportPopup() = default;
    UIHellGateReportPopup(const UIHellGateReportPopup& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void ShowBattleReport(const Model::Mails::HellGateReport& report);
    void OnClickReplayButton();

    std::function<void(const MailPtr& mail, const GroupPtr& group)> DetailOpen;
    std::function<void(const MailPtr& mail)> HellGateDetailOpen;
    const std::shared_ptr<std::vector<ReportRewardRowPtr>>& Rewards() const { return rewards; }

private:
    int64_t battleID = 0;
    GroupPtr ally;
    UICache<Motor::Transform> victoryTitle, defeatTitle, spiritDescription;
    UICache<Label> spiritCount;
    UICache<UIPVPBattleReportInformation> allyInformation, opponentInformation;
    UICache<ReportRewardList> rewardScroll;
    std::shared_ptr<std::vector<ReportRewardRowPtr>> rewards =
        std::make_shared<std::vector<ReportRewardRowPtr>>();
};

// ---- A dungeon march ----

struct DungeonBattlePlayer {
    std::string GuildName;
    std::string UserName;
    bool Won = false;
};
using DungeonBattlePlayerPtr = std::shared_ptr<DungeonBattlePlayer>;

class UIBattlePlayerListItem : public ListItem<DungeonBattlePlayerPtr> {
public:
    UIBattlePlayerListItem() = default;
    UIBattlePlayerListItem(const UIBattlePlayerListItem& other) : ListItem(other) {}
    void OnEnter(const DungeonBattlePlayerPtr& data) override;
};

class DungeonReportMenu : public AbstractMailUI {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_Report_Dungeon";
    DungeonReportMenu() = default;
    DungeonReportMenu(const DungeonReportMenu& other) : AbstractMailUI(other) {}

    void LoadComponent() override;
    void UpdateUI(const MailPtr& mail) override;
    void Release() override;

    const std::shared_ptr<std::vector<DungeonBattlePlayerPtr>>& Players() const { return players; }
    const std::shared_ptr<std::vector<ReportRewardRowPtr>>& Rewards() const { return rewards; }
    // The defeated panel's name text of a lost encounter ("[alliance]user", or the monster's name).
    static std::string DefeatedName(const Model::World::DungeonEncounterLog& log);
    // The portrait of the player who won a lost encounter.
    UserProfileImage* DefeatedPortrait() const { return userProfileImage.Get(); }

private:
    void ShowDefeated(const Model::World::DungeonEncounterLog& log);
    UICache<UserProfileImage> userProfileImage;
    Model::World::Coordinate coordinate;
    UICache<Label> dungeonName, dungeonCoordinate, playerBattleCount, monsterKilledCount, defeatedName;
    UICache<Motor::Transform> bossKill, groupUserList, defeatedNotice, defeatedPanel, userPanel, monsterPanel,
        bossMonsterTag;
    UICache<LoopScrollRect<DungeonBattlePlayerPtr>> battlePlayerScroll;
    UICache<ReportRewardList> rewardScroll;
    std::shared_ptr<std::vector<DungeonBattlePlayerPtr>> players =
        std::make_shared<std::vector<DungeonBattlePlayerPtr>>();
    std::shared_ptr<std::vector<ReportRewardRowPtr>> rewards =
        std::make_shared<std::vector<ReportRewardRowPtr>>();
};

// ---- Scouted by ----

struct ScoutedPopupListData {
    int64_t MailID = 0;
};
using ScoutedPopupListDataPtr = std::shared_ptr<ScoutedPopupListData>;

class ScoutedPopupListItem : public ListItem<ScoutedPopupListDataPtr> {
public:
    ScoutedPopupListItem() = default;
    ScoutedPopupListItem(const ScoutedPopupListItem& other) : ListItem(other) {}
    void OnEnter(const ScoutedPopupListDataPtr& data) override;
    void SetGame(Controller::GameController* value) { game = value; }

private:
    Controller::GameController* game = nullptr;
};

class ScoutedPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Battle_Report_Scout";
    ScoutedPopup() = default;
    ScoutedPopup(const ScoutedPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Lists the scout mails of one lord (ascending mail id) and opens.
    void Setup(const std::string& scouterName);
    // Deletes every listed mail, closes and has the mail box fetch its list again.
    void OnClickDeleteAll();
    const std::shared_ptr<std::vector<ScoutedPopupListDataPtr>>& Rows() const { return rows; }

private:
    Controller::GameController& Game() const;
    void Bind();
    bool bound = false;
    UICache<LoopScrollRect<ScoutedPopupListDataPtr>> scroll;
    std::shared_ptr<std::vector<ScoutedPopupListDataPtr>> rows =
        std::make_shared<std::vector<ScoutedPopupListDataPtr>>();
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
