/*
 * Fills and reads the bodies of battle, hell-gate and dungeon mails. Battle sides arrive as
 * attacker and defender but are stored as winner and loser, so lookups by user id try the winner
 * first. A hell-gate report starts with its challengers and empty maps, then takes the losses from
 * a battle result through ApplyHellGateResult; its counts come from those maps and from the gate's
 * table, reached through the tile family. A dungeon report gathers the march's encounter logs, and
 * its battle counts and reward totals are computed from them.
 */
#include "model/records/BattleReport.h"

#include <utility>

#include "data/HellGate.h"
#include "data/MagicValue.h"
#include "data/TileFamily.h"
#include "model/world/March.h"
#include "model/world/MarchExtraData.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::Mails {

BattleReport::BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon, int32_t tileFamilyID,
                           int32_t defenderMaxHP, int32_t defenderHP)
    : battleID(battleID), battleTime(battleTime), attackerWon(attackerWon), tileFamilyID(tileFamilyID),
      defenderMaxHP(defenderMaxHP), defenderHP(defenderHP) {}

BattleReport::BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                           std::shared_ptr<BattleUserGroup> attacker,
                           std::shared_ptr<BattleUserGroup> defender, int32_t tileFamilyID,
                           int32_t defenderMaxHP, int32_t defenderHP)
    : BattleReport(battleID, battleTime, attackerWon, tileFamilyID, defenderMaxHP, defenderHP) {
    // Sorts the sides by outcome: with attackerWon false the defender becomes the winner and the
    // attacker the loser. The winner is copied, so the next line can still move from the other
    // parameter; a null side stays null.
    winner = attackerWon ? attacker : defender;
    loser = attackerWon ? std::move(defender) : std::move(attacker);
}

BattleReport::BattleReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                           std::shared_ptr<BattleUserGroup> attacker,
                           std::shared_ptr<BattleUserGroup> defender, int32_t defeatAllianceID,
                           World::Coordinate allianceBuildingCoordinate, int32_t tileFamilyID,
                           int32_t defenderMaxHP, int32_t defenderHP, int32_t flagShapeID,
                           int32_t flagColorID, int32_t flagMarkID)
    : BattleReport(battleID, battleTime, attackerWon, std::move(attacker), std::move(defender), tileFamilyID,
                   defenderMaxHP, defenderHP) {
    this->defeatAllianceID = defeatAllianceID;
    this->allianceBuildingCoordinate = allianceBuildingCoordinate;
    this->flagShapeID = flagShapeID;
    this->flagColorID = flagColorID;
    this->flagMarkID = flagMarkID;
}

int32_t BattleReport::ShareBattleReportItemID() {
    return MagicValue::Get("magic.InitValue.ShareReportItemID");
}

std::shared_ptr<BattleUser> BattleReport::GetUser(int32_t userID) const {
    if (winner) {
        if (auto user = winner->Find(userID)) return user;
    }
    return loser ? loser->Find(userID) : nullptr;
}

bool BattleReport::IsAttacker(int32_t userID) const {
    // The answer comes from the group that holds the user, not from attackerWon, so it also holds
    // for a defender who won.
    if (winner && winner->Find(userID)) return winner->IsAttacker();
    if (loser && loser->Find(userID)) return loser->IsAttacker();
    return false;
}

HellGateReport::HellGateReport()
    : dead(std::make_shared<TroopMap>()), killed(std::make_shared<TroopMap>()),
      firstKillUserIDs(std::make_shared<std::vector<int32_t>>()) {}

// Delegating to the default constructor gives the maps and the first-kill list real, empty
// objects, so they are not null before a result is applied. A delegating constructor can take no
// other initialisers, hence the assignments in the body.
HellGateReport::HellGateReport(int64_t battleID, DateTime battleTime, bool attackerWon,
                               std::shared_ptr<BattleUserGroup> challenger, int32_t tileFamilyID,
                               World::Coordinate coordinate)
    : HellGateReport() {
    this->battleID = battleID;
    this->battleTime = battleTime;
    this->attackerWon = attackerWon;
    this->challenger = std::move(challenger);
    this->tileFamilyID = tileFamilyID;
    hellGateCoordinate = coordinate;
}

std::shared_ptr<BattleUser> HellGateReport::GetUser(int32_t userID) const {
    return challenger ? challenger->Find(userID) : nullptr;
}

void HellGateReport::ApplyHellGateResult(const World::BattleResult& result) {
    // A map missing from the result becomes an empty one. New maps replace the old pointers, so
    // copies of this report made earlier keep the maps they had.
    dead = result.Dead() ? std::make_shared<TroopMap>(*result.Dead()) : std::make_shared<TroopMap>();
    killed = result.Killed() ? std::make_shared<TroopMap>(*result.Killed()) : std::make_shared<TroopMap>();
}

int32_t HellGateReport::HellGateID() const {
    const auto family = TileFamily::Get(tileFamilyID);
    return family ? family->HellGateID() : 0;
}

int32_t HellGateReport::HellGateTotalTroopCount() const {
    const auto gate = HellGate::Get(HellGateID());
    // Summed unsigned because signed overflow would be undefined behaviour; a total past the
    // 32-bit range wraps instead.
    uint32_t total = 0;
    if (gate) {
        for (const auto& troop : gate->Troops()) {
            if (troop) total += static_cast<uint32_t>(troop->TroopCount());
        }
    }
    return static_cast<int32_t>(total);
}

int32_t HellGateReport::HellGateRemainCount() const {
    // With 100 troops listed and 130 dead this gives -30: the unsigned difference wraps and the
    // cast brings the sign back.
    return static_cast<int32_t>(static_cast<uint32_t>(HellGateTotalTroopCount()) -
                                static_cast<uint32_t>(HellGateDeadCount()));
}

int32_t HellGateReport::HellGateLostPower() const {
    const int64_t sum = BattleUser::PowerSum(dead);
    // The sum is widened to 64 bits so that adding 5 cannot overflow. A power of 24 gives 29 / 10
    // = 2, and 25 gives 30 / 10 = 3.
    return static_cast<int32_t>((sum + 5) / 10);
}

} // namespace Tarnwick::Skarvo::Model::Mails

namespace Tarnwick::Skarvo::Model::Mails {

DungeonReport::DungeonReport(const World::Tile& tile, const World::March& march)
    : coordinate(tile.location), dungeonEncounterLogs(std::make_shared<LogList>()) {
    // dungeonID keeps its default 0 when the tile has no family.
    if (const auto family = tile.Family()) dungeonID = family->DungeonID();
    if (const auto& extra = march.ExtraData()) {
        // The time key only sets the order and is dropped. Without extra data the list stays empty
        // but not null.
        for (const auto& [time, log] : extra->EncounterLogs())
            dungeonEncounterLogs->push_back(log);
    }
}

DungeonReport::LogList DungeonReport::PlayerBattleList() const {
    LogList players;
    if (!dungeonEncounterLogs) return players;
    for (const auto& log : *dungeonEncounterLogs) {
        if (log && !log->HasEncounteredMonster()) players.push_back(log);
    }
    return players;
}

int32_t DungeonReport::MonsterBattleCount() const {
    int32_t count = 0;
    if (!dungeonEncounterLogs) return count;
    for (const auto& log : *dungeonEncounterLogs) {
        // Lost monster fights are counted neither here nor in PlayerBattleList, so the two counts
        // need not add up to the number of logs.
        if (log && log->HasEncounteredMonster() && log->Won()) ++count;
    }
    return count;
}

const DungeonReport::ItemMap& DungeonReport::RewardItem() const {
    // The first call fixes the totals: logs added or replaced afterwards do not change them, and a
    // copy of the report made after that call shares the same map.
    if (rewardItem) return *rewardItem;
    auto items = std::make_shared<ItemMap>();
    if (dungeonEncounterLogs) {
        for (const auto& log : *dungeonEncounterLogs) {
            if (!log || log->ItemCount() < 1) continue;
            const int32_t* held = items->TryGet(log->ItemID());
            // Adds to what is already held for the item, starting from 0: logs with 2 and then 3
            // of one item leave 5.
            items->Set(log->ItemID(), static_cast<int32_t>(static_cast<uint32_t>(held ? *held : 0) +
                                                           static_cast<uint32_t>(log->ItemCount())));
        }
    }
    // The map has to move into the member before returning, because the caller receives a
    // reference that must outlive this local pointer.
    rewardItem = std::move(items);
    return *rewardItem;
}

} // namespace Tarnwick::Skarvo::Model::Mails
