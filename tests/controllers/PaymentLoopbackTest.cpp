// A purchase end to end over a real connection to the in-process local server: the login's offer, a store
// payment confirmed and granted, the same stamp token refused the second time (after a restart of the
// server too), a token the store did not sign for the player and the product refused, and a special deal
// that needs a running membership.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "controllers/GameController.h"
#include "controllers/PaymentController.h"
#include "core/StoreReceipt.h"
#include "core/TimeSpan.h"
#include "data/Membership.h"
#include "data/Package.h"
#include "data/SpecialDeal.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "platform/PlatformServices.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/MotorTest.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::GameController;
using Tools::LocalGameServer;
using Tools::ServerReply;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PaymentLoopbackTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gameFile = std::filesystem::temp_directory_path() /
                   ("skarvo-payment-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite");
        std::filesystem::remove(gameFile);
        StartServer();
        GameController::Configure(
            {[] { return Client::Controller::NetController::LoadKeyAsset(SKARVO_SAMPLE_ASSETS_DIR); },
             "127.0.0.1", 0, "test"});
        game = GameController::Instance();
        game->Hooks().Restart = [this] { ++restarts; };
        game->Hooks().Restarting = [] { return false; };
        game->Hooks().CompleteLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            game->CompleteLogin(result);
        };
        game->Presenter().CreateRewardPopup = [this](const std::string&, const auto&, const std::string&,
                                                     int32_t) { ++rewards; };
        Client::PlatformServices::Hooks hooks;
        hooks.createBasicPopup = [this](const std::string& id, const std::string&) { errors.push_back(id); };
        Client::PlatformServices::Install(hooks);
        auto& store = game->Payment().BillingStore();
        store.GetProductPrice = [](const std::string&) { return Client::PriceInfo("USD", 4990000, "$4.99"); };
        // The store signs each purchase it completes for the paying account and the product, as the
        // stand-in store does with the key the local servers share.
        store.Payment = [this](const std::string& productID, const std::string&, int32_t,
                               Client::ActionBillingPaymentResult paid) {
            token = StoreReceipt::Sign(storeKey, account, productID);
            paid(token);
            return true;
        };
        store.TrackPurchase = [](const std::string&, double, const std::string&) {};
        store.PaymentOpen = [] { return false; };
        Connect();
    }
    void TearDown() override {
        game->Net().Stop();
        RunUntil([this] { return !game->Connected; });
        server.reset();
        Client::PlatformServices::Reset();
        GameController::Configure({});
        std::filesystem::remove(gameFile);
        EngineTest::TearDown();
    }
    void StartServer() {
        LocalGameServer::Options options;
        options.PrivateKeyPem = ReadText(SKARVO_LOCAL_PRIVATE_KEY);
        options.GameFile = gameFile.string();
        options.StoreKey = storeKey;
        server = std::make_unique<LocalGameServer>(options);
        server->SetRoute(Routes::World::GetFixedWorldTile, [](const auto&) { return ServerReply::None(); });
    }
    void Connect() {
        game->Net().SetGameServerEndPoint({"127.0.0.1", Model::ServerEndPoint::Family::IPv4, server->Port()});
        game->Net().Start();
        ASSERT_TRUE(RunUntil([this] { return game->Connected; })) << "no connection";
        game->Account().Login(std::make_shared<Model::LoginParameter>(account));
        ASSERT_TRUE(RunUntil([this] { return game->CurrentUser() != nullptr; })) << "no login";
    }
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            game->Update();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // On the server's thread, where its copies are read and changed while a client is served.
    void OnServer(const std::function<void()>& use) { OnServerThread(*server, use); }

    const std::string storeKey = StoreReceipt::NewKey();
    const std::string account = "payer";
    std::filesystem::path gameFile;
    std::unique_ptr<LocalGameServer> server;
    GameController* game = nullptr;
    std::string token;
    std::vector<std::string> errors;
    int rewards = 0;
    int restarts = 0;
};

TEST_F(PaymentLoopbackTest, APaidPackageIsConfirmedOnceAndAMembershipOpensTheSpecialDeals) {
    auto& payment = game->Payment();
    ASSERT_GT(payment.Packages().Count(), 0) << "the login carries the offer";
    auto user = game->CurrentUser();
    const int32_t paid = user->Inventory().GetPaidGold();
    bool done = false;
    payment.BillingPaymentPackage(9000003, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(user->Payment().PurchasedPackage(9000003));
    EXPECT_EQ(user->Inventory().GetPaidGold(), paid + 1000);
    EXPECT_EQ(rewards, 1);
    // The server's copy of the player holds what the client granted.
    OnServer([&] {
        const auto kept = server->Player(user->ID());
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Inventory().GetPaidGold(), user->Inventory().GetPaidGold());
        EXPECT_EQ(kept->Inventory().Gold(), user->Inventory().Gold());
    });
    ASSERT_FALSE(HasFatalFailure());

    // The same store transaction again: the server refuses it in the answer's code, nothing is granted.
    payment.RestorePackage("skarvo.package.gold", token, "package", 9000003, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.back(), "ErrorPayment");
    EXPECT_EQ(user->Inventory().GetPaidGold(), paid + 1000);
    EXPECT_EQ(rewards, 1);

    // A membership, then a special deal paid with gold.
    done = false;
    payment.BillingPaymentMembership(9100001, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_TRUE(user->Payment().PurchasedMembership(9100001, user->Now()));
    ASSERT_FALSE(payment.SpecialDeals().empty());
    const int32_t deal = payment.SpecialDeals().front();
    const int32_t price = Client::Controller::SpecialDealPrice(*Model::SpecialDeal::Get(deal));
    user->Inventory().DepositGold(price, 0);
    // The server's own copy of the player pays the deal as well.
    OnServer([&] {
        const auto kept = server->Player(user->ID());
        ASSERT_TRUE(kept);
        kept->Inventory().DepositGold(price, 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    const int32_t gold = user->Inventory().Gold();
    done = false;
    payment.PurchaseSpecialDeal(deal, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(user->Inventory().Gold(), gold - price);
    EXPECT_EQ(restarts, 0);
}

// A membership's first rewards (paid gold, a shield used at once) and its daily reward, granted by the
// client on the server's answers, are granted on the server's copy of the player alike.
TEST_F(PaymentLoopbackTest, AMembershipsRewardsReachTheServersCopyAsTheClientGrantsThem) {
    auto& payment = game->Payment();
    auto user = game->CurrentUser();
    const auto kept = server->Player(user->ID());
    ASSERT_TRUE(kept);
    const auto agree = [&](const char* after) {
        OnServer([&] {
            SCOPED_TRACE(after);
            EXPECT_EQ(kept->Inventory().GetPaidGold(), user->Inventory().GetPaidGold());
            EXPECT_EQ(kept->Inventory().Gold(), user->Inventory().Gold());
            EXPECT_EQ(kept->Inventory().Items().Count(), user->Inventory().Items().Count());
            for (const auto& [itemID, count] : user->Inventory().Items())
                EXPECT_EQ(kept->Inventory().GetItemCount(itemID), count) << "item " << itemID;
            EXPECT_EQ(kept->Buff().CityBuffs().Count(), user->Buff().CityBuffs().Count());
            for (const auto& [trait, queue] : user->Buff().CityBuffs())
                EXPECT_TRUE(kept->Buff().CityBuffs().ContainsKey(trait))
                    << "buff " << static_cast<int>(trait);
        });
    };
    const int32_t paid = user->Inventory().GetPaidGold();
    for (const int32_t membership : {9100001, 9100002}) {
        bool done = false;
        payment.BillingPaymentMembership(membership, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; })) << membership;
    }
    EXPECT_EQ(user->Inventory().GetPaidGold(), paid + 1300) << "the two memberships' paid gold";
    agree("the purchases");

    // A day later both are due their daily reward.
    const DateTime yesterday(user->Now().Ticks() - TimeSpan::TicksPerDay);
    const auto markDue = [&](Model::User& side) {
        for (const int32_t membership : {9100001, 9100002})
            side.Payment().MarkMembershipReward(membership, yesterday);
    };
    markDue(*user);
    // Looked up there, so the save that follows keeps the change.
    OnServer([&] { markDue(*server->Player(user->ID())); });
    const int32_t gold = user->Inventory().Gold();
    const int before = rewards;
    payment.RewardMembership();
    ASSERT_TRUE(RunUntil([&] { return rewards > before; }));
    EXPECT_EQ(user->Inventory().Gold(), gold + 150) << "the two memberships' daily free gold";
    agree("the daily reward");
    EXPECT_EQ(restarts, 0);
}

// Only a receipt the store signed for the paying account and the product pays: a made-up token of the
// form a store's has, a receipt of another account, of another product or under another key pays nothing,
// on either copy of the player.
TEST_F(PaymentLoopbackTest, APurchaseTheStoreDidNotSignForThePlayerAndProductPaysNothing) {
    auto& payment = game->Payment();
    auto user = game->CurrentUser();
    const auto kept = server->Player(user->ID());
    ASSERT_TRUE(kept);
    const std::string product(Model::Package::Get(9000003)->ProductID());
    const std::string otherProduct(Model::Membership::Get(9100001)->ProductID());
    const int32_t paid = user->Inventory().GetPaidGold();
    const struct {
        const char* what;
        std::string token;
    } refused[] = {
        {"a made-up 40-hex token", "0123456789abcdef0123456789abcdef01234567"},
        {"another account's receipt", StoreReceipt::Sign(storeKey, "someone-else", product)},
        {"another product's receipt", StoreReceipt::Sign(storeKey, account, otherProduct)},
        {"a receipt under another key", StoreReceipt::Sign(StoreReceipt::NewKey(), account, product)},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const std::size_t shown = errors.size();
        payment.RestorePackage(product, c.token, "package", 9000003, nullptr);
        ASSERT_TRUE(RunUntil([&] { return errors.size() > shown; }));
        EXPECT_EQ(errors.back(), "ErrorPayment");
        EXPECT_EQ(user->Inventory().GetPaidGold(), paid);
        OnServer([&] {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(kept->Inventory().GetPaidGold(), paid);
            EXPECT_FALSE(kept->Payment().PurchasedPackage(9000003));
        });
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(restarts, 0);
}

// The receipts paid are kept in the game file: the same receipt again after the server started anew over
// it pays nothing.
TEST_F(PaymentLoopbackTest, AReceiptPaidOnceIsRefusedAfterTheServerStartsAgain) {
    auto& payment = game->Payment();
    bool done = false;
    payment.BillingPaymentPackage(9000003, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const std::string paidReceipt = token;
    const int32_t paid = game->CurrentUser()->Inventory().GetPaidGold();

    game->Net().Stop();
    ASSERT_TRUE(RunUntil([this] { return !game->Connected; }));
    server.reset();
    StartServer();
    Connect();
    ASSERT_FALSE(HasFatalFailure());
    auto user = game->CurrentUser();
    ASSERT_EQ(user->Inventory().GetPaidGold(), paid) << "the player came back from the file";
    payment.RestorePackage("skarvo.package.gold", paidReceipt, "package", 9000003, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.back(), "ErrorPayment");
    EXPECT_EQ(user->Inventory().GetPaidGold(), paid);
    OnServer([&] {
        const auto kept = server->Player(user->ID());
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Inventory().GetPaidGold(), paid);
    });
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
