// Launch to login against the local servers, and the failures before and after the connection.

#include <algorithm>
#include <atomic>
#include <memory>

#include "app/scenes/SceneManager.h"
#include "app/sound/SoundManager.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "core/LogAssist.h"
#include "core/scene/PrefsAssistor.h"
#include "data/Building.h"
#include "data/IAP.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "net/codec/ProtoWriter.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "platform/LocalPushNotificationManager.h"
#include "tests/support/MotorTest.h"
#include "tools/localserver/LocalStoreCatalogue.h"
#include "tutorial/IntroPreferences.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/LoadingScreen.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"

#include "tests/app/startup/StartupFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace std::chrono_literals;

bool InOrder(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
    auto at = seen.begin();
    for (const auto& name : expected) {
        at = std::find(at, seen.end(), name);
        if (at == seen.end()) return false;
        ++at;
    }
    return true;
}

bool Has(const std::vector<std::string>& items, const std::string& text) {
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

// The number of bundles the sample "hashes" list names: what a cold launch downloads.
int SampleBundleCount() {
    return static_cast<int>(Client::BundlePatcher::ParseHashes(
                                ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes"))
                                .size());
}

// The whole megabytes of the sample bundles: the size the download asks to confirm.
std::int64_t SampleBundleMegabytes() {
    std::int64_t total = 0;
    for (const auto& entry : Client::BundlePatcher::ParseHashes(
             ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes")))
        total += static_cast<std::int64_t>(entry.size);
    return total / 1048576;
}

class StartupEndToEnd : public StartupFixture {
protected:
    bool Asked(const std::string& route) const {
        const auto requests = gameServer->Requests();
        return std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.Route == route; });
    }
    // The city scene once it is current and takes the controllers' events.
    static const Client::CityScene* ReadyCity() {
        if (!Client::SceneManager::Verify()) return nullptr;
        return Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
    }
    // Each of the player's buildings stands on its slot of the 3D city at its level.
    void ExpectEveryBuildingOnItsSlot() const {
        Client::SlotModels* slots = Client::SlotModels::Instance();
        ASSERT_NE(slots, nullptr) << "no slots in the city";
        const auto& city = Game()->CurrentUser()->City();
        int standing = 0;
        for (const auto& [slotID, key] : city.Slots()) {
            const int32_t* id = city.Buildings().TryGet(key);
            if (id == nullptr) continue;
            Client::SlotModel* slot = (*slots)[slotID];
            ASSERT_NE(slot, nullptr) << "slot " << slotID;
            ASSERT_TRUE(slot->HasBuildingModel()) << "slot " << slotID;
            ASSERT_TRUE(slot->GetBuildingModel()->Building()) << "slot " << slotID;
            EXPECT_EQ(slot->GetBuildingModel()->Building()->ID(), *id) << "slot " << slotID;
            ++standing;
        }
        EXPECT_GT(standing, 0) << "the new player's city has its first buildings";
    }
};

TEST_F(StartupEndToEnd, ColdLaunchDownloadsEverythingLogsInAndWarmLaunchUsesTheCache) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; })) << ::testing::PrintToString(Funnels());
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->Created);
    // The game controller took the login: its player is the one the game server sent, and it is connected.
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentUser(), login->User);
    EXPECT_TRUE(Game()->Connected);
    // The login's requests are answered and the client stays logged in (no error popup, no restart).
    RunFor(1.0f);
    EXPECT_TRUE(Asked("World/GetFixedWorldTile"));
    EXPECT_FALSE(Has(popups, "ExceptionError")) << ::testing::PrintToString(popups);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0);
    EXPECT_TRUE(Game()->Connected);
    EXPECT_EQ(Patcher()->DownloadedCount(), SampleBundleCount());
    EXPECT_EQ(Patcher()->CachedCount(), 0);
    EXPECT_TRUE(
        InOrder(Funnels(), {"applaunch", "downloadconfig", "version", "internetinfo", "downloadstart",
                            "downloadprogress20", "downloadprogress40", "downloadprogress60",
                            "downloadprogress80", "downloadcomplete", "lumocomplete", "connectcomplete"}))
        << ::testing::PrintToString(Funnels());
    // The download asked for confirmation of its size in whole megabytes.
    EXPECT_TRUE(Has(popups, "Warning|There are " + std::to_string(SampleBundleMegabytes()) +
                                "MB downloadable contents. Proceed downloading?"))
        << ::testing::PrintToString(popups);
    // The screen went from the plain statuses through the patching to the account and server steps.
    EXPECT_TRUE(InOrder(statusKinds, {"Initializing and checking connection...", "Preparing...",
                                      "Connecting to Morvex LUMO...", "Connecting to game server..."}))
        << ::testing::PrintToString(statusKinds);
    EXPECT_TRUE(Has(statusKinds, "Downloading...") || Has(statusKinds, "Connecting..."))
        << ::testing::PrintToString(statusKinds);
    // The design tables came from the downloaded bundle, and the login is what the game server sent.
    EXPECT_EQ(contentServer->BundlesServed(), SampleBundleCount());
    EXPECT_TRUE(Asked("account/Login"));
    // The login leads on to the city: the title's engine scene is gone, the 3D city is loaded and active,
    // the daily attendance check went to the server and the city takes the controllers' events.
    ASSERT_TRUE(RunUntil([&] { return ReadyCity() != nullptr; }));
    EXPECT_FALSE(Motor::SceneManager::GetSceneByName("TitleScene").IsValid());
    EXPECT_TRUE(Motor::SceneManager::GetSceneByName("CityScene").IsValid());
    EXPECT_EQ(Motor::SceneManager::GetActiveScene().name(), Client::CityScene::SceneAssetName);
    ExpectEveryBuildingOnItsSlot();
    RunFor(0.5f);
    EXPECT_TRUE(Asked("Attendance/Check"));
    EXPECT_FALSE(Has(popups, "ExceptionError")) << ::testing::PrintToString(popups);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0);

    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    EXPECT_EQ(Patcher()->DownloadedCount(), 0);
    EXPECT_EQ(Patcher()->CachedCount(), SampleBundleCount());
    EXPECT_EQ(contentServer->BundlesServed(), SampleBundleCount()) << "nothing is downloaded again";
    EXPECT_FALSE(Has(popups, "downloadable contents")) << "nothing to confirm";
    EXPECT_TRUE(Has(statusKinds, "Loading...")) << ::testing::PrintToString(statusKinds);
    EXPECT_TRUE(InOrder(Funnels(),
                        {"downloadstart", "downloadprogress20", "downloadprogress80", "downloadcomplete"}));
}

// With screens the size confirmation is the UI manager's popup, and the download waits for its answer; where
// the UI has no screen for a popup (the sample content ships no popup template) it is answered as headless.
TEST_F(StartupEndToEnd, WithScreensTheDownloadWaitsForTheAnswerInTheUIManagersPopup) {
    answerStartupPrompts = false;
    Launch(true, true, [] {
        Client::RegisterUIPopupTypes();
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_Basic", BasicPopupTemplate());
    });
    ASSERT_TRUE(RunUntil([&] { return Has(popups, "downloadable contents"); }));
    RunFor(0.5f);
    ASSERT_TRUE(Client::UIManager::Verify());
    Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(contentServer->BundlesServed(), 0) << "nothing is downloaded before the answer";
    EXPECT_EQ(logins, 0);
    popup->InvokeOkCallback();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    EXPECT_EQ(Patcher()->DownloadedCount(), SampleBundleCount());
    EXPECT_EQ(Game()->CurrentUser(), login->User);
}

// The loading screen (from the downloaded bundles) covers the change from the title to the city with the
// title's background (the city is entered from the title), from the login until the city has finished its
// start.
TEST_F(StartupEndToEnd, WithScreensTheLoadingScreenCoversTheWayIntoTheCity) {
    Launch(true, true);
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    ASSERT_TRUE(Client::UIManager::Verify());
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        Client::LoadingScreen* screen = Client::UIManager::Instance()->Loading();
        if (screen == nullptr) return true;
        std::string state = "hidden";
        if (screen->ActiveSelf())
            for (const char* bg : {"Title", "City", "World", "Battle"})
                if (screen->FindChild(bg)->gameObject()->activeSelf()) state = bg;
        if (const auto* city =
                dynamic_cast<const Client::CityScene*>(Client::SceneManager::Instance()->CurrentScene()))
            state += city->ReadyToHandler ? " ready" : " starting";
        if (seen.empty() || seen.back() != state) seen.push_back(state);
        return ReadyCity() != nullptr;
    }));
    ASSERT_NE(Client::UIManager::Instance()->Loading(), nullptr);
    // The change starts in the frame of the login; the city's start holds the screen until the new
    // player's prologue shows, and the city is ready once it has played.
    EXPECT_EQ(seen, (std::vector<std::string>{"Title", "Title starting", "hidden starting", "hidden ready"}));
    EXPECT_EQ(Client::UIManager::Instance()->Loading()->ShowRequest.Count(), 0);
    // The player's city: every building on its slot at its level, under the city HUD.
    EXPECT_NE(ReadyCity()->HUD(), nullptr);
    ExpectEveryBuildingOnItsSlot();
}

// A returning player (the server keeps the tutorial as finished) goes from the login straight into the
// city: no prologue and no tutorial, under the same loading screen as a new player.
class ReturningStartup : public StartupEndToEnd {
protected:
    ReturningStartup() { returningPlayers = true; }
};

TEST_F(ReturningStartup, AReturningPlayerGoesFromTheLoginStraightIntoTheCity) {
    Launch(true, true);
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->Created);
    const std::int64_t userID = Game()->CurrentUser()->ID();
    EXPECT_TRUE(Game()->CurrentUser()->General().FinishedTutorial());
    std::vector<std::string> seen;
    ASSERT_TRUE(RunUntil([&] {
        Client::LoadingScreen* screen = Client::UIManager::Instance()->Loading();
        const auto* city =
            dynamic_cast<const Client::CityScene*>(Client::SceneManager::Instance()->CurrentScene());
        std::string state = screen != nullptr && screen->ActiveSelf() ? "covered" : "shown";
        if (city != nullptr) state += city->ReadyToHandler ? " ready" : " starting";
        if (seen.empty() || seen.back() != state) seen.push_back(state);
        return ReadyCity() != nullptr;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"covered", "covered starting", "shown ready"}));
    EXPECT_EQ(Client::IntroTutorialEmcee::Instance(), nullptr) << "no tutorial";
    EXPECT_FALSE(Client::IntroPreferences::Load().Exist(userID)) << "no prologue";
    EXPECT_FALSE(Asked("account/ChangeTutorialPhase"));
    EXPECT_NE(ReadyCity()->HUD(), nullptr);
    ExpectEveryBuildingOnItsSlot();
    EXPECT_FALSE(Has(popups, "ExceptionError")) << ::testing::PrintToString(popups);
}

// The abort limit counts frames of the window's rate: frames that follow one another faster (a millisecond
// apart here, as in a hurried headless run) do not make a host's pause of a few tenths of a second a stall.
class SlowHostStartup : public StartupEndToEnd {
protected:
    SlowHostStartup() { downloadAbortLimit = 128; }
};

TEST_F(SlowHostStartup, AHostsShortPauseBeforeABundleIsNoStall) {
    const auto hashes = Client::BundlePatcher::ParseHashes(
        ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes"));
    ASSERT_FALSE(hashes.empty());
    const std::string slow = hashes.front().name;
    contentServer->SetAnswerDelay(slow, 400ms);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }, 20s, 0.001f));
    EXPECT_EQ(contentServer->Count(slow), 1) << "asked for again after an abort";
    EXPECT_EQ(Patcher()->DownloadedCount(), SampleBundleCount());
}

TEST_F(StartupEndToEnd, WithScreensAPopupWithoutItsScreenIsAnsweredAsHeadless) {
    // The basic popup's built-in template taken away: the download prompt has no screen.
    Launch(true, true, [] { Motor::Resources::AddText("UI_Prefabs/Common/Popup_Basic", ""); });
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    EXPECT_TRUE(Has(popups, "downloadable contents"));
    EXPECT_EQ(Patcher()->DownloadedCount(), SampleBundleCount());
}

// The store catalogue the local server makes of the sample products (the run command hands it to the
// stand-in) answers the client's price look-up for every product the sample content sells.
TEST_F(StartupEndToEnd, TheStandInStoreAnswersEveryProductWithTheSampleCatalogue) {
    standIn.catalogueFile = root / "product-catalogue.json";
    std::ofstream(standIn.catalogueFile) << Tools::LocalStoreCatalogue();
    Launch();
    MotorTest::EngineLogCapture log;
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    RunFor(0.2f);
    ASSERT_FALSE(Model::IAP::All().empty());
    for (const auto& product : Model::IAP::All())
        EXPECT_TRUE(log.Contains(Motor::LogType::Log, "Product : " + product->PID() + " " +
                                                          product->DefaultLocalizedPrice() + " " +
                                                          product->DefaultCurrencyCode()))
            << product->PID();
    EXPECT_FALSE(log.Contains(Motor::LogType::Warning, "product catalogue"));
    EXPECT_FALSE(log.Contains(Motor::LogType::Log, "failed to look up products"));
}

TEST_F(StartupEndToEnd, UnreadableConfigurationGivesTheBuiltInDefaults) {
    contentServer->SetFault("Config.json", {404, "", -1});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    const auto& config = Client::ConfigManager::Instance()->Loaded();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->DistributorAddr, "127.0.0.1");
    EXPECT_EQ(config->DistributorPort, distributor->Port());
    EXPECT_EQ(config->DLThreadCount, 4);
    EXPECT_EQ(config->OriginURL, contentServer->Origin());
    EXPECT_EQ(contentServer->Count("Config.json"), 1) << "no retry of the configuration";
}

// Switches whose stored text is no flag (a hand-edited or damaged preferences file) read as their default,
// each told in the log, and the launch goes on to the login.
TEST_F(StartupEndToEnd, DamagedSoundSwitchesReadAsOnAndTheLaunchLogsIn) {
    // The switches are read as the application starts: the log is the engine's from the first step, as the
    // client's run makes it.
    MotorTest::EngineLogCapture log;
    Client::LogAssist::ChangeConsoleLog();
    Launch(true, false, [] {
        Client::PrefsAssistor::Write(Client::Prefs::BGM, "1");
        Client::PrefsAssistor::Write(Client::Prefs::SoundEffect, "yes");
    });
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    ASSERT_TRUE(::SoundManager::Verify());
    EXPECT_EQ(::SoundManager::Instance()->BGMVolume(), 1.0f);
    EXPECT_EQ(::SoundManager::Instance()->CurrentEffectVolume(), 1.0f);
    EXPECT_TRUE(log.Contains(Motor::LogType::Warning, "The preference BGM holds \"1\""));
    EXPECT_TRUE(log.Contains(Motor::LogType::Warning, "The preference SoundEffect holds \"yes\""));
    Client::PrefsAssistor::Delete(Client::Prefs::BGM);
    Client::PrefsAssistor::Delete(Client::Prefs::SoundEffect);
}

// The application's quit notice hands the due moments to the device's notifications: a lord short of
// stamina is told when it is full again.
TEST_F(StartupEndToEnd, TheQuitNoticeSchedulesTheStaminaReminder) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    auto& general = Game()->CurrentUser()->General();
    general.SetLastUpdatedStamina(10);
    general.SetStaminaUpdateTime(Game()->CurrentUser()->Now());
    auto* push = Client::LocalPushNotificationManager::Instance();
    push->RemoveLocalPush(Client::LocalPushNotificationManager::StaminaFullId);
    Motor::Application::NotifyQuit();
    EXPECT_NE(push->Pending().TryGet(Client::LocalPushNotificationManager::StaminaFullId), nullptr);
}

TEST_F(StartupEndToEnd, FailedFilesBeforeTheConnectionAreFetchedAgainAfterThePause) {
    contentServer->SetFault("version_info", {500, "", 1});
    contentServer->SetFault("patchVersion", {200, "not a number", 2});
    contentServer->SetFault("hashes", {503, "", 1});
    // A bundle of the listed size whose bytes are not the listed ones: refused, fetched again.
    const auto hashes = Client::BundlePatcher::ParseHashes(
        ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes"));
    const auto ui = std::find_if(hashes.begin(), hashes.end(),
                                 [](const auto& e) { return e.name == "prefab.ui_prefabs"; });
    ASSERT_NE(ui, hashes.end());
    contentServer->SetFault(ui->name, {200, std::string(static_cast<std::size_t>(ui->size), 'x'), 1});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }, 30s));
    EXPECT_EQ(contentServer->Count("version_info"), 2);
    EXPECT_TRUE(Has(popups, "Warning|Cannot connect to the server."));
    EXPECT_EQ(contentServer->Count("patchVersion"), 3);
    EXPECT_EQ(contentServer->Count("hashes"), 2);
    EXPECT_EQ(contentServer->Count(ui->name), 2);
    EXPECT_EQ(Patcher()->DownloadedCount(), SampleBundleCount());
    // The refused copy never reached the cache; the good one did, and is the one loaded.
    EXPECT_TRUE(Motor::BundleCache::Has(ui->name, ui->hash, static_cast<std::uint64_t>(ui->size)));
    EXPECT_TRUE(Client::ResourceManager::Instance()->FindAssetBundle(ui->name));
}

// Headless, nobody is there to answer the error: the run gives up on the bundle after its tries (before,
// the headless answer's OK began the tries anew every 16 seconds for as long as it ran).
TEST_F(StartupEndToEnd, ABundleThatKeepsFailingItsCheckWaitsLongerEachTimeThenStopsWithTheError) {
    const auto hashes = Client::BundlePatcher::ParseHashes(
        ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes"));
    const auto ui = std::find_if(hashes.begin(), hashes.end(),
                                 [](const auto& e) { return e.name == "prefab.ui_prefabs"; });
    ASSERT_NE(ui, hashes.end());
    contentServer->SetFault(ui->name, {200, std::string(static_cast<std::size_t>(ui->size), 'x'), -1});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return contentServer->Count(ui->name) >= 1; }, 30s));
    const double first = Motor::Time::realtimeSinceStartupAsDouble();
    ASSERT_TRUE(RunUntil([&] { return Has(popups, "The downloaded content is damaged"); }, 60s));
    // Five tries with pauses of 1, 2, 4 and 8 seconds between them, then the error and no sixth try of
    // its own: the next would come only after the popup's OK, which the headless run leaves open.
    EXPECT_EQ(contentServer->Count(ui->name), Client::BundlePatcher::MaxRejectedTries);
    EXPECT_GE(Motor::Time::realtimeSinceStartupAsDouble() - first, 15.0);
    EXPECT_TRUE(Has(popups, "Warning|"));
    EXPECT_TRUE(Has(popups, ui->name));
    EXPECT_FALSE(RunUntil(
        [&] { return contentServer->Count(ui->name) > Client::BundlePatcher::MaxRejectedTries; }, 4s))
        << "no new tries without an answer";
    EXPECT_EQ(logins, 0);
    EXPECT_FLOAT_EQ(Client::BundlePatcher::RetryPauseAfter(1), Client::BundlePatcher::RetryPause);
    EXPECT_FLOAT_EQ(Client::BundlePatcher::RetryPauseAfter(100), Client::BundlePatcher::MaxRetryPause);
}

// A hostile content host: sizes that would bound no download, a list that cannot fit in the cache, and
// bundle bodies that never end. None is held in memory; each is refused, and the good answers that follow
// bring the client to the login.
TEST_F(StartupEndToEnd, HostileHashListAndEndlessBodiesAreRefused) {
    const std::string listed = ReadAll(std::filesystem::path(SKARVO_SAMPLE_BUNDLES_DIR) / "hashes");
    const auto hashes = Client::BundlePatcher::ParseHashes(listed);
    ASSERT_GE(hashes.size(), 2u);
    const std::string hash(32, 'a');
    // Skipped lines: a size of 2^62 and two of 9e18 (whose sum would overflow).
    std::string hostile = listed + "huge:" + hash + ":4611686018427387904\n" + "nine.a:" + hash +
                          ":9000000000000000000\n" + "nine.b:" + hash + ":9000000000000000000\n";
    // Then bundles of the largest size taken, more of them than the cache has room for.
    const std::uint64_t free = Motor::BundleCache::FreeSpace();
    ASSERT_LT(free, std::uint64_t{1} << 50) << "the cache's free space is known";
    for (std::uint64_t i = 0; i <= free / Motor::BundleCache::MaxBundleSize + 1; ++i)
        hostile += "big" + std::to_string(i) + ":" + hash + ":" +
                   std::to_string(Motor::BundleCache::MaxBundleSize) + "\n";
    contentServer->SetFault("hashes", {200, hostile, 1});
    // A body announcing 2^62 bytes, and a chunked body without end, in place of two listed bundles.
    const auto& first = hashes[0];
    const auto& second = hashes[1];
    contentServer->SetFault(first.name, {200, "", 1, true, std::uint64_t{1} << 62});
    contentServer->SetFault(second.name, {200, "", 1, true, 0});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }, 40s));
    EXPECT_TRUE(Has(statusKinds, std::string(Client::BundlePatcher::NOT_ENOUGH_SPACE)));
    EXPECT_EQ(contentServer->Count("hashes"), 2) << "the list that does not fit is asked for again";
    EXPECT_EQ(contentServer->Count("huge"), 0);
    EXPECT_EQ(contentServer->Count(first.name), 2);
    EXPECT_EQ(contentServer->Count(second.name), 2);
    // The endless bodies were cut off near the listed sizes (what the socket buffers took aside).
    EXPECT_LT(contentServer->EndlessBytesSent(),
              static_cast<std::uint64_t>(first.size + second.size) + (64u << 20));
    for (const auto* entry : {&first, &second})
        EXPECT_TRUE(
            Motor::BundleCache::Has(entry->name, entry->hash, static_cast<std::uint64_t>(entry->size)));
    // No partial download stays beside the cached bundles.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Motor::BundleCache::Folder()))
        EXPECT_EQ(file.path().string().find(".download"), std::string::npos) << file.path();
}

TEST_F(StartupEndToEnd, UnparsablePatchVersionWaitsBeforeAskingAgain) {
    contentServer->SetFault("patchVersion", {200, "garbage", -1});
    Launch();
    ASSERT_TRUE(RunUntil([&] { return contentServer->Count("patchVersion") >= 1; }));
    const double first = Motor::Time::realtimeSinceStartupAsDouble();
    ASSERT_TRUE(RunUntil([&] { return contentServer->Count("patchVersion") >= 3; }));
    // Two pauses of a second between the three requests, not one request per frame.
    EXPECT_GE(Motor::Time::realtimeSinceStartupAsDouble() - first, 2.0);
    EXPECT_EQ(contentServer->Count("hashes"), 0);
}

TEST_F(StartupEndToEnd, AnApplicationBelowTheMinimumStopsAtTheStorePrompt) {
    contentServer->SetVersions("1.0.0", "0.2.0");
    Launch(false);
    RunFor(2.0f);
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    EXPECT_EQ(popups.front(), "Notice|" + std::string(Client::VersionChecker::HAVE_TO_UPDATE));
    RunFor(1.0f);
    EXPECT_EQ(contentServer->Count("patchVersion"), 0) << "start-up does not go on";
    EXPECT_EQ(contentServer->Count("version_info"), 1) << "while the prompt is open nothing is fetched";
    EXPECT_EQ(logins, 0);
}

TEST_F(StartupEndToEnd, AFailedDistributorLookupEndsInOneSoftRestartWithAPause) {
    distributor->SetEmptyAnswer(true);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Client::ClientWiring::Restarts() >= 1; }));
    EXPECT_TRUE(Application()->Restarting());
    // The title scene runs again after its pause; the same failure restarts once more, never in a loop.
    const int versionChecks = contentServer->Count("version_info");
    RunFor(0.2f);
    EXPECT_EQ(contentServer->Count("version_info"), versionChecks) << "the title waits 0.25 s first";
    ASSERT_TRUE(RunUntil([&] { return contentServer->Count("version_info") > versionChecks; }));
    distributor->SetEmptyAnswer(false);
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    EXPECT_LE(Client::ClientWiring::Restarts(), 2);
    EXPECT_FALSE(Application()->Restarting());
}

// The game server refuses the platform account once: the player is told (not left at "Connecting to game
// server..."), and the popup's answer starts the road again, which logs in.
TEST_F(StartupEndToEnd, ARefusedValidationIsShownAndItsAnswerTriesAgain) {
    auto validations = std::make_shared<std::atomic<int>>(0);
    gameServer->SetRoute(Routes::Account::Validate, [validations](const Tools::ReceivedRequest&) {
        Model::Net::ProtoWriter writer;
        Model::Net::TopLevel<bool>::Write(++*validations > 1, writer);
        return Tools::ServerReply::Value(writer.ToVector());
    });
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; })) << ::testing::PrintToString(popups);
    EXPECT_EQ(validations->load(), 2);
    EXPECT_TRUE(Has(popups,
                    "ExceptionError|That could not be done just now. The game will connect again and show "
                    "your city as the server keeps it. (Error code: GeneralInvalidKvsnOrKvToken)"))
        << ::testing::PrintToString(popups);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
}

TEST_F(StartupEndToEnd, ALostConnectionEndsInOneSoftRestart) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    gameServer->CloseSessions();
    ASSERT_TRUE(RunUntil([&] { return Client::ClientWiring::Restarts() >= 1; }));
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
    ASSERT_NE(Game(), nullptr);
    EXPECT_FALSE(Game()->Connected);
    // The restart brings the title scene back, which logs in again (the configuration is not fetched again).
    const auto first = login->User;
    ASSERT_TRUE(RunUntil([&] { return logins > 1; }));
    EXPECT_EQ(contentServer->Count("Config.json"), 1);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
    // The hub kept across the restart holds the player of the new login.
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->CurrentUser(), login->User);
    EXPECT_NE(Game()->CurrentUser(), first);
    EXPECT_TRUE(Game()->Connected);
}

// The server drops the connection the moment the login is done: the restart's change to the title comes
// while the login's change to the city is under way. One title scene runs and logs in again, once.
TEST_F(StartupEndToEnd, ADropRightAfterTheLoginLogsInAgain) {
    afterLogin = [this] {
        if (logins == 1) gameServer->CloseSessions();
    };
    Launch();
    ASSERT_TRUE(RunUntil([&] { return logins > 1; }));
    ASSERT_TRUE(RunUntil([&] { return ReadyCity() != nullptr; })) << "the new login leads on to the city";
    RunFor(1.0f);
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(contentServer->Count("version_info"), 2) << "one title scene per start";
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Game()->Connected);
    EXPECT_EQ(Game()->CurrentUser(), login->User);
    EXPECT_NE(ReadyCity(), nullptr) << "the city stays";
}

// A server that fails every connection (a garbled key answer): the restarts come ever more slowly, each
// after at least the pause of the one before, never in a loop.
TEST_F(StartupEndToEnd, RestartsAgainstAFailingServerComeEverMoreSlowly) {
    gameServer->SetHandshakeFault(Tools::LocalGameServer::HandshakeFault::Garbled);
    Launch();
    Application()->SetRestartPauses({0.05, 0.4, 60.0});
    std::vector<double> at, pauses;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (at.size() < 6 && std::chrono::steady_clock::now() < end) {
        Motor::Runtime::Tick(0.02f);
        if (Client::ClientWiring::Restarts() > static_cast<int>(at.size())) {
            at.push_back(Motor::Time::realtimeSinceStartupAsDouble());
            pauses.push_back(Application()->RestartPause());
        }
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(at.size(), 6u);
    EXPECT_EQ(std::vector<double>(pauses.begin(), pauses.begin() + 4),
              (std::vector<double>{0.05, 0.1, 0.2, 0.4}));
    EXPECT_EQ(pauses.back(), 0.4);
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], pauses[i - 1] - 1e-6) << i;
    EXPECT_EQ(logins, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
