#include <fstream>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "platform/FunnelManager.h"
#include "platform/NativeSystemUI.h"
#include "platform/VxAds.h"
#include "platform/VxCrash.h"
#include "platform/VxCrashLogHandler.h"
#include "platform/kvajson/JsonInterop.h"
#include "platform/standin/StandInClasses.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/LogCapture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

class FunnelAdsCrashTest : public Testing::PlatformFixture {};

TEST_F(FunnelAdsCrashTest, EachFunnelStepGoesOutOncePerProcessInOrder) {
    auto installed = InstallStandIn();
    auto& funnel = FunnelManager::Instance();
    // The steps of a start-up, as the application and the title scene send them.
    funnel.SendFunnel("applaunch", std::string("Desktop, Linux, 0.1.0, wifi, LinuxPlayer, English"));
    funnel.SendFunnel("downloadconfig");
    funnel.SendFunnel("version", std::string("0.1.0"));
    funnel.SendFunnel("version", std::string("0.2.0"));
    funnel.SendFunnel("downloadstart");
    funnel.SendFunnel("downloadcomplete");
    funnel.SendFunnel("lumocomplete");
    funnel.SendFunnel("connectcomplete");
    funnel.SendFunnelCastle(3);
    funnel.SendFunnelCastle(3);
    funnel.SendFunnelCastle(6);
    EXPECT_EQ(
        installed.record->Funnels(),
        (std::vector<std::string>{"applaunch \"Desktop, Linux, 0.1.0, wifi, LinuxPlayer, English\"",
                                  "downloadconfig", "version \"0.1.0\"", "downloadstart", "downloadcomplete",
                                  "lumocomplete", "connectcomplete", "Castle 3Lv"}));
}

TEST_F(FunnelAdsCrashTest, AStoredFunnelRecordSuppressesItsSteps) {
    auto installed = InstallStandIn();
    Motor::PlayerPrefs::SetString("FunnelInfo", R"(["applaunch"])");
    FunnelManager::Instance().SendFunnel("applaunch");
    FunnelManager::Instance().SendFunnel("downloadconfig");
    EXPECT_EQ(installed.record->Funnels(), (std::vector<std::string>{"downloadconfig"}));
    FunnelManager::Release();
    Motor::PlayerPrefs::SetString("FunnelInfo", "not json");
    FunnelManager::Instance().SendFunnel("applaunch");
    EXPECT_EQ(installed.record->Funnels().size(), 2u);
}

TEST_F(FunnelAdsCrashTest, ADamagedFunnelRecordSuppressesNothingAndIsLoggedShort) {
    auto installed = InstallStandIn();
    const auto deep = [](std::size_t depth) {
        return std::string(depth, '[') + R"("applaunch")" + std::string(depth, ']');
    };
    struct Case {
        const char* what;
        std::string stored;
    };
    const Case cases[] = {
        {"a million levels deep", deep(1000000)},
        {"one level too deep", deep(Client::KvAJson::MaxNesting + 1)},
        {"longer than a list of steps",
         "[\"applaunch\"" + std::string(FunnelManager::MaxRecordSize, ' ') + "]"},
    };
    for (const Case& c : cases) {
        installed.record->Clear();
        FunnelManager::Release();
        Motor::PlayerPrefs::SetString("FunnelInfo", c.stored);
        Testing::LogCapture log;
        FunnelManager::Instance().SendFunnel("applaunch");
        EXPECT_EQ(installed.record->Funnels(), (std::vector<std::string>{"applaunch"})) << c.what;
        for (const auto& line : log.Lines())
            EXPECT_LT(line.text.size(), 400u) << c.what;
    }
    // Within the bound the record still counts.
    installed.record->Clear();
    FunnelManager::Release();
    Motor::PlayerPrefs::SetString("FunnelInfo", R"(["applaunch", ["nested"]])");
    FunnelManager::Instance().SendFunnel("applaunch");
    EXPECT_TRUE(installed.record->Funnels().empty());
}

TEST_F(FunnelAdsCrashTest, AdsCallsReachThePluginInOrderAndOnlyLogWithoutANativeSide) {
    auto installed = InstallStandIn();
    auto& ads = VxAds::Instance();
    ads.init();
    ads.setUserId("KVA1");
    ads.trackingEvent("TUTORIAL COMPLETE");
    ads.trackingPurchase("skarvo.package.starter", 4.99, "USD");
    EXPECT_EQ(installed.record->AdsCalls(),
              (std::vector<std::string>{"setDebugMode(false)", "onCreate()", "setUserId(KVA1)",
                                        "trackingEvent(TUTORIAL COMPLETE)",
                                        "trackingPurchase(skarvo.package.starter, 4.99, USD)"}));
    // The plug-in class without an activity: only the debug switch is sent.
    Motor::NativeInterface::SetCurrentActivity(nullptr);
    installed.record->Clear();
    ads.init();
    ads.trackingEvent("JOIN GUILD");
    EXPECT_EQ(installed.record->AdsCalls(), (std::vector<std::string>{"setDebugMode(false)"}));
}

TEST_F(FunnelAdsCrashTest, LoggedExceptionsBecomeReportsInTheStateFolder) {
    auto installed = InstallStandIn();
    VxCrash::Instance().SetUserIdentifier("1001");
    VxCrash::Instance().SetUserName("Aldric");
    auto* object = Motor::GameObject::Create("crash");
    object->AddComponent<VxCrashLogHandler>();
    auto* second = Motor::GameObject::Create("crash2");
    second->AddComponent<VxCrashLogHandler>();
    EXPECT_TRUE(second->IsDestroyed()) << "a second handler destroys itself";

    Motor::Debug::Write(Motor::LogType::Exception, " InvalidOperationException : queue is full : extra",
                        "Queue.Add () in Queue.cs:0\nCity.Build (int slot)\n");
    Motor::Debug::LogError("an error is no report");
    auto reports = installed.record->CrashReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].parent_path(), StandIn::CrashlyticsClass::CrashFolder());
    EXPECT_EQ(reports[0].parent_path(), Root() / "state" / "skarvo" / "crash");
    std::ifstream in(reports[0]);
    auto report = KvAJson::Json::parse(in);
    EXPECT_EQ(report["userIdentifier"], "1001");
    EXPECT_EQ(report["userName"], "Aldric");
    EXPECT_EQ(report["type"], "InvalidOperationException");
    EXPECT_EQ(report["reason"], "queue is full");
    ASSERT_EQ(report["stackTrace"].size(), 3u);
    EXPECT_EQ(report["stackTrace"][0]["methodName"], "queue is full");
    EXPECT_EQ(report["stackTrace"][1]["methodName"], "Queue.Add ()");
    EXPECT_EQ(report["stackTrace"][1]["fileName"], "Queue.cs");
    EXPECT_EQ(report["stackTrace"][1]["lineNumber"], 0);
    EXPECT_EQ(report["stackTrace"][2]["methodName"], "City.Build (int slot)");
    EXPECT_EQ(report["stackTrace"][2]["fileName"], "");

    // An exception logged by the engine itself is reported too.
    Motor::Debug::LogException(std::runtime_error("disk full"));
    EXPECT_EQ(installed.record->CrashReports().size(), 2u);
}

TEST_F(FunnelAdsCrashTest, ImmersiveModeIsARecordedNoOp) {
    auto installed = InstallStandIn();
    NativeSystemUI::Setup();
    EXPECT_EQ(installed.record->SystemUi(), (std::vector<std::string>{"setSystemUiVisibility(5380)"}));
}

TEST_F(FunnelAdsCrashTest, OldReportsMakeRoomForNewOnes) {
    auto installed = InstallStandIn();
    for (std::size_t i = 0; i < StandIn::CrashlyticsClass::kMaxReports + 5; ++i)
        VxCrash::Instance().LogException("Boom", "reason " + std::to_string(i), {});
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(StandIn::CrashlyticsClass::CrashFolder())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, StandIn::CrashlyticsClass::kMaxReports);
    EXPECT_TRUE(std::filesystem::exists(installed.record->CrashReports().back()));
}
