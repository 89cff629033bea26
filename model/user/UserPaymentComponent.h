#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// What the player bought with real money, as far as the shop's rules depend on it: packages (time of
// purchase), memberships (end time, and the midnight from which the next daily reward may be taken) and
// special deals (the end of the sale period each was bought in). All times are of the game clock; a date
// below is the midnight that starts a time's day. Entries are only added or overwritten.
class UserPaymentComponent : public UserComponent<UserPaymentComponent> {
public:
    static constexpr std::string_view TypeName = "UserPaymentComponent";
    using TimeMap = SortedDictionary<int32_t, DateTime>;
    using TimeView = ReadOnlySortedDictionary<int32_t, DateTime>;

    UserPaymentComponent()
        : packages(std::make_shared<TimeMap>()), memberships(std::make_shared<TimeMap>()),
          membershipRewarded(std::make_shared<TimeMap>()), specialDeals(std::make_shared<TimeMap>()) {}
    explicit UserPaymentComponent(Model::User& owner) : UserPaymentComponent() { Attach(owner); }

    void Setup() {}

    TimeView Packages() const { return std::shared_ptr<const TimeMap>(packages); }
    TimeView Memberships() const { return std::shared_ptr<const TimeMap>(memberships); }
    TimeView MembershipRewarded() const { return std::shared_ptr<const TimeMap>(membershipRewarded); }
    TimeView SpecialDeals() const { return std::shared_ptr<const TimeMap>(specialDeals); }

    // Records the purchase at `buyTime`, or at TimeHelper::Now() when it is the zero date-time; returns the
    // time recorded.
    DateTime PurchasePackage(int32_t packageID, DateTime buyTime = DateTime());
    bool PurchasedPackage(int32_t packageID) const;

    // `buyTime` is the membership's end as the server sends it. The day of purchase counts as rewarded.
    void PurchaseMembership(int32_t membershipID, DateTime buyTime, DateTime now);
    // The membership's end is at or after now.
    bool PurchasedMembership(int32_t membershipID, DateTime now) const;
    // The next reward moves to the day after now; ArgumentException for a membership never bought.
    void MarkMembershipReward(int32_t membershipID, DateTime now);
    // At most one reward a day, from the day after the last reward, while the membership's last day has not
    // passed; days missed are not paid later.
    bool RewardableMembership(int32_t membershipID, DateTime now) const;
    bool HasRewardableMembership(DateTime now) const;

    void PurchaseSpecialDeal(int32_t dealID, DateTime endTime);
    // Bought in the sale period ending at `endTime` or a later one.
    bool PurchasedSpecialDeal(int32_t dealID, DateTime endTime) const;
    // Special deals are sold only to players with a running membership.
    bool PurchasbleSpecialDeal(DateTime now) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("packages", self.packages);
        v("memberships", self.memberships);
        v("membershipRewarded", self.membershipRewarded);
        v("specialDeals", self.specialDeals);
    }

    std::shared_ptr<TimeMap> packages;
    std::shared_ptr<TimeMap> memberships;
    std::shared_ptr<TimeMap> membershipRewarded;
    std::shared_ptr<TimeMap> specialDeals;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
