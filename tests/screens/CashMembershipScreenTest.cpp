// The membership popup on the screen fixture with its sample templates: the weekly and monthly tabs with
// their timer, grey buy button and refusal, the detail button, and the special deals with their prices,
// refusals and the buy popup whose OK sends the purchase at the price the controller pays.

#include <memory>
#include <string>
#include <vector>

#include "controllers/PaymentController.h"
#include "data/Membership.h"
#include "data/SpecialDeal.h"
#include "data/ToastTrait.h"
#include "model/records/ServerRecords.h"
#include "model/user/UserPaymentComponent.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "shop/ItemSliderPopups.h"
#include "tests/screens/ItemScreens.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIBlocking.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Checks the popup from both ends: SetUp fakes the billing store, seeds one item and two deals,
// and hands the payment controller an offer; each test then puts the user in some state, opens a
// tab, and reads labels, toasts, opened products and sent requests. The user's state has to be set
// before the tab is laid out, and frames are run between a change and the reading of cells or
// timers. The environment is registered during static initialisation, so it is in place before the
// tests run, and GoogleTest owns it.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::CashSpecialDealItem;
using Client::MembershipUITrait;
using Client::UICashMembershipPopup;

constexpr int32_t kWeekly = 9100001;
constexpr int32_t kMonthly = 9100002;
constexpr int32_t kPotion = 7700001;
constexpr int32_t kCheapDeal = 6001;
constexpr int32_t kBoughtDeal = 6002;

// Builds a deal row that differs only in id, item, count and discount. The discount counts in
// tenths of a percent: 100 takes 10 % off.
std::shared_ptr<Model::SpecialDeal> Deal(int32_t id, int32_t item, int32_t count, int32_t discount) {
    auto deal = std::make_shared<Model::SpecialDeal>();
    deal->id = id;
    deal->itemID = item;
    deal->itemCount = count;
    deal->rate = 10;
    deal->discountRate = discount;
    return deal;
}

// A null button, or one without a UIBlocking component, counts as not grey, so only a true result
// also proves that the button was found.
bool Grey(Client::Button* button) {
    auto* blocking = button != nullptr ? button->gameObject()->GetComponent<Client::UIBlocking>() : nullptr;
    return blocking != nullptr && blocking->IsGrayScaling;
}

// Holds the popup with its store and detail callbacks replaced by recorders. The lambdas capture
// this, so what they record belongs to one test.
class CashMembershipScreenTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before its hub and tables are used.
        if (HasFatalFailure()) return;
        for (const char* path : {UICashMembershipPopup::Path, CashSpecialDealItem::Path,
                                 Client::UICashDescriptionItem::Path, "UI_Prefabs/Common/Slot_Item_160"})
            AddSampleTemplate(path);
        auto& store = Hub().Payment().BillingStore();
        // The product is ignored, so everything sold through the store costs $4.99.
        store.GetProductPrice = [](const std::string&) { return Client::PriceInfo{"USD", 4990000, "$4.99"}; };
        // Records the product and drops the result callback, so a store purchase is started but
        // never completes in these tests.
        store.Payment = [this](const std::string& product, const std::string&, int32_t,
                               Client::ActionBillingPaymentResult) {
            opened.push_back(product);
            return true;
        };
        store.PaymentOpen = [] { return false; };
        // The last argument is the unit price of 15 gold from which the deal prices are worked
        // out.
        Items({ItemScreens::MakeItem(kPotion, Model::ItemTrait::Etc, Model::ModifierTrait::None, 0, 0, 15)});
        tables.Replace<Model::SpecialDeal>(
            "SpecialDeal", {Deal(kCheapDeal, kPotion, 3, 100), Deal(kBoughtDeal, kPotion, 1, 500)});
        auto offer = std::make_shared<Model::PaymentParameter>();
        offer->Memberships.Add(kWeekly, now);
        offer->Memberships.Add(kMonthly, now);
        // 999999 has no row in the table replaced above; it is offered to prove that such a deal
        // is skipped.
        offer->SpecialDeals = {kCheapDeal, kBoughtDeal, 999999};
        // Exactly two days from the fixture's clock, which the special tab's time label is
        // compared with.
        offer->SpecialDealEndTime = DateTime(now.Ticks() + 2 * TimeSpan::TicksPerDay);
        Hub().Payment().Initialize(offer);
        popup = UI().LoadPopupUI<UICashMembershipPopup>(UICashMembershipPopup::Path,
                                                        CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(popup, nullptr);
        popup->OpenDetail = [this](int32_t id) { details.push_back(id); };
        // Forgets whatever set-up sent, so a test can count its own requests from zero.
        Requests().Clear();
    }
    // Writes the membership straight into the user's payment data, starting now and ending after
    // the given ticks. The store is not involved, so opened stays empty.
    void RunWeekly(int64_t ticksLeft) {
        Hub().LoggedInUser().Payment().PurchaseMembership(kWeekly, DateTime(now.Ticks() + ticksLeft), now);
    }
    // Collects the cells in the scroll's element order, skipping elements without the deal
    // component. Call it again after a new layout instead of keeping the old pointers.
    std::vector<CashSpecialDealItem*> Cells() {
        std::vector<CashSpecialDealItem*> cells;
        for (auto* element : popup->SpecialScroll()->ActiveElements())
            if (auto* cell = element->gameObject()->GetComponent<CashSpecialDealItem>())
                cells.push_back(cell);
        return cells;
    }
    // Returns void because ASSERT_EQ needs that. The last frame lets the scroll lay out before a
    // caller asks for Cells().
    void OpenSpecialTab() {
        popup->Setup();
        Frame();
        TapIn(popup, "Group_Tab/Btn_3");
        ASSERT_EQ(popup->LastTrait(), MembershipUITrait::Special);
        Frame();
    }

    UICashMembershipPopup* popup = nullptr;
    std::vector<std::string> opened;
    std::vector<int32_t> details;
};

TEST_F(CashMembershipScreenTest, ARunningWeeklyMembershipCountsDownGreyAndIsRefusedWithTheDaysLeft) {
    // The extra hour leaves room to move the clock and still have two whole days left for the
    // toast.
    RunWeekly(2 * TimeSpan::TicksPerDay + TimeSpan::TicksPerHour);
    popup->Setup();
    Frame();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->LastTrait(), MembershipUITrait::Weekly);
    ASSERT_TRUE(popup->Factor());
    EXPECT_EQ(popup->Factor()->ID(), kWeekly);
    EXPECT_TRUE(popup->MembershipGroup()->activeSelf());
    EXPECT_FALSE(popup->SpecialGroup()->activeSelf());
    ASSERT_NE(popup->Parts().timer.Get(), nullptr);
    EXPECT_TRUE(popup->Parts().timer.Get()->activeSelf());
    // Kept as a copy, since the label's text is about to change.
    const std::string before = popup->Parts().timeLabel.Get()->Text().value_or("");
    // The timer follows the user's clock, not real time: 2 days 1 hour less 1 hour leaves exactly
    // 2 days once a frame has run.
    Hub().LoggedInUser().SetNow(DateTime(now.Ticks() + TimeSpan::TicksPerHour));
    Frame();
    EXPECT_NE(popup->Parts().timeLabel.Get()->Text().value_or(""), before) << "the timer counts down";
    EXPECT_EQ(popup->Parts().timeLabel.Get()->Text().value_or(""),
              Client::UITextExtension::AsSimpleTime(TimeSpan::FromTicks(2 * TimeSpan::TicksPerDay)));
    EXPECT_TRUE(Grey(popup->Parts().buyButton.Get()));
    EXPECT_EQ(popup->Parts().price.Get()->Text().value_or(""), "$4.99");
    shown.toasts.clear();
    // The grey button still takes the tap; the refusal comes from the handler as a toast carrying
    // the whole days left.
    TapIn(popup, "Group_Content/Group_Bottom/Buy_Btn");
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoBuyMembership);
    EXPECT_EQ(shown.toasts[0].second, "2");
    // The refusal comes before the store is asked for anything.
    EXPECT_TRUE(opened.empty());

    // The monthly tab: nothing runs, so no timer and the buy opens the store; the detail button.
    TapIn(popup, "Group_Tab/Btn_2");
    EXPECT_EQ(popup->LastTrait(), MembershipUITrait::Monthly);
    EXPECT_FALSE(popup->TabToggle(MembershipUITrait::Weekly)->IsOn());
    EXPECT_EQ(popup->Factor()->ID(), kMonthly);
    EXPECT_FALSE(popup->Parts().timer.Get()->activeSelf());
    EXPECT_FALSE(Grey(popup->Parts().buyButton.Get()));
    TapIn(popup, "Group_Content/Group_Bottom/Buy_Btn");
    // The single entry also shows that the refused weekly buy added nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{"skarvo.membership.monthly"}));
    popup->OnClickMore();
    EXPECT_EQ(details, (std::vector<int32_t>{kMonthly}));

    // Opening again starts on the weekly tab.
    popup->ClosePopupMenu();
    popup->Setup();
    EXPECT_EQ(popup->LastTrait(), MembershipUITrait::Weekly);
    EXPECT_TRUE(popup->TabToggle(MembershipUITrait::Weekly)->IsOn());
}

TEST_F(CashMembershipScreenTest, TheBenefitRowsAndCommentFollowTheMembership) {
    popup->Setup();
    Frame();
    const auto& factor = *popup->Factor();
    EXPECT_EQ(popup->Comment()->activeSelf(), !factor.Comment().empty());
    // The gold block takes the place of one row: with paid gold there are 3 rows beside it,
    // without it 4, so four places are filled either way.
    const std::size_t limit = factor.FirstPaidGold() >= 1 ? 3 : 4;
    EXPECT_EQ(popup->Rows().size(), limit) << "as many row views as the limit";
    EXPECT_EQ(popup->Parts().gold->gameObject()->activeSelf(), factor.FirstPaidGold() > 0);
}

TEST_F(CashMembershipScreenTest, SpecialDealsShowTheirPricesAndRefuseWithoutARunningMembership) {
    OpenSpecialTab();
    EXPECT_FALSE(popup->MembershipGroup()->activeSelf());
    EXPECT_TRUE(popup->SpecialGroup()->activeSelf());
    EXPECT_EQ(popup->SpecialTime()->Text().value_or(""),
              Client::UITextExtension::AsSimpleTime(TimeSpan::FromTicks(2 * TimeSpan::TicksPerDay)));
    const auto& listed = *popup->SpecialScroll()->DataAll();
    ASSERT_EQ(listed.size(), 2u) << "a deal missing from the table is left out";
    EXPECT_EQ(listed[0]->Factor.ID(), kCheapDeal);
    // 15 gold x 3 less 10 %: 45 before, and the price the purchase pays (3 x 14).
    EXPECT_EQ(listed[0]->Factor.BeforeDiscount(), 45);
    // The shown price is tied to the controller's, and the next line pins the number so that both
    // cannot drift together. The discount is rounded per piece: 15 less 10 % is 13.5, rounded to
    // 14, and 3 x 14 = 42, whereas discounting the total of 45 would give 40.5.
    EXPECT_EQ(listed[0]->Factor.AfterDiscount(),
              Client::Controller::SpecialDealPrice(*Model::SpecialDeal::Get(kCheapDeal)));
    EXPECT_EQ(listed[0]->Factor.AfterDiscount(), 42);
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->PriceBefore()->Text().value_or(""), "45");
    EXPECT_EQ(cells[0]->Price()->Text().value_or(""), "42");
    // The cell's ID is that of the item, not of the deal.
    EXPECT_EQ(cells[0]->GetID(), kPotion);
    for (auto* cell : cells)
        EXPECT_TRUE(Grey(cell->BuyButton())) << "no running membership";
    shown.toasts.clear();
    TapIn(cells[0], "Group_Btn");
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::DeactivateSpecialDeal);
    // No buy popup may open behind the toast.
    EXPECT_EQ(TopRow(), "<none>");
}

TEST_F(CashMembershipScreenTest, ADealBoughtThisRotationIsRefusedAndAFreshOneIsBoughtAtItsPrice) {
    // Without a running membership both deals would be grey, and the bought one could not be told
    // from the fresh one.
    RunWeekly(3 * TimeSpan::TicksPerDay);
    // The purchase is stored with the current offer's end time, which ties it to this rotation.
    Hub().LoggedInUser().Payment().PurchaseSpecialDeal(kBoughtDeal, Hub().Payment().SpecialDealEndTime);
    SetGold(1000);
    OpenSpecialTab();
    const auto cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(ItemScreens::IconTooltipContent(cells[0]->transform()), cells[0]) << "the deal's item tooltip";
    EXPECT_FALSE(Grey(cells[0]->BuyButton()));
    EXPECT_TRUE(Grey(cells[1]->BuyButton())) << "bought in this rotation";
    shown.toasts.clear();
    // Calls the handler with the deal's ID directly. The toast differs from the one for a missing
    // membership, so the two refusals stay distinguishable.
    popup->OnClickPurchaseSpecialDeal(kBoughtDeal);
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoBuySpecialDealItem);

    TapIn(cells[0], "Group_Btn");
    ASSERT_EQ(TopRow(), "ItemSingleBuy");
    auto* buy = Top<Client::UIItemSingleBuyPopup>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->OkAmountButton()->ButtonText()->Text().value_or(""), "42");
    PressAmountOk();
    const auto sent = Requests().To(Routes::Payment::PurchaseSpecialDeal);
    ASSERT_EQ(sent.size(), 1u);
    // The reply carries the rotation's end time, the same value that marked the other deal as
    // bought above.
    Requests().Reply(sent.front(), std::any(Hub().Payment().SpecialDealEndTime));
    Frame();
    EXPECT_EQ(Hub().LoggedInUser().Inventory().Gold(), 1000 - 42);
    // The cells are fetched anew because the layout after the purchase may have replaced the
    // earlier ones.
    EXPECT_TRUE(Grey(Cells()[0]->BuyButton())) << "the tab is laid out again after the purchase";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
