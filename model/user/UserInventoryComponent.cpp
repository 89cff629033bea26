/*
 * Keeps a player's gold, resources and item counts, and applies the rules for paying, refunding,
 * rewarding, plundering, and gaining spirit and chips. Currencies such as spirit and chips are
 * ordinary items, found through FindCurrency and counted in the same map as the rest. Item changes
 * made after setup run through AddItem, and its outcome is predicted by CheckItemChange, so
 * operations with several parts first run their checks and then apply. Resource changes follow the
 * same pattern with CheckIncrease and CheckDecrease. Successful changes are reported to
 * UserTrailSink after the stock has been updated. Plunder is only calculated here, from production
 * buildings, stock and protection, and takes nothing.
 */
#include "model/user/UserInventoryComponent.h"

#include <algorithm>
#include <array>

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Int32Arithmetic.h"
#include "data/ItemTrait.h"
#include "data/MagicValue.h"
#include "data/ResourceTypeExtension.h"
#include "data/Troop.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

using Detail::WrapAdd;
using Detail::WrapMul;
using Detail::WrapSub;

namespace {

// The order matters: GetPlunderAmount puts a building of numeric type n into slot n - 1 and later
// reads that slot as the type listed here at the same index. Reordering this list would credit
// production to the wrong resource.
constexpr std::array<ResourceType, 4> ResourceTypes = {ResourceType::Food, ResourceType::Wood,
                                                       ResourceType::Iron, ResourceType::Mana};

// Tells a view that has no map behind it, which callers treat as nothing listed, by comparing it
// with a null map pointer. Callers test this before they iterate.
template <class View> bool IsAbsent(const View& view) {
    return view == std::shared_ptr<const typename View::MapType>();
}

[[noreturn]] void ThrowInvalidItemCount() {
    throw ArgumentException("Invalid item count (Parameter 'count')");
}

// Weighted load in 64 bits, so a large stock cannot wrap into a small or negative weight.
int64_t Weight(const Resource& resource) {
    int64_t total = 0;
    for (ResourceType type : ResourceTypes)
        total += int64_t{resource.GetValue(type)} * ResourceTypeExtension::GetWeight(type);
    return total;
}

// Multiplies in 64 bits before dividing, so the product cannot overflow, and the division drops
// the fraction: Scale(100, 50, 120) is 5000 / 120 = 41. The divider must not be 0; callers ensure
// that by the branch they are in.
int32_t Scale(int32_t amount, int64_t multiplier, int64_t divider) {
    return MathHelper::ClampToInt32(int64_t{amount} * multiplier / divider);
}

} // namespace

int32_t UserInventoryComponent::PlunderResourceBuildingRatio() {
    // The static is initialised once, so a constant changed later is not picked up, unlike the
    // chip prices, which are looked up on every call.
    static const int32_t ratio = MagicValue::Get(PlunderRssRateKey);
    return ratio;
}

// Gold, resources and the kit counts are overwritten, but spirit is added to whatever is held, so
// a second call would add the spirit again. The spirit also passes through AddItem and so reaches
// the listener and the trail.
void UserInventoryComponent::SetStartingValues() {
    gold = Model::Gold(MagicValue::Get("magic.Default.Resources.Gold"), 0);
    resource = Model::Resource(
        MagicValue::Get("magic.Default.Resources.Food"), MagicValue::Get("magic.Default.Resources.Wood"),
        MagicValue::Get("magic.Default.Resources.Iron"), MagicValue::Get("magic.Default.Resources.Mana"));
    AddSubCurrency(ItemCurrencyTrait::Spirit, MagicValue::Get("magic.Default.Spirit"));
    // The starter kit is stored as it stands: no listeners, no checks.
    items->Set(1650003, 1);
    items->Set(1680001, 40);
    items->Set(1650012, 1);
    // Dating the last purchase today makes GetChipPrice use the count branch; with a count of 0
    // that still yields the starting price.
    lastPurchaseChipTime = TimeHelper::Now();
}

void UserInventoryComponent::PayGold(int32_t amount, bool ignoreNegativeResult, bool applyStatistic) {
    gold.Pay(amount, ignoreNegativeResult);
    // Reached only when the payment did not throw, so a refused payment never counts as gold used.
    if (applyStatistic) GetUser().Statistics().Increase(GameStatistics::UsedGold, amount);
}

bool UserInventoryComponent::CanPayTeleport(const TeleportPrice& price) const {
    return !GetItemList(price.item).empty() || Gold() > MagicValue::Get(price.goldCost);
}

void UserInventoryComponent::PayTeleport(const TeleportPrice& price) {
    if (!CanPayTeleport(price)) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    // The list holds only rows with a count above 0, in ascending id, so the first one is the
    // lowest id and has a unit to give.
    if (const auto items = GetItemList(price.item); !items.empty())
        RemoveItem(items.front()->ID(), 1);
    else
        PayGold(MagicValue::Get(price.goldCost), false, true);
}

// Splits a request into held and missing units without changing anything. With 3 held, 5 wanted
// and a price of 20, it uses 3, buys 2 and costs 40. A count of 0 or less gives a plan of all
// zeros.
UserInventoryComponent::ItemPurchase UserInventoryComponent::PlanBuyAndUse(const Model::Item& item,
                                                                           int32_t count) const {
    ItemPurchase plan;
    if (count <= 0) return plan;
    // The inner max treats a negative stored count as none held, which would otherwise make the
    // number bought exceed the number asked for.
    plan.used = std::min(std::max(GetItemCount(item.ID()), 0), count);
    plan.bought = count - plan.used;
    // Widened before the multiplication, since units times price can exceed 32 bits;
    // CheckBuyAndUse compares this full value with the balance. A negative item price counts as
    // free.
    plan.price = static_cast<int64_t>(plan.bought) * std::max(item.Cash(), 0);
    return plan;
}

// A balance equal to the price passes here, whereas CanPayTeleport demands more than the price.
void UserInventoryComponent::CheckBuyAndUse(const ItemPurchase& plan) const {
    if (plan.price > Gold()) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
}

// The plan is not worked out again, so it must match the present stock. If fewer units are held
// than it expects, RemoveItem throws before any gold is paid.
void UserInventoryComponent::TakeBuyAndUse(int32_t itemID, const ItemPurchase& plan) {
    CheckBuyAndUse(plan);
    if (plan.used > 0) RemoveItem(itemID, plan.used);
    // The check above has bounded the price by the 32-bit balance, so the cast keeps its value.
    if (plan.price > 0) PayGold(static_cast<int32_t>(plan.price), false, true);
}

void UserInventoryComponent::DepositGold(int32_t free, int32_t paid) {
    gold.Deposit(free, paid);
}

// Testing the sign of a wrapped sum catches both failures at once: a negative amount larger than
// the stock, and an overflow. For example, 2,000,000,000 + 200,000,000 wraps to -2,094,967,296 and
// is refused.
void UserInventoryComponent::CheckIncrease(const Model::Resource& amount) const {
    for (ResourceType type : ResourceTypes) {
        if (WrapAdd(resource.GetValue(type), amount.GetValue(type)) < 0)
            throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    }
}

void UserInventoryComponent::CheckDecrease(const Model::Resource& amount) const {
    for (ResourceType type : ResourceTypes) {
        // A negative amount adds here, and if the result passes the 32-bit maximum it wraps below
        // 0 and is refused too.
        if (WrapSub(resource.GetValue(type), amount.GetValue(type)) < 0)
            throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    }
}

void UserInventoryComponent::IncreaseResource(const Model::Resource& amount) {
    CheckIncrease(amount);
    resource.Increase(amount);
    // Reported after the change, so the stock handed over is the new one; the last argument is
    // true for gains and false in DecreaseResource.
    UserTrailSink::Report().UserStackakbleItemChange(&amount, resource, true);
}

// Null means nothing to give, so callers can pass on a part that may be missing.
void UserInventoryComponent::IncreaseResource(const std::shared_ptr<const Model::Resource>& amount) {
    if (amount) IncreaseResource(*amount);
}

void UserInventoryComponent::DecreaseResource(const Model::Resource& amount) {
    CheckDecrease(amount);
    resource.Decrease(amount);
    UserTrailSink::Report().UserStackakbleItemChange(&amount, resource, false);
}

void UserInventoryComponent::DecreaseResource(const std::shared_ptr<const Model::Resource>& amount) {
    if (amount) DecreaseResource(*amount);
}

void UserInventoryComponent::IncreaseResource(ResourceType type, int32_t amount) {
    resource.Increase(type, amount);
    // A zero change leaves no trail entry, and the switch below keeps types other than the four
    // out of the trail as well.
    if (amount == 0) return;
    switch (type) {
    case ResourceType::Food:
    case ResourceType::Wood:
    case ResourceType::Iron:
    case ResourceType::Mana:
        UserTrailSink::Report().UserStackakbleItemChange(type, amount, resource.GetValue(type));
        break;
    default:
        break;
    }
}

int32_t UserInventoryComponent::GetItemCount(int32_t itemID) const {
    // An id that was never stored and one stored with 0 read the same here; code that must tell
    // them apart calls TryGet itself.
    const int32_t* count = items->TryGet(itemID);
    return count ? *count : 0;
}

std::vector<std::shared_ptr<const Model::Item>>
UserInventoryComponent::GetItemList(ModifierTrait modifierTrait) const {
    std::vector<std::shared_ptr<const Model::Item>> list;
    for (const auto& [id, count] : *items) {
        // Used-up items stay in the map, because AddItem stores a total of 0 instead of erasing
        // the entry, so they have to be skipped here.
        if (count <= 0) continue;
        auto row = Model::Item::Get(id);
        if (row && row->ModifierTrait() == modifierTrait) list.push_back(std::move(row));
    }
    return list;
}

// Follows AddItem's early exits and tests in the same order, so the two must be changed together
// or a checked operation could still fail halfway. It compares one change with the present stock,
// which is enough for maps, where each id occurs once.
void UserInventoryComponent::CheckItemChange(int32_t itemID, int32_t count) const {
    if (itemID == 0 || count == 0) return;
    const auto row = Model::Item::Get(itemID);
    if (!row) throw SkarvoException(ExceptionCode::ItemInvalidID);
    // Premade items never become a stack, so there is no count to test.
    if (row->Trait() == ItemTrait::PremadeMaterial || row->Trait() == ItemTrait::PremadeEquipment) return;
    if (WrapAdd(GetItemCount(itemID), count) < 0) ThrowInvalidItemCount();
}

void UserInventoryComponent::AddItem(int32_t itemID, int32_t count) {
    if (itemID == 0 || count == 0) return;
    const auto row = Model::Item::Get(itemID);
    if (!row) throw SkarvoException(ExceptionCode::ItemInvalidID);
    if (row->Trait() == ItemTrait::PremadeMaterial) return;
    if (row->Trait() == ItemTrait::PremadeEquipment) {
        // One equipment item per grant: the count of a premade item is not a stack.
        GetUser().Equipment().AddPremadeEquipment(itemID);
        if (AddPremadeItem) AddPremadeItem();
        return;
    }
    // Wrapping as the server does: an overflowing add fails like a shortfall instead of storing garbage.
    const int32_t total = WrapAdd(GetItemCount(itemID), count);
    if (total < 0) ThrowInvalidItemCount();
    items->Set(itemID, total);
    // The listener runs once the new total is stored, so it can read the updated count. It hears
    // of gains only, not of items taken.
    if (count > 0 && ItemAdd) ItemAdd(itemID);
    if (count >= 1) {
        UserTrailSink::Report().UserAddItem(GetUser(), itemID, count);
    } else {
        // The count is negative here, since 0 returned at the top, and it is passed on with its
        // sign.
        UserTrailSink::Report().UserUseItem(GetUser(), itemID, count);
    }
}

// Removing is adding the negated count, so removing 3 becomes AddItem with -3 and a shortfall is
// caught there. WrapSub keeps the negation defined even for the lowest 32-bit value.
void UserInventoryComponent::RemoveItem(int32_t itemID, int32_t count) {
    AddItem(itemID, WrapSub(0, count));
}

std::shared_ptr<const Model::Item> UserInventoryComponent::FindCurrency(ItemCurrencyTrait trait) {
    const auto kind = static_cast<int32_t>(trait);
    const auto& present = Model::Item::GetAllCurrencyItem();
    if (kind < 0 || present.empty()) return nullptr;
    // Takes the last row as the highest kind, so the currency list must be ordered by kind.
    // Anything beyond it returns null before GetCurrency is asked.
    if (kind > static_cast<int32_t>(present.back()->CurrencyTrait())) return nullptr;
    return Model::Item::GetCurrency(trait);
}

void UserInventoryComponent::AddSubCurrency(ItemCurrencyTrait trait, int32_t count) {
    // Tested before the lookup, so a zero amount succeeds even when the currency has no row.
    if (count == 0) return;
    const auto currency = FindCurrency(trait);
    if (!currency) throw SkarvoException(ExceptionCode::ItemInvalidID);
    AddItem(currency->ID(), count);
}

int32_t UserInventoryComponent::GetSubCurrency(ItemCurrencyTrait trait) const {
    const auto currency = FindCurrency(trait);
    return currency ? GetItemCount(currency->ID()) : 0;
}

bool UserInventoryComponent::Available(const Model::Cost& cost) const {
    if (cost.resource && !resource.Available(*cost.resource)) return false;
    if (!cost.items) return true;
    return Available(cost.Items());
}

bool UserInventoryComponent::Available(const CountView& required) const {
    if (IsAbsent(required)) return true;
    for (const auto& [id, need] : required) {
        // An entry that was used down to 0 does meet a need of 0, because it is still in the map.
        const int32_t* held = items->TryGet(id);
        if (!held || *held < need) return false;
    }
    return true;
}

bool UserInventoryComponent::TryAvailable(const Model::Cost& cost,
                                          std::shared_ptr<const Model::Item>& item) const {
    // Cleared first, so a row left in the caller's variable cannot be mistaken for the missing
    // item.
    item = nullptr;
    if (cost.resource && !resource.Available(*cost.resource)) return false;
    return TryAvailableItem(cost, item);
}

bool UserInventoryComponent::TryAvailableItem(const Model::Cost& cost,
                                              std::shared_ptr<const Model::Item>& item) const {
    item = nullptr;
    if (!cost.items) return true;
    for (const auto& [id, need] : *cost.items) {
        const int32_t* held = items->TryGet(id);
        if (!held || *held < need) {
            item = Model::Item::Get(id);
            return false;
        }
    }
    return true;
}

void UserInventoryComponent::Consume(const Model::Cost& cost) {
    // Resources and items are both checked before the first change. The item overload checks
    // again, but only after the resources have gone, so without this pass a missing item would
    // cost the player the resources.
    if (cost.resource) CheckDecrease(*cost.resource);
    if (cost.items) {
        for (const auto& [id, count] : *cost.items)
            CheckItemChange(id, WrapSub(0, count));
    }
    if (cost.resource) DecreaseResource(*cost.resource);
    if (cost.items) Consume(cost.Items());
}

void UserInventoryComponent::Consume(const CountView& required) {
    if (IsAbsent(required)) return;
    // A separate pass, because a single loop that checked and took would already have removed the
    // earlier items when a later one fell short.
    for (const auto& [id, count] : required)
        CheckItemChange(id, WrapSub(0, count));
    for (const auto& [id, count] : required)
        AddItem(id, WrapSub(0, count));
}

void UserInventoryComponent::Refund(const Model::Cost& cost, float rate) {
    std::shared_ptr<const Model::Cost> refund;
    if (rate != 1.0f) {
        // The rate becomes whole thousandths and finer digits are cut. At 0.5 the multiplier is
        // 500, and a cost of 7 gives back 3.5, rounded up to 4.
        const int32_t multiplier = Detail::TruncateToInt32(rate * 1000.0f);
        if (cost.resource) {
            refund = cost.MulDivCeil(multiplier, 1000);
        } else {
            // MulDivCeil needs a resource part; an absent one gives back nothing.
            auto copy = cost.Clone();
            copy->resource = std::make_shared<Model::Resource>();
            refund = copy->MulDivCeil(multiplier, 1000);
        }
    }
    // Refers either to the scaled copy, which the refund pointer keeps alive until the end, or to
    // the caller's cost untouched.
    const Model::Cost& back = refund ? *refund : cost;
    if (back.resource) CheckIncrease(*back.resource);
    if (back.items) {
        for (const auto& [id, count] : *back.items)
            CheckItemChange(id, count);
    }
    IncreaseResource(back.Resource());
    if (back.items) {
        for (const auto& [id, count] : *back.items)
            AddItem(id, count);
    }
}

void UserInventoryComponent::RefundOnlyResource(const Model::Cost& cost, float rate) {
    if (!cost.resource) return;
    const auto share = [rate](int32_t amount) {
        // Rounds down where Refund rounds up: 7 at a rate of 0.5 gives 3 here and 4 there. The
        // float holds whole numbers exactly only up to 16,777,216, so larger amounts may lose a
        // few units.
        return Detail::TruncateToInt32(static_cast<float>(amount) * rate);
    };
    // Raw fields: a negative rate gives negative shares, which the check refuses before anything changes.
    Model::Resource back;
    back.food = share(cost.resource->food);
    back.wood = share(cost.resource->wood);
    back.iron = share(cost.resource->iron);
    back.mana = share(cost.resource->mana);
    CheckIncrease(back);
    resource.Increase(back);
    UserTrailSink::Report().UserStackakbleItemChange(&back, resource, true);
}

void UserInventoryComponent::Reward(const Model::Reward& reward) {
    // Everything that can fail is checked before the experience and gold go in.
    if (reward.gold < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldDeposit);
    if (reward.resource) CheckIncrease(*reward.resource);
    if (reward.items) {
        for (const auto& [id, count] : *reward.items)
            CheckItemChange(id, count);
    }
    // From here on the reward is being applied, so a new condition that can refuse it belongs
    // above this line.
    GetUser().General().AddExp(reward.lordXP);
    DepositGold(reward.gold, 0);
    IncreaseResource(reward.Resource());
    if (reward.items) {
        for (const auto& [id, count] : *reward.items)
            AddItem(id, count);
    }
}

// Both limits are inclusive: castle level 10 opens iron and level 15 opens mana. Traits not named
// here can be gathered at any level.
bool UserInventoryComponent::CanGather(PlantationTrait trait) const {
    switch (trait) {
    case PlantationTrait::Invalid:
        return false;
    case PlantationTrait::Iron:
        return GetUser().City().CastleLevel() >= IronGatherCastleLevel;
    case PlantationTrait::Mana:
        return GetUser().City().CastleLevel() >= ManaGatherCastleLevel;
    default:
        return true;
    }
}

// Gathers the inputs for CalculatePlunder. Both pointers are replaced with new objects before the
// capacity test, so callers get non-null results even when nothing can be carried.
void UserInventoryComponent::GetPlunderAmount(int32_t capacity, std::shared_ptr<Model::Resource>& owned,
                                              std::shared_ptr<Model::Resource>& total) const {
    owned = std::make_shared<Model::Resource>();
    total = std::make_shared<Model::Resource>();
    if (capacity <= 0) return;

    // Summed in 64 bits because several buildings can share a type; the sum is clamped to 32 bits
    // only when copied into the resource below.
    std::array<int64_t, 4> waitingSums{};
    const auto buildings = GetUser().City().ProductionBuildings();
    if (!IsAbsent(buildings)) {
        for (const auto& [key, building] : buildings) {
            if (!building) continue;
            const auto type = static_cast<int32_t>(building->ResourceType());
            // Guards the array index: buildings of other types are left out instead of writing
            // outside the four slots.
            if (type >= 1 && type <= 4)
                waitingSums[static_cast<std::size_t>(type - 1)] += building->CurrentAmount();
        }
    }
    Model::Resource waiting;
    Model::Resource protection;
    const auto& status = GetUser().Status();
    for (std::size_t i = 0; i < ResourceTypes.size(); ++i) {
        const int32_t amount = MathHelper::ClampToInt32(waitingSums[i]);
        const int32_t guarded =
            status.GetFinalValue(ResourceTypeExtension::GetProtectionModifier(ResourceTypes[i]));
        switch (ResourceTypes[i]) {
        case ResourceType::Food:
            waiting.food = amount;
            protection.food = guarded;
            break;
        case ResourceType::Wood:
            waiting.wood = amount;
            protection.wood = guarded;
            break;
        case ResourceType::Iron:
            waiting.iron = amount;
            protection.iron = guarded;
            break;
        default:
            waiting.mana = amount;
            protection.mana = guarded;
            break;
        }
    }
    CalculatePlunder(waiting, resource, protection, capacity, *owned, *total);
}

// Uncollected production fills the capacity first, and stock only gets the room left over. Say
// food weighs 1, the ratio is 500 and the capacity 100, with 60 waiting, 500 stored and 200
// protected. Production gives 30, leaving room for 70; of the 300 unprotected, 300 * 70 / 300 = 70
// are taken, so owned is 70 and total 100.
void UserInventoryComponent::CalculatePlunder(const Model::Resource& waiting, const Model::Resource& stored,
                                              const Model::Resource& protection, int32_t capacity,
                                              Model::Resource& owned, Model::Resource& total) {
    // Cleared before the inputs are read, so the two results must not be the same objects as the
    // stock or the other inputs.
    owned.Clear();
    total.Clear();
    if (capacity <= 0) return;

    const int32_t ratio = PlunderResourceBuildingRatio();
    total.food = MathHelper::MulDiv(waiting.food, ratio, 1000);
    total.wood = MathHelper::MulDiv(waiting.wood, ratio, 1000);
    total.iron = MathHelper::MulDiv(waiting.iron, ratio, 1000);
    total.mana = MathHelper::MulDiv(waiting.mana, ratio, 1000);

    // capacity > 0, so each division below has a positive divider.
    const int64_t w = Weight(total);
    // Production alone fills the load, so every type shrinks by the same factor and owned stays at
    // 0. At equality the scaling changes nothing. Rounding down keeps the scaled weight from
    // exceeding the capacity.
    if (w >= capacity) {
        total.food = Scale(total.food, capacity, w);
        total.wood = Scale(total.wood, capacity, w);
        total.iron = Scale(total.iron, capacity, w);
        total.mana = Scale(total.mana, capacity, w);
        return;
    }

    const auto unprotected = [](int32_t held, int32_t guarded) {
        // Stock at or below its protection yields 0 rather than a negative amount: 300 held with
        // 500 protected gives 0. The subtraction is done in 64 bits so it cannot overflow.
        return MathHelper::ClampToInt32(std::max<int64_t>(0, int64_t{held} - guarded));
    };
    owned.food = unprotected(stored.food, protection.food);
    owned.wood = unprotected(stored.wood, protection.wood);
    owned.iron = unprotected(stored.iron, protection.iron);
    owned.mana = unprotected(stored.mana, protection.mana);

    const int64_t room = capacity - w;
    const int64_t ow = Weight(owned);
    // Room is at least 1 at this point, so entering the branch means the stock's weight is above 0
    // and can serve as divider. If everything fits, the unprotected stock goes whole.
    if (room < ow) {
        owned.food = Scale(owned.food, room, ow);
        owned.wood = Scale(owned.wood, room, ow);
        owned.iron = Scale(owned.iron, room, ow);
        owned.mana = Scale(owned.mana, room, ow);
    }

    // From here total includes owned, so the part that comes from the buildings is total minus
    // owned.
    total.food = WrapAdd(total.food, owned.food);
    total.wood = WrapAdd(total.wood, owned.wood);
    total.iron = WrapAdd(total.iron, owned.iron);
    total.mana = WrapAdd(total.mana, owned.mana);
}

// Turns one ability into a grant and only appends it, leaving the stock alone. The rate is in
// thousandths of the production value: 2000 at a rate of 150 gives 300.
void UserInventoryComponent::AddWildGrowth(std::vector<std::pair<ResourceType, int32_t>>& grants,
                                           ModifierTrait trait, int32_t rate) const {
    ResourceType type = ResourceType::Invalid;
    ModifierTrait production = ModifierTrait::None;
    switch (trait) {
    case ModifierTrait::DivinePowerFoodRate:
        type = ResourceType::Food;
        production = ModifierTrait::ProductionFoodValue;
        break;
    case ModifierTrait::DivinePowerWoodRate:
        type = ResourceType::Wood;
        production = ModifierTrait::ProductionWoodValue;
        break;
    case ModifierTrait::DivinePowerIronRate:
        type = ResourceType::Iron;
        production = ModifierTrait::ProductionIronValue;
        break;
    case ModifierTrait::DivinePowerManaRate:
        type = ResourceType::Mana;
        production = ModifierTrait::ProductionManaValue;
        break;
    // Abilities that are not one of the four resource rates add no grant, so a caller may pass a
    // mixed map.
    default:
        return;
    }
    const int32_t amount = MathHelper::MulDiv(GetUser().Status().GetFinalValue(production), rate, 1000);
    grants.emplace_back(type, amount);
}

std::shared_ptr<Model::Reward>
UserInventoryComponent::GrantWildGrowth(const std::vector<std::pair<ResourceType, int32_t>>& grants) {
    // A negative rate must not leave a resource below 0 halfway through the grants.
    Model::Resource after = resource;
    // A rehearsal on a copy in the same order as the real grants, so each intermediate amount is
    // tested too. If it throws, the stock and the trail are untouched.
    for (const auto& [type, amount] : grants)
        after.Increase(type, amount);

    auto reward = std::make_shared<Model::Reward>();
    for (const auto& [type, amount] : grants) {
        IncreaseResource(type, amount);
        // The new reward must come with a resource part, as it is dereferenced without a test.
        // Grants of the same type add up in it.
        auto& shown = *reward->Resource();
        switch (type) {
        case ResourceType::Food:
            shown.food = WrapAdd(shown.food, amount);
            break;
        case ResourceType::Wood:
            shown.wood = WrapAdd(shown.wood, amount);
            break;
        case ResourceType::Iron:
            shown.iron = WrapAdd(shown.iron, amount);
            break;
        // Only mana can arrive here, because AddWildGrowth appends no type beyond the four.
        default:
            shown.mana = WrapAdd(shown.mana, amount);
            break;
        }
    }
    return reward;
}

int32_t UserInventoryComponent::RemainingSpirit() const {
    return WrapSub(GetUser().Status().Item(ModifierTrait::CapacityHeroSpiritValue), spiritGainedToday);
}

int32_t UserInventoryComponent::GainSpirit(const CountView& deadTroops) {
    const auto& status = GetUser().Status();
    return GainSpirit(deadTroops, status.Item(ModifierTrait::CapacityHeroSpiritValue),
                      status.Item(ModifierTrait::IncreaseSoulConvergeRate));
}

// Takes one spirit per 30 power, raised by the converge rate and cut to what the day has left. For
// example, 300 troops of power 10 make 3000, so 100; a rate of 200 lifts that to 120; with a cap
// of 150 and 50 already gained, 100 is granted. Unknown troops and tiers below 4 add no power.
int32_t UserInventoryComponent::GainSpirit(const CountView& deadTroops, int32_t cap, int32_t convergeRate) {
    if (IsAbsent(deadTroops) || cap <= 0) return 0;
    int32_t power = 0;
    for (const auto& [troopID, count] : deadTroops) {
        const auto troop = Troop::Get(troopID);
        if (troop && troop->Tier() >= SpiritTroopTier) power = WrapAdd(power, WrapMul(troop->Power(), count));
    }
    if (power < SpiritPowerUnit) return 0;
    const int32_t gain = MathHelper::MulDiv(power / SpiritPowerUnit, WrapAdd(convergeRate, 1000), 1000);

    const int32_t today = GetUser().Date();
    // The day turns over only here, when a gain is large enough to reach this point, so until then
    // the stored counter may still belong to an earlier day. The date and the counter must be
    // reset together.
    if (spiritGainedResetTime < today) {
        spiritGainedResetTime = today;
        spiritGainedToday = 0;
    }
    if (spiritGainedToday >= cap) return 0;
    const int32_t gained =
        MathHelper::ClampToInt32(std::min<int64_t>(int64_t{cap} - spiritGainedToday, gain));
    // The currency goes in first, so a missing Spirit item leaves the counter untouched.
    AddSubCurrency(ItemCurrencyTrait::Spirit, gained);
    // Cannot pass the cap, since the gain was limited to the difference between the two.
    spiritGainedToday += gained;
    return gained;
}

int32_t UserInventoryComponent::ChipStartingPrice() {
    return MagicValue::Get(ChipStartingPriceKey);
}

int32_t UserInventoryComponent::ChipPriceIncreased() {
    return MagicValue::Get(ChipPriceIncreasedKey);
}

int32_t UserInventoryComponent::ChipMaxIncreasedNumber() {
    return MagicValue::Get(ChipMaxIncreasedNumberKey);
}

// With a starting price of 100, a step of 50 and 3 purchases today, the next package costs 250. A
// count from another day is ignored here, not cleared; PurchasedChip replaces it.
int32_t UserInventoryComponent::GetChipPrice() const {
    if (!TimeHelper::IsToday(lastPurchaseChipTime)) return ChipStartingPrice();
    return WrapAdd(ChipStartingPrice(), WrapMul(ChipPriceIncreased(), purchaseChipCount));
}

void UserInventoryComponent::PurchasedChip() {
    const int32_t package = MagicValue::Get(ChipPackageKey);
    // TryGetChipItem throws when there is no chip row and never returns false, so the pointer can
    // be used without a test. The chips are added before the count moves, so a failed grant does
    // not raise the next price.
    std::shared_ptr<const Model::Item> chip;
    TryGetChipItem(chip);
    AddItem(chip->ID(), package);
    if (TimeHelper::IsToday(lastPurchaseChipTime)) {
        // Capping the count also caps the price: with a maximum of 5 it stops rising at the
        // starting price plus five steps.
        purchaseChipCount = MathHelper::Clamp(WrapAdd(purchaseChipCount, 1), 0, ChipMaxIncreasedNumber());
    } else {
        purchaseChipCount = 1;
    }
    // Must follow the day test above, which needs the previous purchase time; set earlier, every
    // purchase would look like a repeat of today.
    lastPurchaseChipTime = TimeHelper::Now();
}

bool UserInventoryComponent::TryGetChipItem(std::shared_ptr<const Model::Item>& chipItem) const {
    chipItem = FindCurrency(ItemCurrencyTrait::Chip);
    if (!chipItem) throw SkarvoException(ExceptionCode::ItemInvalidID);
    return true;
}

void UserInventoryComponent::ConsumeChips(int32_t consumeAmount) {
    // A negative amount would hand chips out instead of taking them.
    if (consumeAmount < 0) ThrowInvalidItemCount();
    std::shared_ptr<const Model::Item> chip;
    TryGetChipItem(chip);
    // Tested ahead of AddItem so that a shortfall is reported with the chip code and not as an
    // invalid item count.
    if (GetItemCount(chip->ID()) < consumeAmount)
        throw SkarvoException(ExceptionCode::GeneralInsufficientChip);
    // The amount is known to be 0 or more, so negating it cannot overflow; with 0, AddItem does
    // nothing.
    AddItem(chip->ID(), -consumeAmount);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
