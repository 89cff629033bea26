// The payment controller over the recording front and a scripted store, and the shop catalogue's sale
// rules: what a confirmed purchase grants, what a refused or failed one leaves, and when a package sells.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "data/Item.h"
#include "data/Membership.h"
#include "data/Package.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/SpecialDeal.h"
#include "model/records/ServerRecords.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "platform/PlatformServices.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::PackagesManager;
using Client::Controller::PaymentController;
using Model::PaymentPurchaseResponse;

constexpr int32_t kStarter = 9000001; // paid 300, free 600, items
constexpr int32_t kGold = 9000003;    // paid 1000, free 200, a reward without items
constexpr int32_t kWeekly = 9100001;

// The time defaults to midnight, so a call with a date alone lands exactly on the edge where one
// day's sale ends and the next begins.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, 0);
}

// The store and the server are both played by the test. The scripted store keeps the callbacks it
// is handed, so a test decides when, and with which token, a payment is confirmed; the recording
// front then holds the request until the test replies. What the player would see or the tracker
// would receive is collected in the vectors below.
class PaymentTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        auto& store = game->Payment().BillingStore();
        store.Payment = [this](const std::string& product, const std::string& type, int32_t id,
                               Client::ActionBillingPaymentResult paid) {
            opened.push_back(product + "/" + type + "/" + std::to_string(id));
            // The parameter hides the member of the same name, so this-> is needed: without it the
            // callback would be moved onto itself and the member would stay empty.
            this->paid = std::move(paid);
            return true;
        };
        store.Restore = [this](Client::ActionBillingRestoreResult r) { restore = std::move(r); };
        // The currency and the amount come back as arguments 3 and 4 of the purchase request,
        // where the first test looks for them.
        store.GetProductPrice = [](const std::string&) { return Client::PriceInfo("USD", 4990000, "$4.99"); };
        store.TrackPurchase = [this](const std::string& product, double, const std::string&) {
            tracked.push_back(product);
        };
        store.PaymentOpen = [] { return false; };
        Client::PlatformServices::Hooks hooks;
        // This popup id is how a failed purchase is observed. The hook captures the fixture, so
        // TearDown has to reset it before the fixture is gone.
        hooks.createBasicPopup = [this](const std::string& id, const std::string&) { errors.push_back(id); };
        Client::PlatformServices::Install(hooks);
        game->Presenter().CreateRewardPopup =
            [this](const std::string&, const std::shared_ptr<const Model::Reward>& reward, const std::string&,
                   int32_t) { rewards.push_back(reward); };
        auto parameter = std::make_shared<Model::PaymentParameter>();
        parameter->Packages.Add(kStarter, now);
        parameter->Packages.Add(kGold, now);
        parameter->Memberships.Add(kWeekly, now);
        // This membership is listed, but with a default date. RefusalsComeBeforeTheStoreOpens
        // needs exactly that: an id that is present and still refused as invalid.
        parameter->Memberships.Add(9100002, DateTime());
        game->Payment().Initialize(parameter);
    }
    void TearDown() override {
        Client::PlatformServices::Reset();
        user.reset();
        ControllerTest::TearDown();
    }
    // Confirms the open store purchase with `token` and answers it.
    void Answer(const std::string& token, int32_t code, DateTime buyTime = DateTime()) {
        // A failed ASSERT returns from this helper alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(paid);
        // The callback stays in the member after the call, so a test can confirm once more with
        // another token without opening the store again, as the first test does with token-2.
        paid(token);
        auto response = std::make_shared<PaymentPurchaseResponse>();
        response->ErrorCode = code;
        response->BuyTime = buyTime;
        front->Reply(front->Last(), std::any(response));
        Frame();
    }

    std::shared_ptr<Model::User> user;
    std::vector<std::string> opened, tracked, errors;
    std::vector<std::shared_ptr<const Model::Reward>> rewards;
    Client::ActionBillingPaymentResult paid;
    Client::ActionBillingRestoreResult restore;
};

TEST_F(PaymentTest, APackageGrantsItsBonusOnlyTheFirstTimeAndShowsPaidPlusFree) {
    // The sample's packages pay only what their pages show, so the bonus of 100 gold is staged here.
    const auto sample = Model::Package::Get(kStarter);
    ASSERT_TRUE(sample);
    // The row is copied before it is changed, so the bonus goes on the copy and the object the
    // table handed out stays as it was.
    auto staged = std::make_shared<Model::Package>(*sample);
    staged->bonusReward =
        std::make_shared<Model::Reward>(0, 100, std::make_shared<Model::Resource>(0, 0, 0, 0), 0, 0);
    ScopedTables tables;
    tables.Extend<Model::Package>("Package", {staged});
    const auto row = Model::Package::Get(kStarter);
    // Checks that a lookup now finds the staged row and not the sample's. Otherwise the totals
    // below would miss 100 gold and seem to blame the controller.
    ASSERT_TRUE(row && row->BonusReward() && row->BonusReward()->Gold() == 100);
    const int32_t paidBefore = user->Inventory().GetPaidGold();
    const int32_t freeBefore = user->Inventory().GetFreeGold();
    int callbacks = 0;
    ASSERT_TRUE(game->Payment().BillingPaymentPackage(kStarter, [&] { ++callbacks; }));
    EXPECT_EQ(std::vector<std::string>{"skarvo.package.starter/package/9000001"}, opened);
    Answer("token-1", 0, now);
    // The request carries, in order, the package, a date equal to the one it was offered with, the
    // store's token, the currency and the price.
    const auto sent = front->To(Routes::Payment::PurchasePackage);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kStarter, sent[0].Arg<int32_t>(0));
    EXPECT_EQ(now, sent[0].Arg<DateTime>(1));
    EXPECT_EQ("token-1", sent[0].Arg<std::string>(2));
    EXPECT_EQ("USD", sent[0].Arg<std::string>(3));
    EXPECT_EQ(4990000, sent[0].Arg<int64_t>(4));
    EXPECT_EQ(1, callbacks);
    EXPECT_EQ(paidBefore + 300, user->Inventory().GetPaidGold()) << "the paid part is deposited as paid gold";
    EXPECT_EQ(freeBefore + 600 + 100, user->Inventory().GetFreeGold()) << "free gold and the first bonus";
    ASSERT_EQ(1u, rewards.size());
    EXPECT_EQ(300 + 600 + 100, rewards[0]->Gold()) << "the popup shows paid plus free";
    EXPECT_EQ(std::vector<std::string>{"skarvo.package.starter"}, tracked);

    // A new token makes this a separate transaction for the same package. Free gold grows by 600
    // instead of 700, and the popup shows 300 + 600 = 900 where the first showed 1000.
    Answer("token-2", 0, now);
    EXPECT_EQ(freeBefore + 600 + 100 + 600, user->Inventory().GetFreeGold()) << "no bonus the second time";
    EXPECT_EQ(900, rewards.back()->Gold());
}

TEST_F(PaymentTest, AFailedConfirmationGrantsNothing) {
    // A non-zero code, and an answer that never told its code, are both failures.
    for (int32_t code : {7003, PaymentPurchaseResponse::NoAnswer}) {
        const int32_t gold = user->Inventory().Gold();
        int callbacks = 0;
        game->Payment().BillingPaymentPackage(kGold, [&] { ++callbacks; });
        // The token is built from the code, so the two passes never share a stamp and neither can
        // be taken for a repeat of the other.
        Answer("token-" + std::to_string(code), code);
        EXPECT_EQ(gold, user->Inventory().Gold());
        EXPECT_EQ(0, callbacks);
        EXPECT_FALSE(user->Payment().PurchasedPackage(kGold));
        EXPECT_TRUE(rewards.empty());
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ("ErrorPayment", errors.back());
    }
    // A purchase is reported to the store's tracking after a confirmed grant, as in the first
    // test, and not merely because the store took the payment.
    EXPECT_TRUE(tracked.empty());
    // An error answer reaches the general handling and leaves the purchase free to be confirmed again.
    game->Payment().BillingPaymentPackage(kGold, nullptr);
    // The callback is called directly because Answer() replies with a response object, while this
    // case needs the request itself to end in an error.
    paid("token-ex");
    front->ReplyError(front->Last(), ExceptionCode::PaymentExpiredPackage);
    Frame();
    EXPECT_FALSE(game->Payment().PurchaseInFlight());
    EXPECT_FALSE(user->Payment().PurchasedPackage(kGold));
}

TEST_F(PaymentTest, RefusalsComeBeforeTheStoreOpens) {
    ExpectRefusedUnsent(
        ExceptionCode::PaymentInvalidPackage, [&] { game->Payment().BillingPaymentPackage(1234, nullptr); },
        "no such package");
    ExpectRefusedUnsent(
        ExceptionCode::PaymentInvalidMembership,
        [&] { game->Payment().BillingPaymentMembership(9100002, nullptr); }, "offered with the zero date");
    // The weekly membership is on offer, so it has to be made running, here until a day from now,
    // for the refusal to come from that and not from the offer.
    user->Payment().PurchaseMembership(kWeekly, DateTime(now.Ticks() + TimeSpan::TicksPerDay), now);
    ExpectRefusedUnsent(
        ExceptionCode::PaymentPurchasedMembership,
        [&] { game->Payment().BillingPaymentMembership(kWeekly, nullptr); }, "running");
    // The front records requests to the server and would not show a store that had opened, so that
    // is checked separately.
    EXPECT_TRUE(opened.empty()) << "the store never opened";
}

TEST_F(PaymentTest, OnePurchaseAtATimeAndEachStampOnce) {
    game->Payment().BillingPaymentPackage(kGold, nullptr);
    // The store has confirmed and the server's answer is deliberately withheld, which keeps the
    // purchase in flight for the rest of the test.
    paid("same-token");
    EXPECT_TRUE(game->Payment().PurchaseInFlight());
    // A different package is tried on purpose: the block covers the whole controller, not just the
    // package being confirmed.
    ExpectRefusedUnsent(
        ExceptionCode::Payment, [&] { game->Payment().BillingPaymentPackage(kStarter, nullptr); },
        "a second purchase while the first is being confirmed");
    // A restore finding the same transaction while its confirmation is outstanding sends nothing more.
    game->Payment().RestorePackage("skarvo.package.gold", "same-token", "package", kGold, nullptr);
    EXPECT_TRUE(front->Calls().empty());
}

TEST_F(PaymentTest, ARestoreConfirmsOnlyPackagesAndMemberships) {
    bool updated = false;
    game->Payment().GetPackages(nullptr, [&] { updated = true; });
    ASSERT_EQ(1u, front->To(Routes::Payment::GetPackages).size());
    auto offer = std::make_shared<Model::PaymentParameter>();
    offer->Packages.Add(kGold, now);
    front->Reply(front->Last(), std::any(offer));
    Frame();
    // The answer replaces the offer and is not merged into it: SetUp offered two packages, and one
    // is left.
    EXPECT_EQ(1, game->Payment().Packages().Count());
    ASSERT_TRUE(restore);
    // Drops the GetPackages request from the record, so the empty check below speaks of the
    // restore alone.
    front->Clear();
    // A type that is neither package nor membership is ignored: no request and no error.
    restore("skarvo.x", "t", "gift", 1);
    EXPECT_TRUE(front->Calls().empty());
    // A restored membership that runs by now is still sent: the server decides.
    user->Payment().PurchaseMembership(kWeekly, DateTime(now.Ticks() + TimeSpan::TicksPerDay), now);
    // Buying this membership through BillingPaymentMembership would be refused while it runs, and
    // the new offer does not even list it. The restore path applies neither check, since the store
    // may already have taken the money.
    restore("skarvo.membership.weekly", "t2", "membership", kWeekly);
    EXPECT_EQ(1u, front->To(Routes::Payment::PurchaseMembership).size());
    auto response = std::make_shared<PaymentPurchaseResponse>();
    response->ErrorCode = 0;
    // For a membership the answer's BuyTime is stored as its new end: the last check finds now + 7
    // days in place of the now + 1 day set above.
    response->BuyTime = DateTime(now.Ticks() + 7 * TimeSpan::TicksPerDay);
    const int32_t paidGold = user->Inventory().GetPaidGold();
    front->Reply(front->Last(), std::any(response));
    Frame();
    // Checked this late, the callback is known to have run by the end, but not at which of the
    // steps above.
    EXPECT_TRUE(updated);
    EXPECT_EQ(paidGold + Model::Membership::Get(kWeekly)->FirstPaidGold(), user->Inventory().GetPaidGold());
    EXPECT_EQ(response->BuyTime, *user->Payment().Memberships().TryGet(kWeekly));
}

TEST_F(PaymentTest, ASpecialDealChargesTheShownPrice) {
    auto parameter = std::make_shared<Model::PaymentParameter>();
    parameter->SpecialDeals = {5001};
    parameter->SpecialDealEndTime = DateTime(now.Ticks() + TimeSpan::TicksPerDay);
    game->Payment().Initialize(parameter);
    const auto deal = Model::SpecialDeal::Get(5001);
    ASSERT_TRUE(deal);
    const int32_t price = Client::Controller::SpecialDealPrice(*deal);
    const auto item = Model::Item::Get(deal->ItemID());
    ASSERT_TRUE(item);
    // The rate is in thousandths and the division drops the remainder per item, before the count
    // is applied. With 99 cash, rate 150 and 3 items: 99 * 150 / 1000 = 14, so 85 each and 255 in
    // all. Discounting the sum of 297 at once would give 253, so the order of the steps matters.
    EXPECT_EQ(deal->ItemCount() * (item->Cash() - item->Cash() * deal->DiscountRate() / 1000), price);
    user->Inventory().DepositGold(price, 0);
    const int32_t gold = user->Inventory().Gold();
    const int32_t held = user->Inventory().GetItemCount(deal->ItemID());
    game->Payment().PurchaseSpecialDeal(5001, nullptr);
    ASSERT_EQ(1u, front->To(Routes::Payment::PurchaseSpecialDeal).size());
    // The server answers with the deal's end time, and the purchase is remembered under it: the
    // last check asks for the deal together with that time.
    front->Reply(front->Last(), std::any(parameter->SpecialDealEndTime));
    Frame();
    EXPECT_EQ(gold - price, user->Inventory().Gold());
    EXPECT_EQ(held + deal->ItemCount(), user->Inventory().GetItemCount(deal->ItemID()));
    EXPECT_TRUE(user->Payment().PurchasedSpecialDeal(5001, parameter->SpecialDealEndTime));
}

TEST_F(PaymentTest, ASpecialDealIsSentOnceAndTheServersAnswerStandsWhateverTheGoldDidMeanwhile) {
    auto parameter = std::make_shared<Model::PaymentParameter>();
    parameter->SpecialDeals = {5001};
    parameter->SpecialDealEndTime = DateTime(now.Ticks() + TimeSpan::TicksPerDay);
    game->Payment().Initialize(parameter);
    const auto deal = Model::SpecialDeal::Get(5001);
    ASSERT_TRUE(deal);
    const int32_t price = Client::Controller::SpecialDealPrice(*deal);
    // The test later leaves the player price - 1 gold, which must be above 0 to show a partial
    // charge.
    ASSERT_GT(price, 1);
    user->Inventory().DepositGold(price, 0);
    const int32_t held = user->Inventory().GetItemCount(deal->ItemID());
    int answered = 0;
    game->Payment().PurchaseSpecialDeal(5001, [&] { ++answered; });
    // A second OK while the first is unanswered sends nothing.
    game->Payment().PurchaseSpecialDeal(5001, [&] { ++answered; });
    ASSERT_EQ(1u, front->To(Routes::Payment::PurchaseSpecialDeal).size());

    // Gold spent elsewhere before the answer leaves less than the price: the answer takes what is left.
    user->Inventory().PayGold(user->Inventory().Gold() - (price - 1), false, false);
    // Read after the spending above, so the rise checked below comes from the deal alone.
    const int64_t spent = user->Statistics().Get(Model::GameStatistics::UsedGold);
    front->Reply(front->Last(), std::any(parameter->SpecialDealEndTime));
    Frame();
    EXPECT_EQ(1, answered);
    EXPECT_EQ(0, user->Inventory().Gold()) << "never below 0";
    // The statistic rises by the full price, although one gold less was really taken.
    EXPECT_EQ(spent + price, user->Statistics().Get(Model::GameStatistics::UsedGold));
    EXPECT_EQ(held + deal->ItemCount(), user->Inventory().GetItemCount(deal->ItemID()));
    EXPECT_TRUE(user->Payment().PurchasedSpecialDeal(5001, parameter->SpecialDealEndTime));

    // Answered (here by an error), a purchase may be sent again.
    user->Inventory().DepositGold(price + 1, 0);
    // The player already holds this deal for the same end time, yet the client sends the request:
    // refusing a repeat is left to the server.
    game->Payment().PurchaseSpecialDeal(5001, nullptr);
    ASSERT_EQ(2u, front->To(Routes::Payment::PurchaseSpecialDeal).size());
    front->ReplyError(front->Last(), ExceptionCode::PaymentAlreadyPurchasedSpecialDeal);
    Frame();
    game->Payment().PurchaseSpecialDeal(5001, nullptr);
    EXPECT_EQ(3u, front->To(Routes::Payment::PurchaseSpecialDeal).size());
}

TEST_F(PaymentTest, TheDailyMembershipRewardPaysEachRewardableMembershipOnce) {
    const auto weekly = Model::Membership::Get(kWeekly);
    user->Payment().PurchaseMembership(kWeekly, DateTime(now.Ticks() + 7 * TimeSpan::TicksPerDay), now);
    // On the day of purchase nothing is due, so if the callback is called it must be told false,
    // even though the membership is running.
    Client::Controller::MembershipRecommendationEvent bubble(
        [&](bool rewardable) { EXPECT_FALSE(rewardable); });
    EXPECT_TRUE(bubble.UpdateExpire()) << "a running membership";
    const int32_t free = user->Inventory().GetFreeGold();
    // The day of purchase counts as rewarded: an answer on the same day grants nothing, and the popup
    // still opens.
    game->Payment().RewardMembership();
    front->Reply(front->Last(), std::any(now));
    Frame();
    EXPECT_EQ(free, user->Inventory().GetFreeGold());
    ASSERT_EQ(1u, rewards.size());
    const DateTime tomorrow(now.Ticks() + TimeSpan::TicksPerDay);
    game->Payment().RewardMembership();
    // The day is taken from the server's answer. The test never moves its own clock, and the
    // reward is still paid because the answer says tomorrow, which lies within the seven days.
    front->Reply(front->Last(), std::any(tomorrow));
    Frame();
    // The baseline was read before both claims, so this also confirms that the first one added
    // nothing.
    EXPECT_EQ(free + weekly->DailyGold().Free(), user->Inventory().GetFreeGold());
    EXPECT_FALSE(user->Payment().RewardableMembership(kWeekly, tomorrow)) << "claimed for the day";
}

// ---- the catalogue ----

class CatalogueTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        auto& m = PackagesManager::Instance();
        // The manager is a single shared instance that asks for the user and the time through
        // these hooks. They read the fixture's members on each call, so a test moves time by
        // assigning clockNow.
        m.CurrentUser = [this] { return user.get(); };
        m.Now = [this] { return clockNow; };
    }
    void TearDown() override {
        auto& m = PackagesManager::Instance();
        // The instance outlives the test. A catalogue left behind would break
        // UnreadableCataloguesChangeNothing, which expects none, and hooks left behind would point
        // into a destroyed fixture.
        m.Clear();
        m.CurrentUser = nullptr;
        m.Now = nullptr;
        user.reset();
        ControllerTest::TearDown();
    }
    std::shared_ptr<Model::User> user;
    DateTime clockNow;
};

TEST_F(CatalogueTest, SalePeriodsFollowTheCycle) {
    auto& m = PackagesManager::Instance();
    // The player's own level becomes the package's maximum, which shows that the upper bound is
    // inclusive.
    const int32_t castle = user->City().CastleLevel();
    ASSERT_TRUE(m.Load(R"({"list": [{"ID": 9000001, "StartDate": "2020-01-01T00:00:00",
        "EndDate": "2020-12-31T00:00:00", "SellTime": "2.00:00:00", "CoolTime": "1.00:00:00",
        "MinCastleLevel": 0, "MaxCastleLevel": )" +
                       std::to_string(castle) + R"(, "Period": 7}, {"ID": 9000002}]})"))
        << "an array under a key reads like a bare one";
    const struct {
        DateTime at;
        bool onSale;
        int32_t period;
    } cases[] = {{At(2020, 1, 3), true, 0}, {At(2020, 1, 3, 0, 0, 1), false, -1}, {At(2020, 1, 4), true, 1}};
    // Two days of sale and one of rest make a cycle of three days. Period 0 sells from January 1
    // up to and including midnight of January 3, a second later the rest begins with period -1,
    // and January 4 opens period 1. The 7 written in the text does not survive: the period is
    // worked out from the clock.
    for (const auto& c : cases) {
        clockNow = c.at;
        EXPECT_EQ(c.onSale, m.IsOkay(kStarter)) << c.at;
        EXPECT_EQ(c.period, m.ShopPackages()->TryGet(kStarter)->get()->Period) << c.at;
    }
    // The clock still stands at January 4, the start of period 1, and two days of sale end on
    // January 6.
    EXPECT_EQ(At(2020, 1, 6), m.GetPeriodEndDate(kStarter));
    EXPECT_FALSE(m.IsOkay(9000002)) << "MaxCastleLevel absent: never on sale";
    EXPECT_FALSE(m.IsOkay(9000003)) << "no record";
}

TEST_F(CatalogueTest, AnOnlyOnePackageSellsAgainInTheNextPeriod) {
    auto& m = PackagesManager::Instance();
    ASSERT_TRUE(m.Load(R"([{"ID": 9000001, "StartDate": "2020-01-01", "EndDate": "2020-12-31",
        "SellTime": "1.00:00:00", "CoolTime": "00:00:00", "IsOnlyOne": true, "MaxCastleLevel": 99}])"));
    // This purchase lies before StartDate, belongs to no period and so must not use up the single
    // sale.
    user->Payment().PurchasePackage(kStarter, At(2019, 12, 31)); // outside the window
    clockNow = At(2020, 1, 4, 12);
    EXPECT_TRUE(m.IsOkay(kStarter));
    user->Payment().PurchasePackage(kStarter, At(2020, 1, 4, 1)); // period 3
    EXPECT_FALSE(m.IsOkay(kStarter));
    // With no rest between sales, midnight both ends period 3 and starts period 4, and the cycle
    // test shows that an end still counts as on sale. One second past midnight leaves no doubt
    // about the period.
    clockNow = At(2020, 1, 5, 0, 0, 1);
    EXPECT_TRUE(m.IsOkay(kStarter)) << "period 4";
}

TEST_F(CatalogueTest, APackageWithAPrerequisiteSellsOnceThatPackageWasBoughtInTheSamePeriod) {
    auto& m = PackagesManager::Instance();
    ASSERT_TRUE(m.Load(R"([{"ID": 9000001, "StartDate": "2020-01-01", "EndDate": "2020-12-31",
        "SellTime": "1.00:00:00", "CoolTime": "00:00:00", "MaxCastleLevel": 99},
        {"ID": 9000003, "StartDate": "2020-01-01", "EndDate": "2020-12-31", "SellTime": "1.00:00:00",
        "CoolTime": "00:00:00", "MaxCastleLevel": 99, "PrerequisiteID": 9000001}])"));
    clockNow = At(2020, 1, 4, 12); // period 3
    EXPECT_FALSE(m.IsOkay(kGold)) << "the prerequisite never bought";
    // January 1 is period 0, so this is period 2 while the clock is in period 3. Both packages
    // have the same dates and cycle, so the numbers mean the same for each.
    user->Payment().PurchasePackage(kStarter, At(2020, 1, 3, 12));
    EXPECT_FALSE(m.IsOkay(kGold)) << "bought in the period before";
    user->Payment().PurchasePackage(kStarter, At(2020, 1, 4, 1));
    EXPECT_TRUE(m.IsOkay(kGold));
    // It was bought in this very period and still sells, because its record does not set
    // IsOnlyOne.
    EXPECT_TRUE(m.IsOkay(kStarter)) << "a package without a prerequisite";
}

TEST_F(CatalogueTest, UnreadableCataloguesChangeNothing) {
    auto& m = PackagesManager::Instance();
    // In turn: no array in the object, no JSON at all, a repeated ID, an ID that is not a number,
    // and a month of 13. One bad record rejects the whole text, so the valid first entry of the
    // repeated pair is not kept either.
    for (const char* text : {"{}", "not json", R"([{"ID": 1}, {"ID": 1}])", R"([{"ID": "x"}])",
                             R"([{"ID": 1, "StartDate": "2020-13-01"}])"})
        EXPECT_FALSE(m.Load(text)) << text;
    EXPECT_FALSE(m.ShopPackages());
    // After a day part the hours must stay below 24, so this gives no value rather than two days.
    // The next line reads 12 * 60 + 30 = 750 minutes.
    EXPECT_FALSE(Client::Controller::ParseTimeSpan("1.24:00:00"));
    EXPECT_EQ(TimeSpan::FromMinutes(750), *Client::Controller::ParseTimeSpan("12:30:00"));
    EXPECT_EQ(0.5f, PackagesManager::RetryDelay(1));
    EXPECT_EQ(30.0f, PackagesManager::RetryDelay(20));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
