#pragma once

// The whole start-up against the in-process local servers over loopback (content, distributor, game
// server): a fresh engine, bridge and stand-in platform per test, temporary cache, data and state folders,
// the built-in resources with the server information pointed at the local distributor, and frames run
// with real time bounds (the transfers run on their own threads).

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/assets/ResourceManager.h"
#include "app/startup/App.h"
#include "app/startup/AppParams.h"
#include "app/startup/BundlePatcher.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/TitleScene.h"
#include "client/ClientWiring.h"
#include "controllers/GameController.h"
#include "engine/BundleCache.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NativeMessages.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITypes.h"
#include "model/records/LoginResult.h"
#include "platform/FunnelManager.h"
#include "platform/KvAccount.h"
#include "platform/PlatformServices.h"
#include "tests/support/SampleTables.h"
#include "tools/localserver/LocalContentServer.h"
#include "tools/localserver/LocalDistributor.h"
#include "tools/localserver/LocalGameServer.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StartupFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SampleTables::Load(); }

    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("skarvo-startup-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(root);
        for (const char* sub : {"cache", "data", "state"})
            std::filesystem::create_directories(root / sub);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
        Motor::BundleCache::SetFolder(root / "cache" / "bundles");
        Motor::PlayerPrefs::SetStorageFolder(Motor::PlayerPrefs::DefaultStorageFolder());
        Tools::LocalGameServer::Options game;
        game.PrivateKeyPem = ReadAll(SKARVO_LOCAL_PRIVATE_KEY);
        game.ReturningPlayers = returningPlayers;
        game.SampleAttack = sampleAttack;
        // The store's key as the run command hands it over: in a file the stand-in store signs with.
        game.StoreKeyFile = (root / "store-key").string();
        ::setenv("SKARVO_STANDIN_STORE_KEY", game.StoreKeyFile.c_str(), 1);
        ConfigureGameServer(game);
        gameServer = std::make_unique<Tools::LocalGameServer>(game);
        distributor = std::make_unique<Tools::LocalDistributor>("127.0.0.1", gameServer->Port());
        Tools::LocalContentServer::Options content;
        content.BundlesFolder = SKARVO_SAMPLE_BUNDLES_DIR;
        content.DistributorPort = distributor->Port();
        // Frames here follow each other about a millisecond apart, not 33 ms: the stall limit (in frames)
        // is raised to about the client's four seconds, so that a busy machine's pause in a large bundle is
        // not taken for a stalled download.
        content.DownloadAbortLimit = downloadAbortLimit;
        contentServer = std::make_unique<Tools::LocalContentServer>(content);
        ASSERT_TRUE(Client::AppParams::SetContentOrigin(contentServer->Origin()));
    }

    void TearDown() override {
        Stop();
        Client::AppParams::ResetContentOrigin();
        Motor::BundleCache::SetFolder({});
        contentServer.reset();
        distributor.reset();
        gameServer.reset();
        ::unsetenv("SKARVO_STANDIN_STORE_KEY");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A fixture's own settings of the game server, before it starts.
    virtual void ConfigureGameServer(Tools::LocalGameServer::Options&) {}

    // What a fresh client process starts from: the engine, its log and messages, the bridge, the funnel,
    // the device information and the resources.
    static void ResetProcess() {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
        Motor::Debug::SetConsoleOutput(false);
        Motor::NativeMessages::Clear();
        Client::KvAccount::Release();
        Client::FunnelManager::Release();
        Client::DeviceInfo::Reset();
        Motor::Resources::Clear();
    }

    // A fresh client process: engine, bridge, funnel, resources and the wiring.
    // `screens`: popups go to the UI manager where it has their screen (a window's run).
    void Launch(bool confirmPopups = true, bool screens = false,
                const std::function<void()>& withResources = nullptr) {
        Stop();
        ResetProcess();
        Motor::Resources::SetFolder(SKARVO_BUILTIN_RESOURCES_DIR);
        Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                    std::to_string(distributor->Port()) + "}]");
        Motor::RegisterUITypes();
        if (withResources) withResources();
        login.reset();
        logins = 0;
        popups.clear();
        statusKinds.clear();
        Client::ClientWiringOptions options;
        options.keyFolder = SKARVO_SAMPLE_ASSETS_DIR;
        options.confirmPopups = confirmPopups;
        options.screens = screens;
        launchedConfirming = confirmPopups;
        launchedWithScreens = screens;
        options.standIn = standIn;
        options.onLogin = [this](std::shared_ptr<Model::LoginResult> result) {
            login = std::move(result);
            ++logins;
            if (afterLogin) afterLogin();
        };
        options.onPopup = [this](const std::string& title, const std::string& message) {
            popups.push_back(title + "|" + message);
        };
        Client::ClientWiring::Install(options);
        launched = true;
    }

    void Stop() {
        if (!launched) return;
        Client::ClientWiring::Uninstall();
        Motor::Runtime::Reset();
        Client::KvAccount::Release();
        Client::FunnelManager::Release();
        Motor::PlayerPrefs::Unload();
        launched = false;
    }

    // Runs frames of `dt` simulated seconds until `done` holds or `bound` of real time has passed.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds bound = std::chrono::seconds(20), float dt = 0.02f) {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            Motor::Runtime::Tick(dt);
            RecordStatus();
            AnswerStartupPrompt();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Runs frames for `seconds` of simulated time.
    void RunFor(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds; t += dt) {
            Motor::Runtime::Tick(dt);
            RecordStatus();
            AnswerStartupPrompt();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // With screens and confirmed popups, a prompt of the start-up shown on its screen (before the login)
    // is answered as the player would: its confirm button is pressed.
    void AnswerStartupPrompt() {
        if (!answerStartupPrompts || !launchedConfirming || !launchedWithScreens || Game() != nullptr ||
            !Client::UIManager::Verify())
            return;
        Client::CommonPopupBase* top = Client::UIManager::Instance()->StackTop();
        if (top == nullptr || !top->IsOpen) return;
        Motor::Transform* confirm = top->FindChild("02_Confirm");
        auto* button = confirm != nullptr && confirm->gameObject()->activeInHierarchy()
                           ? confirm->gameObject()->GetComponent<Motor::Button>()
                           : nullptr;
        if (button != nullptr && button->IsInteractable()) button->onClick.Invoke();
    }

    void RecordStatus() {
        if (!Client::ResourceManager::Verify()) return;
        const auto& status = Client::ResourceManager::Instance()->AssetBundleStatusDesc;
        const std::string kind = status ? status->GetMessage() : "(none)";
        if (statusKinds.empty() || statusKinds.back() != kind) statusKinds.push_back(kind);
    }

    static std::vector<std::string> Funnels() { return Client::FunnelManager::Instance().SentFunnels(); }
    static Client::BundlePatcher* Patcher() { return Client::BundlePatcher::Instance(); }
    static Client::App* Application() { return Client::App::Instance(); }
    // The game controller when it exists (never made here).
    static Client::Controller::GameController* Game() {
        return Client::Controller::GameController::Verify() ? Client::Controller::GameController::Instance()
                                                            : nullptr;
    }

    std::filesystem::path root;
    // The game server's logins give returning players (set before SetUp, e.g. in a fixture's constructor).
    bool returningPlayers = false;
    // A returning player's castle is under the neighbour's attack from the login on (the server's sample).
    bool sampleAttack = true;
    // The configuration's download abort limit (set before SetUp).
    int downloadAbortLimit = 4000;
    std::unique_ptr<Tools::LocalGameServer> gameServer;
    std::unique_ptr<Tools::LocalDistributor> distributor;
    std::unique_ptr<Tools::LocalContentServer> contentServer;
    // How the platform stand-in answers in the next launch.
    Client::StandIn::StandInSettings standIn;
    std::shared_ptr<Model::LoginResult> login;
    int logins = 0;
    bool launchedConfirming = false, launchedWithScreens = false;
    // Whether the frames press a shown start-up prompt's confirm button (a test that answers it itself
    // clears it).
    bool answerStartupPrompts = true;
    // Runs on the main thread right after a login was installed, before the change to the city.
    std::function<void()> afterLogin;
    std::vector<std::string> popups;
    std::vector<std::string> statusKinds;
    bool launched = false;
    static inline int counter = 0;
};

// The common popup's template as the bundles would carry it (the sample content ships none): title blocks,
// texts and the three buttons.
inline std::string Node(const std::string& name, const std::string& components,
                        const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "ui": true, "components": [)" + components + R"(], "children": [)" +
           children + "]}";
}
inline std::string Button(const std::string& name) {
    return Node(name, R"({"type": "Image"}, {"type": "Button"})", Node("Text", R"({"type": "Text"})"));
}
inline std::string BasicPopupTemplate() {
    const std::string text = Node("Text", R"({"type": "Text"})");
    return Node("Popup_Basic", R"({"type": "Canvas"})",
                Node("Bg", R"({"type": "Image"})") + "," + Button("btn_Close") + "," +
                    Node("Normal", "", text) + "," + Node("Warning", "", text) + "," +
                    Node("02_Contents", "", text + "," + Node("SubText", R"({"type": "Text"})")) + "," +
                    Button("01_Cancel") + "," + Button("02_Confirm") + "," + Button("03_Amount"));
}

} // namespace Tarnwick::Skarvo::Testing
