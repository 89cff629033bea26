// The membership bubble over the vault of the sample city: shown while no membership runs, its tap opens the
// membership popup, and it leaves once a membership is bought.

#include <string>
#include <vector>

#include "model/user/User.h"
#include "model/user/UserPaymentComponent.h"
#include "tests/city/CityBubbleFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleTypes;

constexpr std::int32_t Vault = 1100300; // the sample vault, on a City slot
constexpr std::int32_t WeeklyMembership = 9100001;

class CityMembershipBubbleTest : public CityBubbleFixture {
protected:
    void SetUp() override {
        CityBubbleFixture::SetUp();
        if (HasFatalFailure()) return;
        SetUpCity(5, 505, Vault + 1, "UICashMembershipPopup");
    }
    Client::UIBubble* MembershipBubble() const { return BubbleOn(5, BubbleTypes::Notify); }
};

TEST_F(CityMembershipBubbleTest, TheBubbleOffersAMembershipUntilOneRuns) {
    city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    Frame();
    Client::UIBubble* bubble = MembershipBubble();
    ASSERT_NE(bubble, nullptr) << "no membership running: the bubble over the vault";
    EXPECT_FALSE(bubble->IsHide());
    city->Bubbles()->InvokeCallback(bubble);
    EXPECT_EQ(made, std::vector<std::string>{"UI_Prefabs/CashShop/Popup_CashShop_Membership"});

    // A week's membership bought: the bubble leaves on the next frame.
    user->Payment().PurchaseMembership(WeeklyMembership, DateTime(now.Ticks() + 7 * TimeSpan::TicksPerDay),
                                       now);
    Frame();
    bubble = MembershipBubble();
    EXPECT_TRUE(bubble == nullptr || bubble->IsHide()) << "a running membership takes the bubble away";

    // The week runs out within the same visit: the hidden bubble comes back with the offer.
    Pass(8 * 24 * 3600);
    Frame();
    bubble = MembershipBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsHide()) << "the membership ended: the offer is back";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
