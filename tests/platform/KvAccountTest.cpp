#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "engine/NativeInterface.h"
#include "engine/NativeMessages.h"
#include "platform/KvAccount.h"
#include "platform/KvAccountGameObject.h"
#include "tests/platform/PlatformFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

namespace {
struct Sent {
    std::string method, args, callId;
};

// A native bridge object that only records what reaches it, with fixed fields.
class RecordingNative final : public Motor::NativeObject {
public:
    explicit RecordingNative(std::vector<Sent>* sent)
        : NativeObject(KvAccount::NativeClassName), sent_(sent) {}
    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs& args) override {
        if (method != "ExecuteMethod" || args.size() != 4 || !args[0].ToObject()) NoSuchMethod(method);
        sent_->push_back({args[1].ToText(), args[2].ToText(), args[3].ToText()});
        return {};
    }
    Motor::NativeValue GetField(std::string_view field) const override {
        if (field == "loginType") return loginType;
        if (field == "locale") return int32_t{9};
        NoSuchField(field);
    }
    int32_t loginType = 9999;

private:
    std::vector<Sent>* sent_;
};

class RecordingClass final : public Motor::NativeClass {
public:
    explicit RecordingClass(std::vector<Sent>* sent) : NativeClass(KvAccount::NativeClassName), sent_(sent) {}
    Motor::NativeHandle Construct(const Motor::NativeArgs&) override {
        native = std::make_shared<RecordingNative>(sent_);
        return native;
    }
    std::shared_ptr<RecordingNative> native;

private:
    std::vector<Sent>* sent_;
};

struct Counting final : IKvListener, IKvBannerListener, IKvOnCloseListener {
    std::vector<KvResult> results;
    std::vector<std::string> clicks;
    int dismissals = 0;
    int closes = 0;
    void OnResult(const KvResult& r) override { results.push_back(r); }
    void OnBannerClick(const std::string& land) override { clicks.push_back(land); }
    void OnBannerFailed(const KvResult& r) override { results.push_back(r); }
    void OnBannerDismiss() override { ++dismissals; }
    void OnClose(const KvCloseResult&) override { ++closes; }
};

struct BannerOnly final : IKvBannerListener {
    std::vector<std::string> clicks;
    int dismissals = 0;
    int failures = 0;
    void OnBannerClick(const std::string& land) override { clicks.push_back(land); }
    void OnBannerFailed(const KvResult&) override { ++failures; }
    void OnBannerDismiss() override { ++dismissals; }
};

struct ResultOnly final : IKvListener {
    int count = 0;
    void OnResult(const KvResult&) override { ++count; }
};
} // namespace

class KvAccountTest : public Testing::PlatformFixture {
protected:
    void InstallRecorder() {
        nativeClass = std::make_shared<RecordingClass>(&sent);
        Motor::NativeInterface::RegisterClass(KvAccount::NativeClassName, nativeClass);
        Motor::NativeInterface::SetCurrentActivity(std::make_shared<Motor::NativeArray>());
    }
    void Deliver(const std::string& entry, const std::string& text) {
        Motor::NativeMessages::Send(KvAccount::ReceiverName, entry, text);
        Motor::NativeMessages::Deliver();
    }

    std::vector<Sent> sent;
    std::shared_ptr<RecordingClass> nativeClass;
};

TEST_F(KvAccountTest, CallIdsStartAtTwoAndArgumentsTravelAsStrings) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    auto listener = std::make_shared<Counting>();
    account.GetUserInfo(listener);
    account.Login(KvLoginType::KvLoginTypeGuest, listener);
    account.ShowToday(3);
    account.ShowFAQ();
    account.BillingRequestProducts(std::nullopt, listener);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].method, "getUserInfo");
    EXPECT_EQ(sent[0].args, "");
    EXPECT_EQ(sent[0].callId, "Id2");
    EXPECT_EQ(sent[1].args, R"([ "9999" ])");
    EXPECT_EQ(sent[1].callId, "Id3");
    EXPECT_EQ(sent[2].args, R"([ "3" ])");
    EXPECT_EQ(sent[2].callId, "");
    EXPECT_EQ(sent[3].args, "");
    EXPECT_EQ(sent[4].args, "[ [  ] ]");
    EXPECT_EQ(sent[4].callId, "Id4");
}

TEST_F(KvAccountTest, ArgumentTextEscapesAndNestsAsTheNativeSideReadsIt) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    account.ShowWeb("Say \"hi\"", "a\\b\tc\nd");
    account.SendFunnel("version", "1.2");
    account.SendFunnel("applaunch", std::nullopt);
    account.SetAdOptout(true);
    account.ShowEventWeb(std::string("bell\x01"));
    account.SendEcommerceItem("t", "n", "s", "c", 4.99, (int64_t{1} << 32) + 5, "USD");
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0].args, R"([ "Say \"hi\"", "a\\b\tc\nd" ])");
    EXPECT_EQ(sent[1].args, R"([ "version", "\"1.2\"" ])");
    EXPECT_EQ(sent[2].args, R"([ "applaunch" ])");
    EXPECT_EQ(sent[3].args, R"([ "true" ])");
    EXPECT_EQ(sent[4].args, R"([ "bell\u0001" ])") << "other control characters too, so the text stays JSON";
    EXPECT_EQ(sent[5].args, R"([ "t", "n", "s", "c", "4.99", "5", "USD" ])");
}

TEST_F(KvAccountTest, OperationsWithoutAListenerOrWithSpecialArguments) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    account.WebShop(7, nullptr);
    EXPECT_EQ(Receiver().ListenerCount(), 0u);
    account.ShowPlate(nullptr);
    EXPECT_EQ(Receiver().ListenerCount(), 1u) << "the plate takes an id even without a listener";
    account.ShowNotice(std::make_shared<Counting>());
    account.dispatchLocalPush(KvNotificationData(5, "m", "", KvNotificationTime(0, 0, 1, 2, 3, 4), 1));
    account.SetPushPolicy(nullptr, nullptr);
    account.SetOptions(nullptr);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].callId, "");
    EXPECT_EQ(sent[1].args, R"([ "0", "" ])");
    EXPECT_EQ(sent[1].callId, "Id2");
    EXPECT_EQ(sent[2].args, "useCloseListener");
    EXPECT_EQ(sent[3].args.front(), '{') << "the notification text is passed unchanged";
}

TEST_F(KvAccountTest, ArgumentChecksRaiseTheirTextsBeforeAnythingIsSent) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    auto expectRefusal = [&](auto call, const char* message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    KvValueMap fields{{"a", int32_t{1}}};
    KvValueMap empty;
    expectRefusal([&] { account.BillingPayment(static_cast<const VxPPaymentInfo*>(nullptr), nullptr); },
                  "[BillingPayment] KvPaymentInfo parameter is null. check it.");
    expectRefusal([&] { account.SetMapFieldDefaultValues(&empty); },
                  "[SetMapFieldDefaultValues] values param is null or empty.");
    expectRefusal([&] { account.ReportMapCustomEvent("", nullptr); },
                  "[ReportMapCustomEvent] eventType param is null or empty.");
    expectRefusal([&] { account.ReportMapCustomEvent("e", nullptr); },
                  "[ReportMapCustomEvent] fields param is null or empty.");
    expectRefusal([&] { account.ReportMapRevenueEvent("p", "d", "l", "r", std::nullopt, "", &fields); },
                  "[ReportMapRevenueEvent] storeId param is null or empty.");
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Receiver().ListenerCount(), 0u);
    // The next id is still the first one.
    account.GetUserInfo(nullptr);
    EXPECT_EQ(sent.back().callId, "Id2");

    // A missing text fails while the arguments are written: the listener is already registered.
    EXPECT_THROW(account.ShowBanner(std::nullopt, nullptr), ArgumentException);
    EXPECT_EQ(Receiver().ListenerCount(), 2u);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(KvAccountTest, FlatTextOfAnalyticsMaps) {
    KvValueMap map{{"skip", KvMapValueOther{}}, {"on", true}, {"n", int64_t{-5}}, {"t", std::string("x")}};
    EXPECT_EQ(KvAccount::FlatText(&map), R"({ "on" :true, "n" :-5, "t" :"x"})");
    EXPECT_EQ(KvAccount::FlatText(nullptr), "");
    InstallRecorder();
    KvValueMap fields{{"a", int32_t{1}}};
    KvAccount::Instance().ReportMapRevenueEvent("p", "d", "l", "r", "s", "t", nullptr);
    EXPECT_EQ(sent.back().args, R"([ "p", "d", "l", "r", "s", "t", "{}" ])");
}

TEST_F(KvAccountTest, AnswersAreSplitAtTheLastDollarAndFindTheirListener) {
    auto& account = KvAccount::Instance();
    auto listener = std::make_shared<Counting>();
    account.GetUserInfo(listener);
    Deliver("OnResult", R"({"requestTag":5,"errorCode":0,"result":{"name":"a$b"}}$Id2)");
    Deliver("OnResult", R"({"errorCode":7}$Id2)");
    ASSERT_EQ(listener->results.size(), 2u);
    EXPECT_EQ(listener->results[0].Tag(), 5);
    EXPECT_EQ(listener->results[1].Tag(), 0) << "a missing request tag reads as 0";
    EXPECT_EQ(listener->results[1].errorCode, 7);

    // A banner listener does not take OnResult; a dismissal without "$" is all call id.
    auto banner = std::make_shared<BannerOnly>();
    account.ShowBanner("1", banner);
    Deliver("OnResult", R"({"requestTag":1}$Id3)");
    Deliver("OnBannerDismiss", "Id3");
    Deliver("OnBannerDismiss", "Id3");
    Deliver("OnBannerClick", "land$with$dollars$Id3");
    EXPECT_EQ(listener->results.size(), 2u);
    EXPECT_EQ(banner->dismissals, 2);
    EXPECT_EQ(banner->clicks, (std::vector<std::string>{"land$with$dollars"}));

    // A close answer reaches the listener only for the notice screen.
    account.ShowNotice(listener);
    Deliver("OnClose", R"({"screenName":"other"}$Id4)");
    Deliver("OnClose", R"({"screenName":"notice"}$Id4)");
    EXPECT_EQ(listener->closes, 1);
}

TEST_F(KvAccountTest, AnswersThatFindNobodyAreDroppedWithoutAMessage) {
    auto& account = KvAccount::Instance();
    account.GetUserInfo(nullptr);
    auto other = std::make_shared<ResultOnly>();
    Testing::LogCapture log;
    Deliver("OnResult", R"({"requestTag":5}$Id2)");
    Deliver("OnResult", R"({"requestTag":5}$Id99)");
    Deliver("OnBannerDismiss", "Id98");
    Deliver("OnEndingBannerClick", "land$Id97");
    Deliver("OnResult", R"({"requestTag":5})");
    EXPECT_EQ(other->count, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(KvAccountTest, WithoutANativeSideCallsLeaveTheirEntryAndNoAnswerComes) {
    auto& account = KvAccount::Instance();
    EXPECT_FALSE(account.HasNativeObject());
    auto listener = std::make_shared<Counting>();
    account.EnterLumo(listener);
    EXPECT_EQ(Receiver().ListenerCount(), 1u);
    Frames(3);
    EXPECT_TRUE(listener->results.empty());
    EXPECT_EQ(account.getLocale(), KvLocale::EN_US);
    EXPECT_EQ(NameOf(account.getLocale()), "EN_US");
    EXPECT_EQ(account.getCountry(), KvCountry::UnitedStatesofAmerica);
    EXPECT_EQ(account.GetCountryLetterCode(), "US");
    EXPECT_EQ(account.GetLoginType(), KvLoginType::KvLoginTypeDefault);
}

TEST_F(KvAccountTest, MadeUpAnswersArriveBeforeTheCallReturns) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    auto listener = std::make_shared<Counting>();
    account.GetFriends(0, std::string(KvAccount::FRIEND_FILTER_TYPE_ALL), listener);
    account.BillingFinish(std::string("stamp"), listener);
    ASSERT_EQ(listener->results.size(), 2u);
    EXPECT_EQ(listener->results[0].Tag(), 13);
    EXPECT_EQ(listener->results[0].errorCode, 91005);
    EXPECT_EQ(listener->results[1].Tag(), 20001);
    EXPECT_EQ(listener->results[1].errorCode, 0);
    // Only the login type's refresh reached the native side.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "loadLoginType");
    EXPECT_EQ(account.getLocale(), KvLocale::KO_KR);
}

TEST_F(KvAccountTest, AuthCrashCodesReinitialiseTheNativeAccount) {
    InstallRecorder();
    auto& account = KvAccount::Instance();
    EXPECT_TRUE(account.isAuthCrashError(5002));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "initAccount");
    EXPECT_EQ(sent[0].callId, "");
    EXPECT_FALSE(account.isAuthCrashError(5004));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(KvAccountTest, PushAndGcmResultsReachTheirListeners) {
    struct Push final : IKvRecvNotificationListener, IKvGCMListener {
        int notes = 0;
        std::vector<int32_t> codes;
        void OnRecvNotification(const KvAJson::JSONValue&) override { ++notes; }
        void OnGCMResult(int32_t code) override { codes.push_back(code); }
    };
    auto push = std::make_shared<Push>();
    KvAccount::Instance().pushInit(push, push, false, std::string("sender"));
    Deliver("OnReceiveNotification", R"({"a":1})");
    Deliver("OnGCMResult", "12");
    Deliver("OnGCMResult", "x12");
    EXPECT_EQ(push->notes, 1);
    EXPECT_EQ(push->codes, (std::vector<int32_t>{12}));
}
