/*
 * Runs a donation in a fixed order: check the member's point and holdings, let the territory
 * accept the gift, then take the gift and settle point, medals and statistics. Both kinds of
 * donation share the first and last steps.
 */
#include "model/alliance/AllianceDonation.h"

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/AllianceBuilding.h"
#include "data/ItemCurrencyTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Runs before anything is changed, which keeps the subtraction in Donated from going below 0.
void RequirePoint(User& user) {
    if (user.Alliance().PreparationPoint() < 1)
        throw SkarvoException(ExceptionCode::AllianceTerritoryInsufficientPoint);
}

// The point spent, the building's medals earned and the donation counted.
void Donated(User& user, int32_t buildingID) {
    auto& member = user.Alliance();
    member.SetPreparationPoint(member.PreparationPoint() - 1);
    const auto building = AllianceBuilding::Get(buildingID);
    // An unknown building earns 0 medals instead of failing here, after the gift is already spent.
    user.Inventory().AddSubCurrency(ItemCurrencyTrait::Medal, building ? building->PointMedalReward() : 0);
    user.Statistics().Increase(GameStatistics::DonateAllianceBuilding, 1);
}

} // namespace

void DonateResource(User& user, Alliance& alliance, int32_t buildingID, ResourceType type, int32_t amount) {
    RequirePoint(user);
    // Amounts of 0 or less are refused first, since negating -5 below would add 5 to the
    // inventory.
    if (amount <= 0 || !user.Inventory().Available(type, amount))
        throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    // The territory's own refusal has to come before the member pays.
    alliance.Territory().Prepare(buildingID, type, amount);
    user.Inventory().IncreaseResource(type, -amount);
    Donated(user, buildingID);
}

void DonateItem(User& user, Alliance& alliance, int32_t buildingID, int32_t itemID) {
    RequirePoint(user);
    if (user.Inventory().GetItemCount(itemID) < 1)
        throw SkarvoException(ExceptionCode::GeneralInsufficientItem);
    // No amount is passed: an item donation is one piece, matching the one removed below.
    alliance.Territory().Prepare(buildingID, itemID);
    user.Inventory().RemoveItem(itemID, 1);
    Donated(user, buildingID);
}

} // namespace Tarnwick::Skarvo::Model
