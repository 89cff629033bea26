/*
 * Runs start-up as two coroutines while Update redraws the progress screen. StartSequence repeats
 * the version check until it passes, and the checker's callback starts GoOn, which does the
 * remaining steps in order up to the login. The steps and the screen are not linked directly:
 * progress is written to the resource manager's status, and ShowStatus reads it from there.
 * Controllers are reached through StartupHooks and may be absent, so their pointers are tested
 * before use.
 */
#include "app/startup/TitleScene.h"

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/scenes/UILayer.h"
#include "app/sound/SoundManager.h"
#include "app/startup/App.h"
#include "app/startup/BundlePatcher.h"
#include "app/startup/DownloadingScreen.h"
#include "app/startup/StartupHooks.h"
#include "core/LogAssist.h"
#include "data/client/DataManager.h"
#include "engine/Waits.h"
#include "net/connection/DistributorController.h"
#include "net/connection/NetController.h"
#include "platform/FunnelManager.h"
#include "platform/LumoManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Replaces the shared status object; the screen picks the text up at the next ShowStatus.
void SetStatus(std::string text) {
    ResourceManager::Instance()->AssetBundleStatusDesc =
        AssetBundleStatusDesc::GetStatusDesc(std::move(text));
}

void Step(const std::string& text) {
    LogAssist::Info(text);
}
} // namespace

void TitleScene::Awake() {
    Scene::Awake();
    UILayer* main = MainLayer();
    // Without a main layer the screen is placed directly under the scene's own transform.
    downloadingScreen = AssetAssist::Instantiate<DownloadingScreen>(
        DownloadingScreen::AssetPath, main != nullptr ? main->transform() : transform());
}

void TitleScene::Update() {
    Scene::Update();
    ShowStatus();
}

void TitleScene::ShowStatus() {
    DownloadingScreen* screen = downloadingScreen.Get();
    if (screen == nullptr) return;
    const auto& status = ResourceManager::Instance()->AssetBundleStatusDesc;
    // No status means nothing to report, so both gauge and label are hidden.
    if (!status) {
        screen->SetEmpty();
        return;
    }
    const std::string message = status->GetMessage();
    switch (status->Trait) {
    case DownloadAssetBundleDescTrait::Connecting:
        screen->SetConnecting(message, status->Progress);
        break;
    case DownloadAssetBundleDescTrait::Load:
        screen->SetProgress(message, status->Progress);
        break;
    case DownloadAssetBundleDescTrait::Status:
        screen->SetStatusMessage(message);
        break;
    // Traits not named above are shown as a download, with the done and total sizes in the label.
    default:
        screen->SetDownloadProgress(message, status->Progress, status->TotalSize);
        break;
    }
}

Motor::Routine TitleScene::StartSequence() {
    SoundManager::Instance()->PlayBGM("BGM_Loading");
    if (auto& clear = StartupHooks::Current().ClearSpinnerRequestCount) clear();
    SetStatus("Initializing and checking connection...");
    // Drawn at once instead of waiting for the next Update, because a restart pause may follow.
    ShowStatus();
    App* app = App::Instance();
    // After a restart: a pause that grows while restarts follow each other closely.
    if (app != nullptr && app->Restarting())
        co_await Motor::WaitForSecondsRealtime(static_cast<float>(app->RestartPause()));
    co_await Scene::StartSequence();
    Step("Title: checking the version");
    // GoOn runs as a coroutine of its own, so it does not hold up the Check that triggered it. The
    // checker sets its flag before this callback, which lets the loop below end.
    versionChecker = std::make_unique<VersionChecker>([this] { StartCoroutine(GoOn()); });
    // One Check is one round: a failed fetch, an open question or a trip to the store leaves the
    // flag false, and the next round starts.
    while (!versionChecker->IsVersionChecked())
        co_await versionChecker->Check();
}

void TitleScene::PrepareAccount() {
    LumoManager::Instance()->Enter();
}

Motor::Routine TitleScene::GoOn() {
    StartupHooks& hooks = StartupHooks::Current();
    Step("Start GoOn");
    if (hooks.LoadShopPackages) co_await hooks.LoadShopPackages();
    Step("LoadShopPackages.Completed");
    // The patcher gets the application's parameters before PrepareAssets runs. The design tables
    // and sound caches further down are set up after the assets are prepared.
    if (App* app = App::Instance()) BundlePatcher::Instance()->Setup(app->Params());
    co_await BundlePatcher::Instance()->PrepareAssets();
    Step("PrepareAssets.Completed");
    DataManager::Instance()->Init();
    Step("DataManager.Instance.Init.Completed");
    SoundManager::Instance()->SetupCaches();
    PrepareAccount();
    SetStatus("Connecting to Morvex LUMO...");
    Step("Title: waiting for the platform account");
    while (true) {
        // The hook is asked again on every frame, so a controller that appears later is still
        // noticed. There is no time limit on this wait.
        Controller::NetController* net = hooks.Net ? hooks.Net() : nullptr;
        if (net != nullptr && net->AccountPrepared()) break;
        co_await Motor::WaitForNextFrame();
    }
    FunnelManager::Instance().SendFunnel("lumocomplete");
    LumoManager::Instance()->BillingRequestProducts();
    SetStatus("Connecting to game server...");
    Step("Title: asking the distributor for the game server");
    if (Controller::DistributorController* distributor = hooks.Distributor ? hooks.Distributor() : nullptr) {
        auto lookup = distributor->ConnectGameServer();
        // The lookup is stepped by hand, one step per frame, so that its failure can be read
        // afterwards. A failure is logged and the sequence goes on to connect.
        while (lookup->Step())
            co_await Motor::WaitForNextFrame();
        if (lookup->Failure()) Step("Title: distributor lookup failed: " + *lookup->Failure());
    }
    // The restart mark is removed only after the lookup has ended, whether it succeeded or not.
    if (App* app = App::Instance()) app->SetRestarting(false);
    Step("Title: connecting to the game server");
    Controller::NetController* net = hooks.Net ? hooks.Net() : nullptr;
    if (net != nullptr) net->Start();
    // An unset hook counts as not connected. The login is sent only after this wait, since it
    // needs the connection.
    while (!(hooks.Connected && hooks.Connected()))
        co_await Motor::WaitForNextFrame();
    FunnelManager::Instance().SendFunnel("connectcomplete");
    Step("Title: logging in");
    if (net != nullptr) net->Login();
}

} // namespace Tarnwick::Skarvo::Client
