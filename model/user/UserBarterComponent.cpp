/*
 * Sells the day's offers and prices the refreshes of them. FreeTicketCount is the one place that
 * starts a new day, and RefreshCost and PurchaseRefresh both call it first, so they work with
 * counters that are already up to date. Buy runs in two halves, all checks and then all changes,
 * and marks the slot as sold at the end.
 */
#include "model/user/UserBarterComponent.h"

#include <algorithm>
#include <utility>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/BarterCurrency.h"
#include "data/BarterItem.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// The resource kind a barter currency pays in; Invalid for gold, medals and unknown values.
ResourceType ResourceOf(BarterCurrency currency) {
    switch (currency) {
    case BarterCurrency::Food:
        return ResourceType::Food;
    case BarterCurrency::Wood:
        return ResourceType::Wood;
    case BarterCurrency::Iron:
        return ResourceType::Iron;
    case BarterCurrency::Mana:
        return ResourceType::Mana;
    // Gold and medals land here too, so Buy has to tell them apart from a bad currency by itself.
    default:
        return ResourceType::Invalid;
    }
}

} // namespace

void UserBarterComponent::SetStartingValues(IRandom& random) {
    ReplaceBarterItems(BarterItem::PickAll(1, random));
}

int32_t UserBarterComponent::FreeTicketCount() {
    const DateTime now = GetUser().Now();
    // The day turns over when somebody asks, not on a timer. The new refresh time is the next date
    // after now, so further calls on the same day leave the counters alone.
    if (freeTicketRefreshTime < now) {
        usedFreeTicket = 0;
        purchasedTicketCount = 0;
        freeTicketRefreshTime = TimeHelper::GetNextDate(now);
    }
    // May fall below 0 if the status value shrinks after tickets were used, which is why callers
    // test for more than 0 rather than for 0.
    return GetUser().Status().statusValue(ModifierTrait::FreeRenewalValue) - usedFreeTicket;
}

int32_t UserBarterComponent::RefreshCost() {
    if (FreeTicketCount() > 0) return 0;
    // With no purchase yet the price is 1 x 10 = 10, after nine it is 100, and after ten min(11,
    // 10) keeps it at 100.
    return std::min(purchasedTicketCount + 1, MaxRefreshSteps) * RefreshCostUnit;
}

// Settles the price only; putting new offers in place is a separate call to ReplaceBarterItems.
void UserBarterComponent::PurchaseRefresh() {
    if (FreeTicketCount() > 0) {
        ++usedFreeTicket;
        return;
    }
    // Paid before the count goes up, because RefreshCost reads that count: raising it first would
    // charge the next step's price.
    GetUser().Inventory().PayGold(RefreshCost(), false, true);
    ++purchasedTicketCount;
}

void UserBarterComponent::ReplaceBarterItems(std::shared_ptr<OfferList> ids) {
    // The list is shared with the caller, not copied. Null becomes an empty list, so that the
    // other methods can dereference it unchecked.
    barterItemIds = ids ? std::move(ids) : std::make_shared<OfferList>();
}

void UserBarterComponent::ReplaceBarterItems(std::vector<int32_t> ids) {
    ReplaceBarterItems(std::make_shared<OfferList>(std::move(ids)));
}

void UserBarterComponent::ReplaceBarterItem(int32_t index, int32_t barterItemID) {
    barterItemIds->Set(index, barterItemID);
}

void UserBarterComponent::Buy(int32_t index) {
    const auto row = BarterItem::Get((*barterItemIds)[index]);
    if (!row) throw ArgumentException("Invalid barter item");
    auto& inventory = GetUser().Inventory();
    const int32_t amount = row->ActualAmount();
    const BarterCurrency currency = row->Currency();
    const ResourceType resource = ResourceOf(currency);

    // Every check first: a failed purchase must leave the player as it was.
    if (resource != ResourceType::Invalid) {
        if (!inventory.Available(resource, amount))
            throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    } else if (currency == BarterCurrency::Gold) {
        // A negative amount would pass the balance test below, so it is refused separately.
        if (amount < 0) throw SkarvoException(ExceptionCode::GeneralInvalidGoldPay);
        if (inventory.Gold() < amount) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    } else if (currency == BarterCurrency::Medal) {
        if (inventory.GetSubCurrency(ItemCurrencyTrait::Medal) < amount)
            throw SkarvoException(ExceptionCode::GeneralInsufficientItem);
    } else {
        throw ArgumentException("Invalid barter currency");
    }
    // An offer that names no item or a count of 0 needs no item row.
    if (row->ItemID() != 0 && row->ItemCount() != 0 && !Item::Get(row->ItemID()))
        throw SkarvoException(ExceptionCode::ItemInvalidID);

    if (resource != ResourceType::Invalid) {
        inventory.Resource().SetValue(resource, inventory.Resource().GetValue(resource) - amount);
    } else if (currency == BarterCurrency::Gold) {
        inventory.PayGold(amount, false, true);
    } else {
        inventory.AddSubCurrency(ItemCurrencyTrait::Medal, -amount);
    }
    // The shop's currency numbers for resources lie one above those of ResourceType, hence the +
    // 1.
    const auto shopCurrency = resource != ResourceType::Invalid
                                  ? static_cast<IngameShopCurrencyTypes>(static_cast<int32_t>(resource) + 1)
                              : currency == BarterCurrency::Gold ? IngameShopCurrencyTypes::CashMoney
                                                                 : IngameShopCurrencyTypes::AllianceCurrency;
    UserTrailSink::Report().UserIngameShopBuy(row->ItemID(), row->ItemCount(), amount, shopCurrency,
                                              IngameShopTypes::Trading);
    inventory.AddItem(row->ItemID(), row->ItemCount());
    // The slot is zeroed rather than removed, so the other offers keep their indexes.
    barterItemIds->Set(index, 0);
    GetUser().Statistics().Increase(GameStatistics::SucceedTrading, 1);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
