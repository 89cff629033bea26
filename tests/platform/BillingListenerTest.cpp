#include <gtest/gtest.h>

#include <filesystem>

#include "core/StoreReceipt.h"
#include "engine/PlayerPrefs.h"
#include "platform/KvAccountBillingListener.h"
#include "platform/LumoManager.h"
#include "platform/kvajson/JsonInterop.h"
#include "tests/platform/PlatformFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using StandIn::StandInSettings;

class BillingListenerTest : public Testing::PlatformFixture {
protected:
    void SignIn(StandInSettings settings = {}) {
        installed = InstallStandIn(std::move(settings));
        LumoManager::Instance()->Enter();
        Frames(3);
        ASSERT_EQ(host.accounts.size(), 1u);
    }
    std::vector<std::string> AdsEvents() { return installed.record->AdsCalls(); }
    static void Answer(const std::string& json) {
        LumoManager::Instance()->BillingListener()->OnResult(
            KvResult::FromJson(KvAJson::FromJson(KvAJson::ParseText(json))));
    }

    StandIn::StandInPlatform::Installed installed;
    std::vector<std::string> tokens;
};

TEST_F(BillingListenerTest, PricesStartFromTheDesignTableAndFollowTheStore) {
    SignIn();
    auto* lumo = LumoManager::Instance();
    PriceInfo starter = lumo->BillingGetProductPrice("skarvo.package.starter");
    EXPECT_EQ(starter.LocalizedPrice, "$4.99");
    EXPECT_EQ(starter.Currency, "$");
    EXPECT_DOUBLE_EQ(starter.Price, 4.99);
    EXPECT_TRUE(lumo->BillingGetProductPrice("nothing").IsEmpty());

    lumo->BillingRequestProducts();
    Frames(1);
    starter = lumo->BillingGetProductPrice("skarvo.package.starter");
    EXPECT_EQ(starter.CurrencyCode, "USD");
    EXPECT_EQ(starter.AmountMicros, 5490000);
    EXPECT_EQ(starter.Currency, "US$");
    EXPECT_DOUBLE_EQ(starter.Price, 5.49);
    // The builder bundle is not in the store's catalogue: its default stays.
    EXPECT_EQ(lumo->BillingGetProductPrice("skarvo.package.builder").LocalizedPrice, "$9.99");

    // A store answer may add a product the table lacks; a failed lookup changes nothing.
    Answer(R"({"requestTag":20003,"errorCode":0,"result":{"products":[
        {"productId":"new.one","localizedPrice":"1.00 kr","priceCurrencyCode":"SEK","priceAmountMicros":1000000}]}})");
    EXPECT_EQ(lumo->BillingGetProductPrice("new.one").Currency, "");
    Answer(R"({"requestTag":20003,"errorCode":100050})");
    EXPECT_EQ(lumo->BillingGetProductPrice("new.one").CurrencyCode, "SEK");
}

TEST_F(BillingListenerTest, CompletedPurchaseCallsBackWithTheStampTokenAndReportsTheFirstPurchaseOnce) {
    Testing::LogCapture log;
    SignIn();
    auto* lumo = LumoManager::Instance();
    ASSERT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 12,
                                     [this](const std::string& token) { tokens.push_back(token); }));
    const auto call = installed.record->Calls().back();
    EXPECT_EQ(call.method, "billingPayment");
    auto payment = KvAJson::ParseText(KvAJson::ParseText(call.args)[0].get<std::string>());
    EXPECT_EQ(payment["productId"], "skarvo.package.starter");
    EXPECT_EQ(payment["meta"]["KVSN"], "100200300");
    EXPECT_EQ(payment["servicePayload"]["type"], "package");
    EXPECT_EQ(payment["servicePayload"]["id"], "12");
    Frames(1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 40u);
    EXPECT_EQ(Motor::PlayerPrefs::GetString("PURCHASE"), lumo->GetKvACode().value());
    EXPECT_EQ(AdsEvents().back(), "trackingEvent(FIRST PURCHASE)");

    ASSERT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 12,
                                     [this](const std::string& token) { tokens.push_back(token); }));
    Frames(1);
    EXPECT_EQ(tokens.size(), 2u);
    auto ads = AdsEvents();
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "trackingEvent(FIRST PURCHASE)"), 1);
    for (const auto& line : log.Lines())
        for (const auto& token : tokens)
            EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

// With the local servers' key the store signs each purchase for the signed-in account and the product: the
// game server can tell it from a receipt of another account or product, and from a made-up token.
TEST_F(BillingListenerTest, APurchaseIsSignedForTheAccountAndTheProductWithTheSharedKey) {
    const std::string key = StoreReceipt::NewKey();
    StandInSettings settings;
    settings.storeKeyFile = Root() / "store-key";
    ASSERT_TRUE(StoreReceipt::WriteKeyFile(settings.storeKeyFile, key));
    SignIn(settings);
    const std::string account = host.accounts.back().Key;
    auto* lumo = LumoManager::Instance();
    ASSERT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 12,
                                     [this](const std::string& token) { tokens.push_back(token); }));
    Frames(1);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(StoreReceipt::Verify(key, account, "skarvo.package.starter", tokens[0]));
    EXPECT_FALSE(StoreReceipt::Verify(key, account, "skarvo.package.gold", tokens[0]));
    EXPECT_FALSE(StoreReceipt::Verify(key, account + "0", "skarvo.package.starter", tokens[0]));
    EXPECT_FALSE(StoreReceipt::Verify(StoreReceipt::NewKey(), account, "skarvo.package.starter", tokens[0]));
    EXPECT_EQ(std::filesystem::status(settings.storeKeyFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(BillingListenerTest, ASecondPurchaseWhileOneIsOpenIsRefused) {
    SignIn();
    auto* lumo = LumoManager::Instance();
    std::vector<std::string> first, second;
    ASSERT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 1,
                                     [&](const std::string& t) { first.push_back(t); }));
    EXPECT_FALSE(lumo->BillingPayment("skarvo.package.gold", "package", 3,
                                      [&](const std::string& t) { second.push_back(t); }));
    Frames(1);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(second.empty()) << "the first answer must not reach the second purchase";
    EXPECT_TRUE(lumo->BillingPayment("skarvo.package.gold", "package", 3,
                                     [&](const std::string& t) { second.push_back(t); }));
}

TEST_F(BillingListenerTest, FailuresNeverCallBackAndOnlyRealErrorsShowThePopup) {
    struct Case {
        StandInSettings::Purchase outcome;
        size_t popups;
    };
    SignIn();
    auto* lumo = LumoManager::Instance();
    for (Case c :
         {Case{StandInSettings::Purchase::Cancel, 0}, Case{StandInSettings::Purchase::Interrupted, 0},
          Case{StandInSettings::Purchase::Fail, 1}}) {
        host.popups.clear();
        installed.settings->purchase = c.outcome;
        ASSERT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 1,
                                         [this](const std::string& t) { tokens.push_back(t); }));
        Frames(1);
        EXPECT_TRUE(tokens.empty());
        EXPECT_EQ(host.popups.size(), c.popups);
        EXPECT_FALSE(lumo->BillingListener()->PaymentOpen());
    }
    EXPECT_EQ(host.popups[0],
              (std::pair<std::string, std::string>{"ErrorPayment", "Payment failed (100300)"}));

    // A completed answer whose transaction is not paid yet.
    host.popups.clear();
    Answer(R"({"requestTag":20000,"errorCode":0,"result":{"billingTransactions":[{"state":20}]}})");
    EXPECT_EQ(host.popups[0].second, "Payment failed (trs)");
    EXPECT_TRUE(tokens.empty());
}

TEST_F(BillingListenerTest, RestoreGrantsTheInterruptedPurchaseOnce) {
    StandInSettings settings;
    settings.purchase = StandInSettings::Purchase::Interrupted;
    SignIn(settings);
    auto* lumo = LumoManager::Instance();
    lumo->BillingPayment("skarvo.membership.weekly", "membership", 4,
                         [this](const std::string& t) { tokens.push_back(t); });
    Frames(1);
    std::vector<std::tuple<std::string, std::string, int32_t>> restored;
    std::vector<std::string> restoredTokens;
    auto callback = [&](const std::string& productId, const std::string& token, const std::string& type,
                        int32_t id) {
        restoredTokens.push_back(token);
        restored.emplace_back(productId, type, id);
    };
    lumo->BillingRestore(callback);
    Frames(1);
    lumo->BillingRestore(callback);
    Frames(1);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0],
              std::make_tuple(std::string("skarvo.membership.weekly"), std::string("membership"), 4));
    EXPECT_EQ(restoredTokens[0].size(), 40u);

    // Of two paid transactions the first usable one is granted; one without "id" is passed over.
    restored.clear();
    Answer(R"({"requestTag":20002,"errorCode":0,"result":{"billingTransactions":[
        {"state":20,"productId":"a","stampToken":"s0","servicePayload":"{\"type\":\"package\",\"id\":\"1\"}"},
        {"state":35,"productId":"b","stampToken":"s1","servicePayload":"{\"type\":\"package\"}"},
        {"state":35,"productId":"c","stampToken":"s2","servicePayload":"{\"type\":\"package\",\"id\":\"7\"}"},
        {"state":35,"productId":"d","stampToken":"s3","servicePayload":"{\"type\":\"package\",\"id\":\"8\"}"}]}})");
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(std::get<0>(restored[0]), "c");
    EXPECT_EQ(restoredTokens.back(), "s2");
    Answer(R"({"requestTag":20002,"errorCode":1})");
    EXPECT_EQ(restored.size(), 1u);
}

TEST_F(BillingListenerTest, TwoInterruptedPaymentsAreHandedOverOneARestore) {
    StandInSettings settings;
    settings.purchase = StandInSettings::Purchase::Interrupted;
    SignIn(settings);
    auto* lumo = LumoManager::Instance();
    for (int i = 0; i < 2; ++i) {
        lumo->BillingPayment("skarvo.package.starter", "package", 1,
                             [this](const std::string& t) { tokens.push_back(t); });
        Frames(1);
    }
    std::vector<std::string> restored;
    const auto callback = [&](const std::string&, const std::string& token, const std::string&, int32_t) {
        restored.push_back(token);
    };
    for (int i = 0; i < 3; ++i) {
        lumo->BillingRestore(callback);
        Frames(1);
    }
    EXPECT_TRUE(tokens.empty()) << "an interrupted payment reaches only the restore";
    ASSERT_EQ(restored.size(), 2u) << "each paid payment once, none lost";
    EXPECT_NE(restored[0], restored[1]);
}

TEST_F(BillingListenerTest, WithoutANativeSideNoPurchaseStaysOpen) {
    auto* lumo = LumoManager::Instance();
    EXPECT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 1, nullptr));
    EXPECT_FALSE(lumo->BillingListener()->PaymentOpen());
    EXPECT_TRUE(lumo->BillingPayment("skarvo.package.starter", "package", 1, nullptr));
}
