/*
 * Builds one participant of a battle for a report and computes its troop totals and power. The
 * constructors set who it is and, for players, the buffs and optionally the heroes; ApplyResult
 * then brings in the troop maps, resource and spirit of the fight. Until that happens the totals
 * read 0, since Sum and PowerSum treat an absent table like an empty one. Their additions go
 * through Add, which keeps the results within 32 bits by wrapping.
 */
#include "model/records/BattleUser.h"

#include "core/StandardExceptions.h"
#include "data/HellGate.h"
#include "data/Monster.h"
#include "data/Troop.h"
#include "model/records/ScoutReport.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/March.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::Mails {

namespace {

// Adds in 64 bits and keeps the low 32, so 2147483647 + 1 gives -2147483648 rather than undefined
// behaviour.
int32_t Add(int32_t a, int64_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(a) + b));
}

} // namespace

BattleUser::BattleUser()
    : resource(std::make_shared<Model::Resource>()), totalTroops(std::make_shared<TroopMap>()),
      wounded(std::make_shared<TroopMap>()), dead(std::make_shared<TroopMap>()),
      killed(std::make_shared<TroopMap>()), heroes(std::make_shared<HeroMap>()),
      defaultModifierValues(std::make_shared<ModifierMap>()),
      additionalModifierValues(std::make_shared<ModifierMap>()) {}

BattleUser::BattleUser(const User& user)
    : userID(user.ID()), allianceID(user.Alliance().AllianceID()), iconIndex(user.General().IconIndex()),
      castleLevel(user.City().CastleLevel()), name(user.General().Name()),
      coordinate(user.World().CityLocation()), defaultModifierValues(std::make_shared<ModifierMap>()),
      additionalModifierValues(std::make_shared<ModifierMap>()) {
    // Writes into both modifier maps through references, which is why the initialiser list has to
    // create them first.
    ScoutedUser::CreateBuffData(user, *defaultModifierValues, *additionalModifierValues);
}

BattleUser::BattleUser(const User& user, const std::vector<std::shared_ptr<Hero>>& defenderHeroes)
    : BattleUser(user) {
    heroes = std::make_shared<HeroMap>();
    for (const auto& hero : defenderHeroes) {
        if (!hero) continue;
        // Checked before adding so that a repeated family fails with this message. Null heroes
        // were skipped above and never count as a repeat.
        if (heroes->ContainsKey(hero->FamilyID())) throw ArgumentException("A hero family defended twice");
        heroes->Add(hero->FamilyID(), hero);
    }
}

BattleUser::BattleUser(const User& user, const World::March& march) : BattleUser(user) {
    heroes = std::make_shared<HeroMap>();
    for (const auto& hero : march.Heroes()) {
        if (heroes->ContainsKey(hero->FamilyID())) throw ArgumentException("A hero family marched twice");
        heroes->Add(hero->FamilyID(), user.Hero().Get(hero->FamilyID()));
    }
}

void BattleUser::ApplyResult(const World::BattleResult& result) {
    // The report gets its own maps, so later changes to the result's maps do not reach it; an
    // absent map becomes an empty one.
    const auto copy = [](const std::shared_ptr<World::BattleResult::CountMap>& map) {
        return map ? std::make_shared<TroopMap>(*map) : std::make_shared<TroopMap>();
    };
    totalTroops = copy(result.TotalTroops());
    wounded = copy(result.Wounded());
    dead = copy(result.Dead());
    killed = copy(result.Killed());
    resource = result.PlunderedResource();
    spirit = result.Spirit();
    spiritMaximum = result.SpiritMaximum();
}

// Starts from the default constructor, so the tables exist and are empty.
BattleUser::BattleUser(const World::Tile& tile, const Monster& throneDefender) : BattleUser() {
    castleLevel = throneDefender.Level();
    name = throneDefender.Name();
    coordinate = tile.location;
}

// Does not go through the default constructor, so the tables, heroes and resource are null here,
// unlike for a throne defender.
BattleUser::BattleUser(const HellGate& hellGate) : castleLevel(hellGate.Level()), name(hellGate.Name()) {}

int32_t BattleUser::PowerOf(int32_t troopID, int32_t count) {
    const auto row = Troop::Get(troopID);
    if (!row) return 0;
    // The product is formed in 64 bits and then cut to 32, so a large count wraps like the sums
    // do.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(row->Power()) * count));
}

int32_t BattleUser::Sum(const std::shared_ptr<TroopMap>& table) {
    int32_t sum = 0;
    if (table) {
        for (const auto& [id, count] : *table)
            sum = Add(sum, count);
    }
    return sum;
}

int32_t BattleUser::PowerSum(const std::shared_ptr<TroopMap>& table) {
    int32_t sum = 0;
    if (table) {
        for (const auto& [id, count] : *table)
            sum = Add(sum, PowerOf(id, count));
    }
    return sum;
}

int32_t BattleUser::TotalTroopCount() const {
    return Sum(totalTroops);
}

int32_t BattleUser::WoundedCount() const {
    return Sum(wounded);
}

int32_t BattleUser::DeadCount() const {
    return Sum(dead);
}

int32_t BattleUser::KilledCount() const {
    return Sum(killed);
}

int32_t BattleUser::RemainCount() const {
    // Each count is widened before it is negated, because the lowest 32-bit value has no positive
    // counterpart. With 100 troops, 30 wounded and 20 dead the result is 50.
    return Add(Add(TotalTroopCount(), -static_cast<int64_t>(WoundedCount())),
               -static_cast<int64_t>(DeadCount()));
}

int32_t BattleUser::TotalPower() const {
    return PowerSum(totalTroops);
}

int32_t BattleUser::LostPower() const {
    const int32_t lost = Add(PowerSum(wounded), PowerSum(dead));
    // A lost power of 119 gives 11, where HellGateLostPower would round to 12. A float holds every
    // whole number exactly only up to 16777216, so integer division may give a slightly different
    // result for larger losses.
    return static_cast<int32_t>(static_cast<float>(lost) / 10.0f);
}

} // namespace Tarnwick::Skarvo::Model::Mails
