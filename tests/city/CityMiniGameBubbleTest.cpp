// The card game's chip bubble over the alley of the sample city: shown while the game can be played, its tap
// opens the card game screen, and it leaves when the last chip is spent.

#include <string>
#include <vector>

#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleTypes;
using Client::CityScene;

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Alley = 1010500; // the sample alley, on a City slot
constexpr std::int32_t Chip = 1700003;

class CityMiniGameBubbleTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        ::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        SampleCity::Place(*user, 1, 501, Castle + 1);
        SampleCity::Place(*user, 12, 512, Alley + 1);
        // The card game screen as its feature registers it: here a plain popup that records its making.
        Client::HudScreenFactories::Current().Register(
            "UIMiniGamePopup", [this](const Client::HudScreenLoad& load) -> Motor::Component* {
                made.emplace_back(load.path);
                auto* object = Motor::GameObject::Create("CardGame");
                object->transform()->SetParent(load.parent);
                return object->AddComponent<Client::PopupMenuBase>();
            });
    }
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        ::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }
    Client::UIBubble* ChipBubble() const {
        Client::SlotModel* slot = (*city->Slots())[12];
        return slot != nullptr ? city->Bubbles()->Find({slot, BubbleTypes::HoldingFirst}) : nullptr;
    }

    CityScene* city = nullptr;
    std::vector<std::string> made;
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
