// The gold auction, the trading port and the VIP finder on the screen fixture with their sample templates:
// the bid dialog's input and its gold check, the record tabs' time windows, the auction's refresh and
// outbid push, the port's discount tags, redraw buttons, refusals and gold effect, and the finder's history,
// its memory and its VIP checks. Requests are answered at the recording front.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/AuctionController.h"
#include "core/TriggerManager.h"
#include "data/BarterItem.h"
#include "data/DataLoader.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/VipLevelData.h"
#include "data/VipModifier.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "hud/UIHUDWidgets.h"
#include "hud/UIUserProfile.h"
#include "model/common/SimpleQueue.h"
#include "model/user/AuctionStatus.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/world/Coordinate.h"
#include "net/connection/Routes.h"
#include "shop/AuctionScreens.h"
#include "shop/BarterScreen.h"
#include "shop/FinderPreferences.h"
#include "shop/ShopScreens.h"
#include "shop/VipFinderPopup.h"
#include "tests/screens/ItemScreens.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/UIAmountSlider.h"

#include <gtest/gtest.h>

namespace Tarnwick::Skarvo::Testing {
namespace {

// GoogleTest takes ownership of the environment and deletes it, hence the bare new. A
// namespace-scope initializer runs it before main, so the registration is in place by the time the
// tests start; the pointer itself has no other use.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AuctionBidPopup;
using Client::UIAuction;
using Client::UIAuctionListItem;
using Client::UIBarter;
using Client::UIBarterListItem;
using Client::UIVipFinderPopup;
using Model::ToastTrait;
using Model::World::Coordinate;
using StatusPtr = std::shared_ptr<Model::AuctionStatus>;
using StatusList = std::vector<StatusPtr>;

// Spans are in the ticks that DateTime is built from, 10,000,000 to the second. An hour is
// 36,000,000,000 ticks, past the range of int32_t, so the LL suffix is needed to make the
// multiplication 64-bit.
constexpr int64_t Hour = 3600LL * 10'000'000;
constexpr int64_t Minute = 60LL * 10'000'000;

std::string TextOf(Client::Label* label) {
    return label != nullptr ? label->Text().value_or("") : "<none>";
}

class MarketScreenTest : public ItemScreens::ItemScreenTest {
protected:
    // Derived fixtures call this first and build on what it leaves: the shop popups, the screen
    // templates, the popup rows and the player's time.
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so each SetUp in the
        // chain has to look for the failure itself before it uses what the base should have
        // prepared.
        if (HasFatalFailure()) return;
        Client::InstallShopPopups(UI());
        for (const char* path : {UIAuction::AssetPath, UIAuctionListItem::Path, AuctionBidPopup::AssetPath,
                                 UIBarter::AssetPath, UIBarterListItem::Path, UIVipFinderPopup::AssetPath})
            AddSampleTemplate(path);
        // These are the rows the tests expect to see raised. TopRow() is compared with
        // "TradingItemBuyOne", "RequireMedal" and "GeneralUnsatisfiedCost" in the trading port
        // tests.
        std::vector<std::shared_ptr<Model::Popup>> rows;
        for (const char* id : {"TradingItemBuyOne", "RequireMedal", "GeneralUnsatisfiedCost", "HelpAuction"})
            rows.push_back(ItemScreens::PopupRow(id));
        // The order matters: the rows go in first, then the table is reset, then read again while
        // the loader is still in scope. The loader is destroyed when SetUp returns, which is why
        // PopupTable() is called here although its result is dropped.
        ScopedMemoryLoader memory;
        memory->PutRows("Popup", rows);
        UI().ResetPopupTable();
        UI().PopupTable();
        // The player's time is set to the fixture clock because Status() and SetVip() compute
        // their ends from Clock(). With two different times, the 24-hour and 7-day edges below
        // would shift.
        Player().SetNow(Clock());
    }
    Model::User& Player() { return Hub().LoggedInUser(); }
    // A finger on a node of any screen.
    void TapNode(Motor::Component* node) {
        // ASSERT leaves this helper but not the calling test, so callers check the outcome of the
        // tap as well. The tap is aimed at the centre of the node's world rectangle, by position
        // and not by calling a handler.
        ASSERT_NE(node, nullptr);
        auto* rect = dynamic_cast<Motor::RectTransform*>(node->transform());
        ASSERT_NE(rect, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // The texts are dropped and the order kept, so back() is the trait of the latest toast. The
    // recorded list grows through a test, so a test that wants a count compares it with an earlier
    // size.
    std::vector<ToastTrait> Toasts() const {
        std::vector<ToastTrait> traits;
        for (const auto& [trait, text] : Presented().toasts)
            traits.push_back(trait);
        return traits;
    }
};

// ---- the gold auction ----

class AuctionScreenTest : public MarketScreenTest {
protected:
    void SetUp() override {
        MarketScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The screen is loaded here but not opened. Opening it sends the first GetAll, and the
        // tests differ in when they want that request and how they answer it.
        auction =
            UI().LoadPopupUI<UIAuction>(UIAuction::AssetPath, CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(auction, nullptr);
    }
    // endFromNow is in ticks counted from Clock(): 5 * Hour is still running, -Hour ended an hour
    // ago. The lowest bid such an auction accepts is price plus step, so price 1000 with step 250
    // asks for 1,250. A bidder of 0 stands for somebody other than the player.
    StatusPtr Status(int32_t id, int32_t price, int32_t step, int64_t endFromNow, int32_t bidder = 0) {
        auto status = std::make_shared<Model::AuctionStatus>(1500001, 2, price, step,
                                                             DateTime(Clock().Ticks() + endFromNow));
        status->SetID(id);
        status->SetUserID(bidder);
        return status;
    }
    // Opens the screen and answers its fetch. The latest request is the one answered, because a
    // test that opens twice still has the first request on record. The std::any stores a copy of
    // the list as a StatusList, the type the receiver has to ask for.
    void Open(const StatusList& running) {
        auction->OpenPopupMenu();
        Frame();
        const auto asked = Requests().To(Routes::Auction::GetAll);
        ASSERT_FALSE(asked.empty());
        Requests().Reply(asked.back(), std::any(running));
        Frame();
    }
    // Searches the active list elements, so an auction that is not drawn gives nullptr even if the
    // screen holds its data. The chain of checks skips elements that have no data or status bound.
    UIAuctionListItem* Row(int32_t auctionID) {
        for (auto* element : auction->List()->ActiveElements())
            if (auto* row = element->gameObject()->GetComponent<UIAuctionListItem>())
                if (row->Data && row->Data->Status && row->Data->Status->ID() == auctionID) return row;
        return nullptr;
    }
    // EXPECT stands in for ASSERT because ASSERT cannot be used in a function that returns a
    // value. The null return lets the calling test stop at its own ASSERT_NE.
    AuctionBidPopup* OpenBid(int32_t auctionID) {
        UIAuctionListItem* row = Row(auctionID);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        TapNode(row->BidButton());
        return auction->BidPopup();
    }

    UIAuction* auction = nullptr;
};

TEST_F(AuctionScreenTest, AnEmptyInputBidsThePlaceholderWhichSteppingKeepsAtOrAboveTheMinimum) {
    Open({Status(7, 1000, 250, 5 * Hour)});
    AuctionBidPopup* bid = OpenBid(7);
    ASSERT_NE(bid, nullptr);
    ASSERT_TRUE(bid->IsOpen);
    // The placeholder carries the price while the input is empty. Two steps up give 1,500 and
    // 1,750; of the four steps down, the first two lead back to 1,250 and the other two change
    // nothing.
    EXPECT_EQ(TextOf(bid->Placeholder()), "1,250") << "the current price plus the smallest step";
    bid->ModifyBidPrice(1);
    bid->ModifyBidPrice(1);
    EXPECT_EQ(TextOf(bid->Placeholder()), "1,750");
    for (int i = 0; i < 4; ++i)
        bid->ModifyBidPrice(-1);
    EXPECT_EQ(TextOf(bid->Placeholder()), "1,250") << "minus stops at the minimum bid";
    EXPECT_EQ(bid->Input()->Text().value_or("?"), "") << "the input stays empty";

    // A typed value steps the same way and is written as plain digits.
    bid->Input()->SetText("1300");
    // 1300 less a step of 250 would be 1050, below the minimum, so the result is 1250. Upwards
    // there is no such adjustment: 1900 becomes 2150, with no rounding to a multiple of the step.
    bid->ModifyBidPrice(-1);
    EXPECT_EQ(bid->Input()->Text().value_or(""), "1250");
    bid->Input()->SetText("1900");
    bid->ModifyBidPrice(1);
    EXPECT_EQ(bid->Input()->Text().value_or(""), "2150");
    // The end of an edit raises a value below the minimum to it.
    bid->Input()->SetText("900");
    bid->OnEndEdit("900");
    EXPECT_EQ(bid->Input()->Text().value_or(""), "1250");

    // Emptying the input brings the placeholder's price back into force. The gold is set to
    // exactly that price, so the bid passes with nothing to spare.
    bid->Input()->SetText("");
    SetGold(1250);
    TapIn(bid, "02_Confirm");
    const auto sent = Requests().To(Routes::Auction::Bid);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 7);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 1250) << "the placeholder's price, its separators read";
    EXPECT_FALSE(bid->IsOpen);
}

TEST_F(AuctionScreenTest, GoldEqualToTheBidIsEnoughAndOneLessIsRefusedBeforeSending) {
    // The lowest bid is 1000 + 100 = 1100, which puts the two cases on either side of the gold
    // check.
    Open({Status(7, 1000, 100, 5 * Hour)});
    struct Case {
        int32_t gold;
        bool sent;
    } cases[] = {{1100, true}, {1099, false}};
    for (const auto& c : cases) {
        // Requests are cleared each turn so the expected count belongs to this case alone. Toasts
        // are not cleared, which works because the case that is sent comes first and the refused
        // one reads the last toast.
        Requests().Clear();
        SetGold(c.gold);
        AuctionBidPopup* bid = OpenBid(7);
        ASSERT_NE(bid, nullptr);
        bid->Bid();
        EXPECT_EQ(Requests().To(Routes::Auction::Bid).size(), c.sent ? 1u : 0u) << c.gold;
        if (!c.sent) {
            ASSERT_FALSE(Presented().toasts.empty());
            EXPECT_EQ(Presented().toasts.back().first, ToastTrait::NoResource);
        }
        // The dialog is closed at the end of the turn so that the next OpenBid can tap the row's
        // button again and open it with the new gold.
        bid->ClosePopupMenu();
    }
}

TEST_F(AuctionScreenTest, OnlyAWholeNumberIsABid) {
    // The flag says whether thousands separators may be read: the placeholder's "1,250" needs it.
    // Even then a separator cannot lead. The range ends at 2147483647, the largest int32_t; one
    // more gives no value, and so does a run of twenty digits that would not fit 64 bits either.
    struct Case {
        const char* text;
        bool separators;
        std::optional<int32_t> value;
    } cases[] = {
        {"1250", false, 1250},
        {"1,250", true, 1250},
        {"1,250", false, std::nullopt},
        {"", true, std::nullopt},
        {"-5", true, std::nullopt},
        {"12a", true, std::nullopt},
        {" 12", true, std::nullopt},
        {"2147483647", true, 2147483647},
        {"2147483648", true, std::nullopt},
        {"99999999999999999999", true, std::nullopt},
        {",5", true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuctionBidPopup::ReadWholeNumber(c.text, c.separators), c.value) << '"' << c.text << '"';

    // Text that is not one is refused before the gold check, and nothing is sent.
    Open({Status(7, 1000, 100, 5 * Hour)});
    // 5000 gold covers the lowest bid of 1100 but not 99999999999. Had that text reached the gold
    // check, a NoResource toast would have appeared, so the empty toast list shows that reading
    // the number stopped it first.
    SetGold(5000);
    AuctionBidPopup* bid = OpenBid(7);
    ASSERT_NE(bid, nullptr);
    for (const char* typed : {"12x", "99999999999"}) {
        bid->Input()->SetText(typed);
        bid->Bid();
    }
    EXPECT_TRUE(Requests().To(Routes::Auction::Bid).empty());
    EXPECT_TRUE(Presented().toasts.empty());
    // Typed characters other than digits never reach the field.
    auto* field = bid->Input()->MGUIInputField();
    ASSERT_NE(field, nullptr);
    // The field is emptied and activated before typing, so what is read back is what typing let
    // through: of "1a2,3" the letter and the comma are dropped and "123" remains.
    bid->Input()->SetText("");
    field->ActivateInputField();
    field->TypeText("1a2,3");
    EXPECT_EQ(field->text(), "123");
}

TEST_F(AuctionScreenTest, TheRecordTabsKeepADayOfClosedAuctionsAndAWeekOfTheOwnOnesNewestFirst) {
    Open({Status(1, 100, 10, 5 * Hour)});
    // A row's time reads under the caption of what it counts: the time left, or since a closed one ended.
    const auto timeCaption = [this](int32_t id) {
        UIAuctionListItem* row = Row(id);
        Motor::Transform* node =
            row != nullptr
                ? row->transform()->Find("Auction_Bg/Group_Text_Time_Btn/Group_Time/Time_Text/Caption")
                : nullptr;
        return node != nullptr ? TextOf(node->gameObject()->GetComponent<Client::Label>()) : std::string("-");
    };
    EXPECT_EQ(timeCaption(1), "Time left");
    const int32_t me = Player().ID();
    // Each window leaves out its own edge. In the whole record 11 ended a minute inside 24 hours
    // and stays, while 12 at exactly 24 hours goes. In the player's record 13 at three days stays
    // and 14 at exactly seven days goes. Auction 15 is the player's and an hour old, so it appears
    // in both.
    const StatusList closed = {Status(11, 100, 10, -(23 * Hour + 59 * Minute)),
                               Status(12, 100, 10, -24 * Hour), Status(13, 100, 10, -3 * 24 * Hour, me),
                               Status(14, 100, 10, -7 * 24 * Hour, me), Status(15, 100, 10, -Hour, me)};
    auction->SelectCategory(UIAuction::Category::WholeRecord);
    Frame();
    const auto asked = Requests().To(Routes::Auction::GetClosedList);
    ASSERT_EQ(asked.size(), 1u);
    Requests().Reply(asked[0], std::any(closed));
    Frame();
    // Reads the filtered data behind the list and not the drawn rows, so contents and order are
    // checked whatever number of rows fits on screen.
    auto ids = [this] {
        std::vector<int32_t> shown;
        for (const auto& row : auction->ValidList())
            shown.push_back(row->Status->ID());
        return shown;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{15, 11})) << "23 h 59 min ago shown, 24 h not; reversed";
    EXPECT_EQ(timeCaption(15), "Ended");
    auction->SelectCategory(UIAuction::Category::MyRecord);
    Frame();
    EXPECT_EQ(ids(), (std::vector<int32_t>{15, 13})) << "the player's own, under 7 days";
    EXPECT_EQ(Requests().To(Routes::Auction::GetClosedList).size(), 1u) << "both tabs share the fetched list";
}

TEST_F(AuctionScreenTest, AnAnswerForATabLeftMeanwhileIsKeptForItNotShown) {
    auction->OpenPopupMenu();
    Frame();
    // This request is held back on purpose and answered after the record tab has its own list. The
    // lists have different lengths, one closed auction against two running, so a mix-up would show
    // in the count.
    const auto running = Requests().To(Routes::Auction::GetAll);
    ASSERT_EQ(running.size(), 1u);
    auction->SelectCategory(UIAuction::Category::WholeRecord);
    Frame();
    Requests().Reply(Requests().To(Routes::Auction::GetClosedList).back(),
                     std::any(StatusList{Status(11, 100, 10, -Hour)}));
    Frame();
    Requests().Reply(running[0], std::any(StatusList{Status(1, 100, 10, Hour), Status(2, 100, 10, Hour)}));
    Frame();
    ASSERT_EQ(auction->ValidList().size(), 1u) << "the record tab still shows its own list";
    EXPECT_EQ(auction->ValidList()[0]->Status->ID(), 11);
    auction->SelectCategory(UIAuction::Category::Auction);
    Frame();
    EXPECT_EQ(auction->ValidList().size(), 2u) << "the kept answer, without a second fetch";
    EXPECT_EQ(Requests().To(Routes::Auction::GetAll).size(), 1u);
}

TEST_F(AuctionScreenTest, TheOwnHighestBidGreysTheButtonWhichThenDoesNothing) {
    // The rows differ in their highest bidder alone: the player for 3, nobody in particular for 4.
    // That isolates the bidder as what greys the button.
    Open({Status(3, 500, 50, 2 * Hour, Player().ID()), Status(4, 500, 50, 2 * Hour)});
    UIAuctionListItem* mine = Row(3);
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->BidGreyed());
    TapNode(mine->BidButton());
    // The dialog may not have been created yet, so a null popup counts as not open, just as a
    // closed one does.
    EXPECT_TRUE(auction->BidPopup() == nullptr || !auction->BidPopup()->IsOpen);
    UIAuctionListItem* other = Row(4);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->BidGreyed());
    // The running price is named in words, not by its text key.
    EXPECT_EQ(TextOf(other->BidTypeLabel()), "Current bid");
}

TEST_F(AuctionScreenTest, AnOutbidPushInARecordTabLeavesTheListAndTheAuctionTabFetchesAgain) {
    Open({Status(1, 100, 10, 5 * Hour)});
    auction->SelectCategory(UIAuction::Category::WholeRecord);
    Frame();
    Requests().Reply(Requests().To(Routes::Auction::GetClosedList).back(),
                     std::any(StatusList{Status(11, 100, 10, -Hour)}));
    Frame();
    ASSERT_EQ(auction->ValidList().size(), 1u);
    // The pushed status has the id of the running auction 1, with a higher price and another
    // bidder. It must not enter the record list on display, which holds auction 11.
    const auto outbid = Status(1, 300, 10, 5 * Hour, 900001);
    Client::TriggerManager::DispatchTrigger(Client::TriggerType::AuctionReturnBid, {std::any(outbid)});
    ASSERT_EQ(auction->ValidList().size(), 1u);
    EXPECT_EQ(auction->ValidList()[0]->Status->ID(), 11);
    // Counted before the switch, because opening already sent a GetAll. Without the push the tab
    // would show its kept answer and send nothing; here the push has made that answer stale, so
    // one more request is expected.
    const auto before = Requests().To(Routes::Auction::GetAll).size();
    auction->SelectCategory(UIAuction::Category::Auction);
    Frame();
    EXPECT_EQ(Requests().To(Routes::Auction::GetAll).size(), before + 1);
}

TEST_F(AuctionScreenTest, WithoutRunningAuctionsNoRefreshIsScheduled) {
    // The scheduler has to be started for the refresh to run at all; otherwise the first half
    // would pass without having checked anything.
    TaskScheduler().SetUserAndStart(Hub().CurrentUser());
    Open({});
    Advance(5);
    EXPECT_EQ(Requests().To(Routes::Auction::GetAll).size(), 1u) << "no fetch at every scheduler check";
    // A key of 0 means that no refresh task is scheduled, the state an empty list must leave
    // behind.
    EXPECT_EQ(auction->RefreshTaskKey(), 0);
    // With one running, the list is fetched again a second after it ends.
    auction->ClosePopupMenu();
    // The auction ends 30 seconds after Clock() as read here. After 29 seconds nothing may have
    // been fetched; 3 more make 32, past the refresh at 31. The count is taken after opening,
    // since both openings sent a GetAll of their own.
    Open({Status(5, 100, 10, 30LL * 10'000'000)});
    const auto opened = Requests().To(Routes::Auction::GetAll).size();
    EXPECT_NE(auction->RefreshTaskKey(), 0);
    Advance(29);
    EXPECT_EQ(Requests().To(Routes::Auction::GetAll).size(), opened);
    Advance(3);
    EXPECT_EQ(Requests().To(Routes::Auction::GetAll).size(), opened + 1);
}

TEST_F(AuctionScreenTest, CollectingTakesTheRefundedGoldOrSaysThereIsNone) {
    Open({});
    auction->OnClickCollect();
    EXPECT_EQ(Toasts().back(), ToastTrait::AuctionGetGoldFail);
    EXPECT_TRUE(Requests().To(Routes::Auction::RetrieveCash).empty());
    // ReturnBid leaves 120 gold waiting to be collected. The player's own gold is then set to 0,
    // so the 120 found afterwards can have come from the refund alone.
    Player().Auction().ReturnBid(Clock(), Status(1, 100, 10, Hour), 120);
    SetGold(0);
    auction->OnClickCollect();
    EXPECT_EQ(Toasts().back(), ToastTrait::AuctionGetGoldSucess);
    ASSERT_EQ(Requests().To(Routes::Auction::RetrieveCash).size(), 1u);
    // The request has not been answered at this point: the refund moves to the inventory as soon
    // as the collection is sent.
    EXPECT_EQ(Player().Auction().ReturnedCash(), 0);
    EXPECT_EQ(Player().Inventory().Gold(), 120);
}

// ---- the trading port ----

constexpr int32_t GoldBox = 1690001;
// The id of the offer that SetUp adds to the sample rows. It sells the gold box for 10 food.
constexpr int32_t GoldOffer = 91;

class BarterScreenTest : public MarketScreenTest {
protected:
    // A sale of one gold box at the ports of levels 1 to 5, of the given rank and price.
    void AddGoldBoxOffer(int32_t id, int32_t rank, Model::BarterCurrency currency, int32_t amount) {
        // Extend adds to the rows already there, so a test can open this offer beside the sample
        // ones. The level range of 1 to 5 decides at which ports it is valid.
        auto offer = std::make_shared<Model::BarterItem>();
        offer->id = id;
        offer->portMinLevel = 1;
        offer->portMaxLevel = 5;
        offer->rank = rank;
        offer->itemID = GoldBox;
        offer->itemCount = 1;
        offer->rate = 1;
        offer->currency = currency;
        offer->amount = amount;
        tables.Extend<Model::BarterItem>("TradingPort", {offer});
    }
    void SetUp() override {
        MarketScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The item row goes in before the offer that refers to it by id. Its AddGoldValue modifier
        // of 100 is what makes the purchase one of gold for the gold effect test.
        tables.Extend<Model::Item>("Item",
                                   {ItemScreens::MakeItem(GoldBox, Model::ItemTrait::ResourceBox,
                                                          Model::ModifierTrait::AddGoldValue, 100, 0, 0)});
        AddGoldBoxOffer(GoldOffer, 1, Model::BarterCurrency::Food, 10);
        barter =
            UI().LoadPopupUI<UIBarter>(UIBarter::AssetPath, CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(barter, nullptr);
    }
    void Open(std::vector<int32_t> offers) {
        // The offers are replaced before opening, so the screen draws them at once. An offer's
        // position in the vector is its index, which Row() looks up and the Buy request carries.
        Player().Barter().ReplaceBarterItems(std::move(offers));
        barter->OpenPopupMenu();
        Frame();
    }
    UIBarterListItem* Row(int32_t index) {
        for (auto* element : barter->List()->ActiveElements())
            if (auto* row = element->gameObject()->GetComponent<UIBarterListItem>())
                if (row->Data && row->Data->Index == index) return row;
        return nullptr;
    }
    bool Shown(Motor::Component* component) {
        // Looks at the object's own flag and not at its parents, so it tells whether the screen
        // switched this one button on or off. A missing button counts as not shown.
        return component != nullptr && component->gameObject()->activeSelf();
    }

    UIBarter* barter = nullptr;
};

TEST_F(BarterScreenTest, TheDiscountTagFollowsTheRank) {
    // Ranks 5 and 4 share one text. A rank outside 2 to 5 has no tag, above as well as below.
    struct Case {
        int32_t rank;
        std::optional<std::string> key;
    } cases[] = {{6, std::nullopt},    {5, "Rank4SaleText"}, {4, "Rank4SaleText"}, {3, "Rank3SaleText"},
                 {2, "Rank2SaleText"}, {1, std::nullopt},    {0, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(UIBarterListItem::DiscountTextKey(c.rank), c.key) << c.rank;

    // On screen: the rank-5 offer shows its tag and list price, the rank-1 offer neither.
    Open({11, 1});
    UIBarterListItem* discounted = Row(0);
    UIBarterListItem* plain = Row(1);
    ASSERT_NE(discounted, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(discounted->transform()->Find("Group_Content/Tag_Bg")->gameObject()->activeSelf());
    EXPECT_FALSE(plain->transform()->Find("Group_Content/Tag_Bg")->gameObject()->activeSelf());
    EXPECT_FALSE(
        plain->transform()->Find("Group_Content/Group_Btn/Group_Num/Text2")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(discounted->transform()
                         ->Find("Group_Content/Group_Btn/Group_Num/Text1")
                         ->gameObject()
                         ->GetComponent<Client::Label>()),
              "140")
        << "200 less 30%";
    // The tag says its sale in words, not by its text key.
    EXPECT_EQ(TextOf(discounted->transform()
                         ->Find("Group_Content/Tag_Bg/Sale_Text")
                         ->gameObject()
                         ->GetComponent<Client::Label>()),
              "Huge sale!");
    // Text1 holds the price paid and Text2 the price before the sale: 200 less 30% is 140, so the
    // two differ and both are shown.
    EXPECT_TRUE(
        discounted->transform()->Find("Group_Content/Group_Btn/Group_Num/Text2")->gameObject()->activeSelf())
        << "the list price stands above the lowered one";
}

// A tagged offer whose sale takes nothing off shows its price once: no list price repeating the price paid.
TEST_F(BarterScreenTest, ATaggedOfferAtItsListPriceShowsItsPriceOnce) {
    // Rank 3 brings the tag while the price paid stays at 8,000. The tag thus follows the rank,
    // and the second price follows whether there is a difference to show.
    AddGoldBoxOffer(92, 3, Model::BarterCurrency::Wood, 8000);
    Open({92});
    UIBarterListItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->transform()->Find("Group_Content/Tag_Bg")->gameObject()->activeSelf());
    EXPECT_FALSE(
        row->transform()->Find("Group_Content/Group_Btn/Group_Num/Text2")->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(row->transform()
                         ->Find("Group_Content/Group_Btn/Group_Num/Text1")
                         ->gameObject()
                         ->GetComponent<Client::Label>()),
              "8,000");
    // activeInHierarchy also requires every parent to be active, so this fails if the icon is
    // switched on inside a hidden group.
    EXPECT_TRUE(
        row->transform()->Find("Group_Content/Group_Btn/Cash/Icon")->gameObject()->activeInHierarchy())
        << "the price shows its currency's icon";
}

TEST_F(BarterScreenTest, TheLastFreeTicketShowsOnlyTheFreeButtonThenGoldAtTenAndAHundredFromTheTenth) {
    auto& barter_ = Player().Barter();
    barter_.FreeTicketCount();
    const int32_t free = barter_.FreeTicketCount();
    ASSERT_GE(free, 0);
    // Uses up all free tickets but one: with 3 left it adds 2. This is done before Open so that
    // the buttons are drawn for the last ticket, and the ASSERT after opening confirms that the
    // count still stands at 1.
    barter_.usedFreeTicket += free - 1; // one free ticket left
    SetGold(9);
    Open({1, 2});
    ASSERT_EQ(barter_.FreeTicketCount(), 1);
    EXPECT_TRUE(Shown(barter->FreeRefreshButton()));
    EXPECT_FALSE(Shown(barter->CashRefreshButton()));
    // The tap uses up the last ticket when the request is sent, not when it is answered: no reply
    // is given here, yet the free button gives way to the gold one.
    TapNode(barter->FreeRefreshButton());
    ASSERT_EQ(Requests().To(Routes::Barter::Refresh).size(), 1u);
    EXPECT_FALSE(Shown(barter->FreeRefreshButton()));
    ASSERT_TRUE(Shown(barter->CashRefreshButton()));
    EXPECT_EQ(TextOf(barter->CashRefreshButton()->Number()), "10");
    EXPECT_FALSE(barter->CashRefreshButton()->MGUIButton()->interactable()) << "9 gold is not enough";
    SetGold(1000);
    barter->UpdateRefreshButton();
    EXPECT_TRUE(barter->CashRefreshButton()->MGUIButton()->interactable());
    // The price is ten times the number of the next purchase, up to 100: after 8 bought the ninth
    // costs 90, after 9 the tenth costs 100, and from there it stays. The counter is written
    // directly, so the button has to be redrawn by hand in each turn.
    struct Case {
        int32_t bought;
        const char* price;
    } cases[] = {{8, "90"}, {9, "100"}, {10, "100"}, {14, "100"}};
    for (const auto& c : cases) {
        barter_.purchasedTicketCount = c.bought;
        barter->UpdateRefreshButton();
        EXPECT_EQ(TextOf(barter->CashRefreshButton()->Number()), c.price) << c.bought << " bought";
    }
}

TEST_F(BarterScreenTest, AnUnpayableOfferOpensItsRefusalAndSendsNothing) {
    auto& inventory = Player().Inventory();
    // Food and medals are emptied before opening, so both rows are unpayable when they are drawn.
    // All the medals are taken by removing as many as the inventory counts.
    inventory.Resource().SetFood(0);
    if (const auto medal = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Medal))
        inventory.RemoveItem(medal->ID(), inventory.GetItemCount(medal->ID()));
    Open({6, 1});
    struct Case {
        int32_t index;
        const char* popup;
    } cases[] = {{0, "RequireMedal"}, {1, "GeneralUnsatisfiedCost"}};
    for (const auto& c : cases) {
        UIBarterListItem* row = Row(c.index);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->Payable());
        row->OnClickTrade();
        EXPECT_EQ(TopRow(), c.popup);
        // The refusal is closed in each turn, so TopRow() in the next one reads that case's popup
        // and not the one left over.
        UI().CloseCommonPopups();
    }
    EXPECT_TRUE(Requests().To(Routes::Barter::Buy).empty());
}

TEST_F(BarterScreenTest, AGoldOfferPlaysTheGoldEffectOnTheAnswerNotBefore) {
    // 1000 food covers the price of 10, so the row is payable and the click leads to the question
    // instead of a refusal.
    Player().Inventory().Resource().SetFood(1000);
    Open({GoldOffer, 1});
    UIBarterListItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Payable());
    row->OnClickTrade();
    ASSERT_EQ(TopRow(), "TradingItemBuyOne");
    PressOk();
    const auto sent = Requests().To(Routes::Barter::Buy);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), 0);
    EXPECT_EQ(barter->GoldEffectPlays(), 0) << "nothing is bought until the server says so";
    // Bought: the row no longer offers itself while the next offer is on its way.
    EXPECT_TRUE(row->Bought());
    EXPECT_FALSE(row->Payable());
    EXPECT_TRUE(row->TradeButton()->IsGrayScaled());
    row->OnClickTrade();
    EXPECT_NE(TopRow(), "TradingItemBuyOne") << "a bought row asks nothing";
    // Should the question come up after all, it is confirmed, so that the count that follows also
    // shows whether a second purchase would go out.
    if (TopRow() == "TradingItemBuyOne") PressOk();
    EXPECT_EQ(Requests().To(Routes::Barter::Buy).size(), 1u) << "a bought row buys nothing again";
    // The answer is the id of the offer that takes the bought one's place, which is why slot 0
    // holds 2 afterwards. It is wrapped as an exact int32_t because std::any does not convert
    // between number types.
    Requests().Reply(sent[0], std::any(int32_t{2}));
    Frame();
    // The city hands the controller's answer to the open screen.
    barter->UpdateBarter();
    EXPECT_EQ(barter->GoldEffectPlays(), 1);
    EXPECT_EQ(Player().Barter().BarterItemIds()[0], 2);
    barter->UpdateBarter();
    EXPECT_EQ(barter->GoldEffectPlays(), 1) << "once per purchase";
}

TEST_F(BarterScreenTest, TheGoldButtonShowsSeparatorsAtOpeningAndAfterARefresh) {
    SetGold(12345);
    Open({1});
    EXPECT_EQ(barter->GoldButton()->Text().value_or(""), "12,345");
    // The gold is unchanged, so this checks the second path that writes the button: the resource
    // update has to format the number as opening does.
    barter->OnUpdatedResource();
    EXPECT_EQ(barter->GoldButton()->Text().value_or(""), "12,345");
}

// The gold of every screen's top bar is drawn whole: a large balance with its separators fits on one line.
TEST_F(BarterScreenTest, TheGoldOfEveryTopBarFitsWithItsSeparators) {
    struct Case {
        const char* path;
        const char* node;
    };
    for (const Case c : {Case{"UI_Prefabs/HUD/HUD_Town", "Group_Top/btn_SoulStone/Text"},
                         Case{"UI_Prefabs/Common/Resource_Gain", "Group_Top/btn_SoulStone/Text_Node/Text"},
                         Case{"UI_Prefabs/CashShop/Popup_CashShop", "Group_Top/btn_Gold/Text"},
                         Case{"UI_Prefabs/CashShop/CashShop", "Group_Top/btn_Gold/Text"},
                         Case{"UI_Prefabs/Commerce/Commerce_Auction", "Group_Top/btn_Gold/Text_Node/Text"},
                         Case{"UI_Prefabs/Commerce/Commerce_Trade", "Group_Top/btn_Gold/Text"},
                         Case{"UI_Prefabs/Inventory/Inventory", "Group_Top/btn_Gold/Text_Node/Text"}}) {
        AddSampleTemplate(c.path);
        Motor::GameObject* root = Load(c.path);
        ASSERT_NE(root, nullptr) << c.path;
        Motor::Transform* node = root->transform()->Find(c.node);
        ASSERT_NE(node, nullptr) << c.path << " " << c.node;
        auto* text = node->gameObject()->GetComponent<Motor::Text>();
        ASSERT_NE(text, nullptr) << c.path;
        // The two checks catch different failures. Text that wraps gives a second line, and text
        // that is cut off is missing from the joined lines. The expected string is a char32_t
        // literal to match what Joined() returns.
        text->SetText("200,000,028");
        const Motor::TextLayout& layout = text->Layout();
        EXPECT_EQ(layout.lines.size(), 1u) << c.path;
        EXPECT_EQ(layout.Joined(), U"200,000,028") << c.path << ": clipped";
    }
}

// ---- the VIP finder ----

class FinderScreenTest : public MarketScreenTest {
protected:
    void SetUp() override {
        MarketScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The last search is stored outside the popup and would carry over from an earlier test,
        // deciding which tab opens. It is deleted before the finder is loaded.
        Client::FinderPreferences::Delete();
        auto level = [](int32_t lv, std::vector<Model::ModifierTrait> unlocks) {
            auto row = std::make_shared<Model::VipLevelData>();
            row->id = 9200000 + lv;
            row->level = lv;
            row->vipPoints = lv * 100;
            Model::VipLevelData::ModifierList list;
            for (auto trait : unlocks) {
                auto benefit = std::make_shared<Model::VipModifier>();
                benefit->modifierTrait = trait;
                benefit->modifierValue = 1;
                list.push_back(benefit);
            }
            row->vipLevelTrait = std::move(list);
            return row;
        };
        using Model::ModifierTrait;
        // The table is replaced, not extended, so these two levels are the whole of it. Level 1
        // grants the finder and level 2 adds the material filter, which is why the material tab
        // names VIP 2 as the level needed.
        tables.Replace<Model::VipLevelData>(
            "VipLevel", {level(1, {ModifierTrait::UnlockFinder}),
                         level(2, {ModifierTrait::UnlockFinder, ModifierTrait::UnlockFinderMaterialFilter})});
        finder = UI().LoadPopupUI<UIVipFinderPopup>(UIVipFinderPopup::AssetPath,
                                                    CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(finder, nullptr);
        // Collects the found tiles in place of a move on the map, so a test can count them. The
        // VIP state set next grants both tabs; tests of refusals lower it themselves.
        finder->SetFindAction([this](Coordinate at) { moves.push_back(at); });
        SetVip(2, true);
    }
    void SetVip(int32_t level, bool active) {
        auto& vip = Player().Vip();
        vip.SetLevel(level);
        // The old buff is removed first, so a call with active false really ends a running VIP and
        // repeated calls do not pile up. The level stays set either way: having a level and VIP
        // running are separate conditions.
        Player().Buff().RemoveCityBuff(Model::ModifierTrait::ActivateVip);
        if (active)
            Player().Buff().AddCityBuff(
                Model::ModifierTrait::ActivateVip,
                std::make_shared<Model::SimpleQueue>(0, Clock(), DateTime(Clock().Ticks() + 24 * Hour)));
    }
    int32_t FoodFamily() {
        // Gives 0 when the tables have no food site of level 1, which the history test rules out
        // before it compares request arguments with it.
        const auto family = Model::TileFamily::Get(Model::WorldObjectTrait::Food, 1);
        return family ? family->ID() : 0;
    }

    UIVipFinderPopup* finder = nullptr;
    std::vector<Coordinate> moves;
};

TEST_F(FinderScreenTest, ANewAccountOpensOnMonstersAtLevelOne) {
    finder->OpenFinder();
    Frame();
    EXPECT_EQ(finder->SelectedTab(), UIVipFinderPopup::MapTab);
    EXPECT_EQ(finder->SelectedTarget(), Model::WorldObjectTrait::Monster);
    ASSERT_NE(finder->Element(Model::WorldObjectTrait::Monster), nullptr);
    EXPECT_TRUE(finder->Element(Model::WorldObjectTrait::Monster)->Selected());
    EXPECT_FALSE(finder->Element(Model::WorldObjectTrait::Food)->Selected());
    // The level box shows the level the search starts at (its hint gives way to it).
    ASSERT_NE(finder->LevelSlider(), nullptr);
    ::InputField* box = finder->LevelSlider()->Field();
    ASSERT_TRUE(box != nullptr && box->MGUIInputField() != nullptr);
    EXPECT_EQ(box->Text().value_or(""), "1");
    Motor::Text* shown = box->MGUIInputField()->textComponent();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isActiveAndEnabled());
}

TEST_F(FinderScreenTest, TheSameSearchTwiceSendsTheFirstAnswerAndARepeatedTileRestartsTheHistory) {
    ASSERT_NE(FoodFamily(), 0) << "the sample tiles hold a food site of level 1";
    finder->OpenFinder(0, static_cast<int32_t>(Model::WorldObjectTrait::Food), 1);
    Frame();
    // Runs one search and returns the history that was sent with it. The finder is reopened
    // without arguments if the last search closed it, which repeats the same target. An absent
    // history reads as an empty one, and the latest request is used because earlier ones remain on
    // record.
    auto search = [this](Coordinate answer) {
        if (!finder->IsOpen) finder->OpenFinder();
        Frame();
        finder->OnFindClick();
        const auto sent = Requests().To(Routes::World::FindTile);
        EXPECT_FALSE(sent.empty());
        if (sent.empty()) return std::vector<int32_t>{};
        auto history =
            sent.back().Arg<std::optional<std::vector<int32_t>>>(1).value_or(std::vector<int32_t>{});
        Requests().Reply(sent.back(), std::any(answer));
        Frame();
        return history;
    };
    const Coordinate first(100, 200), second(101, 205);
    // The first search sends nothing and its answer is noted. The second sends [first], the third
    // [first, second]. That third one is answered with the first tile again, so the history does
    // not grow to three entries but starts over at [first].
    EXPECT_TRUE(search(first).empty());
    EXPECT_EQ(Requests().To(Routes::World::FindTile).back().Arg<int32_t>(0), FoodFamily());
    EXPECT_EQ(search(second), (std::vector<int32_t>{first.ToInt()}));
    EXPECT_EQ(search(first), (std::vector<int32_t>{first.ToInt(), second.ToInt()}));
    EXPECT_EQ(finder->FindHistory(), (std::vector<int32_t>{first.ToInt()})) << "a shown tile starts it over";
    EXPECT_EQ(moves.size(), 3u);
    // Not found: a toast and the history forgotten.
    search(Coordinate::Invalid());
    EXPECT_EQ(Toasts().back(), ToastTrait::NoFindTarget);
    EXPECT_TRUE(finder->FindHistory().empty());
}

TEST_F(FinderScreenTest, AMaterialSearchWithoutAMaterialSendsNothingClosesAndIsRemembered) {
    // The arguments are tab, target and argument, as the stored keyword shows further on. On the
    // material tab the target is the sub-tab, here 2, and the argument is the material, with 0 for
    // none chosen.
    finder->OpenFinder(1, 2, 0);
    Frame();
    ASSERT_EQ(finder->SelectedTab(), UIVipFinderPopup::MaterialTab);
    EXPECT_EQ(finder->SelectedMaterialTab(), 2);
    finder->OnFindClick();
    EXPECT_TRUE(Requests().To(Routes::World::FindMonsterReward).empty());
    EXPECT_TRUE(Requests().To(Routes::World::FindTile).empty());
    EXPECT_FALSE(finder->IsOpen);
    // Searches are stored per player id. Even a search that sent nothing is stored, and this is
    // what brings the finder back to the same sub-tab.
    const auto stored = Client::FinderPreferences::Load()->Get(Player().ID()).TryGetLastKeyword();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->TabID, 1);
    EXPECT_EQ(stored->TargetID, 2);
    EXPECT_EQ(stored->Argument, 0);

    // Reopened, the finder comes back to that sub-tab; choosing a material and searching sends it.
    finder->OpenFinder();
    Frame();
    EXPECT_EQ(finder->SelectedTab(), UIVipFinderPopup::MaterialTab);
    EXPECT_EQ(finder->SelectedMaterialTab(), 2);
    ASSERT_FALSE(finder->MaterialRows().empty());
    finder->SelectMaterial(finder->MaterialRows()[0]);
    const int32_t material = finder->MaterialRows()[0]->MaterialID;
    finder->OnFindClick();
    const auto sent = Requests().To(Routes::World::FindMonsterReward);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), material);
    // Switching to the map tab forgets the material.
    finder->OpenFinder();
    Frame();
    finder->ChangeTab(UIVipFinderPopup::MapTab, true);
    EXPECT_EQ(finder->SelectedMaterialItem(), 0);
}

// The caption beside a running VIP timer says what is still needed, and is out of sight once the active
// level opens the tab's search (it read "Needs VIP 1 active." beside VIP 1's timer).
TEST_F(FinderScreenTest, TheCaptionBesideARunningVipNamesOnlyALevelStillNeeded) {
    struct Case {
        int32_t vipLevel;
        int32_t tab;
        std::string caption;
    };
    for (const Case& c : {Case{1, UIVipFinderPopup::MapTab, ""},
                          Case{1, UIVipFinderPopup::MaterialTab, "Needs VIP 2 active."},
                          Case{2, UIVipFinderPopup::MaterialTab, ""}}) {
        SetVip(c.vipLevel, true);
        // The map tab needs a target and a level, so it is opened with 1 and 1; the material tab
        // takes its first sub-tab without a material.
        finder->OpenFinder(c.tab, c.tab == UIVipFinderPopup::MapTab ? 1 : 0,
                           c.tab == UIVipFinderPopup::MapTab ? 1 : 0);
        Frame();
        ASSERT_EQ(finder->SelectedTab(), c.tab);
        EXPECT_EQ(Deep(finder->transform(), "01_Vip_active/Text_caption")->gameObject()->activeSelf(),
                  !c.caption.empty())
            << "VIP " << c.vipLevel << ", tab " << c.tab;
        if (!c.caption.empty()) {
            EXPECT_EQ(ShownText(finder, "01_Vip_active/Text_caption"), c.caption);
        }
        finder->OnCloseClick();
        Frame();
    }
}

// A kind with no rows (here the sample's sites without its gold mine) leaves the level slider no level: it
// used to set its field and be set by it until the stack ran out. Now it settles at 0, and the search is
// off.
TEST_F(FinderScreenTest, AKindWithoutLevelsSettlesTheSliderAndTurnsTheSearchOff) {
    auto sites = Model::DataLoader::Load<Model::TileFamily>("Tile");
    // Null rows are kept and the gold sites dropped. The ASSERT after the replacement confirms the
    // starting condition: a highest level of 0 for gold.
    std::erase_if(sites, [](const std::shared_ptr<Model::TileFamily>& row) {
        return row && row->PlantationTrait() == Model::PlantationTrait::Gold;
    });
    tables.Replace<Model::TileFamily>("Tile", sites);
    ASSERT_EQ(Model::TileFamily::GetMaxLevel(Model::WorldObjectTrait::Gold), 0);
    finder->OpenFinder(0, static_cast<int32_t>(Model::WorldObjectTrait::Food), 1);
    Frame();
    ASSERT_NE(finder->Element(Model::WorldObjectTrait::Gold), nullptr);
    finder->BindResourceAndMonsterTab(Model::WorldObjectTrait::Gold);
    Frame();
    ASSERT_NE(finder->LevelSlider(), nullptr);
    EXPECT_EQ(finder->LevelSlider()->Amount(), 0);
    EXPECT_FALSE(finder->HasLevelToFind());
    // With no level to look for, the click sends nothing and the finder stays open, unlike a
    // material search without a material, which closes it.
    finder->OnFindClick();
    EXPECT_TRUE(Requests().To(Routes::World::FindTile).empty());
    EXPECT_TRUE(finder->IsOpen);
    // Back on a kind with levels, the search is on again.
    finder->BindResourceAndMonsterTab(Model::WorldObjectTrait::Food);
    EXPECT_EQ(finder->LevelSlider()->Amount(), 1);
    EXPECT_TRUE(finder->HasLevelToFind());
    finder->OnFindClick();
    EXPECT_EQ(Requests().To(Routes::World::FindTile).size(), 1u);
}

TEST_F(FinderScreenTest, ASearchNeedsTheTabsBenefitAtTheLevelAndVipRunning) {
    // Each refusal isolates one condition. Level 1 with VIP running lacks the material filter;
    // level 2 without VIP has the benefit but not the running state. The last case shows that
    // level 1 is enough for the map tab.
    struct Case {
        int32_t level;
        bool active;
        int32_t tab;
        std::optional<ToastTrait> toast;
    } cases[] = {
        {1, true, 1, ToastTrait::ToastInsufficientVIPLevel},
        {2, false, 0, ToastTrait::ToastInactiveVIP},
        {1, true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SetVip(c.level, c.active);
        Requests().Clear();
        finder->OpenFinder(c.tab, c.tab == 0 ? static_cast<int32_t>(Model::WorldObjectTrait::Food) : 0,
                           c.tab == 0 ? 1 : 0);
        Frame();
        // Toasts are not cleared between cases, so the size before the click is what shows that
        // exactly one was added by it.
        const auto toasts = Presented().toasts.size();
        finder->OnFindClick();
        if (c.toast) {
            ASSERT_EQ(Presented().toasts.size(), toasts + 1) << c.level;
            EXPECT_EQ(Presented().toasts.back().first, *c.toast);
            if (*c.toast == ToastTrait::ToastInsufficientVIPLevel) {
                EXPECT_EQ(Presented().toasts.back().second, "2") << "the level that grants it";
            }
            EXPECT_TRUE(finder->IsOpen);
            // A refused search leaves the finder open, so it is closed here for the next case to
            // open it with its own tab.
            finder->ClosePopupMenu();
        } else {
            EXPECT_EQ(Requests().To(Routes::World::FindTile).size(), 1u);
        }
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
