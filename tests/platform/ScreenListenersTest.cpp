#include <gtest/gtest.h>

#include "core/scene/PrefsAssistor.h"
#include "engine/Application.h"
#include "platform/KvAccountBannerListener.h"
#include "platform/KvAccountSnsListener.h"
#include "platform/LumoManager.h"
#include "platform/kvajson/JsonInterop.h"
#include "tests/platform/PlatformFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using StandIn::StandInSettings;

class ScreenListenersTest : public Testing::PlatformFixture {
protected:
    std::vector<std::string> Pages(const StandIn::StandInRecord& record) {
        std::vector<std::string> pages;
        for (const auto& p : record.Pages())
            pages.push_back(p.kind + ":" + p.detail);
        return pages;
    }
};

TEST_F(ScreenListenersTest, ListenersAreMadeOnlyWhenNeeded) {
    InstallStandIn();
    auto* lumo = LumoManager::Instance();
    EXPECT_FALSE(lumo->GetKvACode().has_value());
    EXPECT_EQ(lumo->BannerListener(), nullptr);
    EXPECT_EQ(lumo->BillingListener(), nullptr);
    // The getters above create nothing; showing a banner makes the banner listener but not the SNS
    // one.
    lumo->ShowBanner("3");
    EXPECT_NE(lumo->BannerListener(), nullptr);
    EXPECT_EQ(lumo->SnsListener(), nullptr);
}

TEST_F(ScreenListenersTest, StartBannerOnlyAfterTheTutorialAndOncePerProcess) {
    auto installed = InstallStandIn();
    auto* lumo = LumoManager::Instance();
    // Phase 3 is too early: nothing is shown and the shown mark stays unset, so the later call can
    // still succeed.
    user->General().SetTutorialPhase(3);
    lumo->ShowStartBanner();
    EXPECT_FALSE(lumo->IsStartBannerAlreadyShown());
    user->General().SetTutorialPhase(8);
    lumo->ShowStartBanner();
    // The repeat adds no page, which is why a single banner:1 is expected below.
    lumo->ShowStartBanner();
    EXPECT_EQ(Pages(*installed.record), (std::vector<std::string>{"banner:1"}));
    Frames(1);
    EXPECT_EQ(host.restarts, 0) << "dismissing banner 1 does nothing";
}

TEST_F(ScreenListenersTest, BannerOutcomes) {
    StandInSettings settings;
    settings.banner = StandInSettings::Banner::Click;
    settings.bannerLandInfo = "TRY_RECONNECT";
    auto installed = InstallStandIn(settings);
    auto* lumo = LumoManager::Instance();
    lumo->ShowBanner("1");
    Frames(1);
    EXPECT_EQ(host.restarts, 1) << "TRY_RECONNECT restarts whatever the group";

    // Cleared by hand so that the hook would count a stray restart from the failing banners; the
    // total of 2 at the end rules one out.
    host.restarting = false;
    installed.settings->banner = StandInSettings::Banner::Fail;
    lumo->ShowBanner("1");
    Frames(1);
    EXPECT_TRUE(host.unmanagedPopups.empty());
    // A failure of banner 1 stays silent, while the same failure of banner 7 brings up the
    // maintenance popup.
    lumo->ShowBanner("7");
    Frames(1);
    ASSERT_EQ(host.unmanagedPopups.size(), 1u);
    EXPECT_EQ(std::get<0>(host.unmanagedPopups[0]), "Maintenance");
    EXPECT_EQ(std::get<1>(host.unmanagedPopups[0]), std::string(KvAccountBannerListener::MAINTENANCE));
    // With the flag up the hook ignores restarts, so the count reaches 2 only if the OK action
    // clears the flag before asking for the restart.
    host.restarting = true;
    std::get<2>(host.unmanagedPopups[0])();
    EXPECT_EQ(host.restarts, 2);
}

TEST_F(ScreenListenersTest, WebPagesAndThePlateAreRecordedAndOpenedOnlyWhenAllowed) {
    PlatformServices::settings().applicationVersion = "1.4.2";
    auto installed = InstallStandIn();
    auto* lumo = LumoManager::Instance();
    lumo->ShowNotice("https://notice.example.invalid/1");
    lumo->ShowFAQ();
    lumo->ShowTerms();
    lumo->ShowBuildingDetails("https://help.example.invalid/faq/get/3?client_id=c");
    lumo->ShowPlate();
    lumo->ShowAccountConnection();
    auto pages = Pages(*installed.record);
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(pages[0], "web:Notice https://notice.example.invalid/1");
    EXPECT_EQ(pages[1], "faq:");
    EXPECT_EQ(pages[2], "terms:");
    EXPECT_EQ(pages[3], "web:Details https://help.example.invalid/faq/get/3?client_id=c");
    // Compared as parsed JSON, so the order of the keys does not matter.
    auto plate = KvAJson::ParseText(installed.record->Pages()[4].detail);
    EXPECT_EQ(plate["Version"], "1.4.2");
    EXPECT_EQ(plate["GeneralName"], "Aldric");
    EXPECT_TRUE(openedUrls.empty());

    installed.settings->openUrls = true;
    lumo->ShowWeb();
    // Neither this address nor the next is opened, one having a file scheme and the other a space
    // in it, so the opener sees just the home page.
    lumo->ShowBuildingDetails("file:///etc/passwd");
    lumo->ShowBuildingDetails("https://x.example.invalid/a b");
    EXPECT_EQ(openedUrls, (std::vector<std::string>{PlatformServices::settings().webHomePage}));
}

TEST_F(ScreenListenersTest, EndingBannerQuitsOnlyOnExit) {
    StandInSettings settings;
    auto installed = InstallStandIn(settings);
    auto* lumo = LumoManager::Instance();
    lumo->ShowEndingBanner();
    Frames(1);
    EXPECT_FALSE(Motor::Application::quitRequested);
    installed.settings->endingBanner = StandInSettings::EndingBanner::Exit;
    lumo->ShowEndingBanner();
    Frames(1);
    EXPECT_TRUE(Motor::Application::quitRequested);
}

TEST_F(ScreenListenersTest, AccountMenuLinksTheLoginAndCancelsNotifications) {
    StandInSettings settings;
    settings.accountMenuLinkTag = 9997;
    auto installed = InstallStandIn(settings);
    auto* lumo = LumoManager::Instance();
    // The login has to finish first, since the link is compared with the key of the recorded
    // account.
    lumo->Enter();
    Frames(3);
    lumo->ShowAccountConnection();
    Frames(1);
    ASSERT_EQ(host.links.size(), 1u);
    EXPECT_EQ(std::get<0>(host.links[0]), host.accounts[0].Key);
    EXPECT_EQ(std::get<2>(host.links[0]), Model::AccountType::GooglePlus);
    auto methods = installed.record->CallMethods();
    EXPECT_EQ(methods[methods.size() - 1], "cancelAllLocalPush");

    auto sns = lumo->SnsListener();
    // Hands an answer straight to the listener, so no frame is needed.
    auto answer = [&](const std::string& json) {
        sns->OnResult(KvResult::FromJson(KvAJson::FromJson(KvAJson::ParseText(json))));
    };
    // Tags 9998 and 9999 each add a link; 9992 adds none, and 9997, which linked above, is ignored
    // here because of its error code. That makes 1 + 2 = 3 links.
    answer(R"({"requestTag":9992,"errorCode":0,"result":{"kvSN":"1","kvToken":"t"}})");
    answer(R"({"requestTag":9998,"errorCode":0,"result":{"kvSN":"1","kvToken":"t"}})");
    answer(R"({"requestTag":9999,"errorCode":0,"result":{"kvSN":"1","kvToken":"t"}})");
    answer(R"({"requestTag":9997,"errorCode":5,"result":{"kvSN":"1","kvToken":"t"}})");
    ASSERT_EQ(host.links.size(), 3u);
    EXPECT_EQ(std::get<2>(host.links[1]), Model::AccountType::Twitter);
    EXPECT_EQ(std::get<2>(host.links[2]), Model::AccountType::Facebook);
}

TEST_F(ScreenListenersTest, UserInformationRefreshesTheEmailThenCallsBackOnce) {
    StandInSettings settings;
    settings.memType = 101;
    auto installed = InstallStandIn(settings);
    auto* lumo = LumoManager::Instance();
    lumo->Enter();
    Frames(3);
    PrefsAssistor::Write(Prefs::AccountKvEmail, "kept");
    int calls = 0;
    installed.settings->userInfoErrorCode = 10008;
    lumo->GetUserInfo([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(lumo->SnsListener()->HasCallback()) << "a failure keeps the callback";
    installed.settings->userInfoErrorCode = 0;
    installed.settings->memType = 0;
    // Replaces the callback kept from the failed request: calls ends at 1, where running both
    // would give 2.
    lumo->GetUserInfo([&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
    // The question mark as default tells a missing entry from the stored empty text that replaced
    // the earlier value.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::AccountKvEmail, "?"), "");
    EXPECT_FALSE(lumo->SnsListener()->HasCallback());
}
