// The card game's chip bubble over the alley of the sample city: shown while the game can be played, its tap
// opens the card game screen, and it leaves when the last chip is spent.

#include <string>
#include <vector>

#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/CityBubbleFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleTypes;

constexpr std::int32_t Alley = 1010500; // the sample alley, on a City slot
constexpr std::int32_t Chip = 1700003;

class CityMiniGameBubbleTest : public CityBubbleFixture {
protected:
    void SetUp() override {
        CityBubbleFixture::SetUp();
        if (HasFatalFailure()) return;
        SetUpCity(12, 512, Alley + 1, "UIMiniGamePopup");
    }
    Client::UIBubble* ChipBubble() const { return BubbleOn(12, BubbleTypes::HoldingFirst); }
};

TEST_F(CityMiniGameBubbleTest, TheChipBubbleFollowsTheChipsAndOpensTheCardGame) {
    city = SampleCity::Start([this] { Frame(); });
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(ChipBubble(), nullptr) << "no chip, no bubble";

    user->Inventory().AddItem(Chip, 1);
    Frame();
    Client::UIBubble* bubble = ChipBubble();
    ASSERT_NE(bubble, nullptr) << "a chip held: the bubble over the alley from the next frame";
    EXPECT_FALSE(bubble->IsHide());
    city->Bubbles()->InvokeCallback(bubble);
    EXPECT_EQ(made, std::vector<std::string>{"UI_Prefabs/Tavern/CardGame"});
    ASSERT_TRUE(city->MiniGame);

    user->Inventory().ConsumeChips(1);
    Frame();
    bubble = ChipBubble();
    EXPECT_TRUE(bubble == nullptr || bubble->IsHide())
        << "the last chip spent: the bubble leaves on the next frame";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
