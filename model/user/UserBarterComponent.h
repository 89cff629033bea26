#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The trading port: the day's offers (BarterItem ids, one per slot, 0 once bought) and the refreshes of
// the offers, free ones from the player's FreeRenewalValue and bought ones whose price climbs through the
// day. Both counters start again at the next day boundary after the model clock passes the refresh time.
class UserBarterComponent : public UserComponent<UserBarterComponent> {
public:
    static constexpr std::string_view TypeName = "UserBarterComponent";
    using OfferList = List<int32_t>;
    // A bought refresh costs this many gold per purchase of the day, up to MaxRefreshSteps purchases.
    static constexpr int32_t RefreshCostUnit = 10;
    static constexpr int32_t MaxRefreshSteps = 10;

    UserBarterComponent() : barterItemIds(std::make_shared<OfferList>()) {}
    explicit UserBarterComponent(Model::User& owner) : UserBarterComponent() { Attach(owner); }

    void Setup() {}
    // The starting offers: BarterItem.PickAll at port level 1.
    void SetStartingValues(IRandom& random);

    DateTime FreeTicketRefreshTime() const { return freeTicketRefreshTime; }
    ReadOnlyList<int32_t> BarterItemIds() const { return std::shared_ptr<const OfferList>(barterItemIds); }

    // Resets the day's counters when due, then the free refreshes left.
    int32_t FreeTicketCount();
    // 0 while a free refresh is left; otherwise 10, 20, ... 100 gold, staying at 100.
    int32_t RefreshCost();
    // Uses a free refresh, or pays RefreshCost in gold (counted as used gold).
    void PurchaseRefresh();
    // The list itself becomes the day's offers (null: no offers).
    void ReplaceBarterItems(std::shared_ptr<OfferList> ids);
    void ReplaceBarterItems(std::vector<int32_t> ids);
    // The list's out-of-range error outside the offers.
    void ReplaceBarterItem(int32_t index, int32_t barterItemID);
    // Pays the offer at index in its currency, hands over its items, empties the slot and counts a trade.
    // Everything is checked before anything is paid: an index outside the offers fails with the list's
    // out-of-range error, a bought (0) or unknown offer with ArgumentException, a currency outside Food ..
    // Medal with ArgumentException, a short payment with 1004 (resources), 1005 (gold) or 1006 (medals),
    // and an unknown item with 1701.
    void Buy(int32_t index);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("usedFreeTicket", self.usedFreeTicket);
        v("purchasedTicketCount", self.purchasedTicketCount);
        v("freeTicketRefreshTime", self.freeTicketRefreshTime);
        v("barterItemIds", self.barterItemIds);
    }

    int32_t usedFreeTicket = 0;
    int32_t purchasedTicketCount = 0;
    DateTime freeTicketRefreshTime;
    std::shared_ptr<OfferList> barterItemIds;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
