/*
 * Holds the city as linked maps: slot to building key, and building key to row id, production
 * record and construction job. A key stays with its building through the levels, so an upgrade
 * only changes the row id stored under it. UpdateModifier carries a level's effects to the status,
 * the production record and the statistics; the building map has to be changed before it is
 * called. Prices, slot unlocks and happenings then read that state through the status component
 * and the castle level.
 */
#include "model/user/UserCityComponent.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/BuildingSlot.h"
#include "data/CityProperty.h"
#include "data/Happening.h"
#include "data/LevelledId.h"
#include "data/MagicValue.h"
#include "data/ModifierEffects.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTrailSink.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// The modifier slots of a level that name a trait, in column order.
std::vector<ModifierSlot> EffectPairs(const Building& building) {
    return FilledSlots(building.ModifierSlots());
}

bool InFamily(int32_t buildingID, int32_t familyID) {
    return LevelledId::FamilyOf(buildingID) == familyID;
}

// Marked noreturn so that the compiler knows a failed check ends the method and the code after it
// may rely on the value.
[[noreturn]] void Fail(ExceptionCode code) {
    throw SkarvoException(code);
}

} // namespace

// Creates all the maps at once, as the methods dereference them without a null check.
UserCityComponent::UserCityComponent()
    : slots(std::make_shared<IntMap>()), buildings(std::make_shared<IntMap>()),
      productionBuildings(std::make_shared<ProductionMap>()), constructions(std::make_shared<QueueMap>()),
      happeningLastCompleteTimes(std::make_shared<TimeMap>()),
      freeConstrucionSecond([] { return MagicValue::Get(FreeConstructionKey); }) {}

UserCityComponent::UserCityComponent(Model::User& owner) : UserCityComponent() {
    Attach(owner);
}

// ---- Lifecycle

void UserCityComponent::Setup() {
    // Records are tied to their user and key first, because UpdateModifier below works on them. It
    // is told that nothing is newly built, so production waiting to be collected survives.
    for (const auto& [key, record] : *productionBuildings)
        if (record) record->Setup(GetUser(), key);
    for (const auto& [key, buildingID] : *buildings) {
        // A level the table no longer knows has no effects to push.
        if (const auto row = Building::Get(buildingID)) UpdateModifier(key, *row, false);
    }
    // Last, to add default buildings whose slots the loaded city does not have yet; for those
    // UpdateModifier runs inside the call.
    SetupDefaultSlot();
}

void UserCityComponent::SetStartingValues() {
    // The default buildings come first, so that a castle placed among them decides how many
    // resource slots are opened.
    SetupDefaultSlot();
    OpenProductionBuildingSlots(CastleLevel());
}

// ---- Castle

int32_t UserCityComponent::CastleBuildingKey() const {
    // A key once found is remembered. 0 means not found and is not treated as an answer, so the
    // search runs again on the next call until the castle has a slot.
    if (castleBuildingKey != 0) return castleBuildingKey;
    const auto slot = BuildingSlot::FindByBuildingID(Building::GetFamilyID(BuildingTrait::Castle));
    if (!slot) return 0;
    const int32_t* key = slots->TryGet(slot->ID());
    castleBuildingKey = key ? *key : 0;
    return castleBuildingKey;
}

int32_t UserCityComponent::CastleLevel() const {
    const int32_t key = CastleBuildingKey();
    // Without a castle the level counts as 1, not 0, so lookups by castle level still have a level
    // to work with.
    if (key == 0) return 1;
    const int32_t* buildingID = buildings->TryGet(key);
    return buildingID ? Building::GetLevel(*buildingID) : 1;
}

DateTime UserCityComponent::CastleUpgradeFinishTime() const {
    const int32_t key = CastleBuildingKey();
    const auto* queue = key != 0 ? constructions->TryGet(key) : nullptr;
    // No castle job gives the latest possible time, so a comparison with a real time reads as not
    // finished yet.
    if (!queue || !*queue) return DateTime::MaxValue;
    return TimeHelper::ToDateTime((*queue)->EndTime());
}

// ---- Construction queues

bool UserCityComponent::ConstructionQueueFull() const {
    // At or above the limit, so a limit that drops below the number of running jobs also reads as
    // full.
    return constructions->Count() >= ConstructionQueueCount();
}

void UserCityComponent::AddQueue(const std::shared_ptr<CityQueue>& queue) {
    if (!queue) throw ArgumentException("Value cannot be null. (Parameter 'queue')");
    if (ConstructionQueueFull()) Fail(ExceptionCode::CityConstructionQueueFull);
    // Jobs are stored under the key of their building, which allows one job per building. The full
    // check above comes first, so with no queue free that error wins over the one for a running
    // job.
    const int32_t key = queue->TargetID();
    // Replacing a running job would drop the work already paid for.
    if (constructions->ContainsKey(key)) Fail(ExceptionCode::CityConstructionNotFinished);
    // The building has to stand already and its row has to be known; a job cannot bring a building
    // into the city.
    RequireBuilding(key);
    constructions->Add(key, queue);
}

void UserCityComponent::RemoveQueue(int32_t buildingKey) {
    // Only the job goes. The building keeps its level until Upgrade is called.
    if (!constructions->Remove(buildingKey)) Fail(ExceptionCode::CityInvalidConstructionQueue);
}

// ---- Slots

void UserCityComponent::SetSlot(int32_t slotID, int32_t buildingKey) {
    slots->Add(slotID, buildingKey);
}

void UserCityComponent::ClearSlot(int32_t slotID) {
    if (!slots->Remove(slotID)) Fail(ExceptionCode::CityInvalidSlotID);
}

// The map leads from slot to key, so the way back is a scan. 0 means that the building stands in
// no slot.
int32_t UserCityComponent::FindSlotID(int32_t buildingKey) const {
    for (const auto& [slotID, key] : *slots) {
        if (key == buildingKey) return slotID;
    }
    return 0;
}

int32_t UserCityComponent::GetEmptySlotID(BuildingSlotCategory category) const {
    const int32_t castleLevel = CastleLevel();
    for (const auto& slot : BuildingSlot::All()) {
        if (slot->Category() != category || slot->UnlockCityLevel() > castleLevel) continue;
        const int32_t* key = slots->TryGet(slot->ID());
        // A slot is empty either without an entry or with an entry of 0. The first match in table
        // order is returned, and 0 when the castle level leaves none.
        if (!key || *key == 0) return slot->ID();
    }
    return 0;
}

void UserCityComponent::SetupDefaultSlot() {
    // Every missing slot's first level is found before anything changes, so a table without a row for one
    // of them leaves the city as it was.
    std::vector<std::shared_ptr<const Building>> firstLevels;
    // Filled in step with firstLevels, so the same index names a slot and its row.
    std::vector<int32_t> slotIDs;
    for (const auto& slot : BuildingSlot::DefaultSlots()) {
        if (slots->ContainsKey(slot->ID())) continue;
        auto row = Building::GetFirstLevel(slot->BuildingFamilyID());
        if (!row) Fail(ExceptionCode::CityInvalidBuildingData);
        slotIDs.push_back(slot->ID());
        firstLevels.push_back(std::move(row));
    }
    for (std::size_t i = 0; i < slotIDs.size(); ++i) {
        // Each building gets a fresh key. It enters both maps before UpdateModifier, whose power
        // total is summed over the building map.
        const int32_t key = GetUser().ReserveClientObjectID();
        slots->Add(slotIDs[i], key);
        buildings->Add(key, firstLevels[i]->ID());
        UpdateModifier(key, *firstLevels[i], true);
    }
}

// ---- Buildings

std::shared_ptr<const Building> UserCityComponent::GetBuilding(int32_t buildingKey) const {
    const int32_t* buildingID = buildings->TryGet(buildingKey);
    if (!buildingID) Fail(ExceptionCode::CityInvalidBuildingKey);
    // Two different misses: an unknown key throws, while a known key whose row is gone from the
    // table gives null. RequireBuilding turns the second into the same error as the first.
    return Building::Get(*buildingID);
}

std::shared_ptr<const Building> UserCityComponent::RequireBuilding(int32_t buildingKey) const {
    auto row = GetBuilding(buildingKey);
    if (!row) Fail(ExceptionCode::CityInvalidBuildingKey);
    return row;
}

void UserCityComponent::SetBuilding(int32_t buildingKey, int32_t buildingID) {
    const int32_t* current = buildings->TryGet(buildingKey);
    // Under an existing key only the level may change, as records and modifier shares elsewhere
    // are tied to that key. A new key accepts any family. Effects are not pushed here.
    if (current && LevelledId::FamilyOf(*current) != LevelledId::FamilyOf(buildingID))
        throw ArgumentException("Can't overwrite with a different building family! (Parameter 'buildingID')");
    buildings->Set(buildingKey, buildingID);
}

void UserCityComponent::ClearBuilding(int32_t buildingKey) {
    const int32_t* current = buildings->TryGet(buildingKey);
    if (!current) return; // nothing stands there, so nothing to clear
    // Read before the removal, because current points into the map and its entry is about to go.
    const auto row = Building::Get(*current);
    buildings->Remove(buildingKey);
    if (row)
        ClearFactors(buildingKey, *row);
    else
        productionBuildings->Remove(buildingKey);
}

void UserCityComponent::ClearFactors(int32_t buildingKey, const Building& building) {
    auto& status = GetUser().Status();
    // Shares are kept per trait and building key, so writing 0 leaves what other buildings give to
    // the same trait.
    for (const auto& [trait, value] : EffectPairs(building))
        status.UpdateValue(trait, buildingKey, 0);
    if (building.SlotCategory() == BuildingSlotCategory::Resource) productionBuildings->Remove(buildingKey);
}

// Raises the building by one level at once. Price, prerequisites and construction jobs are not
// looked at here, so callers settle those beforehand.
void UserCityComponent::Upgrade(int32_t buildingKey) {
    const auto row = RequireBuilding(buildingKey);
    const auto next = row->NextBuilding();
    if (!next) Fail(ExceptionCode::CityBuildingMaxLevel);
    buildings->Set(buildingKey, next->ID());
    // Only the difference is reported: going from power 500 to 650 adds 150. The widening keeps
    // the subtraction in 64 bits.
    GetUser().Statistics().IncreasePower(next->ID(), int64_t{next->Power()} - row->Power());
    UpdateModifier(buildingKey, *next, true);
}

// Answers without throwing: an unknown key, a missing row or the top level all give false. It
// covers the prerequisites but not the price or a free queue.
bool UserCityComponent::CanRaise(int32_t buildingKey) const {
    const int32_t* buildingID = buildings->TryGet(buildingKey);
    const auto row = buildingID ? Building::Get(*buildingID) : nullptr;
    const auto next = row ? row->NextBuilding() : nullptr;
    return next && IsSatisfied(next->Prerequisite());
}

// Pushes the effects of one level. The flag newlyBuilt separates a level just reached, which
// empties an existing production record, from a reload, which must keep it.
void UserCityComponent::UpdateModifier(int32_t buildingKey, const Building& building, bool newlyBuilt) {
    auto& user = GetUser();
    auto& status = user.Status();
    // A trait the previous level had and this one lacks keeps its share.
    for (const auto& [trait, value] : EffectPairs(building))
        status.UpdateValue(trait, buildingKey, value);

    // A building still under its first construction produces nothing: its production record comes with
    // its first level, on the client and the server alike, whether the city was read or played.
    if (building.SlotCategory() == BuildingSlotCategory::Resource && building.Level() > 0) {
        // An existing record is kept across levels; a missing or null one is created, and a fresh
        // one needs no clearing.
        std::shared_ptr<UserProductionBuilding> record;
        if (const auto* found = productionBuildings->TryGet(buildingKey)) record = *found;
        if (!record) {
            record = std::make_shared<UserProductionBuilding>(user, buildingKey);
            productionBuildings->Set(buildingKey, record);
        } else if (newlyBuilt) {
            // A new level starts empty: what was produced but not collected is lost.
            record->Clear();
        }
        // Comes after the modifiers were written above, so that the factors and the reported
        // maximum are taken with this level's values in place.
        record->RefreshFactors();
        user.Statistics().SetMaxProductionResource(
            record->ResourceType(), status.GetResourceProductionValue(record->ProductionTrait()));
    }

    // Power walks the whole building map, so the building must already be stored under its new id
    // to be counted.
    user.Statistics().SetMaxPower(building.ID(), Power());
}

// ---- Questions about buildings

int32_t UserCityComponent::GetTotalCount(int32_t familyID) const {
    // Takes the family id itself; the id of a particular level is refused rather than rounded down
    // to its family.
    if (LevelledId::FamilyOf(familyID) != familyID) Fail(ExceptionCode::CityInvalidBuildingFamily);
    int32_t count = 0;
    for (const auto& [key, buildingID] : *buildings) {
        // Level 0 is a building still under its first construction and does not count.
        if (InFamily(buildingID, familyID) && Building::GetLevel(buildingID) > 0) ++count;
    }
    return count;
}

bool UserCityComponent::Unlocked(BuildingTrait trait) const {
    const auto family = Building::Get(Building::GetFamilyID(trait));
    // A trait without a family in the table is never available.
    return family && CastleLevel() >= family->UnlockCityLevel();
}

bool UserCityComponent::HasBuilding(int32_t buildingID) const {
    // A higher level also counts: with level 7 standing, level 5 is satisfied. An id of level 0 is
    // satisfied even when nothing stands, since 0 >= 0.
    return GetCurrentLevel(buildingID) >= Building::GetLevel(buildingID);
}

int32_t UserCityComponent::GetCurrentLevel(int32_t buildingID) const {
    const auto row = Building::Get(buildingID);
    if (!row) return 0;
    // A default building has its own slot, so its level is read through that slot. Others can
    // stand several times, and the highest counts: levels 3, 7 and 5 give 7.
    if (row->SlotCategory() == BuildingSlotCategory::Default) {
        const auto slot = BuildingSlot::FindByBuildingID(buildingID);
        if (!slot) return 0;
        const int32_t* key = slots->TryGet(slot->ID());
        if (!key || *key == 0) return 0;
        const int32_t* standing = buildings->TryGet(*key);
        return standing ? Building::GetLevel(*standing) : 0;
    }
    const int32_t familyID = LevelledId::FamilyOf(buildingID);
    int32_t level = 0;
    for (const auto& [key, id] : *buildings) {
        if (InFamily(id, familyID)) level = std::max(level, Building::GetLevel(id));
    }
    return level;
}

int32_t UserCityComponent::GetCurrentLevel(BuildingTrait trait) const {
    return GetCurrentLevel(Building::GetFamilyID(trait));
}

int32_t UserCityComponent::GetKeyMaxLevel(int32_t familyID) const {
    int32_t best = 0;
    int32_t bestKey = 0;
    for (const auto& [key, id] : *buildings) {
        // Starting from 0 with a strict comparison leaves out level 0 buildings, and among equals
        // the first in map order is kept.
        if (InFamily(id, familyID) && Building::GetLevel(id) > best) {
            best = Building::GetLevel(id);
            bestKey = key;
        }
    }
    return bestKey;
}

int32_t UserCityComponent::GetKeyMinLevel(int32_t familyID) const {
    // The search starts at the castle's level, so only buildings below it qualify. With a castle
    // at 5, levels 5, 3 and 4 give the key of the 3; if all stand at 5 the result is 0.
    int32_t best = CastleLevel();
    int32_t bestKey = 0;
    for (const auto& [key, id] : *buildings) {
        if (InFamily(id, familyID) && Building::GetLevel(id) < best) {
            best = Building::GetLevel(id);
            bestKey = key;
        }
    }
    return bestKey;
}

int32_t UserCityComponent::GetKeyAny(int32_t familyID) const {
    for (const auto& [key, id] : *buildings) {
        // Level 0 buildings match as well, unlike in GetTotalCount and GetKeyMaxLevel.
        if (InFamily(id, familyID)) return key;
    }
    return 0;
}

std::vector<int32_t> UserCityComponent::GetKeys(int32_t familyID) const {
    std::vector<int32_t> keys;
    for (const auto& [key, id] : *buildings) {
        if (InFamily(id, familyID)) keys.push_back(key);
    }
    return keys;
}

bool UserCityComponent::IsSatisfied(const std::shared_ptr<const Prerequisite>& prerequisite) const {
    if (!prerequisite) return true;
    // An empty list is satisfied too, as all_of over nothing is true.
    return std::all_of(prerequisite->Buildings().begin(), prerequisite->Buildings().end(),
                       [this](int32_t buildingID) { return HasBuilding(buildingID); });
}

int32_t UserCityComponent::CalculateDefaultModifierValue(const Modifier& modifier) const {
    // Adds up the table values of the standing buildings instead of asking the status component.
    // The sum runs in 64 bits and is clamped at the end, so many large values cannot wrap to a
    // negative result.
    int64_t sum = 0;
    for (const auto& [key, id] : *buildings) {
        const auto row = Building::Get(id);
        if (!row) continue;
        for (const auto& [trait, value] : EffectPairs(*row)) {
            if (trait == modifier.Trait()) sum += value;
        }
    }
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t UserCityComponent::Power() const {
    int64_t power = 0;
    for (const auto& [key, id] : *buildings) {
        // Ids the table no longer knows add nothing.
        if (const auto row = Building::Get(id)) power += row->Power();
    }
    return power;
}

// ---- Resource buildings

bool UserCityComponent::ConstructibleProductionBuilding() const {
    return productionBuildings->Count() < openedProductionBuildingSlotsCount;
}

void UserCityComponent::OpenProductionBuildingSlots(int32_t targetCastleLevel) {
    // Levels up to the current castle level are accepted; a level not yet reached is refused.
    if (CastleLevel() < targetCastleLevel) Fail(ExceptionCode::CityNotSatisfiedSlotsOpenCastleLevel);
    const auto property = CityProperty::Get(targetCastleLevel);
    if (!property) Fail(ExceptionCode::CityInvalidProperty);
    // The table holds the total for the level, so the count is replaced and not added to.
    openedProductionBuildingSlotsCount = property->ResourceSlot();
}

// Returns the first record of the type that can be collected now. If none can, the last one of
// that type is returned, and null when the city has none.
std::shared_ptr<UserProductionBuilding>
UserCityComponent::GetCollectableOrAnyBuilding(ResourceType resourceType) const {
    const int32_t now = GetUser().Time();
    std::shared_ptr<UserProductionBuilding> last;
    for (const auto& [key, record] : *productionBuildings) {
        if (!record || record->ResourceType() != resourceType) continue;
        if (record->Collectable(now)) return record;
        last = record;
    }
    return last;
}

int32_t UserCityComponent::GetFreeConstructionSecond() const {
    return freeConstrucionSecond.Value() + GetUser().Vip().GetValue(ModifierTrait::FreeConstructionValue);
}

// ---- Costs

std::shared_ptr<Cost> UserCityComponent::GetConstructCost(const Building& building) const {
    return GetBuildingCost(building.Cost());
}

std::shared_ptr<Cost> UserCityComponent::GetUpgradeCost(const Building& building) const {
    return GetBuildingCost(building.UpgradeCost());
}

std::shared_ptr<Cost> UserCityComponent::GetBuildingCost(const std::shared_ptr<const Cost>& source) const {
    // A level without a price (the level-0 row, or no next level) is a caller's mistake, not a free build.
    if (!source) throw ArgumentException("The building has no cost. (Parameter 'source')");
    const auto& status = GetUser().Status();
    // The rate is applied first and the four resource discounts then work on the reduced amounts.
    // They change the object that AsReduced returns; the table's own cost is const.
    auto cost = source->AsReduced(status.Item(ModifierTrait::SpeedupConstructionRate));
    auto& resource = *cost->Resource();
    resource.DiscountFood(status.GetFinalValue(ModifierTrait::DecreaseFoodCityBuildingValue));
    resource.DiscountWood(status.GetFinalValue(ModifierTrait::DecreaseWoodCityBuildingValue));
    resource.DiscountIron(status.GetFinalValue(ModifierTrait::DecreaseIronCityBuildingValue));
    resource.DiscountMana(status.GetFinalValue(ModifierTrait::DecreaseManaCityBuildingValue));
    return cost;
}

// ---- Happenings

DateTime UserCityComponent::SpawnedTime(int32_t eventTime, DateTime now) const {
    // The minimum time means nothing has spawned. It covers both a city whose happenings have no
    // starting time and a start that still lies ahead.
    if (happeningInitialTime == DateTime::MinValue || happeningInitialTime > now) return DateTime::MinValue;
    // Whole minutes only; the rest of a started minute is dropped.
    const int64_t elapsed = (now - happeningInitialTime).Ticks() / TimeSpan::TicksPerMinute;
    const int32_t minutes =
        static_cast<int32_t>(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max()));
    // An interval of 0 means always present, and leaving here also avoids a division by zero
    // below.
    if (eventTime == 0) return now;
    // With an interval of 60 and 150 minutes elapsed there are 2 full periods, so the last spawn
    // lies 120 minutes after the start. After 30 minutes there are none, and nothing has spawned
    // yet.
    const int32_t periods = minutes / eventTime;
    if (periods == 0) return DateTime::MinValue;
    const int32_t startMinutes = eventTime * periods; // never beyond `minutes`
    return happeningInitialTime.AddTicks(int64_t{startMinutes} * TimeSpan::TicksPerMinute);
}

DateTime UserCityComponent::GetLastHappeningSpawnedTime(int32_t happeningID) const {
    const auto row = Happening::Get(happeningID);
    // An unknown id throws here, while GetHappeningReward answers it with null.
    if (!row) Fail(ExceptionCode::HappeningInvalidID);
    return SpawnedTime(row->EventTime(), TimeHelper::Now());
}

std::shared_ptr<const Reward> UserCityComponent::GetHappeningReward(int32_t happeningID) const {
    const auto row = Happening::Get(happeningID);
    return row ? row->GetReward(CastleLevel()) : nullptr;
}

// Not random between calls: the number depends only on the id and the last completion, so it holds
// still until the happening is completed again. For id 3, never completed, (0 + 3) x 3 = 9 and the
// result is 9.
int32_t UserCityComponent::GetHappeningRandomNumber(int32_t happeningID) const {
    if (!Happening::Get(happeningID)) return 0;
    const DateTime* completed = happeningLastCompleteTimes->TryGet(happeningID);
    const int64_t ticks = completed ? completed->Ticks() : 0;
    // (ticks + id) x id with wrap-around, then the 64-bit hash: low word XOR high word.
    const uint64_t id = static_cast<uint64_t>(int64_t{happeningID});
    // Calculated unsigned because signed overflow is undefined in C++, while unsigned arithmetic
    // wraps.
    const uint64_t x = (static_cast<uint64_t>(ticks) + id) * id;
    const int32_t hash = static_cast<int32_t>(static_cast<uint32_t>(x) ^ static_cast<uint32_t>(x >> 32));
    // The one hash without a positive counterpart picks the first site.
    if (hash == std::numeric_limits<int32_t>::min()) return 0;
    return hash < 0 ? -hash : hash;
}

bool UserCityComponent::IsHappeningActive(int32_t happeningID) const {
    const auto row = Happening::Get(happeningID);
    if (!row || !row->IsUnlocked(CastleLevel())) return false;
    const DateTime* completed = happeningLastCompleteTimes->TryGet(happeningID);
    const DateTime last = completed ? *completed : DateTime::MinValue;
    // One reading of the clock serves both the spawn and the cooldown test, so they cannot
    // disagree about the moment.
    const DateTime now = TimeHelper::Now();
    const DateTime spawned = SpawnedTime(row->EventTime(), now);
    // Each spawn can be completed once. With an interval of 60 and a completion at minute 130, the
    // spawn of minute 120 is used up and the next counts from minute 180. With an interval of 0
    // the spawn is always now, which leaves the cooldown as the real limit.
    if (spawned == DateTime::MinValue || spawned <= last) return false;
    return now.Ticks() - last.Ticks() >= HappeningCooldownTicks;
}

std::shared_ptr<const Reward> UserCityComponent::CompleteHappening(int32_t happeningID) {
    const auto row = Happening::Get(happeningID);
    // The unknown id and the locked castle level are tested ahead of IsHappeningActive, which
    // would answer both with a plain false and hide the reason.
    if (!row) Fail(ExceptionCode::HappeningInvalidID);
    if (!row->IsUnlocked(CastleLevel())) Fail(ExceptionCode::HappeningCastleLevelUnsatisfied);
    if (!IsHappeningActive(happeningID)) Fail(ExceptionCode::HappeningInactiveEvent);
    // Recording the completion uses up the current spawn and also changes the number from
    // GetHappeningRandomNumber.
    happeningLastCompleteTimes->Set(happeningID, TimeHelper::Now());
    UserTrailSink::Report().UserHappeningEvent(GetUser(), row->Name());
    auto reward = GetHappeningReward(happeningID);
    // A castle level without a reward still completes the happening, and the caller gets null.
    if (reward) GetUser().Inventory().Reward(*reward);
    return reward;
}

// ---- Wake-up

int32_t UserCityComponent::WakeupTime() const {
    return MagicValue::Get(WakeupTimeKey);
}

int32_t UserCityComponent::WakeupTroopID() const {
    return MagicValue::Get(WakeupTroopIDKey);
}

int32_t UserCityComponent::WakeupTroopCount() const {
    return MagicValue::Get(WakeupTroopCountKey);
}

void UserCityComponent::StartWakeup() {
    auto& user = GetUser();
    const int32_t queueID = user.ReserveClientObjectID();
    const int32_t troopID = WakeupTroopID();
    const int32_t count = WakeupTroopCount();
    // The waiting time travels in a cost whose other parts are 0, so no resources are named.
    auto cost = std::make_shared<Cost>(WakeupTime(), 0, 0, 0, 0);
    // Kept outside the construction map, so it takes up no construction queue; its id is newly
    // reserved and not a building key. An earlier wake-up queue is replaced.
    wakeupQueue =
        std::make_shared<CityQueue>(queueID, troopID, count, user.Time(), std::move(cost), 0, false);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
