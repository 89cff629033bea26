// The card game screen on the screen fixture with its sample templates: the stake ladder, a round from the
// bet to the reward popup (requests at the recording front, the answers handed back), the lit cards of the
// final hand, the pause before the result, the reward popup's half second, and a round continued on
// reopening.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CardgameHand.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/widgets/CardExtensions.h"
#include "hud/widgets/ChipPurchasePopup.h"
#include "minigame/UIMiniGamePopup.h"
#include "model/user/MiniGameDealResponse.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "shop/ItemSliderPopups.h"
#include "shop/ShopScreens.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// GoogleTest takes ownership of the environment and runs its SetUp before the first test. The
// variable exists only so that the registration runs during static initialisation, hence
// maybe_unused.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::MiniGameBetButton;
using Client::UIMiniGamePopup;
using MiniGame::FiveCardDraw::Card;
using Model::UserComponents::MiniGameDealResponse;
using States = UIMiniGamePopup::States;
using Suit = Card::SuitTrait;
using Rank = Card::RankTrait;

// The item whose inventory count is the player's stake money; a bet lowers it.
constexpr int32_t Chip = 1700003;
// The item a round pays out. The tests answer MiniGame/Start with it and put it in the deal's
// reward pair.
constexpr int32_t RewardItem = 1500001;

// Five different ranks over four suits, so the hand scores nothing as it stands. It serves both as
// the opening hand and, in the "no pair" case, as a losing final hand.
const std::vector<Card> FirstHand = {{Suit::Cavalry, Rank::Five},
                                     {Suit::Gunner, Rank::Nine},
                                     {Suit::Infantry, Rank::Two},
                                     {Suit::Mage, Rank::King},
                                     {Suit::Mage, Rank::Seven}};

// The ASSERT macros in these helpers return only from the helper itself, so a test checks
// HasFatalFailure() after OpenScreen or BetAndOpen before it relies on the screen.
class MiniGameScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before the templates are added on top.
        if (HasFatalFailure()) return;
        for (const char* path : {UIMiniGamePopup::Path, Client::UIMiniGameRewardPopup::Path,
                                 Client::UIMiniGameHandRakingPopup::Path, Client::UIMiniGameBetFx::Path,
                                 "UI_Prefabs/Common/Slot_Item_160"})
            AddSampleTemplate(path);
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    // AddItem takes a change, not a total. The stake ladder test passes it a negative or positive
    // difference to reach an exact count.
    void GiveChips(int32_t count) { User().Inventory().AddItem(Chip, count); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Taps the centre of the node's world rectangle, so the touch goes through the screen position
    // rather than straight to a handler. A null node fails the assertion as well, since
    // dynamic_cast of null gives null.
    void TapNode(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // The path is relative to the screen's root, so `screen` must be set first. A renamed node
    // shows up as a failure that prints the path.
    void TapIn(std::string_view path) {
        Motor::Transform* node = screen->transform()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        TapNode(node);
    }
    // The screen made as the city makes it, opened with no round in progress: "MiniGame/Start" answered,
    // then the prepare state.
    void OpenScreen() {
        screen = UIMiniGamePopup::Create(CurrentScene().PopupLayer()->transform());
        ASSERT_NE(screen, nullptr);
        screen->OpenPopupMenu();
        Frame();
        ASSERT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u);
        // std::any gives its value back only as the exact type stored, so the item ID is boxed
        // explicitly as int32_t.
        Requests().Reply(Requests().Last(), std::any(int32_t{RewardItem}));
        Frames(3);
        // Later checks expect exactly one request on a route, so the requests of the opening must
        // not be left in the list.
        Requests().Clear();
        ASSERT_EQ(screen->State, States::Prepare);
    }
    // Opens the hand with the stake on the button, answered with `hand`, up to the drawn state.
    void BetAndOpen(const std::vector<Card>& hand = FirstHand) {
        // The button sits in the same group as the deal button. If this tap fails, no betting
        // request is recorded and the size check below stops the helper.
        TapIn("Group_Btn/Btn_Open");
        const auto bets = Requests().To(Routes::MiniGame::Betting);
        ASSERT_EQ(bets.size(), 1u);
        Requests().Reply(bets[0], std::any(hand));
        Frames(10);
        Requests().Clear();
        ASSERT_EQ(screen->State, States::Drawned);
    }
    // Positions count from zero while the nodes count from one: position 3 taps "Card4". Each tap
    // toggles the card, so naming a position a second time picks it up again.
    void Drop(std::initializer_list<int> positions) {
        for (int at : positions)
            TapIn("Group_Content/Group_Card/Card" + std::to_string(at + 1) + "/Btn");
    }
    // Deals and answers with `finalHand`; the deal's dropped positions come back.
    std::vector<int32_t> Deal(const std::vector<Card>& finalHand, int32_t amount = 2) {
        TapIn("Group_Btn/Btn_Deal");
        const auto deals = Requests().To(Routes::MiniGame::Deal);
        // An ASSERT needs a function returning void and this one returns a value, so the count is
        // only expected, and the empty case leaves by hand before deals[0] is read.
        EXPECT_EQ(deals.size(), 1u);
        if (deals.empty()) return {};
        // The answer carries the whole final hand, not just the replaced cards, along with the
        // reward item and its amount. The default amount of 2 is what the reward popup is later
        // expected to show.
        auto reply = std::make_shared<MiniGameDealResponse>(std::make_shared<std::vector<Card>>(finalHand),
                                                            std::pair{RewardItem, amount});
        Requests().Reply(deals[0], std::any(reply));
        Requests().Clear();
        return deals[0].Arg<std::vector<int32_t>>(0);
    }
    // Frames until the reward popup opens; how many it took (a limit of 200).
    int FramesToReward() {
        // The limit keeps a popup that does not open from hanging the run. The count alone does
        // not tell success from giving up, so callers that depend on the popup assert IsOpen
        // afterwards.
        int frames = 0;
        while (!screen->RewardPopup()->IsOpen && frames < 200) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // One flag for each card in the order of the screen's row, so it compares directly with a list
    // written by position.
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (auto* card : screen->Cards())
            lit.push_back(card->EffectShown());
        return lit;
    }
    bool Toasted(Model::ToastTrait trait) const {
        return std::any_of(Presented().toasts.begin(), Presented().toasts.end(),
                           [trait](const auto& toast) { return toast.first == trait; });
    }

    // Null until a test creates the screen. GoogleTest builds a new fixture for each test, and the
    // stake ladder test uses the null to recognise its first case.
    UIMiniGamePopup* screen = nullptr;
};

TEST_F(MiniGameScreenTest, TheChipButtonOpensThePackagesBuyPopupWithItsRowsDescription) {
    // The buy popup's screens and template are set up before the tap, because the chip button
    // opens that popup on the spot.
    Client::RegisterShopScreens();
    AddSampleTemplate(Client::UIItemSingleBuyPopup::AssetPath);
    OpenScreen();
    TapIn("Group_Content/ChipBuy/Buy_Btn");
    // The cast on the top of the stack checks two things at once: that a popup opened above the
    // game, and that it is the single-item buy popup.
    auto* buy = dynamic_cast<Client::UIItemSingleBuyPopup*>(UI().StackTop());
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->IsOpen);
    const auto row = UI().GetPopup(Client::ChipPurchasePopup::PopupID);
    ASSERT_TRUE(row);
    // Without this the comparison below could pass with two empty texts.
    ASSERT_NE(row->MsgText(), "");
    ASSERT_NE(buy->ItemDescription(), nullptr);
    EXPECT_EQ(buy->ItemDescription()->Text().value_or(""), row->MsgText());
}

TEST_F(MiniGameScreenTest, TheStakeLadderFollowsTheChipsHeld) {
    // The label gives what the next press adds. With ten chips the stake starts at 1 and goes 3,
    // 6, 10, rises of 2, 3 and 4, and a fourth press stays at 10. With two chips "+ 2" would need
    // 3, so the stake stays at 1 and the shortage toast appears.
    struct Case {
        const char* name;
        int32_t chips;
        int presses;
        int32_t firstStep;
        std::vector<int32_t> stakes; // after each press
        std::string firstLabel;
        std::optional<Model::ToastTrait> toast;
    } const cases[] = {
        {"no chip", 0, 1, 0, {0}, "+ 1", Model::ToastTrait::NoChip},
        {"two chips", 2, 1, 1, {1}, "+ 2", Model::ToastTrait::ShortageChip},
        {"ten chips", 10, 4, 1, {3, 6, 10, 10}, "+ 2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds the difference to the count already held, so the cases reach 0, 2 and 10 by adding
        // 0, 2 and 8.
        User().Inventory().AddItem(Chip, c.chips - User().Inventory().GetItemCount(Chip));
        // A toast from an earlier case would otherwise satisfy this one's check.
        shown.toasts.clear();
        if (screen == nullptr) {
            OpenScreen();
            if (HasFatalFailure()) return;
        } else {
            // The screen stays open across the cases. Resetting the bet makes the button work out
            // its first step again from the changed chip count.
            screen->BetButton()->ResetBetting();
        }
        MiniGameBetButton* bet = screen->BetButton();
        EXPECT_EQ(bet->BettingIndex(), c.firstStep);
        EXPECT_EQ(bet->AddChipLabel()->Text().value_or(""), c.firstLabel);
        EXPECT_EQ(screen->OpenGreyed(), c.chips < 1) << "nothing to stake: the open button is greyed";
        std::vector<int32_t> stakes;
        for (int i = 0; i < c.presses; ++i) {
            TapIn("Group_Content/Group_Bet/Btn");
            stakes.push_back(bet->DealChips());
        }
        EXPECT_EQ(stakes, c.stakes);
        if (c.toast) {
            EXPECT_TRUE(Toasted(*c.toast));
        }
        if (c.chips >= 10) {
            // The last press left the stake at everything held, and the step reached there must be
            // marked as the top one.
            EXPECT_EQ(bet->GetBetTrait(bet->BettingIndex()), MiniGameBetButton::BetTrait::Max);
            EXPECT_FALSE(screen->ResetGreyed()) << "a stake above one chip can be reset";
            TapIn("Group_Content/Group_Reset/Btn");
            // Reset goes back to the one-chip first step, not to nothing, and from there no
            // further reset is offered.
            EXPECT_EQ(bet->DealChips(), 1);
            EXPECT_TRUE(screen->ResetGreyed());
        }
    }
}

TEST_F(MiniGameScreenTest, ARoundRunsFromTheBetToTheRewardAndTheNextRound) {
    GiveChips(5);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(screen->RewardItemID(), RewardItem);
    EXPECT_EQ(screen->ChipAmountLabel()->Text().value_or(""), "5");
    // Before a deal the row reads as the reward times the stake times the hand's payout, each figure under
    // its word ("X 1  X ?" alone said nothing).
    {
        Motor::Transform* row = screen->transform()->Find("Group_Content/Group_Reward/Reward_ItemText");
        ASSERT_NE(row, nullptr);
        // A missing node, a missing Text and a node switched off somewhere up the hierarchy all
        // give "<hidden>", so a figure that is present but not visible fails the comparison.
        auto shownText = [row](const char* path) {
            Motor::Transform* node = row->Find(path);
            auto* text = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
            return text != nullptr && node->gameObject()->activeInHierarchy() ? text->text() : "<hidden>";
        };
        EXPECT_EQ(shownText("Num_Text1_2"), "1");
        EXPECT_EQ(shownText("Num_Text1/Caption"), "Stake");
        EXPECT_EQ(shownText("Num_Text2/BigNum_2_2"), "?");
        EXPECT_EQ(shownText("Num_Text2/Caption"), "Hand's payout");
    }
    BetAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    // The betting answer carried only cards, yet the one-chip stake is already off the inventory
    // by the drawn state: 5 - 1 = 4.
    EXPECT_EQ(User().Inventory().GetItemCount(Chip), 4);
    EXPECT_EQ(screen->Cards()[0]->Bound(), FirstHand[0]);
    EXPECT_EQ(screen->ChipAmountLabel()->Text().value_or(""), "4");

    // Two cards dropped, one picked up again: the positions travel ascending.
    Drop({3, 1, 2});
    // Taps in the order 3, 1, 2 and then 2 again leave 3 and 1 dropped, which the request must
    // carry as {1, 3}.
    Drop({2});
    // Only the two dropped positions change. The hand becomes Five, Seven, Two, Five, Seven, which
    // is the two pair expected below.
    auto finalHand = FirstHand;
    finalHand[1] = {Suit::Cavalry, Rank::Seven};
    finalHand[3] = {Suit::Infantry, Rank::Five};
    EXPECT_EQ(Deal(finalHand), (std::vector<int32_t>{1, 3}));
    // Dealt once, the DEAL button looks greyed: a second tap is not offered.
    ASSERT_NE(screen->DealButton(), nullptr);
    EXPECT_TRUE(screen->DealButton()->IsGrayScaled());
    FramesToReward();
    ASSERT_TRUE(screen->RewardPopup()->IsOpen);
    EXPECT_EQ(screen->State, States::Result);
    EXPECT_EQ(screen->HandsRank(), Model::HandRankTrait::TwoPair);
    EXPECT_EQ(screen->Cards()[1]->Bound(), finalHand[1]) << "the replacement is shown at its position";
    EXPECT_EQ(screen->RewardPopup()->AmountLabel()->Text().value_or(""), "2");
    EXPECT_TRUE(screen->ResultEffectShown());
    // Reads the label afresh on each call, so the same lambda serves for the result and for the
    // emptied label of the next round.
    const auto handName = [this] { return screen->HandRankLabel()->Text().value_or(""); };
    EXPECT_EQ(handName(), Model::CardgameHand::Get(Model::HandRankTrait::TwoPair)->Name());
    EXPECT_FALSE(handName().empty());

    // Touched within its half second the popup stays; afterwards it closes and the next round starts.
    TapNode(screen->RewardPopup()->Background()->transform());
    // FramesToReward stops on the frame the popup opens, so this tap falls inside the half second
    // in which touches are ignored.
    EXPECT_TRUE(screen->RewardPopup()->IsOpen);
    EXPECT_TRUE(Requests().To(Routes::MiniGame::Start).empty());
    Frames(20);
    TapNode(screen->RewardPopup()->Background()->transform());
    EXPECT_FALSE(screen->RewardPopup()->IsOpen);
    // The request is already there with no frame in between: the closing tap itself asks for the
    // next round. Deal cleared the list, so the count is this request alone.
    ASSERT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u);
    Requests().Reply(Requests().Last(), std::any(int32_t{RewardItem}));
    Frames(4);
    EXPECT_EQ(screen->State, States::Prepare);
    EXPECT_FALSE(screen->ResultEffectShown());
    EXPECT_EQ(handName(), "") << "the next round names no hand before its deal";
}

// A game closed on a named hand and opened again names no hand before the next deal, whether it opens on
// a new round or on a hand dealt and not yet played.
TEST_F(MiniGameScreenTest, AReopenedGameNamesNoHandBeforeItsDeal) {
    GiveChips(5);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    Client::Label* name = screen->HandRankLabel();
    ASSERT_NE(name, nullptr);
    // The order matters. The new-round pass ends in the prepare state, which BetAndOpen needs in
    // the second pass; the dealt pass ends in the drawn state, from which no new round would be
    // requested.
    for (const bool dealtBeforeClosing : {false, true}) {
        SCOPED_TRACE(dealtBeforeClosing ? "a hand dealt, not played" : "a new round");
        // Planting the text directly stands for a finished round without playing one. It is set
        // before the hand is opened, so the second pass covers that path too.
        name->SetLabel("One pair"); // what the last round left
        if (dealtBeforeClosing) {
            BetAndOpen();
            ASSERT_FALSE(HasFatalFailure());
        }
        screen->ClosePopupMenu();
        Frames(2);
        ASSERT_FALSE(screen->IsOpen);
        screen->OpenPopupMenu();
        Frame();
        // A hand already dealt is continued without asking the server, so only the new round has a
        // start request to answer.
        if (!dealtBeforeClosing) {
            ASSERT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u);
            Requests().Reply(Requests().Last(), std::any(int32_t{RewardItem}));
        }
        Frames(10);
        Requests().Clear();
        EXPECT_EQ(screen->State, dealtBeforeClosing ? States::Drawned : States::Prepare);
        EXPECT_EQ(name->Text().value_or(""), "");
    }
}

TEST_F(MiniGameScreenTest, TheFinalHandLightsItsScoringCards) {
    // `lit` goes by card position. In the two pair case the hand is Five, Nine, Two, Five, Nine,
    // so only the middle card stays dark, while the straight, Three to Seven out of order, lights
    // all five.
    struct Case {
        const char* name;
        std::vector<Card> finalHand;
        std::vector<bool> lit;
        const char* sound;
        const char* payout; // the final's big figure, the hand's payout
    } const cases[] = {
        {"two pair",
         {{Suit::Cavalry, Rank::Five},
          {Suit::Gunner, Rank::Nine},
          {Suit::Infantry, Rank::Two},
          {Suit::Mage, Rank::Five},
          {Suit::Mage, Rank::Nine}},
         {true, true, false, true, true},
         "UI_Fanfare",
         "2"},
        {"straight",
         {{Suit::Cavalry, Rank::Five},
          {Suit::Gunner, Rank::Six},
          {Suit::Infantry, Rank::Three},
          {Suit::Mage, Rank::Four},
          {Suit::Mage, Rank::Seven}},
         {true, true, true, true, true},
         "UI_FanfareBig",
         "4"},
        {"no pair", FirstHand, {false, false, false, false, false}, "UI_Fail", "0"},
    };
    // The three cases are three rounds played one after another on the same screen, each taking
    // its own stake.
    GiveChips(10);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BetAndOpen();
        ASSERT_FALSE(HasFatalFailure());
        // Cleared after the hand is opened, so the sound looked for below must come from the deal
        // or the result.
        sounds.clear();
        // No card is dropped here, yet the final hands differ from the opening one: the lit cards
        // and the payout follow the answered hand, not the cards shown before.
        Deal(c.finalHand);
        FramesToReward();
        ASSERT_TRUE(screen->RewardPopup()->IsOpen);
        EXPECT_EQ(Lit(), c.lit);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end());
        // The effect belongs to a winning hand. In these cases the first two cards are lit in both
        // wins and dark in the loss, so either one tells them apart.
        EXPECT_EQ(screen->ResultEffectShown(), c.lit[0] || c.lit[1]);
        // The final's figure says what it counts, a payout of nothing included.
        Motor::Transform* payout =
            screen->transform()->Find("Group_Content/Group_Reward/Reward_ItemText/Num_Text2");
        ASSERT_NE(payout, nullptr);
        EXPECT_EQ(payout->Find("BigNum_2_2")->gameObject()->GetComponent<Motor::Text>()->text(), c.payout);
        Motor::Transform* caption = payout->Find("Caption");
        ASSERT_NE(caption, nullptr) << "no word over the payout";
        EXPECT_TRUE(caption->gameObject()->activeInHierarchy());
        EXPECT_EQ(caption->gameObject()->GetComponent<Motor::Text>()->text(), "Hand's payout");
        // Waits out the half second in which the popup ignores touches, then closes it and answers
        // the start request, so that the next case finds the prepare state and an empty request
        // list.
        Frames(20);
        TapNode(screen->RewardPopup()->Background()->transform());
        ASSERT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u);
        Requests().Reply(Requests().Last(), std::any(int32_t{RewardItem}));
        Frames(4);
        Requests().Clear();
    }
}

TEST_F(MiniGameScreenTest, OnlyAPartialDrawPausesBeforeTheResult) {
    GiveChips(10);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    // Plays one whole round and returns the frames from the deal's answer to the popup. Both calls
    // get the same final hand, so the number of dropped cards is the only difference between them.
    const auto framesFor = [&](std::initializer_list<int> dropped) {
        BetAndOpen();
        Drop(dropped);
        Deal(FirstHand);
        const int frames = FramesToReward();
        Frames(20);
        TapNode(screen->RewardPopup()->Background()->transform());
        Requests().Reply(Requests().Last(), std::any(int32_t{RewardItem}));
        Frames(4);
        Requests().Clear();
        return frames;
    };
    const int all = framesFor({0, 1, 2, 3, 4});
    const int one = framesFor({2});
    // Turns the pause from seconds into whole frames, with the fraction cut off.
    const int pause = static_cast<int>(UIMiniGamePopup::DealPause / FrameSeconds);
    // The difference between the two rounds cancels what they have in common and leaves the pause.
    // Two frames are allowed for rounding at frame edges.
    EXPECT_GE(one - all, pause - 2) << "all five: " << all << " frames, one: " << one;
    // The whole wait after dropping all five is shorter than the pause alone, which rules out a
    // pause in both rounds.
    EXPECT_LT(all, pause);
}

TEST_F(MiniGameScreenTest, ReopeningContinuesTheDealtHandWithoutANewBet) {
    GiveChips(3);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    BetAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    screen->ClosePopupMenu();
    EXPECT_FALSE(screen->IsOpen);

    screen->OpenPopupMenu();
    // No frame has run since the opening, so the transition is still under way and the close that
    // follows must be refused. The first close, made once the screen had settled, took effect at
    // once.
    EXPECT_TRUE(screen->IsOnTransition());
    screen->ClosePopupMenu();
    EXPECT_TRUE(screen->IsOpen) << "no close between an animation step and its report";
    Frames(10);
    // BetAndOpen emptied the list, so anything found here would have been sent by the reopening.
    // The hand comes back from what the client already holds.
    EXPECT_TRUE(Requests().To(Routes::MiniGame::Betting).empty());
    EXPECT_TRUE(Requests().To(Routes::MiniGame::Start).empty());
    EXPECT_EQ(screen->State, States::Drawned);
    for (std::size_t i = 0; i < FirstHand.size(); ++i)
        EXPECT_EQ(screen->Cards()[i]->Bound(), FirstHand[i]);
    // Three chips less the single stake of the first opening leaves 2.
    EXPECT_EQ(User().Inventory().GetItemCount(Chip), 2) << "the stake is not taken twice";
}

TEST_F(MiniGameScreenTest, ThePayoutTableAndACardAsShown) {
    GiveChips(1);
    OpenScreen();
    ASSERT_FALSE(HasFatalFailure());
    TapIn("Group_Top/Btn_Question");
    Frame();
    auto* table = screen->HandRankingPopup();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->IsOpen);
    const auto& rows = table->RankingDescs();
    ASSERT_EQ(rows.size(), 10u);
    // The row index is cast straight to the hand rank, so this also ties the order of the table's
    // rows to the order of the enum.
    for (int32_t r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        const auto hand = Model::CardgameHand::Get(static_cast<Model::HandRankTrait>(r));
        ASSERT_TRUE(hand);
        ASSERT_NE(rows[r].nameLabel.Get(), nullptr);
        EXPECT_EQ(rows[r].nameLabel.Get()->Text().value_or(""), hand->Name()) << "best hand first";
        // A hand whose factor multiplies the stake reads "X" and the number; the others read "Only
        // " and the number.
        EXPECT_EQ(rows[r].factorLabel.Get()->Text().value_or(""),
                  (hand->IsMultiply() ? "X" : "Only ") + std::to_string(hand->Factor()));
    }
    // The loop takes its expected texts from the same hand data the game uses. These two fixed
    // texts pin the first and last rows to known values.
    EXPECT_EQ(rows[0].factorLabel.Get()->Text().value_or(""), "X250");
    EXPECT_EQ(rows[9].factorLabel.Get()->Text().value_or(""), "Only 0");

    // The Ace of Mage: "A" on both corners, the suit's tint on its symbol.
    auto* card = screen->Cards()[0];
    // Binding the card directly shows a chosen face without playing a round for it.
    card->Bind({Suit::Mage, Rank::Ace});
    auto* front = card->transform()->Find("Card_Front");
    ASSERT_NE(front, nullptr);
    for (const char* corner : {"TextUp", "TextDown"})
        EXPECT_EQ(front->Find(corner)->gameObject()->GetComponent<Client::Label>()->Text().value_or(""), "A");
}

TEST_F(MiniGameScreenTest, AnErrorAnswerLeavesTheScreenClosable) {
    GiveChips(1);
    // Does the opening by hand, because OpenScreen would answer the start request with success.
    screen = UIMiniGamePopup::Create(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(screen, nullptr);
    screen->OpenPopupMenu();
    ASSERT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u);
    Requests().ReplyError(Requests().Last(), ExceptionCode::GeneralInsufficientChip);
    Frames(3);
    // The transition flag must come down on an error answer too. A close is refused while it is
    // set, so the player would otherwise be held on the screen.
    EXPECT_FALSE(screen->IsOnTransition());
    screen->ClosePopupMenu();
    EXPECT_FALSE(screen->IsOpen) << "no answer came: nothing is animating, so the screen closes";
    // Removes the failed request, so the count after reopening shows that a new one was sent.
    Requests().Clear();
    screen->OpenPopupMenu();
    EXPECT_EQ(Requests().To(Routes::MiniGame::Start).size(), 1u) << "the next opening asks again";
}

// A plain TEST without the screen fixture, since these conversions need neither a scene nor a
// user.
TEST(CardExtensionsTest, RanksAndSuitsAsShown) {
    using MiniGame::FiveCardDraw::CardExtensions;
    EXPECT_EQ(CardExtensions::ToUIString(Rank::Ace), "A");
    EXPECT_EQ(CardExtensions::ToUIString(Rank::Ten), "10");
    EXPECT_EQ(CardExtensions::ToUIString(Rank::Queen), "Q");
    const Motor::Color cavalry = CardExtensions::ToColor(Suit::Cavalry);
    // Colour channels run from 0 to 1, so the byte 0xF4, 244, becomes 244 / 255, about 0.957. The
    // tolerance of 0.001 is below one byte step, about 0.0039, so a neighbouring value would fail.
    EXPECT_NEAR(cavalry.r, 0xF4 / 255.0f, 1e-3);
    EXPECT_NEAR(cavalry.g, 0x79 / 255.0f, 1e-3);
    // Compares the characters rather than the pointers. The text form carries the alpha byte after
    // the three colour bytes.
    EXPECT_STREQ(CardExtensions::ToColorText(Suit::Mage), "#76BAD6FF");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
