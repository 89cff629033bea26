#pragma once

// The dungeon's two popups. DungeonInfoPopup shows what waits inside a dungeon: its name and level, the boss
// with its reward item, the other monsters with level and count, how many players explore it and the hero
// level it requires. DungeonExpeditionPopup follows one of the player's expeditions: monsters left out of
// the total with a gauge, the time left, the encounter log (fights, items found, players met) with the
// items found so far, and a button that ends the expedition. One instance of each per world scene, reused.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Ref.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/PopupMenuBase.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Model::World {
class DungeonEncounterLog;
class Tile;
namespace TileDetails {
class DungeonTileDetail;
}
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Slider;
class TileModel;

struct DungeonMonsterFactor {
    DungeonMonsterFactor() = default;
    DungeonMonsterFactor(int32_t id, int32_t count) : monsterID(id), monsterCount(count) {}
    int32_t monsterID = 0;
    int32_t monsterCount = 0;
};

// One monster cell: face, "Lv.{0}", name and count.
class UIDungeonMonster : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Monster/MonsterItem";
    UIDungeonMonster() = default;
    UIDungeonMonster(const UIDungeonMonster& other) : UIMonoObject(other) {}
    void LoadComponent(Motor::Transform* parent);
    void SetMonster(int32_t monsterID, int32_t count);
    Label* LevelLabel() const { return monsterLevel.Get(); }
    Label* NameLabel() const { return monsterName.Get(); }
    Label* CountLabel() const { return monsterCount.Get(); }

protected:
    UICache<Image> monsterIcon;
    UICache<Label> monsterLevel, monsterName, monsterCount;
};

// The boss cell with its reward icon; its tooltip names the lowest reward item.
class UIDungeonBoss : public UIDungeonMonster {
public:
    UIDungeonBoss() = default;
    UIDungeonBoss(const UIDungeonBoss& other) : UIDungeonMonster(other) {}
    void SetBossMonster(int32_t monsterID, const std::vector<std::pair<int32_t, int32_t>>& bossReward);
    int32_t GetID() const { return cacheItemID; }

private:
    UICache<Image> rewardIcon;
    int32_t cacheItemID = 0;
};

class DungeonInfoPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Dungeon/Popup_DungeonInfo";
    DungeonInfoPopup() = default;
    DungeonInfoPopup(const DungeonInfoPopup& other) : PopupMenuBase(other) {}

    void Awake() override;
    void ShowDungeonInfo(TileModel* model);
    void ClosePopupMenu() override;
    void Release() override;

    UIDungeonBoss* Boss() const { return bossMonster.Get(); }
    const std::vector<Motor::Ref<UIDungeonMonster>>& Monsters() const { return itemList; }
    Label* TitleName() const { return titleName.Get(); }
    Label* ExplorerUser() const { return explorerUser.Get(); }
    Label* RequireHero() const { return requireHeroDesc.Get(); }
    Label* TooltipItemName() const { return tooltipItemName.Get(); }

private:
    UICache<Label> titleName, explorerUser, tooltipItemName, requireHeroDesc;
    Motor::Ref<UIDungeonBoss> bossMonster;
    Motor::Ref<Motor::Transform> monsterInfoPanel, tooltip;
    std::vector<Motor::Ref<UIDungeonMonster>> itemList;
};

// One line of the encounter log and its item line.
struct ExpeditionData {
    std::string TargetValue;
    std::string TargetCount;
};
using ExpeditionDataPtr = std::shared_ptr<ExpeditionData>;

class ExpeditionListItem : public ListItem<ExpeditionDataPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Dungeon/ExpeditionReport_Item";
    ExpeditionListItem() = default;
    ExpeditionListItem(const ExpeditionListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ExpeditionDataPtr& row) override;

private:
    UICache<Label> targetValue, targetCount;
    Motor::Ref<Motor::GameObject> hyphen;
};

class DungeonExpeditionPopup : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Dungeon/Popup_DungeonExpedition";
    using LogList = std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>;
    // The log is asked again at most this often while the march's update time has not passed.
    static constexpr int64_t LogRequestIntervalTicks = 10'000'000;

    DungeonExpeditionPopup() = default;
    DungeonExpeditionPopup(const DungeonExpeditionPopup& other) : PopupMenuBase(other) {}

    void Awake() override;
    void ShowDungeonExpedition(int64_t marchID, TileModel* tile);
    bool OpenExpeditionDungeon(int32_t x, int32_t y) const;
    void OnUpdateExpeditionDungeon(const std::shared_ptr<Model::World::Tile>& tile);
    void OnStop();
    void LateUpdate() override;
    void Release() override;

    // The answer of the encounter-log request: the log rows (title first, newest next) and the items found.
    void OnEncounterLog(const std::shared_ptr<LogList>& log);
    static void BuildLog(const LogList& log, std::vector<ExpeditionDataPtr>& rows,
                         std::vector<FeatureItemRowPtr>& items);
    // The remaining share of the dungeon's monsters; 0 when the total is unknown or not positive.
    static float Gauge(int32_t remaining, int32_t total);

    int64_t MarchID() const { return marchID; }
    const std::vector<ExpeditionDataPtr>& LogRows() const { return *logRows; }
    const std::vector<FeatureItemRowPtr>& FoundItems() const { return *foundItems; }
    int32_t LogRequests() const { return logRequests; }
    Label* RemainLabel() const { return remainMonster.Get(); }
    Label* TotalLabel() const { return totalMonster.Get(); }
    Label* TimeLabel() const { return expeditionTime.Get(); }
    Slider* Progress() const { return monsterCountProgress.Get(); }

private:
    void RequestLog();
    void UpdateCounts(bool withTotal);

    Motor::Ref<TileModel> tileModel;
    std::shared_ptr<Model::World::Tile> tile;
    std::shared_ptr<Model::World::TileDetails::DungeonTileDetail> dungeonTileDetail;
    int64_t marchID = 0;
    std::optional<DateTime> endTime;
    UICache<Label> remainMonster, totalMonster, expeditionTime;
    UICache<Slider> monsterCountProgress;
    UICache<LoopScrollRect<ExpeditionDataPtr>> reportScroll;
    UICache<LoopScrollRect<FeatureItemRowPtr>> rewardScroll;
    std::shared_ptr<std::vector<ExpeditionDataPtr>> logRows =
        std::make_shared<std::vector<ExpeditionDataPtr>>();
    std::shared_ptr<std::vector<FeatureItemRowPtr>> foundItems =
        std::make_shared<std::vector<FeatureItemRowPtr>>();
    // One log request at a time, the next no sooner than a second after the last.
    bool logInFlight = false;
    int64_t lastLogRequestTicks = 0;
    int32_t logRequests = 0;
    int64_t opening = 0;
};

} // namespace Tarnwick::Skarvo::Client
