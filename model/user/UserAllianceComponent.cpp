/*
 * Keeps the player's side of alliance life: membership, help given, gifts, repair cost types,
 * saved resources and two recharging point pools. The pools need no timer: each access builds a
 * Pool over the stored points and clock, catches up with the user's Now and writes the result
 * back, so even the getters change state. Deposits and withdrawals run their Check method first
 * and then move the resources between inventory and savings. Statistics, gold and stock belong to
 * sibling components reached through the owning user.
 */
#include "model/user/UserAllianceComponent.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/ResourceTypeExtension.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

constexpr std::string_view MaxResearchPointKey = "magic.InitValue.MaxResearchPoint";
constexpr std::string_view ResearchPointRechargeKey = "magic.InitValue.ResearchPointRecharge";
constexpr std::string_view MaxConstructionPointKey = "magic.InitValue.MaxConstructionPoint";
constexpr std::string_view ConstructionPointRechargeKey = "magic.InitValue.ConstructionPointRecharge";
constexpr std::string_view GiftHelpsKey = "magic.initValue.AllianceGiftHelps";
constexpr std::string_view ConstructionPointCostKey = "magic.Cost.ConstructionPoint";
constexpr std::string_view JoinBonusGoldKey = "magic.InitValue.AllianceJoinBonusGold";

// One recharging pool: the stored points at the clock, the capacity and the seconds per point.
struct Pool {
    // The points and the clock are references into the component, so a temporary Pool updates the
    // stored state directly. The limits are plain copies, looked up anew for each Pool.
    int32_t& last;
    DateTime& clock;
    int32_t max;
    int32_t interval;

    // Catches up with `now` in whole intervals; the part of an interval already elapsed stays on the clock
    // so it counts towards the next point. A full pool keeps any excess and an idle clock.
    int32_t Read(DateTime now) {
        // Stored points may exceed the capacity, but callers see at most the capacity: 12 stored
        // with a capacity of 10 reads as 10.
        if (last >= max) return max;
        // Without a positive interval nothing recharges, and the division below would fail on
        // zero.
        if (interval <= 0) return last;
        const int64_t elapsed = now.Ticks() - clock.Ticks();
        // Example: 3 points of 10, an interval of 600 seconds and 25 minutes elapsed give 2 whole
        // intervals. The points become 5 and the clock moves on 20 minutes, leaving 5 minutes
        // towards the next point.
        const int64_t n = elapsed / (int64_t{interval} * TimeSpan::TicksPerSecond);
        const int64_t c = std::min<int64_t>(n, int64_t{max} - last);
        // Also covers a clock later than now: the negative count leaves both the points and the
        // clock alone.
        if (c < 1) return last;
        last = static_cast<int32_t>(last + c);
        clock = clock.AddSeconds(c * interval);
        return last;
    }

    // Applies the difference to the stored points; time spent full is not banked.
    void Write(DateTime now, int32_t value) {
        const int32_t current = Read(now);
        if (value == current) return;
        // Tested before the points change: a full pool's clock has stood still, and spending from
        // it without this restart would refund the idle time as points at the next read.
        if (last >= max) clock = now;
        // Read hides any excess, so the difference is added to the stored points instead of
        // storing the value itself. With 12 stored, a capacity of 10 and a requested 7, the change
        // is -3 and 9 remain.
        last = MathHelper::ClampToInt32(int64_t{value} + last - current);
    }

    DateTime NextRechargeTime(DateTime now) {
        // A full pool has no next point, which is reported as the latest possible time. Otherwise
        // Read has already credited the whole intervals, so one interval after the clock is the
        // next point.
        if (Read(now) >= max) return DateTime::MaxValue;
        // Counts the seconds left before the largest DateTime, so that a huge interval yields
        // MaxValue instead of running past the range.
        const int64_t room = (DateTime::MaxTicks - clock.Ticks()) / TimeSpan::TicksPerSecond;
        if (interval > room) return DateTime::MaxValue;
        return clock.AddSeconds(interval);
    }
};

} // namespace

// The cleaning time starts at the earliest date, so the one-day wait in RemoveExpiredGifts does
// not hold back a new player's first cleaning.
UserAllianceComponent::UserAllianceComponent()
    : applyList(std::make_shared<ApplyMap>()), supportTable(std::make_shared<SupportMap>()),
      gifts(std::make_shared<GiftMap>()), expiredGiftsCleaningTime(DateTime::MinValue) {}

UserAllianceComponent::UserAllianceComponent(Model::User& owner) : UserAllianceComponent() {
    Attach(owner);
}

int32_t UserAllianceComponent::MaxResearchPoint() {
    return MagicValue::Get(MaxResearchPointKey);
}

int32_t UserAllianceComponent::ResearchPointRechargeRate() {
    return MagicValue::Get(ResearchPointRechargeKey);
}

int32_t UserAllianceComponent::MaxPreparationPoint() {
    return MagicValue::Get(MaxConstructionPointKey);
}

int32_t UserAllianceComponent::RefreshPreparationRate() {
    return MagicValue::Get(ConstructionPointRechargeKey);
}

int32_t UserAllianceComponent::MaxSupportCountForGift() {
    return MagicValue::Get(GiftHelpsKey);
}

void UserAllianceComponent::Helped(int32_t times) {
    // A count below one helped nobody: neither the statistic nor the way to the next gift goes back.
    if (times <= 0) return;
    GetUser().Statistics().Increase(GameStatistics::AssistAllianceMember, times);
    const int32_t threshold = MaxSupportCountForGift();
    const int32_t count = supportCount + times;
    // Keeps the remainder after full rounds: with a threshold of 5, a count of 3 and 9 more helps
    // make 12, which leaves 2. A threshold of zero or less resets the count and avoids a division
    // by zero.
    supportCount = threshold <= 0 ? 0 : count >= threshold ? count % threshold : count;
}

void UserAllianceComponent::Setup() {
    // Fills in a type only where none is set, so a type picked earlier survives loading.
    if (capitalRepairCostType == ResourceType::Invalid) capitalRepairCostType = ResourceType::Food;
    if (flagRepairCostType == ResourceType::Invalid) flagRepairCostType = ResourceType::Food;
}

void UserAllianceComponent::SetStartingValues(IRandom& random) {
    // User::Create runs Setup first, so if a row is absent here the type stays at the Food
    // default.
    if (const auto capital = AllianceBuilding::Get(AllianceBuilding::CapitalFamilyID() + 1))
        UpdateRepairCostType(*capital, random);
    if (const auto flag = AllianceFlag::Get(1)) UpdateRepairCostType(*flag, random);
}

void UserAllianceComponent::UpdateRepairCostType(const AllianceBuilding& building, IRandom& random) {
    capitalRepairCostType = PickRepairCostType(building.Cost(), random);
}

void UserAllianceComponent::UpdateRepairCostType(const AllianceFlag& flag, IRandom& random) {
    flagRepairCostType = PickRepairCostType(flag.Cost(), random);
}

ResourceType UserAllianceComponent::PickRepairCostType(const std::shared_ptr<const Model::Cost>& cost,
                                                       IRandom& random) const {
    std::vector<ResourceType> kept;
    const auto resource = cost ? cost->Resource() : nullptr;
    if (resource) {
        const auto& inventory = GetUser().Inventory();
        for (int32_t value = static_cast<int32_t>(ResourceType::Invalid);
             value <= static_cast<int32_t>(ResourceType::Mana); ++value) {
            const auto type = static_cast<ResourceType>(value);
            // A type qualifies only if the player can gather it and the building's cost includes
            // it, so a repair does not ask for a resource the player has no access to.
            if (inventory.CanGather(ResourceTypeExtension::ToPlantationTrait(type)) &&
                resource->GetValue(type) > 0)
                kept.push_back(type);
        }
    }
    const int32_t index = random.Next(0, static_cast<int32_t>(kept.size()));
    // With no qualifying type the list is empty and any index fails this test, so the method
    // throws instead of reading outside the vector.
    if (index < 0 || index >= static_cast<int32_t>(kept.size())) throw ArgumentOutOfRangeException();
    return kept[static_cast<std::size_t>(index)];
}

void UserAllianceComponent::SetAllianceID(int32_t value) {
    // Counts the step from no alliance into one. Setting 0, or changing directly from one alliance
    // to another, leaves the statistic as it is.
    if (value != 0 && allianceID == 0)
        GetUser().Statistics().Increase(GameStatistics::JoinOrCreateAlliance, 1);
    allianceID = value;
}

// The savings, both point pools and the initial reward flag are left untouched, so rejoining does
// not pay the join bonus again.
void UserAllianceComponent::Leave() {
    SetAllianceID(0);
    supportCount = 0;
    gifts->Clear();
}

void UserAllianceComponent::AddApply(int32_t id) {
    // The map serves as a set of ids: applying twice to the same alliance leaves one entry.
    applyList->Set(id, true);
}

int32_t UserAllianceComponent::GetSupportID(int32_t queueID) const {
    const int32_t* found = supportTable->TryGet(queueID);
    return found ? *found : 0;
}

int32_t UserAllianceComponent::ResearchPoint() {
    return Pool{lastResearchPoint, researchPointUpdateTime, MaxResearchPoint(), ResearchPointRechargeRate()}
        .Read(GetUser().Now());
}

void UserAllianceComponent::SetResearchPoint(int32_t value) {
    Pool{lastResearchPoint, researchPointUpdateTime, MaxResearchPoint(), ResearchPointRechargeRate()}.Write(
        GetUser().Now(), value);
}

DateTime UserAllianceComponent::NextResearchPointRechargeTime() {
    return Pool{lastResearchPoint, researchPointUpdateTime, MaxResearchPoint(), ResearchPointRechargeRate()}
        .NextRechargeTime(GetUser().Now());
}

int32_t UserAllianceComponent::PreparationPoint() {
    return Pool{lastPreparationPoint, preparationPointUpdateTime, MaxPreparationPoint(),
                RefreshPreparationRate()}
        .Read(GetUser().Now());
}

void UserAllianceComponent::SetPreparationPoint(int32_t value) {
    Pool{lastPreparationPoint, preparationPointUpdateTime, MaxPreparationPoint(), RefreshPreparationRate()}
        .Write(GetUser().Now(), value);
}

DateTime UserAllianceComponent::NextPreparationPointRechargeTime() {
    return Pool{lastPreparationPoint, preparationPointUpdateTime, MaxPreparationPoint(),
                RefreshPreparationRate()}
        .NextRechargeTime(GetUser().Now());
}

void UserAllianceComponent::RechargePreparationPoint() {
    const int32_t max = MaxPreparationPoint();
    // Reading the points first credits those already recharged, so the player pays only for what
    // is missing. At 14 of 20 points and a cost of 5 each, the price is 30.
    const int32_t points = PreparationPoint();
    if (points >= max) throw SkarvoException(ExceptionCode::AllianceTerritoryPointFull);
    const int64_t price = int64_t{MagicValue::Get(ConstructionPointCostKey)} * (int64_t{max} - points);
    auto& inventory = GetUser().Inventory();
    if (inventory.Gold() < price) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(static_cast<int32_t>(price), false, true);
    SetPreparationPoint(max);
}

int32_t UserAllianceComponent::DailyDepositAmount() {
    // The stored amount belongs to the day of the last deposit. There is no midnight reset; the
    // first read on another day clears it.
    if (TimeHelper::IsToday(lastDepositTime)) return dailyDepositAmount;
    dailyDepositAmount = 0;
    return 0;
}

namespace {

// Moves between the stock and the savings never run backwards: a negative part is a broken caller.
void RequireNoNegativePart(const Model::Resource& resource) {
    if (resource.Food() < 0 || resource.Wood() < 0 || resource.Iron() < 0 || resource.Mana() < 0)
        throw ArgumentException("Invalid resource amount");
}

} // namespace

void UserAllianceComponent::CheckDepositSavingResource(const Model::Resource& resource) const {
    RequireNoNegativePart(resource);
    if (!GetUser().Inventory().Available(resource))
        throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
}

void UserAllianceComponent::CheckWithdrawSavingResource(const Model::Resource& resource) const {
    RequireNoNegativePart(resource);
    if (!savingResource.Available(resource))
        throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    // The receiving side is checked as well, so a refusal comes before either the stock or the
    // savings has changed.
    GetUser().Inventory().CheckIncrease(resource);
}

void UserAllianceComponent::DepositSavingResource(const Model::Resource& resource) {
    CheckDepositSavingResource(resource);
    auto& inventory = GetUser().Inventory();
    // The inventory checks every part before it takes any, so a refusal leaves both sides as they were.
    inventory.DecreaseResource(resource);
    savingResource.Increase(resource);
    // The daily amount must be read before the deposit time is stamped. In the reverse order, 300
    // deposited yesterday would pass as today's, and a deposit of 50 would give 350 instead of 50.
    dailyDepositAmount = MathHelper::ClampToInt32(int64_t{DailyDepositAmount()} + resource.TotalWeight());
    lastDepositTime = TimeHelper::Now();
}

void UserAllianceComponent::WithdrawSavingResource(const Model::Resource& resource) {
    CheckWithdrawSavingResource(resource);
    GetUser().Inventory().IncreaseResource(resource);
    savingResource.Decrease(resource);
}

int32_t UserAllianceComponent::SupplyInitialReward() {
    // The flag limits the bonus to one payment per player; later calls return 0, so the result is
    // the gold granted by this call.
    if (receivedInitialReward) return 0;
    const int32_t gold = MagicValue::Get(JoinBonusGoldKey);
    GetUser().Inventory().DepositGold(gold, 0);
    receivedInitialReward = true;
    return gold;
}

int32_t UserAllianceComponent::OpenableGiftCount() const {
    const DateTime now = GetUser().Now();
    int32_t count = 0;
    for (const auto& [key, gift] : *gifts) {
        if (gift && gift->IsOpenable(now)) ++count;
    }
    return count;
}

void UserAllianceComponent::AddGift(int32_t key, int32_t gachaID) {
    // Cleaning happens as gifts arrive, so the map is pruned without a scheduled task.
    RemoveExpiredGifts();
    gifts->Add(key, std::make_shared<AllianceGift>(gachaID, GetUser().Now()));
}

void UserAllianceComponent::AddOpenItem(int32_t key, int32_t itemID, int32_t count) {
    auto& gift = (*gifts)[key];
    if (!gift) throw NullReferenceException("The gift under key " + std::to_string(key) + " is absent.");
    gift->AddItem(itemID, count);
}

void UserAllianceComponent::RemoveGift(int32_t key) {
    if (!gifts->Remove(key)) throw SkarvoException(ExceptionCode::AllianceInvalidGift);
}

void UserAllianceComponent::ClearUnopenableGifts() {
    const DateTime now = GetUser().Now();
    // Keys are collected first and removed afterwards, so the map does not change while it is
    // being walked.
    std::vector<int32_t> removed;
    for (const auto& [key, gift] : *gifts) {
        // Only unopened gifts whose expiry is still ahead survive; one expiring exactly now is
        // dropped. RemoveExpiredGifts goes by the delete time instead and does not look at whether
        // a gift was opened.
        if (!gift || gift->IsOpen() || gift->ExpireTime() <= now) removed.push_back(key);
    }
    for (const int32_t key : removed)
        gifts->Remove(key);
}

void UserAllianceComponent::RemoveExpiredGifts() {
    const DateTime now = GetUser().Now();
    if (now - expiredGiftsCleaningTime <= TimeSpan::FromDays(1)) return;
    std::vector<int32_t> removed;
    for (const auto& [key, gift] : *gifts) {
        if (!gift || gift->DeleteTime() <= now) removed.push_back(key);
    }
    // A pass that finds nothing leaves the cleaning time alone, so the next call scans again. The
    // one-day pause starts only after a pass that removed something.
    if (removed.empty()) return;
    for (const int32_t key : removed)
        gifts->Remove(key);
    expiredGiftsCleaningTime = now;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
