/*
 * Builds battle results and derives their totals from the troop maps. The three constructors with
 * arguments end up in the default one, which creates the five maps, so the counting methods can
 * dereference them without a check. LostPower() also looks up troop rows, through PowerOf; the
 * counts need none.
 */
#include "model/world/BattleResult.h"

#include <string>

#include "core/DictionaryExtension.h"
#include "data/InvalidDataException.h"
#include "data/Troop.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

// Sums power times count in 64 bits, so a large stack does not overflow: 3 troops of power 40 and
// 2 of power 15 give 120 + 30 = 150. An id without a row throws even when its count is 0.
int64_t PowerOf(const BattleResult::CountMap& troops) {
    int64_t power = 0;
    for (const auto& [troopID, count] : troops) {
        const auto troop = Troop::Get(troopID);
        if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
        power += static_cast<int64_t>(troop->Power()) * count;
    }
    return power;
}

} // namespace

BattleResult::BattleResult()
    : totalTroops(std::make_shared<CountMap>()), wounded(std::make_shared<CountMap>()),
      dead(std::make_shared<CountMap>()), killed(std::make_shared<CountMap>()),
      items(std::make_shared<CountMap>()) {}

BattleResult::BattleResult(int32_t userID, int32_t targetID, int64_t marchID, BattleTargetTrait targetTrait,
                           bool won, bool isAttacker, bool isCityDefender, bool isCityWar)
    : BattleResult() {
    agentID = userID;
    opponentID = targetID;
    this->marchID = marchID;
    this->targetTrait = targetTrait;
    this->won = won;
    this->isAttacker = isAttacker;
    this->isCityDefender = isCityDefender;
    this->isCityWar = isCityWar;
}

BattleResult::BattleResult(int32_t userID, int32_t targetID, int64_t marchID, BattleTargetTrait targetTrait,
                           bool won, bool isAttacker, bool isCityDefender, bool isCityWar,
                           std::string territoryName)
    : BattleResult(userID, targetID, marchID, targetTrait, won, isAttacker, isCityDefender, isCityWar) {
    this->territoryName = std::move(territoryName);
}

BattleResult::BattleResult(int32_t agentID, BattleTargetTrait targetTrait) : BattleResult() {
    this->agentID = agentID;
    this->targetTrait = targetTrait;
}

int32_t BattleResult::TotalTroopCount() const {
    return DictionaryExtension::SumValue(*totalTroops);
}
int32_t BattleResult::WoundedCount() const {
    return DictionaryExtension::SumValue(*wounded);
}
int32_t BattleResult::DeadCount() const {
    return DictionaryExtension::SumValue(*dead);
}
int32_t BattleResult::KilledCount() const {
    return DictionaryExtension::SumValue(*killed);
}

int32_t BattleResult::LostPower() const {
    const auto s = static_cast<int32_t>(PowerOf(*wounded) + PowerOf(*dead));
    // Adding 5 before the division does the rounding: 154 gives 159 / 10 = 15, and 155 gives 160 /
    // 10 = 16. Widening first keeps the addition from overflowing near the top of int32_t.
    return static_cast<int32_t>((static_cast<int64_t>(s) + 5) / 10);
}

} // namespace Tarnwick::Skarvo::Model::World
