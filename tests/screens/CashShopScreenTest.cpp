// The cash shop on the screen fixture with its sample templates: it opens once the offer has answered,
// lists what the catalogue puts on sale, sends a buy through the payment controller to the store, refuses a
// running membership with a toast, and the cards' shared rules (benefit rows, price labels, the detail).

#include <memory>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "data/Membership.h"
#include "data/Package.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "model/records/ServerRecords.h"
#include "model/user/UserPaymentComponent.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "tests/screens/ItemScreens.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Drives the shop from offer to store: SetUp loads a two-package catalogue into a shared manager,
// fakes the billing store and gives the payment controller an offer. OpenShop then plays the
// server's answer, after which the tests read the sorted lists, the cards and the products the
// store was asked for. Other tests skip the shop and check the label and row builders or the
// detail popup directly. Purchases and catalogue changes must come before OpenShop, as the order
// of the list depends on them.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::CashDescriptionData;
using Client::UICashShopPopup;

constexpr int32_t kStarter = 9000001;
constexpr int32_t kBuilder = 9000002;
constexpr int32_t kWeekly = 9100001;
constexpr int32_t kMonthly = 9100002;

// Fixture around one shop popup. It changes the PackagesManager singleton, which outlives each
// test, so SetUp and TearDown have to stay a pair.
class CashShopScreenTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {UICashShopPopup::Path, Client::CashShopListItem::Path,
                                 Client::CashMembershipListItem::Path, Client::UICashDescriptionItem::Path,
                                 Client::UICashShopDetailPopup::Path, "UI_Prefabs/Common/Slot_Item_160"})
            AddSampleTemplate(path);
        auto& store = Hub().Payment().BillingStore();
        // Reads the member at call time, so a test can change price after SetUp and the next label
        // uses it.
        store.GetProductPrice = [this](const std::string&) { return price; };
        // Only notes the product and never calls the result back, so whatever a test sees after a
        // buy happened without a finished payment.
        store.Payment = [this](const std::string& product, const std::string&, int32_t,
                               Client::ActionBillingPaymentResult) {
            opened.push_back(product);
            return true;
        };
        store.Restore = [](Client::ActionBillingRestoreResult) {};
        store.PaymentOpen = [] { return false; };
        auto& catalogue = Client::Controller::PackagesManager::Instance();
        // Puts the catalogue on the fixture's clock. The lambda captures this, so it must not stay
        // in the singleton after the test.
        catalogue.Now = [this] { return now; };
        // Both sale periods span from 2000 to 9000 and the cool time is zero, so dates do not keep
        // either package off the list.
        ASSERT_TRUE(catalogue.Load(R"([
            {"ID": 9000001, "StartDate": "2000-01-01", "EndDate": "9000-01-01", "SellTime": "30.00:00:00",
             "CoolTime": "00:00:00", "MaxCastleLevel": 99},
            {"ID": 9000002, "StartDate": "2000-01-01", "EndDate": "9000-01-01", "SellTime": "30.00:00:00",
             "CoolTime": "00:00:00", "MaxCastleLevel": 99}])"));
        auto offer = std::make_shared<Model::PaymentParameter>();
        // 9000003 is offered without a catalogue record, to show that the offer alone does not put
        // a package on sale.
        for (int32_t id : {kStarter, kBuilder, 9000003})
            offer->Packages.Add(id, now);
        offer->Memberships.Add(kWeekly, now);
        offer->Memberships.Add(kMonthly, now);
        Hub().Payment().Initialize(offer);
        popup = UI().LoadPopupUI<UICashShopPopup>(UICashShopPopup::Path,
                                                  CurrentScene().PopupLayer()->transform(), true);
        ASSERT_NE(popup, nullptr);
        // OpenShop expects exactly one offer request, so those from set-up must be gone.
        Requests().Clear();
    }
    void TearDown() override {
        auto& catalogue = Client::Controller::PackagesManager::Instance();
        // Empties the singleton and drops the clock lambda while the fixture it points to is still
        // alive.
        catalogue.Clear();
        catalogue.Now = nullptr;
        ItemScreenTest::TearDown();
    }
    // Opens the shop and answers its offer request with `packages`.
    void OpenShop(std::vector<int32_t> packages) {
        // Setup only sends the request; the popup stays inactive until the reply below.
        popup->Setup();
        ASSERT_EQ(Requests().To(Routes::Payment::GetPackages).size(), 1u);
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << "shown only once the offer has answered";
        auto offer = std::make_shared<Model::PaymentParameter>();
        // The reply names packages only; the memberships offered in SetUp are still listed after
        // it.
        for (int32_t id : packages)
            offer->Packages.Add(id, now);
        Requests().Reply(Requests().Last(), std::any(offer));
        Frame();
        ASSERT_TRUE(popup->gameObject()->activeSelf());
    }
    // Reads the scroll's data, not its cells, so the result holds the full display order even for
    // entries without a visible cell.
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (const auto& data : *popup->PackageScroll()->DataAll())
            ids.push_back(data->Factor.ID());
        return ids;
    }

    UICashShopPopup* popup = nullptr;
    // Shared by all products until a test replaces it.
    Client::PriceInfo price{"USD", 4990000, "$4.99"};
    std::vector<std::string> opened;
};

TEST_F(CashShopScreenTest, TheShopListsWhatIsOnSaleAndABuyOpensTheStore) {
    SetGold(1234);
    OpenShop({kStarter, kBuilder, 9000003});
    EXPECT_EQ(Listed(), (std::vector<int32_t>{kStarter, kBuilder})) << "9000003 has no catalogue record";
    EXPECT_EQ(popup->GoldLabel()->Text().value_or(""), "1,234");
    Frame();
    // Takes the first cell, which is the starter's by the order checked above. front() needs at
    // least one active element.
    auto* cell = popup->PackageScroll()
                     ->ActiveElements()
                     .front()
                     ->gameObject()
                     ->GetComponent<Client::CashShopListItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->SpecialCard()->activeSelf());
    EXPECT_EQ(cell->Special().price.Get()->Text().value_or(""), "$4.99");
    // The rate is added on top of the selling price: 4.99 x (1 + 300 / 100) = 19.96.
    EXPECT_EQ(cell->Special().priceBefore.Get()->Text().value_or(""), "$19.96") << "4.99 raised by 300 %";
    ASSERT_EQ(cell->Rows().size(), 3u);
    EXPECT_TRUE(cell->Rows()[2]->gameObject()->activeSelf()) << "three instalments of free gold";
    TapIn(cell, "Buy_Btn");
    EXPECT_EQ(opened, (std::vector<std::string>{"skarvo.package.starter"}));
    // The ID is kept when the buy is sent, since the fake store never reports a result.
    EXPECT_EQ(popup->LastPurchasedPackageID(), kStarter);
}

TEST_F(CashShopScreenTest, APackageWhoseSimilarPackageWasBoughtThisPeriodListsAfterTheOthers) {
    // Loads the same two packages again, but now the starter names the builder as similar. The
    // link runs one way: the builder does not name the starter.
    ASSERT_TRUE(Client::Controller::PackagesManager::Instance().Load(R"([
        {"ID": 9000001, "StartDate": "2000-01-01", "EndDate": "9000-01-01", "SellTime": "30.00:00:00",
         "CoolTime": "00:00:00", "MaxCastleLevel": 99, "SimilarPackageIDs": [9000002]},
        {"ID": 9000002, "StartDate": "2000-01-01", "EndDate": "9000-01-01", "SellTime": "30.00:00:00",
         "CoolTime": "00:00:00", "MaxCastleLevel": 99}])"));
    // Bought before the shop opens, so that the order built from the reply takes it into account.
    Hub().CurrentUser()->Payment().PurchasePackage(kBuilder, now);
    OpenShop({kStarter, kBuilder});
    // The offer had the starter first. Buying the builder moves the starter back, while the
    // builder itself keeps its place.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{kBuilder, kStarter})) << "the starter's like was bought";
}

TEST_F(CashShopScreenTest, ARunningMembershipListsLastGreyAndIsRefusedWithTheDaysLeft) {
    Hub().LoggedInUser().Payment().PurchaseMembership(
        kWeekly, DateTime(now.Ticks() + 3 * TimeSpan::TicksPerDay + TimeSpan::TicksPerHour), now);
    OpenShop({kStarter});
    TapIn(popup, "Group_Tab/Btn_2");
    ASSERT_FALSE(popup->PackageTabOn());
    const auto& data = *popup->MembershipScroll()->DataAll();
    ASSERT_EQ(data.size(), 2u);
    // The offer added weekly before monthly, so this order comes from the running membership and
    // not from the offer.
    EXPECT_EQ(data[0]->Factor.ID(), kMonthly);
    EXPECT_EQ(data[1]->Factor.ID(), kWeekly) << "the running membership goes last";
    shown.toasts.clear();
    popup->OnClickMembershipBuy(kWeekly);
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoBuyMembership);
    // 3 days and 1 hour are left; only whole days are told.
    EXPECT_EQ(shown.toasts[0].second, "3");
    EXPECT_TRUE(opened.empty());
    popup->OnClickMembershipBuy(kMonthly);
    EXPECT_EQ(opened, (std::vector<std::string>{"skarvo.membership.monthly"}));
}

TEST_F(CashShopScreenTest, PriceLabelsFollowTheDiscountedPrice) {
    // The undiscounted price is the localized one raised by rate percent: 4.99 x 2 = 9.98. It
    // keeps the precision of the store's text, so 5 x 1.5 = 7.5 shows as $8 because "$5" has no
    // decimals. Without a localized price both labels fall back to 0.
    const struct {
        const char* localized;
        int32_t rate;
        const char* before;
        const char* after;
    } cases[] = {{"$4.99", 100, "$9.98", "$4.99"}, {"$5", 50, "$8", "$5"}, {"", 50, "0", "0"}};
    for (const auto& c : cases) {
        // The numeric amount is 0 in each case, so the figures can only come from the localized
        // text.
        price = Client::PriceInfo(c.localized[0] ? "USD" : "", 0, c.localized);
        const auto text = Client::CashPriceLabels("p", c.rate);
        EXPECT_EQ(text.Undiscounted, c.before) << c.localized;
        EXPECT_EQ(text.Discounted, c.after) << c.localized;
    }
}

TEST_F(CashShopScreenTest, BenefitRowsSplitTheFreeGoldAndSkipEmptyBenefits) {
    // Built by hand, without a reward: 1001 free gold in 2 instalments gives 1001 / 2 = 500 per
    // row, and the odd piece is not shown.
    Model::Package package;
    package.freeCount = 2;
    package.gold = Model::Gold(0, 1001);
    const auto rows = CashDescriptionData::Create(package);
    ASSERT_EQ(rows.size(), 2u) << "a package without a reward shows only its gold";
    EXPECT_EQ(rows[0].Desc, "500");
    EXPECT_EQ(rows[1].Desc, "500");
    // The weekly membership: a modifier benefit and a paid-gold benefit without item or modifier.
    const auto membership = CashDescriptionData::Create(*Model::Membership::Get(kWeekly));
    // Only the modifier benefit makes a row; the one with neither item nor modifier is skipped.
    EXPECT_EQ(membership.size(), 1u);
}

// What a sample package pays is what its page shows: its paid gold, its gold rows and its reward's items;
// nothing the page has no row for (resources, experience, medals, a reward's own gold, a bonus).
TEST_F(CashShopScreenTest, EverySamplePackagePaysOnlyWhatItsPageShows) {
    // A missing reward pays nothing and passes. Otherwise gold, experience, medals and the four
    // resources must be zero, and items are allowed only where itemsShown says the page lists
    // them.
    const auto empty = [](const std::shared_ptr<const Model::Reward>& reward, bool itemsShown) {
        if (!reward) return true;
        const auto resource = reward->Resource();
        const bool noResource = !resource || (resource->food == 0 && resource->wood == 0 &&
                                              resource->iron == 0 && resource->mana == 0);
        return reward->Gold() == 0 && reward->LordXP() == 0 && reward->Medal() == 0 && noResource &&
               (itemsShown || reward->Items().Count() == 0);
    };
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(Model::Package::All().empty());
    for (const auto& package : Model::Package::All()) {
        EXPECT_TRUE(empty(package->Reward(), true)) << package->ID() << ": its reward pays what no row shows";
        // Passing false forbids items too, so a bonus must be missing or pay none of the checked
        // kinds.
        EXPECT_TRUE(empty(package->BonusReward(), false)) << package->ID() << ": its bonus shows nowhere";
    }

    // The detail page's gold counter reads the player's gold.
    Hub().LoggedInUser().Inventory().DepositGold(123'456, 0);
    auto* detail = UI().LoadPopupUI<Client::UICashShopDetailPopup>(
        Client::UICashShopDetailPopup::Path, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(detail, nullptr);
    detail->Setup(kStarter);
    Frame();
    ASSERT_NE(detail->GoldLabel(), nullptr);
    // Compared with the live balance rather than the deposit, so gold the player already had does
    // not matter.
    EXPECT_EQ(detail->GoldLabel()->Text().value_or(""),
              Client::UITextExtension::AsCommaString(Hub().LoggedInUser().Inventory().Gold()));
}

TEST_F(CashShopScreenTest, TheDetailOfARunningMembershipRefusesTheBuy) {
    // With one hour left the whole days come to 0, yet the membership still runs and must be
    // refused.
    Hub().LoggedInUser().Payment().PurchaseMembership(kWeekly, DateTime(now.Ticks() + TimeSpan::TicksPerHour),
                                                      now);
    auto* detail = UI().LoadPopupUI<Client::UICashShopDetailPopup>(
        Client::UICashShopDetailPopup::Path, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(detail, nullptr);
    // The same popup serves packages and memberships; the ID passed to Setup decides which, and
    // the factor then tells them apart.
    detail->Setup(kWeekly);
    Frame();
    ASSERT_TRUE(detail->Factor());
    EXPECT_FALSE(detail->Factor()->IsPackage);
    EXPECT_FALSE(detail->Factor()->Once);
    EXPECT_FALSE(detail->Factor()->Package);
    shown.toasts.clear();
    detail->OnClickBuy();
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].second, "0") << "less than a day left";
    EXPECT_TRUE(detail->gameObject()->activeSelf()) << "the popup stays open";
    // Setting up the open popup again must replace the membership's data completely, or the next
    // buy would still be refused.
    detail->Setup(kStarter);
    EXPECT_TRUE(detail->Factor()->IsPackage);
    detail->OnClickBuy();
    // One entry only: the refused weekly membership never reached the store.
    EXPECT_EQ(opened, (std::vector<std::string>{"skarvo.package.starter"}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
