#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "platform/KvCSInfo.h"
#include "platform/KvErrorCode.h"
#include "platform/KvLocale.h"
#include "platform/KvNotificationData.h"
#include "platform/KvOptions.h"
#include "platform/KvResultObject.h"
#include "platform/PriceInfo.h"
#include "platform/VxPJSONStringBuilder.h"
#include "platform/VxPPaymentInfo.h"
#include "platform/VxPPushPolicies.h"
#include "platform/kvajson/JsonInterop.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

TEST(BridgeRecordsTest, PaymentTextLeavesOutWhatIsMissing) {
    VxPPaymentInfo info("skarvo.package.starter");
    EXPECT_EQ(info.ToString(), R"({"productId":"skarvo.package.starter"})");
    KvAJson::TextMap meta;
    meta.Add("KVSN", std::string("12"));
    info.SetMeta(meta);
    info.SetItemId(std::string("i\"d"));
    EXPECT_EQ(info.ToString(),
              R"({"productId":"skarvo.package.starter", "itemId":"i\"d", "meta":{"KVSN":"12"}})");
}

TEST(BridgeRecordsTest, PushPoliciesAndTheBuilder) {
    VxPPushPolicies policies;
    policies.SetEnableAdPolicy(true);
    EXPECT_EQ(policies.ToString(),
              R"({"adPolicy":{"key":"1", "enable":true, "name":""}, "gamePolicies":{}})");
    policies.SetGamePolicyEnable("g", true);
    policies.SetGamePolicyEnable("g", false);
    EXPECT_EQ(policies.GetGamePolicyList().size(), 1u);
    EXPECT_FALSE(policies.GetGamePolicy("g")->Enable());

    VxPJSONStringBuilder builder;
    builder.append("a", int32_t{1});
    EXPECT_EQ(builder.ToString(), R"({"a":1})");
    EXPECT_EQ(builder.ToString(), R"({"a":1})");
    EXPECT_THROW(VxPJSONStringBuilder().append("", true), ArgumentException);
}

TEST(BridgeRecordsTest, NotificationAndCustomerServiceTexts) {
    KvNotificationData data(7, "Hi \"you\"", "", KvNotificationTime(0, 0, 1, 2, 3, 4), 1);
    EXPECT_EQ(data.badgeNumber, 0);
    EXPECT_EQ(
        data.NotificationText(),
        R"({"notificationID":"7", "message":"Hi \"you\"", "meta":"", "pushType":"1", "badgeNumber":"0", )"
        R"("time":{"year":"0", "month":"0", "day":"1", "hour":"2", "minute":"3", "sec":"4"}})");
    KvCSInfo info;
    info.Add("Version", std::string("1.0"));
    info.Add("GeneralName", std::nullopt);
    EXPECT_EQ(info.CustomerServiceText(), R"({"Version":"1.0", "GeneralName":""})");
    info.questionInfos = std::vector<std::string>{"q1"};
    EXPECT_EQ(info.CustomerServiceText(), R"({"questionInfos":[ "q1" ], "Version":"1.0", "GeneralName":""})");
}

TEST(BridgeRecordsTest, OptionsRoundTripAndUnreadableTextGivesUnsetOptions) {
    KvOptions options;
    options.setSkipPushAgree(true);
    EXPECT_TRUE(options.isSkipPushAgree());
    EXPECT_EQ(static_cast<int>(options.skipPushAgree), 1);
    options.SetDefaultLoginTypeList(std::vector<KvLoginType>{KvLoginType::KvLoginTypeGuest});
    KvOptions back = KvOptions::FromJson(options.ToString());
    EXPECT_TRUE(back.isSkipPushAgree());
    EXPECT_EQ(back.DefaultLoginTypeList()->size(), 1u);
    EXPECT_FALSE(back.isGoogleSignInInsteadOfGcidLogin());
    KvOptions unset = KvOptions::FromJson("{oops");
    EXPECT_EQ(unset.skipPushAgree, PushAgreeOption::NOT_INITIALIZED);
}

TEST(BridgeRecordsTest, EnumerationsAndPriceTexts) {
    EXPECT_EQ(NameOf(KvLocale::EN_US), "EN_US");
    EXPECT_EQ(NameOf(static_cast<KvLocale>(9)), "KO_KR");
    EXPECT_EQ(NameOf(static_cast<KvLocale>(153)), std::nullopt);
    EXPECT_EQ(KvErrorCode::CODE_GGAME_LOAD_ACHEIVE_FAIL, KvErrorCode::CODE_TWITTER_AUTH_FAIL);
    EXPECT_EQ(static_cast<int>(KvLoginType::KvLOginTypeGameCenter), 9998);

    std::string currency;
    double price = 0;
    PriceInfo::Derive("US$4.99", currency, price);
    EXPECT_EQ(currency, "US$");
    EXPECT_DOUBLE_EQ(price, 4.99);
    PriceInfo::Derive("free", currency, price);
    EXPECT_EQ(currency, "free");
    EXPECT_EQ(price, 0);
    PriceInfo::Derive("1,299.50 ₩", currency, price);
    EXPECT_EQ(currency, "");
    EXPECT_DOUBLE_EQ(price, 1299.5);
    PriceInfo::Derive("4,99 €", currency, price);
    EXPECT_DOUBLE_EQ(price, 4.99);
}

namespace {
enum class Kind : int32_t { None = 0, Gold = 3 };
struct Inner {
    std::string label;
    template <class Self, class V> static void Fields(Self& self, V& v) { v("label", self.label); }
};
struct Outer {
    std::string name = "default";
    int32_t count = -1;
    int64_t big = 0;
    bool flag = false;
    Kind kind = Kind::None;
    std::vector<int32_t> numbers;
    std::map<std::string, Inner> inners;
    std::optional<Inner> single;
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("name", self.name);
        v("count", self.count);
        v("big", self.big);
        v("flag", self.flag);
        v("kind", self.kind);
        v("numbers", self.numbers);
        v("inners", self.inners);
        v("single", self.single);
    }
};
} // namespace

TEST(BridgeRecordsTest, GenerateObjectFillsARecordByMemberName) {
    testing::internal::CaptureStdout();
    auto node = KvAJson::FromJson(KvAJson::ParseText(
        R"({"count":4,"big":5000000000,"flag":true,"kind":3,"numbers":[1,2],"inners":{"a":{"label":"x"}},
            "single":{"label":"y"},"unknown":1})"));
    auto outer = GenerateObject<Outer>(&node);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->name, "default") << "a missing member keeps the default";
    EXPECT_EQ(outer->count, 4);
    EXPECT_EQ(outer->big, 5000000000);
    EXPECT_TRUE(outer->flag);
    EXPECT_EQ(outer->kind, Kind::Gold);
    EXPECT_EQ(outer->numbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(outer->inners.at("a").label, "x");
    EXPECT_EQ(outer->single->label, "y");
    EXPECT_EQ(GenerateObject<Outer>(nullptr), nullptr);
}
