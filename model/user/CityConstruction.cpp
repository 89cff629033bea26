/*
 * Carries out the building jobs of a player's city: start, upgrade, demolish, shorten, cancel,
 * finish and collect. Each job runs its checks first and throws a SkarvoException with a code on
 * the first that fails, and only then pays and changes the city. Queued jobs add a CityQueue under
 * the building's key; Complete or Destroy later removes it once its time is over, and Cancel
 * removes it before that. The instant forms pay a price in place of the wait and reach the new
 * level at once, without a queue. A new building stands under its bare family id, as level 0,
 * until its first level is reached.
 */
#include "model/user/CityConstruction.h"

#include "core/SkarvoException.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "model/user/CityJobSteps.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model::CityConstruction {

namespace {

using UserComponents::UserCityComponent;

// Marked noreturn, so code after a failed check may use the checked pointer directly.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// The first level of a family for a new building on a slot: the slot row (1101), a free slot (1112), a
// family id with a first level (1105), a slot that takes it (1102), a free queue when `checkQueue` (1109)
// and its prerequisite (1108).
std::shared_ptr<const Building> NewBuilding(const UserCityComponent& city, int32_t slotID,
                                            int32_t buildingFamilyID, bool checkQueue) {
    const auto slot = BuildingSlot::Get(slotID);
    if (!slot) Refuse(ExceptionCode::CityInvalidSlotID);
    // A slot is free when it has no entry or when its entry is 0.
    if (const int32_t* key = city.Slots().TryGet(slotID); key && *key != 0)
        Refuse(ExceptionCode::CityAlreadyConstructed);
    // The id must be the family's own and have a row itself, because the new building stands under
    // that id until its first level is done.
    if (Building::GetFamilyID(buildingFamilyID) != buildingFamilyID || !Building::Get(buildingFamilyID))
        Refuse(ExceptionCode::CityInvalidBuildingID);
    const auto first = Building::GetFirstLevel(buildingFamilyID);
    if (!first) Refuse(ExceptionCode::CityInvalidBuildingID);
    if (!slot->Constructible(*first)) Refuse(ExceptionCode::CityInvalidSlot);
    // Only queued construction needs room in the queue; Instant passes false.
    if (checkQueue && city.ConstructionQueueFull()) Refuse(ExceptionCode::CityConstructionQueueFull);
    if (!city.IsSatisfied(first->Prerequisite())) Refuse(ExceptionCode::CityUnsatisfiedPrerequisite);
    return first;
}

// The standing building at the key (1104) with no construction on it (1111) and a row of its own (1106).
std::shared_ptr<const Building> IdleBuilding(const UserCityComponent& city, int32_t buildingKey) {
    if (!city.Buildings().ContainsKey(buildingKey)) Refuse(ExceptionCode::CityInvalidBuildingKey);
    // Tested before the row is read, so a building still being raised is reported as busy.
    if (city.Constructions().ContainsKey(buildingKey)) Refuse(ExceptionCode::CityConstructionNotFinished);
    const auto row = city.GetBuilding(buildingKey);
    if (!row) Refuse(ExceptionCode::CityInvalidBuildingData);
    return row;
}

// The running construction at the key (1110 when there is none).
std::shared_ptr<CityQueue> RunningConstruction(const UserCityComponent& city, int32_t buildingKey) {
    const auto* queue = city.Constructions().TryGet(buildingKey);
    // TryGet gives a pointer to the stored shared pointer, so both the entry and what it holds are
    // tested.
    if (!queue || !*queue) Refuse(ExceptionCode::CityInvalidConstructionQueue);
    return *queue;
}

// The construction at the key, ended (1113 before its end).
std::shared_ptr<CityQueue> EndedConstruction(const User& user, int32_t buildingKey, int32_t endAllowance) {
    auto queue = RunningConstruction(user.City(), buildingKey);
    // The allowance moves the clock forward for this test only: for a job ending at 100, a clock
    // of 98 with an allowance of 5 is tested as 103 and counts as ended.
    if (!queue->Finished(user.Time() + endAllowance)) Refuse(ExceptionCode::CityNotConstructed);
    return queue;
}

// The next level of a standing building and its cost, by the checks of an upgrade.
struct NextLevel {
    std::shared_ptr<const Building> next;
    std::shared_ptr<Cost> cost;
};
NextLevel CheckUpgrade(const User& user, int32_t buildingKey, bool instant) {
    const auto& city = user.City();
    const auto row = IdleBuilding(city, buildingKey);
    auto next = row->NextBuilding();
    // The last level has no next row; this is reported before cost or prerequisites are looked at.
    if (!next) Refuse(ExceptionCode::CityBuildingMaxLevel);
    auto cost = city.GetUpgradeCost(*row);
    if (!cost) Refuse(ExceptionCode::CityInvalidBuildingData);
    // Refusal returns its reason so that it can also be asked without starting anything; here the
    // reason becomes an exception.
    if (const auto refusal = Refusal(user, cost.get(), next->Prerequisite().get(), instant)) Refuse(*refusal);
    return {std::move(next), std::move(cost)};
}

// The instant price of a cost: its gold (1005 when short, before anything changes), then the resources the
// player holds of it and its items.
void PayInstant(User& user, const Cost& cost) {
    // Must come first: this step can still refuse for lack of gold, and by then no item may have
    // been used up.
    PayInstantPrice(user, cost, user.City().GetFreeConstructionSecond());
    if (cost.Items().Count() > 0) user.Inventory().Consume(cost.Items());
}

// A level reached by the building at the key, returned: the castle's level named by the constant ends the
// beginner's protection.
std::shared_ptr<const Building> LevelReached(User& user, int32_t buildingKey) {
    auto reached = user.City().GetBuilding(buildingKey);
    // Compares for equality, so the protection is removed at that one level and not again at later
    // ones. A missing row is passed back as null.
    if (reached && reached->Trait() == BuildingTrait::Castle &&
        reached->Level() == MagicValue::Get("magic.InitValue.RemoveBeginnerShieldByLv"))
        user.Buff().RemoveCityBuff(ModifierTrait::BeginnerProtectCity);
    return reached;
}

} // namespace

// Returns the first reason that applies, in the order queue, prerequisite, cost, or nothing when
// the job may go ahead. It changes nothing. A null prerequisite or cost counts as met.
std::optional<ExceptionCode> Refusal(const User& user, const Cost* cost, const Prerequisite* prerequisite,
                                     bool instant) {
    const auto& city = user.City();
    if (!instant && city.ConstructionQueueFull()) return ExceptionCode::CityConstructionQueueFull;
    if (prerequisite != nullptr)
        for (const int32_t id : prerequisite->Buildings())
            if (!city.HasBuilding(id)) return ExceptionCode::CityUnsatisfiedPrerequisite;
    if (cost == nullptr) return std::nullopt;
    if (instant) {
        std::shared_ptr<const Item> missing;
        // An instant job needs only the items in hand, since missing resources are part of its
        // gold price; the gold is checked when it is paid. The out parameter is required by the
        // call but not used.
        if (!user.Inventory().TryAvailableItem(*cost, missing)) return ExceptionCode::GeneralInsufficientItem;
        return std::nullopt;
    }
    if (!user.Inventory().Available(*cost)) return ExceptionCode::GeneralUnsatisfiedCost;
    return std::nullopt;
}

std::shared_ptr<CityQueue> StartFirstLevel(User& user, int32_t slotID, int32_t buildingFamilyID) {
    auto& city = user.City();
    const auto first = NewBuilding(city, slotID, buildingFamilyID, true);
    // Resource buildings have a limit of their own on top of the free slot.
    if (first->SlotCategory() == BuildingSlotCategory::Resource && !city.ConstructibleProductionBuilding())
        Refuse(ExceptionCode::CityProductionBuildingSlotFull);
    const auto cost = city.GetConstructCost(*first);
    // A missing cost row is refused with the same code as a cost the player cannot meet.
    if (!cost || !user.Inventory().Available(*cost)) Refuse(ExceptionCode::GeneralUnsatisfiedCost);

    user.Inventory().Consume(*cost);
    // Ids are reserved after the last check, so a refused start uses none up. The building and its
    // queue get separate ids.
    const int32_t buildingKey = user.ReserveClientObjectID();
    const int32_t queueID = user.ReserveClientObjectID();
    auto queue = std::make_shared<CityQueue>(queueID, buildingKey, user.Time(), cost, 0);
    city.SetSlot(slotID, buildingKey);
    // Stored under the family id, level 0. Cancel recognises an unfinished new building by this,
    // and Complete raises it to the first level.
    city.SetBuilding(buildingKey, buildingFamilyID);
    city.AddQueue(queue);
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
    return queue;
}

// The building keeps its present level while the queue runs; only Complete raises it. The cost is
// taken here, and the statistics count the level being built, not the one standing.
std::shared_ptr<CityQueue> Upgrade(User& user, int32_t buildingKey) {
    const auto [next, cost] = CheckUpgrade(user, buildingKey, false);
    user.Inventory().Consume(*cost);
    auto queue = std::make_shared<CityQueue>(user.ReserveClientObjectID(), buildingKey, user.Time(), cost, 0);
    user.City().AddQueue(queue);
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
    return queue;
}

std::shared_ptr<CityQueue> Demolition(User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto row = IdleBuilding(city, buildingKey);
    if (city.ConstructionQueueFull()) Refuse(ExceptionCode::CityConstructionQueueFull);

    // A row without a cost, or a cost without resources, gives zero amounts below.
    const auto source = row->Cost() ? row->Cost()->Resource() : nullptr;
    auto cost =
        std::make_shared<Cost>(row->DemolitionTime(), source ? source->food : 0, source ? source->wood : 0,
                               source ? source->iron : 0, source ? source->mana : 0);
    auto queue = std::make_shared<CityQueue>(user.ReserveClientObjectID(), buildingKey, 1, user.Time(), cost,
                                             user.Status().Item(ModifierTrait::None), true);
    city.AddQueue(queue);
    return queue;
}

// Takes the whole remaining time off but leaves the queue in place, so Complete or Destroy must
// still follow. The city's free seconds enter into the price.
void Shorten(User& user, int32_t buildingKey) {
    const auto queue = RunningConstruction(user.City(), buildingKey);
    const int32_t remaining = queue->GetRemainTime(user.Time());
    const int32_t price = Cost::GetShortenCash(remaining, user.City().GetFreeConstructionSecond());
    // Checked before PayGold, so a player who is short loses nothing and the queue keeps its time.
    if (user.Inventory().Gold() < price) Refuse(ExceptionCode::GeneralInsufficientCash);
    user.Inventory().PayGold(price, false, true);
    queue->Shorten(remaining);
}

void Cancel(User& user, int32_t buildingKey) {
    auto& city = user.City();
    const auto queue = RunningConstruction(city, buildingKey);
    // A job whose time is over can no longer be cancelled, only finished. No allowance applies
    // here.
    if (queue->Finished(user.Time())) Refuse(ExceptionCode::CityAlreadyConstructed);
    // The local shared pointer keeps the queue alive, so its cost can still be read after the
    // removal.
    city.RemoveQueue(buildingKey);
    user.Inventory().RefundOnlyResource(queue->Cost(), 0.5f);
    // Level 0 means the first level was never finished, so the building goes and its slot becomes
    // free. A building cancelled during an upgrade from level 3 simply stays at level 3.
    if (const int32_t* buildingID = city.Buildings().TryGet(buildingKey);
        buildingID && Building::GetLevel(*buildingID) == 0) {
        // FindSlotID gives 0 when no slot holds the key; then only the building entry is cleared.
        if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
        city.ClearBuilding(buildingKey);
    }
}

std::shared_ptr<const Building> Complete(User& user, int32_t buildingKey, int32_t endAllowance) {
    auto& city = user.City();
    // Called for its checks alone; the returned queue is not needed.
    EndedConstruction(user, buildingKey, endAllowance);
    // Read before the level changes, because the caller gets the building as it was: finishing an
    // upgrade from 4 to 5 returns the row of level 4.
    auto before = city.GetBuilding(buildingKey);
    if (!before) Refuse(ExceptionCode::CityInvalidBuildingData);
    // The active castle skin follows the castle level; it looks before the level changes.
    user.Skin().BuildingLevelUp();
    city.RemoveQueue(buildingKey);
    city.Upgrade(buildingKey);
    // Called for its effect on the beginner's protection; the reached row is not what this method
    // returns.
    LevelReached(user, buildingKey);
    return before;
}

void Destroy(User& user, int32_t buildingKey, int32_t endAllowance) {
    auto& city = user.City();
    EndedConstruction(user, buildingKey, endAllowance);
    city.RemoveQueue(buildingKey);
    // The slot is emptied along with the building; otherwise it would still point to a key with no
    // building, and NewBuilding would refuse it as taken.
    if (const int32_t slotID = city.FindSlotID(buildingKey); slotID != 0) city.ClearSlot(slotID);
    city.ClearBuilding(buildingKey);
}

int32_t Instant(User& user, int32_t slotID, int32_t buildingFamilyID) {
    auto& city = user.City();
    const auto first = NewBuilding(city, slotID, buildingFamilyID, false);
    const auto cost = city.GetConstructCost(*first);
    if (!cost) Refuse(ExceptionCode::CityInvalidBuildingData);
    // The prerequisite is null because NewBuilding has already checked it, which leaves the items
    // of the cost to test.
    if (const auto refusal = Refusal(user, cost.get(), nullptr, true)) Refuse(*refusal);

    // Paid before a key is reserved or the slot filled, so a refusal for lack of gold leaves the
    // city as it was.
    PayInstant(user, *cost);
    const int32_t buildingKey = user.ReserveClientObjectID();
    city.SetSlot(slotID, buildingKey);
    city.SetBuilding(buildingKey, buildingFamilyID);
    // Placed at level 0 and raised at once, which follows the same steps as StartFirstLevel and
    // Complete without the queue between them.
    city.Upgrade(buildingKey);
    // Counted as a construction started, as the events that count constructions ask.
    user.Statistics().StartConstruction(first->FamilyID(), first->Level());
    LevelReached(user, buildingKey);
    return buildingKey;
}

std::shared_ptr<const Building> InstantUpgrade(User& user, int32_t buildingKey) {
    const auto [next, cost] = CheckUpgrade(user, buildingKey, true);
    PayInstant(user, *cost);
    user.City().Upgrade(buildingKey);
    user.Statistics().StartConstruction(next->FamilyID(), next->Level());
    const auto reached = LevelReached(user, buildingKey);
    // Falls back to the row found by the checks, so the caller never gets null.
    return reached ? reached : next;
}

void Collect(User& user, int32_t buildingKey, int32_t taxRate) {
    const auto* found = user.City().ProductionBuildings().TryGet(buildingKey);
    // Only production buildings can be collected from; any other key is refused, as is an entry
    // holding null.
    if (!found || !*found) Refuse(ExceptionCode::CityInvalidBuildingKey);
    (*found)->Collect(taxRate);
}

// The rate applies only when a conquering alliance is set, the player is in a different alliance
// and master is true. With conqueror 7 and rate 20, alliance 3 gives 20, while alliance 7 or no
// alliance (0) gives 0.
int32_t CollectionTaxRate(int32_t conqueredAllianceID, int32_t taxRate, int32_t allianceID, bool master) {
    if (conqueredAllianceID == 0 || allianceID == 0 || allianceID == conqueredAllianceID || !master) return 0;
    return taxRate;
}

} // namespace Tarnwick::Skarvo::Model::CityConstruction
