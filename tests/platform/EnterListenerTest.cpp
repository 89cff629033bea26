#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "core/scene/PrefsAssistor.h"
#include "platform/KvAccountBannerListener.h"
#include "platform/KvAccountEnterListener.h"
#include "platform/LumoManager.h"
#include "platform/kvajson/JsonInterop.h"
#include "platform/standin/KvAccountStandIn.h"
#include "tests/platform/PlatformFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using StandIn::StandInSettings;

class EnterListenerTest : public Testing::PlatformFixture {
protected:
    std::vector<std::string> Methods(const StandIn::StandInRecord& record) { return record.CallMethods(); }
    int Count(const StandIn::StandInRecord& record, const std::string& method) {
        auto m = record.CallMethods();
        return static_cast<int>(std::count(m.begin(), m.end(), method));
    }
};

TEST_F(EnterListenerTest, GuestSignInPreparesTheLoginAndTheSecondLaunchIsTheSamePlayer) {
    Testing::LogCapture log;
    StandInSettings settings;
    settings.sdkInt = 33;
    settings.locale = 9;
    auto installed = InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(3);
    ASSERT_EQ(host.accounts.size(), 1u);
    const PlatformLoginParameter first = host.accounts[0];
    EXPECT_EQ(first.Platform, 3);
    EXPECT_FALSE(first.Key.empty());
    EXPECT_EQ(first.Token.size(), 32u);
    EXPECT_EQ(first.Extra, 0);
    EXPECT_EQ(first.Market, 0) << "the desktop has no store";
    EXPECT_EQ(first.OSVersion, "33");
    EXPECT_EQ(first.CountryCode, "US");
    EXPECT_EQ(first.Language, "KO_KR");
    EXPECT_FALSE(first.OSType.empty());
    EXPECT_EQ(Methods(*installed.record),
              (std::vector<std::string>{"gcmInit", "enterLumo", "getUserInfo", "gcmInit",
                                        "getCountryLetterCode", "loadLocale"}));
    EXPECT_TRUE(LumoManager::Instance()->GetKvACode().has_value());
    EXPECT_TRUE(std::filesystem::exists(StandIn::KvAccountStandIn::AccountFile()));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(first.Token), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(first.Key), std::string::npos) << "the serial is masked: " << line.text;
    }
    struct stat info {};
    ASSERT_EQ(::stat(StandIn::KvAccountStandIn::AccountFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the account file holds the serial and the account code";

    // A new process: engine, bridge and stand-in made afresh over the same data folder.
    ResetAll();
    InstallHooks();
    InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(3);
    ASSERT_EQ(host.accounts.size(), 2u);
    EXPECT_EQ(host.accounts[1].Key, first.Key);
    EXPECT_EQ(host.accounts[1].Token, first.Token) << "the account keeps its token (the server checks it)";

    // An account kept without a token gets one when it is read, and keeps that one.
    {
        std::ofstream out(StandIn::KvAccountStandIn::AccountFile(), std::ios::trunc);
        out << R"({"kvsn":"123456789012","kvaCode":"KVA1","name":"Guest","loginType":9999})";
    }
    // Left readable by others, it is the user's alone once the stand-in opens it.
    ::chmod(StandIn::KvAccountStandIn::AccountFile().c_str(), 0644);
    std::string given;
    for (int launch = 0; launch < 2; ++launch) {
        ResetAll();
        InstallHooks();
        InstallStandIn(settings);
        LumoManager::Instance()->Enter();
        Frames(3);
        ASSERT_EQ(host.accounts.size(), 3u + launch);
        EXPECT_EQ(host.accounts.back().Key, "123456789012");
        EXPECT_EQ(host.accounts.back().Token.size(), 32u);
        if (launch == 1) {
            EXPECT_EQ(host.accounts.back().Token, given);
        }
        given = host.accounts.back().Token;
        ASSERT_EQ(::stat(StandIn::KvAccountStandIn::AccountFile().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "launch " << launch;
        ::chmod(StandIn::KvAccountStandIn::AccountFile().c_str(), 0644);
    }
}

TEST_F(EnterListenerTest, ADamagedStoredAccountIsSetAsideAndANewOneSignsIn) {
    const std::string cases[] = {
        R"({"kvsn":"123456789012","kvaCode":5})",
        R"({"kvsn":"123456789012","name":["x"]})",
        R"({"kvsn":"123456789012","loginType":"guest"})",
        R"({"kvsn":"123456789012","loginType":99999999999})",
        R"({"kvsn":""})",
        R"(["kvsn"])",
        "{\"kvsn\":\"1234", // cut short
        // Whole, but longer than an account file may be.
        R"({"kvsn":"123456789012"})" + std::string(StandIn::KvAccountStandIn::MaxAccountFileSize, ' '),
    };
    const auto folder = StandIn::KvAccountStandIn::AccountFile().parent_path();
    for (const std::string& stored : cases) {
        ResetAll();
        InstallHooks();
        host.accounts.clear();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(StandIn::KvAccountStandIn::AccountFile()) << stored;
        InstallStandIn();
        LumoManager::Instance()->Enter();
        Frames(3);
        ASSERT_EQ(host.accounts.size(), 1u) << stored;
        EXPECT_NE(host.accounts[0].Key, "123456789012") << stored;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        ASSERT_EQ(names.size(), 2u) << stored;
        EXPECT_EQ(names[0], "account.json");
        EXPECT_TRUE(names[1].starts_with("account.json.damaged-")) << names[1];
    }
    // The account made in place of the last one is the player of the next launch.
    const std::string key = host.accounts[0].Key;
    ResetAll();
    InstallHooks();
    InstallStandIn();
    LumoManager::Instance()->Enter();
    Frames(3);
    ASSERT_EQ(host.accounts.size(), 2u);
    EXPECT_EQ(host.accounts[1].Key, key);
}

TEST_F(EnterListenerTest, MaintenanceShowsBannerSevenAndAsksNothingElse) {
    StandInSettings settings;
    settings.enterErrorCode = -9;
    auto installed = InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(2);
    EXPECT_EQ(Methods(*installed.record), (std::vector<std::string>{"gcmInit", "enterLumo", "showBanner"}));
    EXPECT_EQ(LumoManager::Instance()->BannerListener()->CurrentGroupCode(), "7");
    // The stand-in's banner is dismissed: the maintenance banner restarts, even while a restart runs.
    host.restarting = true;
    Frames(1);
    EXPECT_EQ(host.restarts, 1);
    Seconds(40);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 1);
}

TEST_F(EnterListenerTest, AuthCrashSignsInAsGuestAndThatLoginLeadsToTheUserInformation) {
    StandInSettings settings;
    settings.enterErrorCode = 5001;
    auto installed = InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(3);
    EXPECT_EQ(Methods(*installed.record),
              (std::vector<std::string>{"gcmInit", "enterLumo", "initAccount", "login", "getUserInfo",
                                        "gcmInit", "getCountryLetterCode", "loadLocale"}));
    EXPECT_EQ(installed.record->Calls().at(3).args, R"([ "9999" ])");
    EXPECT_EQ(host.accounts.size(), 1u);
}

TEST_F(EnterListenerTest, FailedEntersAreRetriedAfterGrowingPausesAndThenARestartIsOffered) {
    StandInSettings settings;
    settings.enterErrorCode = 10009;
    auto installed = InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(2);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 1);
    Frames(7); // 0.9 s: the first pause is one second
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 1);
    Frames(4);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 2);
    Seconds(2.5);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 3);
    Seconds(60);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 1 + KvAccountEnterListener::kMaxRetries);
    ASSERT_EQ(host.unmanagedPopups.size(), 1u);
    Seconds(60);
    EXPECT_EQ(Count(*installed.record, "enterLumo"), 1 + KvAccountEnterListener::kMaxRetries)
        << "no busy retry";
    std::get<2>(host.unmanagedPopups[0])();
    EXPECT_EQ(host.restarts, 1);
}

TEST_F(EnterListenerTest, FailedUserInformationIsAskedAgainAndSucceedsLater) {
    StandInSettings settings;
    settings.userInfoErrorCode = 10008;
    auto installed = InstallStandIn(settings);
    LumoManager::Instance()->Enter();
    Frames(3);
    EXPECT_TRUE(host.accounts.empty());
    installed.settings->userInfoErrorCode = 0;
    Seconds(1.5);
    EXPECT_EQ(Count(*installed.record, "getUserInfo"), 2);
    EXPECT_EQ(host.accounts.size(), 1u);
    EXPECT_EQ(LumoManager::Instance()->EnterListener()->ConsecutiveFailures(), 0);
}

TEST_F(EnterListenerTest, MemberTypeGivesTheAccountKindAndTheStoredEmail) {
    struct Case {
        int32_t memType;
        std::optional<std::string> email;
        int32_t extra;
        std::string stored;
    };
    const Case cases[] = {{101, std::string("a@b.example"), 1, "a@b.example"},
                          {102, std::nullopt, 3, "Tester"},
                          {103, std::nullopt, 2, "Tester"},
                          {0, std::string("x@y.example"), 0, ""}};
    for (const Case& c : cases) {
        ResetAll();
        InstallHooks();
        host.accounts.clear();
        PrefsAssistor::Write(Prefs::AccountKvEmail, "old");
        StandInSettings settings;
        settings.testAccountName = "Tester";
        settings.memType = c.memType;
        settings.email = c.email;
        InstallStandIn(settings);
        LumoManager::Instance()->Enter();
        Frames(3);
        ASSERT_EQ(host.accounts.size(), 1u) << c.memType;
        EXPECT_EQ(host.accounts[0].Extra, c.extra) << c.memType;
        EXPECT_EQ(PrefsAssistor::Read(Prefs::AccountKvEmail, "?"), c.stored) << c.memType;
    }
}

TEST_F(EnterListenerTest, LogoutAndUnregisterEndInTheGameServerLogoutAndForgetTheAccount) {
    auto installed = InstallStandIn();
    LumoManager::Instance()->Enter();
    Frames(3);
    ASSERT_TRUE(std::filesystem::exists(StandIn::KvAccountStandIn::AccountFile()));
    LumoManager::Instance()->Logout();
    Frames(1);
    EXPECT_EQ(host.lumoLogouts, 1);
    EXPECT_FALSE(std::filesystem::exists(StandIn::KvAccountStandIn::AccountFile()));
    LumoManager::Instance()->Unregister();
    Frames(1);
    EXPECT_EQ(host.lumoLogouts, 2);

    // A failed logout still logs out of the game server; a failed unregister only logs.
    auto enter = LumoManager::Instance()->EnterListener();
    auto answer = [&](const std::string& json) {
        enter->OnResult(KvResult::FromJson(KvAJson::FromJson(KvAJson::ParseText(json))));
    };
    answer(R"({"requestTag":3,"errorCode":10009})");
    EXPECT_EQ(host.lumoLogouts, 3);
    answer(R"({"requestTag":4,"errorCode":10009})");
    EXPECT_EQ(host.lumoLogouts, 3);
    EXPECT_EQ(host.restarts, 0);
    answer(R"({"requestTag":4,"errorCode":90707})");
    EXPECT_EQ(host.restarts, 1);
    answer(R"({"requestTag":5000,"errorCode":0})");
    answer(R"({"requestTag":1,"errorCode":0})");
    EXPECT_EQ(host.lumoLogouts, 3);
}
