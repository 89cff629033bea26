// The membership bubble over the vault of the sample city: shown while no membership runs, its tap opens the
// membership popup, and it leaves once a membership is bought.

#include <string>
#include <vector>

#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/User.h"
#include "model/user/UserPaymentComponent.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleTypes;
using Client::CityScene;

constexpr std::int32_t Castle = 1000100;
constexpr std::int32_t Vault = 1100300; // the sample vault, on a City slot
constexpr std::int32_t WeeklyMembership = 9100001;

class CityMembershipBubbleTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        ::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        SampleCity::Place(*user, 1, 501, Castle + 1);
        SampleCity::Place(*user, 5, 505, Vault + 1);
        // The membership popup as the shop registers it: here a plain popup that records its making.
        Client::HudScreenFactories::Current().Register(
            "UICashMembershipPopup", [this](const Client::HudScreenLoad& load) -> Motor::Component* {
                made.emplace_back(load.path);
                auto* object = Motor::GameObject::Create("Membership");
                object->transform()->SetParent(load.parent);
                return object->AddComponent<Client::PopupMenuBase>();
            });
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        ::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }
    Client::UIBubble* MembershipBubble() const {
        Client::SlotModel* slot = (*city->Slots())[5];
        return slot != nullptr ? city->Bubbles()->Find({slot, BubbleTypes::Functional}) : nullptr;
    }

    CityScene* city = nullptr;
    std::vector<std::string> made;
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
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
