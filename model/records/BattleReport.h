#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "model/records/BattleUserGroup.h"
#include "model/world/BattleResult.h"
#include "model/world/Coordinate.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/HeroAppearance.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::Mails {

// The body of a battle mail: a battle between players, or against an alliance building or a throne
// defender. The loser is absent when the target was an alliance building.
class BattleReport {
public:
    static constexpr std::string_view TypeName = "BattleReport";
    using HeroList = std::vector<std::shared_ptr<World::HeroAppearance>>;

    BattleReport() = default;
    // A copy sharing the sides of `other`.
    BattleReport(const BattleReport& other) = default;
    BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon, int32_t tileFamilyID,
                 int32_t defenderMaxHP, int32_t defenderHP);
    BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                 std::shared_ptr<BattleUserGroup> attacker, std::shared_ptr<BattleUserGroup> defender,
                 int32_t tileFamilyID, int32_t defenderMaxHP, int32_t defenderHP);
    BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                 std::shared_ptr<BattleUserGroup> attacker, std::shared_ptr<BattleUserGroup> defender,
                 int32_t defeatAllianceID, World::Coordinate allianceBuildingCoordinate, int32_t tileFamilyID,
                 int32_t defenderMaxHP, int32_t defenderHP, int32_t flagShapeID, int32_t flagColorID,
                 int32_t flagMarkID);

    // The item that sharing a report to the world chat uses ("magic.InitValue.ShareReportItemID").
    static int32_t ShareBattleReportItemID();

    int64_t BattleID() const { return battleID; }
    DateTime BattleTime() const { return battleTime; }
    bool AttackerWon() const { return attackerWon; }
    const std::shared_ptr<BattleUserGroup>& Winner() const { return winner; }
    const std::shared_ptr<BattleUserGroup>& Loser() const { return loser; }
    // The heroes captured in the battle.
    const std::shared_ptr<HeroList>& Captives() const { return captives; }
    int32_t TileFamilyID() const { return tileFamilyID; }
    int32_t DefenderMaxHP() const { return defenderMaxHP; }
    int32_t DefenderHP() const { return defenderHP; }
    DateTime DefenderBleedingEndTime() const { return defenderBleedingEndTime; }
    void SetDefenderBleedingEndTime(DateTime value) { defenderBleedingEndTime = value; }
    int32_t DefeatAllianceID() const { return defeatAllianceID; }
    World::Coordinate AllianceBuildingCoordinate() const { return allianceBuildingCoordinate; }
    int32_t FlagShapeID() const { return flagShapeID; }
    int32_t FlagColorID() const { return flagColorID; }
    int32_t FlagMarkID() const { return flagMarkID; }

    // The winner's member with the id, else the loser's; null when neither has it.
    std::shared_ptr<BattleUser> GetUser(int32_t userID) const;
    // The side of the member with the id (winner first); false when neither side has it.
    bool IsAttacker(int32_t userID) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("battleID", self.battleID);
        v("battleTime", self.battleTime);
        v("attackerWon", self.attackerWon);
        v("winner", self.winner);
        v("loser", self.loser);
        v("captives", self.captives);
        v("tileFamilyID", self.tileFamilyID);
        v("defenderMaxHP", self.defenderMaxHP);
        v("defenderHP", self.defenderHP);
        v("defenderBleedingEndTime", self.defenderBleedingEndTime);
        v("defeatAllianceID", self.defeatAllianceID);
        v("allianceBuildingCoordinate", self.allianceBuildingCoordinate);
        v("flagShapeID", self.flagShapeID);
        v("flagColorID", self.flagColorID);
        v("flagMarkID", self.flagMarkID);
    }

    int64_t battleID = 0;
    DateTime battleTime;
    bool attackerWon = false;
    std::shared_ptr<BattleUserGroup> winner;
    std::shared_ptr<BattleUserGroup> loser;
    std::shared_ptr<HeroList> captives = std::make_shared<HeroList>();
    int32_t tileFamilyID = 0;
    int32_t defenderMaxHP = 0;
    int32_t defenderHP = 0;
    DateTime defenderBleedingEndTime;
    int32_t defeatAllianceID = 0;
    World::Coordinate allianceBuildingCoordinate;
    int32_t flagShapeID = 0;
    int32_t flagColorID = 0;
    int32_t flagMarkID = 0;
};

// The body of a hell-gate mail: the challengers against the gate's own troops.
class HellGateReport {
public:
    static constexpr std::string_view TypeName = "HellGateReport";
    using TroopMap = BattleUser::TroopMap;

    HellGateReport();
    // A copy sharing the maps, the list and the side of `other`.
    HellGateReport(const HellGateReport& other) = default;
    HellGateReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                   std::shared_ptr<BattleUserGroup> challenger, int32_t tileFamilyID,
                   World::Coordinate coordinate);

    int64_t BattleID() const { return battleID; }
    DateTime BattleTime() const { return battleTime; }
    bool AttackerWon() const { return attackerWon; }
    int32_t TileFamilyID() const { return tileFamilyID; }
    const std::shared_ptr<TroopMap>& Dead() const { return dead; }
    const std::shared_ptr<TroopMap>& Killed() const { return killed; }
    World::Coordinate HellGateCoordinate() const { return hellGateCoordinate; }
    const std::shared_ptr<BattleUserGroup>& Challenger() const { return challenger; }
    const std::shared_ptr<std::vector<int32_t>>& FirstKillUserIDs() const { return firstKillUserIDs; }

    // The challenger with the id, or null.
    std::shared_ptr<BattleUser> GetUser(int32_t userID) const;
    // Takes copies of the result's dead and killed maps.
    void ApplyHellGateResult(const World::BattleResult& result);

    // The hell-gate id of the tile family; 0 when the family is unknown.
    int32_t HellGateID() const;
    // The gate's enemy troops as its table lists them; 0 for an unknown gate.
    int32_t HellGateTotalTroopCount() const;
    int32_t HellGateDeadCount() const { return BattleUser::Sum(dead); }
    int32_t HellGateKilledCount() const { return BattleUser::Sum(killed); }
    // Not clamped: more dead than the table lists gives a negative count.
    int32_t HellGateRemainCount() const;
    // (power of the dead + 5) / 10 in integers: rounded half up, unlike a participant's truncated loss.
    int32_t HellGateLostPower() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("battleID", self.battleID);
        v("battleTime", self.battleTime);
        v("attackerWon", self.attackerWon);
        v("tileFamilyID", self.tileFamilyID);
        v("dead", self.dead);
        v("killed", self.killed);
        v("hellGateCoordinate", self.hellGateCoordinate);
        v("challenger", self.challenger);
        v("firstKillUserIDs", self.firstKillUserIDs);
    }

    int64_t battleID = 0;
    DateTime battleTime;
    bool attackerWon = false;
    int32_t tileFamilyID = 0;
    std::shared_ptr<TroopMap> dead;
    std::shared_ptr<TroopMap> killed;
    World::Coordinate hellGateCoordinate;
    std::shared_ptr<BattleUserGroup> challenger;
    std::shared_ptr<std::vector<int32_t>> firstKillUserIDs;
};

// The body of a hunt mail: the hunt's full battle result, the monster's coordinate and the experience gained.
class HuntingReport {
public:
    static constexpr std::string_view TypeName = "HuntingReport";

    HuntingReport() = default;
    HuntingReport(int64_t battleID, std::shared_ptr<World::BattleResult> result, World::Coordinate coordinate,
                  int32_t rewardExp)
        : battleID(battleID), battleResult(std::move(result)), coordinate(coordinate), rewardExp(rewardExp) {}

    int64_t BattleID() const { return battleID; }
    const std::shared_ptr<World::BattleResult>& BattleResult() const { return battleResult; }
    World::Coordinate Coordinate() const { return coordinate; }
    int32_t RewardExp() const { return rewardExp; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("battleID", self.battleID);
        v("battleResult", self.battleResult);
        v("coordinate", self.coordinate);
        v("rewardExp", self.rewardExp);
    }

    int64_t battleID = 0;
    std::shared_ptr<World::BattleResult> battleResult;
    World::Coordinate coordinate;
    int32_t rewardExp = 0;
};

// The body of a dungeon mail: the dungeon, its coordinate and the march's encounters in order. The items
// found are summed from the encounters on first use.
class DungeonReport {
public:
    static constexpr std::string_view TypeName = "DungeonReport";
    using LogList = std::vector<std::shared_ptr<World::DungeonEncounterLog>>;
    using ItemMap = SortedDictionary<int32_t, int32_t>;

    DungeonReport() = default;
    DungeonReport(int32_t dungeonID, World::Coordinate coordinate, std::shared_ptr<LogList> logs)
        : dungeonID(dungeonID), coordinate(coordinate), dungeonEncounterLogs(std::move(logs)) {}
    // The tile family's dungeon, the tile's coordinate and the march's encounters by encounter time.
    DungeonReport(const World::Tile& tile, const World::March& march);

    int32_t DungeonID() const { return dungeonID; }
    World::Coordinate Coordinate() const { return coordinate; }
    // Null when the server sent no encounter.
    const std::shared_ptr<LogList>& DungeonEncounterLogs() const { return dungeonEncounterLogs; }
    // The encounters with another explorer (no monster), in log order.
    LogList PlayerBattleList() const;
    int32_t PlayerBattleCount() const { return static_cast<int32_t>(PlayerBattleList().size()); }
    // The monster fights that were won.
    int32_t MonsterBattleCount() const;
    // Item id -> count over the encounters that found at least one; built on the first read.
    const ItemMap& RewardItem() const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("dungeonID", self.dungeonID);
        v("coordinate", self.coordinate);
        v("dungeonEncounterLogs", self.dungeonEncounterLogs);
    }

    int32_t dungeonID = 0;
    World::Coordinate coordinate;
    std::shared_ptr<LogList> dungeonEncounterLogs;

private:
    mutable std::shared_ptr<ItemMap> rewardItem;
};

} // namespace Tarnwick::Skarvo::Model::Mails
