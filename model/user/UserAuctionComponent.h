#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/AuctionStatus.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The auction house as the player sees it: gold refunded by outbid bids waiting to be taken, and copies of
// the auctions won or outbid in, under unique times, the newest MaxHistoryCount kept.
class UserAuctionComponent : public UserComponent<UserAuctionComponent> {
public:
    static constexpr std::string_view TypeName = "UserAuctionComponent";
    static constexpr int32_t MaxHistoryCount = 100;
    using HistoryMap = SortedDictionary<DateTime, std::shared_ptr<AuctionStatus>>;

    UserAuctionComponent() : history(std::make_shared<HistoryMap>()) {}
    explicit UserAuctionComponent(Model::User& owner) : UserAuctionComponent() { Attach(owner); }

    void Setup() {}

    int32_t ReturnedCash() const { return returnedCash; }
    ReadOnlySortedDictionary<DateTime, std::shared_ptr<AuctionStatus>> History() const {
        return std::shared_ptr<const HistoryMap>(history);
    }

    // Takes refunded gold as free gold; 1005 beyond ReturnedCash.
    void RetrieveCash(int32_t amount);
    // The player was outbid: a copy of the auction enters the history at `now` and the bid is refunded.
    void ReturnBid(DateTime now, const std::shared_ptr<const AuctionStatus>& status, int32_t price);
    // The player won: a copy enters the history at the auction's end; counts the win and the gold spent.
    void Win(const std::shared_ptr<const AuctionStatus>& status);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("returnedCash", self.returnedCash);
        v("history", self.history);
    }

    int32_t returnedCash = 0;
    std::shared_ptr<HistoryMap> history;

private:
    // Drops the oldest entries so that one more fits, then stores a copy under the first free tick from
    // `time` on.
    void AddHistory(DateTime time, const AuctionStatus& status);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
