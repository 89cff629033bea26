// The card game screen's dealt hand drawn in a window under Xvfb with the sample templates and art.

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "minigame/UIMiniGamePopup.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIMiniGamePopup;
using MiniGame::FiveCardDraw::Card;
using Suit = Card::SuitTrait;
using Rank = Card::RankTrait;

// Gives (0, 0) for a null node, so a button that isn't found leads to a tap at the origin and
// shows up later as a wrong state, not as a crash.
Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class MiniGameWindowTest : public WindowScreenFixture {};

TEST_F(MiniGameWindowTest, ADealtHandShowsItsCardsFaceUpWithTheSuitsTints) {
    for (const char* path :
         {UIMiniGamePopup::Path, Client::UIMiniGameRewardPopup::Path, Client::UIMiniGameHandRakingPopup::Path,
          Client::UIMiniGameBetFx::Path, "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_tavern");
    LoadSampleAtlas("spriteatlas.ui_item");
    Hub().LoggedInUser().Inventory().AddItem(1700003, 3); // the sample chips
    auto* screen = UIMiniGamePopup::Create(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    Frame();
    // The screen's opening request is answered with a single number. The int32_t is spelled out
    // because std::any matches on the exact type, and the Prepare state is checked only after four
    // more frames.
    Requests().Reply(Requests().Last(), std::any(int32_t{1500001}));
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_EQ(screen->State, UIMiniGamePopup::States::Prepare);
    // Face down before the hand is opened: the card's back.
    Motor::Transform* first = screen->Cards()[0]->transform();
    // Comes to (-20, -26.7) from the first card's centre. The same point is read again after the
    // deal, so the change from back to face is measured in one place.
    const Motor::Vector2 corner = NodeCentre(first) + Motor::Vector2(-60, -80) / 3.0f;
    EXPECT_TRUE(PixelAt(corner).Near({120, 40, 50})) << "the back: " << PixelAt(corner);

    TapAt(NodeCentre(screen->transform()->Find("Group_Btn/Btn_Open")));
    // The order matters: the checks below read the mage from the first card and the gunner from
    // the second.
    const std::vector<Card> hand = {{Suit::Mage, Rank::Ace},
                                    {Suit::Gunner, Rank::Nine},
                                    {Suit::Infantry, Rank::Two},
                                    {Suit::Cavalry, Rank::King},
                                    {Suit::Mage, Rank::Seven}};
    // The tap has to come first, so that the last request is the one for opening the hand.
    // Although hand is const, std::any stores a plain std::vector<Card>.
    Requests().Reply(Requests().Last(), std::any(hand));
    for (int i = 0; i < 12; ++i)
        Frame();
    ASSERT_EQ(screen->State, UIMiniGamePopup::States::Drawned);
    EXPECT_TRUE(PixelAt(corner).Near({245, 240, 225})) << "the face: " << PixelAt(corner);
    // The suit symbols, white art tinted by suit: the mage's blue, the gunner's yellow.
    // The mage's symbol, where its white art is brightest.
    const Motor::Image* suit = ImageOf(first->Find("Card_Front/Icon"));
    ASSERT_NE(suit, nullptr);
    const Motor::Rect symbol = Motor::RectTransformUtility::WorldRect(*suit->rectTransform());
    Motor::Vector2 mage = symbol.center();
    // Starts below zero so that even a black pixel, with a sum of 0, counts as a first find.
    int brightest = -1;
    // Tries 15 by 15 points at sixteenths of the symbol, leaving out its edges: on a symbol 32
    // wide they stand 2 apart.
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 16; ++j) {
            const Motor::Vector2 at{symbol.x + symbol.width * i / 16.0f,
                                    symbol.y + symbol.height * j / 16.0f};
            // Points where the picture gives nothing are skipped, and among equals the first is
            // kept. The search matters because darker art would pull the drawn pixel below the
            // plain tint; if no point has art, the centre stays.
            if (const auto art = PictureAt(*suit, at); art && art->r + art->g + art->b > brightest) {
                brightest = art->r + art->g + art->b;
                mage = at;
            }
        }
    EXPECT_TRUE(PixelAt(mage).Near({118, 186, 214}, 12)) << "the mage: " << PixelAt(mage);
    // A fixed point, (-8.3, -8.3) from the card's centre, with no search for the brightest art.
    const Motor::Vector2 gunner =
        NodeCentre(screen->Cards()[1]->transform()) + Motor::Vector2(-25, -25) / 3.0f;
    EXPECT_TRUE(PixelAt(gunner).Near({255, 222, 112}, 12)) << "the gunner: " << PixelAt(gunner);
}

// A purse of hundreds of millions of chips reads whole on its one line beside the chip's icon, however long
// its figure.
TEST_F(MiniGameWindowTest, AChipCountOfHundredsOfMillionsStandsWholeOnOneLine) {
    // The figure is written straight into the label, so this needs neither chips in the inventory
    // nor an answer from the server.
    AddSampleTemplate(UIMiniGamePopup::Path);
    auto* screen = UIMiniGamePopup::Create(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(screen, nullptr);
    Client::Label* label = screen->ChipAmountLabel();
    ASSERT_NE(label, nullptr);
    label->SetLabel("200,000,000");
    Frame();
    const auto* text = label->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(text, nullptr);
    const Motor::TextLayout& layout = text->Layout();
    // The two checks need each other: a cut figure could still fit on one line, and a wrapped one
    // could still hold all its 11 characters.
    EXPECT_EQ(layout.lines.size(), 1u) << "the figure is broken over lines";
    EXPECT_TRUE(layout.Joined() == U"200,000,000") << "the figure loses its last digits";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
