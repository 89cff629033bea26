#pragma once

// A clean platform bridge for each test: temporary XDG data and state folders, a fresh engine, bridge,
// funnel and services, recording hooks for the layers above, and helpers to run frames.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/TimeHelper.h"
#include "engine/Debug.h"
#include "engine/NativeInterface.h"
#include "engine/NativeMessages.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/FunnelManager.h"
#include "platform/KvAccount.h"
#include "platform/KvAccountGameObject.h"
#include "platform/LocalPushNotificationManager.h"
#include "platform/PlatformServices.h"
#include "platform/standin/StandInPlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Testing {

struct HostRecord {
    std::vector<Client::PlatformLoginParameter> accounts;
    int lumoLogouts = 0;
    int restarts = 0;
    bool restarting = false;
    std::vector<std::pair<std::string, std::string>> popups;
    // Title, message and the OK action, kept so that a test can press OK later by calling it.
    std::vector<std::tuple<std::string, std::string, std::function<void()>>> unmanagedPopups;
    std::vector<std::tuple<std::string, std::string, Model::AccountType>> links;
    // An input rather than a record: the remainShieldSeconds hook returns it.
    int32_t shieldSeconds = 0;
};

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus a counter keeps parallel runs and successive tests apart; the third test
        // of process 4242 gets skarvo-platform-4242-3.
        root_ = std::filesystem::temp_directory_path() /
                ("skarvo-platform-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "state");
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
        // Asked for after the XDG variables are set, so that a default derived from them lies
        // under root_.
        Motor::PlayerPrefs::SetStorageFolder(Motor::PlayerPrefs::DefaultStorageFolder());
        Motor::Debug::SetConsoleOutput(false);
        // Runs before the user and the hooks are set up, so that it clears only what an earlier
        // test left.
        ResetAll();
        user = UserBuilder().Loaded();
        user->General().SetName(std::string("Aldric"));
        user->Account().SetKvsn(std::string("100200300"));
        InstallHooks();
    }

    void TearDown() override {
        ResetAll();
        Client::LocalPushNotificationManager::Clock = nullptr;
        TimeHelper::ResetUtcClock();
        // The error code overload keeps a failed delete from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Releases the account object first, while the engine and the bridge are still there, and
    // unloads the preferences last, after the steps that might still touch them.
    static void ResetAll() {
        Client::KvAccount::Release();
        Motor::Runtime::Reset();
        Client::StandIn::StandInPlatform::Uninstall();
        Motor::NativeMessages::Clear();
        Client::PlatformServices::Reset();
        Client::FunnelManager::Release();
        Motor::PlayerPrefs::Unload();
    }

    void InstallHooks() {
        Client::PlatformServices::Hooks hooks;
        hooks.currentUser = [this] { return user; };
        hooks.setAccount = [this](const Client::PlatformLoginParameter& p) { host.accounts.push_back(p); };
        hooks.lumoLogout = [this] { ++host.lumoLogouts; };
        hooks.connectOrChange = [this](const std::string& serial, const std::string& token,
                                       Model::AccountType type) {
            host.links.emplace_back(serial, token, type);
        };
        // Counts one restart until the flag is cleared: two requests in a row leave restarts at 1.
        hooks.restart = [this] {
            if (host.restarting) return;
            host.restarting = true;
            ++host.restarts;
        };
        hooks.setRestarting = [this](bool value) { host.restarting = value; };
        hooks.createBasicPopup = [this](const std::string& id, const std::string& message) {
            host.popups.emplace_back(id, message);
        };
        hooks.createUnmanagedBasicPopup = [this](const std::string& title, const std::string& message,
                                                 const std::string&, const std::string&,
                                                 std::function<void()> ok, bool) {
            host.unmanagedPopups.emplace_back(title, message, ok);
        };
        // Texts come back as their own keys, except ErrorPayment, whose {0} lets a test see the
        // argument filled in.
        hooks.textKey = [](const std::string& key) {
            return key == "ErrorPayment" ? "Payment failed ({0})" : key;
        };
        hooks.remainShieldSeconds = [this] { return host.shieldSeconds; };
        Client::PlatformServices::Install(std::move(hooks));
    }

    Client::StandIn::StandInPlatform::Installed
    InstallStandIn(Client::StandIn::StandInSettings settings = {}) {
        settings.urlOpener = [this](const std::string& url) { openedUrls.push_back(url); };
        // A catalogue chosen by the test is kept, while the URL opener above is always replaced by
        // one that only records the address.
        if (settings.catalogueFile.empty()) settings.catalogueFile = WriteCatalogue();
        return Client::StandIn::StandInPlatform::Install(std::move(settings));
    }

    std::filesystem::path WriteCatalogue() {
        std::filesystem::path file = root_ / "catalogue.json";
        // The temporary stream closes at the end of this statement, so the file is complete when
        // its path is returned. Amounts are in millionths: 5490000 stands for 5.49.
        std::ofstream(file) << R"({"products":[
            {"productId":"skarvo.package.starter","localizedPrice":"US$5.49","priceCurrencyCode":"USD","priceAmountMicros":5490000},
            {"productId":"skarvo.extra.only","localizedPrice":"€1.99","priceCurrencyCode":"EUR","priceAmountMicros":1990000}]})";
        return file;
    }

    // Runs frames of 0.1 s.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Motor::Runtime::Tick(0.1f);
    }
    // Runs frames until the given seconds of real time have passed.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10 + 0.5)); }

    // Needs a KvAccount instance that already has its receiver.
    Client::KvAccountGameObject& Receiver() { return *Client::KvAccount::Instance().Receiver(); }
    const std::filesystem::path& Root() const { return root_; }

    std::shared_ptr<Model::User> user;
    HostRecord host;
    std::vector<std::string> openedUrls;

private:
    std::filesystem::path root_;
    // Inline, so that the test files including this header share one definition.
    static inline int counter_ = 0;
};

} // namespace Tarnwick::Skarvo::Testing
