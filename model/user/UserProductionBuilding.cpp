/*
 * Tracks what a resource building has produced and pays it out with the tax held back. Setup has
 * to run before the other instance methods except Collectable, because they reach the clock and
 * the player's components through Owner(). RefreshFactors then supplies the rate and capacity;
 * until it does, the capacity of 0 keeps the amount from rising above 0. RefreshValues and Clear
 * move updateTime together with storedAmount, so no second is paid twice.
 */
#include "model/user/UserProductionBuilding.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/ExceptionCode.h"
#include "core/Lazy.h"
#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/Building.h"
#include "data/MagicValue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using PopUpTime = Lazy<int32_t>;

std::shared_ptr<PopUpTime> UnreadPopUpTime() {
    return std::make_shared<PopUpTime>(
        [] { return MagicValue::Get(UserProductionBuilding::ResourcePopUpTimeKey); });
}

// Shared by every record; a construction puts an unread one in its place.
std::shared_ptr<PopUpTime>& PopUpTimeHolder() {
    static std::shared_ptr<PopUpTime> holder = UnreadPopUpTime();
    return holder;
}

} // namespace

UserProductionBuilding::UserProductionBuilding() {
    PopUpTimeHolder() = UnreadPopUpTime();
}

UserProductionBuilding::UserProductionBuilding(User& owner, int32_t key) : UserProductionBuilding() {
    updateTime = owner.Time();
    Setup(owner, key);
}

int32_t UserProductionBuilding::ResourcePopUpTimeValue() {
    // Held while read, so a construction meanwhile cannot free it.
    const std::shared_ptr<PopUpTime> holder = PopUpTimeHolder();
    return holder->Value();
}

User& UserProductionBuilding::Owner() const {
    // A default-constructed record has no user until Setup has run.
    if (!user) throw InvalidOperationException("The production building has no user");
    return *user;
}

void UserProductionBuilding::Setup(User& owner, int32_t key) {
    user = &owner;
    buildingKey = key;
    const auto buildings = owner.City().ProductionBuildings();
    const std::shared_ptr<UserProductionBuilding>* held =
        buildings == nullptr ? nullptr : buildings.TryGet(key);
    // The key can be absent or hold a null record; both start the times now, so nothing is
    // credited for the time before.
    if (held && *held) {
        updateTime = (*held)->updateTime;
        collectedTime = (*held)->collectedTime;
    } else {
        updateTime = owner.Time();
        collectedTime = updateTime;
    }
}

void UserProductionBuilding::RefreshFactors() {
    const auto row = Owner().City().GetBuilding(buildingKey);
    if (!row) throw SkarvoException(ExceptionCode::CityInvalidBuildingKey);
    RefreshFactors(*row);
}

// Banking comes before the loop because it needs the old rate and capacity; afterwards, the
// seconds already passed would be paid at the new rate. The first call skips it, as no row has
// been read yet.
void UserProductionBuilding::RefreshFactors(const Building& row) {
    // The player's set-up reads the level the record was banked at again.
    if (setup && !Owner().SettingUp()) RefreshValues();
    // If two slots set the same factor, the later one wins.
    for (const auto& [trait, value] : row.ModifierSlots()) {
        switch (trait) {
        case ModifierTrait::ProductionFoodValue:
        case ModifierTrait::ProductionWoodValue:
        case ModifierTrait::ProductionIronValue:
        case ModifierTrait::ProductionManaValue:
            // Food .. Mana follow the production traits 1 .. 4 one to one.
            resourceType = static_cast<Model::ResourceType>(static_cast<int32_t>(trait));
            baseProductionRate = value;
            productionTrait = trait;
            break;
        case ModifierTrait::MaxStorageFoodValue:
        case ModifierTrait::MaxStorageWoodValue:
        case ModifierTrait::MaxStorageIronValue:
        case ModifierTrait::MaxStorageManaValue:
            capacity = value;
            break;
        default:
            break;
        }
    }
    setup = true;
}

void UserProductionBuilding::Clear() {
    const int32_t now = Owner().Time();
    storedAmount = 0;
    updateTime = now;
    collectedTime = now;
}

void UserProductionBuilding::RefreshValues() {
    const int32_t now = Owner().Time();
    if (updateTime == now) return;
    // Must precede the new updateTime, or the elapsed time would be 0 and the production since the
    // last banking lost.
    storedAmount = CurrentAmount();
    updateTime = now;
}

int32_t UserProductionBuilding::ProductionRate() const {
    if (productionTrait == ModifierTrait::None) return 0;
    const auto& status = Owner().Status();
    const int32_t own = status.GetFinalValue(productionTrait, baseProductionRate);
    return status.GetFinalValue(ModifierTrait::ProductionAllRate, own);
}

// With 50 stored, a rate of 1200 and 90 seconds elapsed, 1200 * 90 / 3600 adds 30; a capacity of
// 70 cuts the 80 to 70.
int32_t UserProductionBuilding::CurrentAmount() const {
    const int64_t elapsed = static_cast<int64_t>(Owner().Time()) - updateTime;
    const int32_t produced = MathHelper::MulDiv(ProductionRate(), MathHelper::ClampToInt32(elapsed), 3600);
    return MathHelper::ClampToInt32(
        std::min<int64_t>(static_cast<int64_t>(storedAmount) + produced, capacity));
}

// An amount of 101 at a tax rate of 15 gives 15.15, so 16 is withheld and 85 is credited. Clear
// comes last, so an exception from the inventory leaves the amount in the record.
int32_t UserProductionBuilding::Collect(int32_t taxRate) {
    auto& owner = Owner();
    const int32_t amount = CurrentAmount();
    const int32_t tax = MathHelper::MulDivCeil(amount, taxRate, 100);
    const int32_t gain = MathHelper::ClampToInt32(static_cast<int64_t>(amount) - tax);
    owner.Inventory().IncreaseResource(resourceType, gain);
    owner.Statistics().CollectResource(resourceType, gain);
    Clear();
    return tax;
}

// Measured from collectedTime, which banking leaves alone, so RefreshValues does not delay the
// next collection. The limit is inclusive: with a pop-up time of 60, a building collected at 1000
// qualifies from 1060.
bool UserProductionBuilding::Collectable(int32_t now) const {
    return static_cast<int64_t>(now) - collectedTime >= ResourcePopUpTimeValue();
}

} // namespace Tarnwick::Skarvo::Model
