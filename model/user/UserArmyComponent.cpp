/*
 * Keeps a player's troop counts and moves them between home, wounded and city defence, and holds
 * the trainings and the reinforcing marches under their keys. Troops defending the city leave the
 * home map, so the power and totals taken from that map do not include them until
 * CancelDefendingCity puts them back. Sums run in 64 bits and are clamped when stored or returned
 * as 32. Adding troops also reports the new army power to the statistics, and the shield check
 * reads the player's own marches from the world component.
 */
#include "model/user/UserArmyComponent.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "model/user/User.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// Counts are 32-bit; a sum past the range stops at its edge instead of wrapping.
int32_t Saturate(int64_t value) {
    // The clamp has to come before the cast: 2147483647 + 1 stays 2147483647 instead of turning
    // negative.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Lets the callers read the march's id without a null check of their own, and throws before they
// touch the map.
const World::March& RequireMarch(const std::shared_ptr<World::March>& march) {
    if (!march) throw ArgumentException("Value cannot be null. (Parameter 'march')");
    return *march;
}

// A march that keeps the city open to attack: on its way to attack or scout a player, in battle, queued,
// or preparing a rally other than against a hell gate (whose tile family must be known to say so).
bool KeepsShieldOff(const World::March& march) {
    using World::MarchStatus;
    using World::MarchTrait;
    // Only the outward leg of a player attack or scout counts while marching; a march with another
    // trait on the road does not block a shield.
    switch (march.Status()) {
    case MarchStatus::Marching:
        return march.Trait() == MarchTrait::AttackUser || march.Trait() == MarchTrait::ScoutUser;
    case MarchStatus::Preparing: {
        const auto family = TileFamily::Get(march.TileFamilyID());
        // An unknown tile family is treated like a target that is no hell gate, so the march
        // blocks the shield.
        return !family || family->HellGateID() == 0;
    }
    case MarchStatus::Battle:
    case MarchStatus::Queued:
        return true;
    default:
        return false;
    }
}

// A missing entry reads as 0, so callers can add to a troop that was not held before.
int32_t CountOf(const SortedDictionary<int32_t, int32_t>& map, int32_t troopID) {
    const int32_t* count = map.TryGet(troopID);
    return count ? *count : 0;
}

// A held troop without a row is a broken table, not a troop worth nothing.
std::shared_ptr<const Troop> RequireTroop(int32_t troopID) {
    auto troop = Troop::Get(troopID);
    if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
    return troop;
}

} // namespace

UserArmyComponent::UserArmyComponent()
    : troops(std::make_shared<TroopMap>()), woundedTroops(std::make_shared<TroopMap>()),
      trainings(std::make_shared<TrainingMap>()), defendingTroops(std::make_shared<DefenderMap>()),
      reinforcements(std::make_shared<ReinforcementMap>()) {}

// The maps are created by the delegated constructor before the owner is attached.
UserArmyComponent::UserArmyComponent(Model::User& owner) : UserArmyComponent() {
    Attach(owner);
}

// Set overwrites rather than adds, so a second call puts these troops back to the starting count
// instead of doubling them.
void UserArmyComponent::SetStartingValues() {
    for (const int32_t troopID : StartingTroopIDs)
        troops->Set(troopID, StartingTroopCount);
}

// The row's power is widened before the multiplication, so a large count does not overflow 32
// bits. An entry left at 0 still needs its troop row.
int64_t UserArmyComponent::Power() const {
    int64_t power = 0;
    for (const auto& [troopID, count] : *troops)
        power += static_cast<int64_t>(RequireTroop(troopID)->Power()) * count;
    return power;
}

int32_t UserArmyComponent::TotalGolemCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        if (RequireTroop(troopID)->Category() == TroopCategory::Golem) total += count;
    return Saturate(total);
}

int32_t UserArmyComponent::AvailalbleMarchingTroopsCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        if (RequireTroop(troopID)->Category() != TroopCategory::Golem) total += count;
    return Saturate(total);
}

int32_t UserArmyComponent::TotalTroopCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        total += count;
    return Saturate(total);
}

int32_t UserArmyComponent::TotalWoundedTroopCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *woundedTroops)
        if (count > 0) total += count;
    return Saturate(total);
}

// With 100 held at power 5 and 20 more added, the power recorded is 500 + 100 = 600. Power() walks
// the whole home map, so a missing row for another held troop also stops the call before the count
// changes.
void UserArmyComponent::AddTroops(int32_t troopID, int32_t count) {
    // The new power is known before the change, so a troop without a row leaves the army as it was.
    const int64_t power = Power() + static_cast<int64_t>(RequireTroop(troopID)->Power()) * count;
    troops->Set(troopID, Saturate(static_cast<int64_t>(CountOf(*troops, troopID)) + count));
    GetUser().Statistics().SetMaxPower(troopID, power);
}

// The order of the checks decides the error: a count of 0 is TroopInvalidCount even when none is
// held, taking 5 from 0 is TroopEmpty, and taking 5 from 3 is TroopInvalidCount.
void UserArmyComponent::RemoveTroops(int32_t troopID, int32_t count) {
    if (count < 1) throw SkarvoException(ExceptionCode::TroopInvalidCount);
    const int32_t held = CountOf(*troops, troopID);
    if (held < 1) throw SkarvoException(ExceptionCode::TroopEmpty);
    if (held < count) throw SkarvoException(ExceptionCode::TroopInvalidCount);
    troops->Set(troopID, held - count);
}

void UserArmyComponent::AddWoundedTroops(int32_t troopID, int32_t count) {
    woundedTroops->Set(troopID, Saturate(static_cast<int64_t>(CountOf(*woundedTroops, troopID)) + count));
}

// There is no floor at 0: taking 5 from 3 stores -2, and adding 5 later gives 3.
void UserArmyComponent::RemoveWoundedTroops(int32_t troopID, int32_t count) {
    woundedTroops->Set(troopID, Saturate(static_cast<int64_t>(CountOf(*woundedTroops, troopID)) - count));
}

int32_t UserArmyComponent::GetTroopCount(int32_t troopID) const {
    return CountOf(*troops, troopID);
}

int32_t UserArmyComponent::GetWoundedTroopCount(int32_t troopID) const {
    return CountOf(*woundedTroops, troopID);
}

// A building key holds one queue; adding under a key in use replaces the earlier queue.
void UserArmyComponent::AddTraining(int32_t buildingKey, std::shared_ptr<CityQueue> queue) {
    trainings->Set(buildingKey, std::move(queue));
}

void UserArmyComponent::RemoveTraining(int32_t buildingKey) {
    trainings->Remove(buildingKey);
}

int32_t UserArmyComponent::TotalReinforcementTroopCount() const {
    int64_t total = 0;
    for (const auto& [marchID, march] : *reinforcements)
        if (march) total += march->TotalTroopCount();
    return Saturate(total);
}

void UserArmyComponent::AddReinforcement(std::shared_ptr<World::March> march) {
    // The id is read in its own statement because the pointer is moved in the next one, and the
    // order in which call arguments are evaluated is not fixed.
    const int64_t marchID = RequireMarch(march).ID();
    reinforcements->Add(marchID, std::move(march));
}

void UserArmyComponent::UpdateReinforcement(std::shared_ptr<World::March> march) {
    const int64_t marchID = RequireMarch(march).ID();
    reinforcements->Set(marchID, std::move(march));
}

void UserArmyComponent::RemoveReinforcement(int64_t marchID) {
    reinforcements->Remove(marchID);
}

void UserArmyComponent::ClearReinforcement() {
    reinforcements->Clear();
}

// Counts are added to defenders already out, so a repeated call loses nothing: 100 defending and
// 40 at home become 140. The home map is emptied only after the loop has read it.
std::shared_ptr<UserArmyComponent::DefenderMap> UserArmyComponent::PrepareCityDefender() {
    for (const auto& [troopID, count] : *troops) {
        const int32_t* defending = defendingTroops->TryGet(troopID);
        defendingTroops->Set(troopID, Saturate(static_cast<int64_t>(defending ? *defending : 0) + count));
    }
    troops->Clear();
    return defendingTroops;
}

// Defenders are added to whatever came home in the meantime. The returned map is shared, so a
// holder of it sees it emptied here as well.
void UserArmyComponent::CancelDefendingCity() {
    if (defendingTroops->IsEmpty()) return;
    for (const auto& [troopID, count] : *defendingTroops)
        troops->Set(troopID, Saturate(static_cast<int64_t>(CountOf(*troops, troopID)) + count));
    defendingTroops->Clear();
}

// Nothing is put back home here, and a later CancelDefendingCity finds the map empty and does
// nothing.
void UserArmyComponent::FinishDefendingCity() {
    defendingTroops->Clear();
}

bool UserArmyComponent::ApplicableItemBuff(int32_t trait) const {
    if (trait != static_cast<int32_t>(ModifierTrait::ProtectCity) &&
        trait != static_cast<int32_t>(ModifierTrait::BeginnerProtectCity))
        return true;
    // One blocking march is enough to refuse the shield; null entries are skipped.
    for (const auto& [marchID, march] : GetUser().World().Marches())
        if (march && KeepsShieldOff(*march)) return false;
    return true;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
