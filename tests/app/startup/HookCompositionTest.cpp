// Every hook the client's callers reach, as the client composes them (ClientWiring::Install) against the
// local servers: the presenter and connection hooks the controllers call, the start-up's, the UI's, the
// scenes' and the platform's hooks, the scenes' static slots, every HUD and city screen slot's factory and
// every screen opener. A hook struct that grows a member fails here until the member is named in its table.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/camera/CameraTypes.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/scenes/BaseScreens.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/startup/StartupHooks.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIParticipants.h"
#include "city/scene/CityScene.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/ChatController.h"
#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/ItemController.h"
#include "data/TextKey.h"
#include "engine/Application.h"
#include "heroes/hall/HeroCollectorEffectUI.h"
#include "heroes/lord/LordStatusPopups.h"
#include "hud/AppVersion.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarchHeroPicking.h"
#include "hud/MarchHeroSeat.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIBaseHUD.h"
#include "hud/WorldOnboarding.h"
#include "hud/widgets/PurchasePopup.h"
#include "hud/widgets/ScenePopups.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "net/connection/GameHooks.h"
#include "net/connection/Routes.h"
#include "platform/LocalPushNotificationManager.h"
#include "platform/LumoManager.h"
#include "platform/PlatformServices.h"
#include "platform/VxCrashLogHandler.h"
#include "shop/FinderPreferences.h"
#include "shop/UIPurchasePopup.h"
#include "social/reports/ReportReplay.h"
#include "tests/app/startup/StartupFixture.h"
#include "tutorial/IntroEmcee.h"
#include "ui/popups/UIHooks.h"
#include "ui/popups/UIPopupTypes.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/MarchPopups.h"
#include "world/scene/TutorialWorldScene.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::GameController;

// One hook of a struct: its name and whether it is set.
using NamedHook = std::pair<std::string_view, bool>;
#define SKARVO_HOOK(owner, name)                                                                             \
    NamedHook {                                                                                              \
#name, static_cast < bool>((owner).name)                                                             \
    }

// A struct of hooks whose members are all callbacks holds as many as its table names: a member added
// without a row here stops the build.
template <class S> constexpr std::size_t HookCountOf() {
    return sizeof(S) / sizeof(std::function<void()>);
}

// The names of the hooks that are empty, less those expected to be.
std::vector<std::string> EmptyHooks(const std::vector<NamedHook>& hooks,
                                    const std::set<std::string_view>& leftEmpty = {}) {
    std::vector<std::string> empty;
    for (const auto& [name, set] : hooks)
        if (!set && !leftEmpty.contains(name)) empty.emplace_back(name);
    return empty;
}

class HookComposition : public StartupFixture {
protected:
    static Client::CityScene* City() {
        return Client::SceneManager::Verify()
                   ? Client::SceneManager::Instance()->SceneCast<Client::CityScene>()
                   : nullptr;
    }
    // Launches with the screens, logs in and runs until the city is up under its HUD.
    void EnterCity() {
        Launch(true, true, [] {
            Client::RegisterUIPopupTypes();
            Client::CameraTypes::Register();
        });
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->HUD() != nullptr; }));
        RunFor(0.3f);
    }
    // Launches headless and runs until the login is installed.
    void LogIn() {
        Launch();
        ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
        RunFor(0.3f);
    }
    std::size_t Sent(std::string_view route) const {
        std::size_t count = 0;
        for (const auto& request : gameServer->Requests())
            count += request.Route == route;
        return count;
    }
};

class ReturningHookComposition : public HookComposition {
protected:
    ReturningHookComposition() { returningPlayers = true; }
};

TEST_F(ReturningHookComposition, EveryHookTheCallersReachIsInstalledInTheCity) {
    EnterCity();
    GameController& game = *Game();

    // What the controllers show and which scenes they reach. The world map's two are the world scene's
    // while it is current; the city is current here.
    const auto& presenter = game.Presenter();
    const std::vector<NamedHook> presenterHooks = {
        SKARVO_HOOK(presenter, ShowToast),
        SKARVO_HOOK(presenter, CreateBasicPopup),
        SKARVO_HOOK(presenter, CreateRefusalPopup),
        SKARVO_HOOK(presenter, CreateMessagePopup),
        SKARVO_HOOK(presenter, CreateErrorPopup),
        SKARVO_HOOK(presenter, CreateWarning),
        SKARVO_HOOK(presenter, ShowNewsTicker),
        SKARVO_HOOK(presenter, ClearSpinner),
        SKARVO_HOOK(presenter, ClosePurchasePopup),
        SKARVO_HOOK(presenter, EnterPlatform),
        SKARVO_HOOK(presenter, Quit),
        SKARVO_HOOK(presenter, UpdateAfterTileChanged),
        SKARVO_HOOK(presenter, UpdateWorldModel),
        SKARVO_HOOK(presenter, MoveCityComplete),
        SKARVO_HOOK(presenter, UpdateAlert),
        SKARVO_HOOK(presenter, AttachGatherReportIcon),
        SKARVO_HOOK(presenter, TrackingEvent),
        SKARVO_HOOK(presenter, CreateRewardPopup),
        SKARVO_HOOK(presenter, UpdateScoutMail),
    };
    static_assert(HookCountOf<Client::Controller::GamePresenter>() == 19);
    EXPECT_EQ(EmptyHooks(presenterHooks, {"UpdateAfterTileChanged", "UpdateWorldModel"}),
              std::vector<std::string>{});

    // What the connection front needs of the hub, the application object and the spinner.
    const auto& hooks = game.Hooks();
    const std::vector<NamedHook> connectionHooks = {
        SKARVO_HOOK(hooks, SetConnected),
        SKARVO_HOOK(hooks, ProcessClientException),
        SKARVO_HOOK(hooks, ProcessRefusedStep),
        SKARVO_HOOK(hooks, RestartsStopped),
        SKARVO_HOOK(hooks, Restart),
        SKARVO_HOOK(hooks, Restarting),
        SKARVO_HOOK(hooks, IncreaseRequestCount),
        SKARVO_HOOK(hooks, DecreaseRequestCount),
        SKARVO_HOOK(hooks, AddSpinnerExclusion),
        SKARVO_HOOK(hooks, ClearRequestCount),
        SKARVO_HOOK(hooks, OpenSpinner),
        SKARVO_HOOK(hooks, ResetUserPreferences),
        SKARVO_HOOK(hooks, StartScheduler),
        SKARVO_HOOK(hooks, CompleteLogin),
        SKARVO_HOOK(hooks, LoadQueue),
        SKARVO_HOOK(hooks, LoadScoutReportPreferences),
        SKARVO_HOOK(hooks, ChangeToCityScene),
        SKARVO_HOOK(hooks, CurrentUser),
        SKARVO_HOOK(hooks, ShowAccountBindReward),
        SKARVO_HOOK(hooks, UpdateResource),
        SKARVO_HOOK(hooks, CompleteTutorial),
    };
    static_assert(HookCountOf<Client::Controller::GameHooks>() == 21);
    EXPECT_EQ(EmptyHooks(connectionHooks), std::vector<std::string>{});

    // The start-up's (the developer panel only in a developer build).
    const auto& startup = Client::StartupHooks::Current();
    const std::vector<NamedHook> startupHooks = {
        SKARVO_HOOK(startup, CurrentUserFinishedTutorial),
        SKARVO_HOOK(startup, ProcessClientException),
        SKARVO_HOOK(startup, Net),
        SKARVO_HOOK(startup, Distributor),
        SKARVO_HOOK(startup, Connected),
        SKARVO_HOOK(startup, ClearPusher),
        SKARVO_HOOK(startup, ClearActions),
        SKARVO_HOOK(startup, ReleaseUIManager),
        SKARVO_HOOK(startup, ReleaseQueueSingletons),
        SKARVO_HOOK(startup, CreateUnmanagedBasicPopup),
        SKARVO_HOOK(startup, ClearSpinnerRequestCount),
        SKARVO_HOOK(startup, LoadShopPackages),
        SKARVO_HOOK(startup, CreateDoodleUI),
    };
    static_assert(HookCountOf<Client::StartupHooks>() == 13);
#if SKARVO_DEVELOPER_BUILD
    EXPECT_EQ(EmptyHooks(startupHooks), std::vector<std::string>{});
#else
    EXPECT_EQ(EmptyHooks(startupHooks, {"CreateDoodleUI"}), std::vector<std::string>{});
#endif

    const auto& ui = Client::UIHooks::Current();
    const std::vector<NamedHook> uiHooks = {
        SKARVO_HOOK(ui, PushEscapeAction), SKARVO_HOOK(ui, RemoveEscapeAction),
        SKARVO_HOOK(ui, UICamera),         SKARVO_HOOK(ui, CurrentUser),
        SKARVO_HOOK(ui, ContentGuideDue),  SKARVO_HOOK(ui, OpenContentGuide),
    };
    static_assert(HookCountOf<Client::UIHooks>() == 6);
    EXPECT_EQ(EmptyHooks(uiHooks), std::vector<std::string>{});

    // What the scenes need at every change; the two memory hooks have the scene manager's own behaviour
    // behind them.
    const auto& scenes = Client::SceneServices::Current();
    const std::vector<NamedHook> sceneHooks = {
        SKARVO_HOOK(scenes, CloseAllPopup),
        SKARVO_HOOK(scenes, RequestShowLoading),
        SKARVO_HOOK(scenes, RequestHideLoading),
        SKARVO_HOOK(scenes, CalcLoadingProgress),
        SKARVO_HOOK(scenes, ClearCommonPopups),
        SKARVO_HOOK(scenes, LoadPopupUI),
        SKARVO_HOOK(scenes, IsPopupOpen),
        SKARVO_HOOK(scenes, PurchasePopupUpdatedResource),
        SKARVO_HOOK(scenes, StopAllSound),
        SKARVO_HOOK(scenes, ClearEscapeActions),
        SKARVO_HOOK(scenes, AttachAudioListener),
        SKARVO_HOOK(scenes, ClearMaterialAnimations),
        SKARVO_HOOK(scenes, SendFunnel),
        SKARVO_HOOK(scenes, ClearAlliancePreferences),
        SKARVO_HOOK(scenes, ClearChatReceiveHandlers),
        SKARVO_HOOK(scenes, TotalMemory),
        SKARVO_HOOK(scenes, RequestCollection),
    };
    static_assert(HookCountOf<Client::SceneServices>() == 17);
    EXPECT_EQ(EmptyHooks(sceneHooks, {"TotalMemory", "RequestCollection"}), std::vector<std::string>{});

    const auto& platform = Client::PlatformServices::Get();
    const std::vector<NamedHook> platformHooks = {
        SKARVO_HOOK(platform, currentUser),      SKARVO_HOOK(platform, setAccount),
        SKARVO_HOOK(platform, lumoLogout),       SKARVO_HOOK(platform, connectOrChange),
        SKARVO_HOOK(platform, restart),          SKARVO_HOOK(platform, setRestarting),
        SKARVO_HOOK(platform, createBasicPopup), SKARVO_HOOK(platform, createUnmanagedBasicPopup),
        SKARVO_HOOK(platform, textKey),          SKARVO_HOOK(platform, remainShieldSeconds),
    };
    static_assert(HookCountOf<Client::PlatformServices::Hooks>() == 10);
    EXPECT_EQ(EmptyHooks(platformHooks), std::vector<std::string>{});

    // The scenes' and screens' static slots, and the controllers' own hooks the features fill.
    const std::vector<NamedHook> slots = {
        {"CityScene::ChangeToWorld", static_cast<bool>(Client::CityScene::ChangeToWorld())},
        {"CityScene::WorldStartTile", static_cast<bool>(Client::CityScene::WorldStartTile())},
        {"CityScene::FormationOrganizer", static_cast<bool>(Client::CityScene::FormationOrganizer())},
        {"CityScene::StartUnlockCityBuildingTutorial",
         static_cast<bool>(Client::CityScene::StartUnlockCityBuildingTutorial())},
        {"CityScene::LordModelPreference", static_cast<bool>(Client::CityScene::LordModelPreference())},
        {"WorldScene::ChangeToCity", static_cast<bool>(Client::WorldScene::ChangeToCity())},
        {"WorldOnboarding::LendCamera", static_cast<bool>(Client::WorldOnboarding::LendCamera())},
        {"TutorialWorldScene::ChangeToCity", static_cast<bool>(Client::TutorialWorldScene::ChangeToCity())},
        {"IntroCityLord::SpawnLord", static_cast<bool>(Client::IntroCityLord::SpawnLord())},
        {"AppVersion::Reader", static_cast<bool>(Client::AppVersion::Reader())},
        {"HudScene::RecommendedPackage", static_cast<bool>(Client::HudScene::RecommendedPackage())},
        {"UIHero::ThumbnailBinder", static_cast<bool>(Client::UIHero::ThumbnailBinder())},
        {"UIBattleReplay::TooltipOpener", static_cast<bool>(Client::UIBattleReplay::TooltipOpener())},
        {"UIBattleReplay::TooltipCloser", static_cast<bool>(Client::UIBattleReplay::TooltipCloser())},
        {"HeroCollectorEffectUI::OpenDialogue",
         static_cast<bool>(Client::HeroCollectorEffectUI::OpenDialogue())},
        {"LordHealthPopup::HideBuildingCamera",
         static_cast<bool>(Client::LordHealthPopup::HideBuildingCamera())},
        {"AllianceSupportController::SupportQueues",
         static_cast<bool>(Client::Controller::AllianceSupportController::SupportQueues())},
        {"UIMarchScoutPopup::ReportSource", static_cast<bool>(Client::UIMarchScoutPopup::ReportSource())},
        {"UIWorldModelContextMenu::LastScoutTime",
         static_cast<bool>(Client::UIWorldModelContextMenu::LastScoutTime())},
        {"UIWorldModelContextMenu::RequestShortName",
         static_cast<bool>(Client::UIWorldModelContextMenu::RequestShortName())},
        {"CameraZoomProcess::TutorialRunning", static_cast<bool>(Client::CameraZoomProcess::TutorialRunning)},
        {"DivinePowerController::ShortenQueue", static_cast<bool>(game.DivinePower().ShortenQueue)},
        {"ChatController::CashShop", static_cast<bool>(game.Chat().CashShop)},
        {"UIBaseHUD::RequestAllianceShortName", static_cast<bool>(City()->HUD()->RequestAllianceShortName)},
    };
    EXPECT_EQ(EmptyHooks(slots), std::vector<std::string>{});

    // Every HUD and city screen slot has the factory that makes its screen (the screens that make
    // themselves aside), and every declared screen a scene holds sits in that scene's table.
    auto& factories = Client::HudScreenFactories::Current();
    std::vector<std::string> unmade;
    std::set<std::string_view> hud, city;
    for (const auto& slot : Client::HudScene::Slots()) {
        hud.insert(slot.screen->popupType);
        if (slot.screen->kind != Client::HudScreenLoadKind::Own && !factories.Has(slot.screen->popupType))
            unmade.emplace_back(slot.screen->popupType);
    }
    for (const auto& entry : Client::CityScene::Popups()) {
        city.insert(entry.screen->popupType);
        if (entry.screen->kind != Client::HudScreenLoadKind::Own && !factories.Has(entry.screen->popupType))
            unmade.emplace_back(entry.screen->popupType);
    }
    for (const auto* screen : Client::BaseScreens::All)
        if (!factories.Has(screen->popupType)) unmade.emplace_back(screen->popupType);
    EXPECT_EQ(unmade, std::vector<std::string>{});
    // The scene popups the shared widgets hand over to are made with the interfaces the widgets ask for.
    std::vector<std::string> unreachable;
    if (Client::CurrentScenePopupAs<Client::IPurchasePopup>() == nullptr)
        unreachable.emplace_back("IPurchasePopup");
    if (Client::CurrentScenePopupAs<Client::IAllianceLeafletPopup>() == nullptr)
        unreachable.emplace_back("IAllianceLeafletPopup");
    if (Client::CurrentScenePopupAs<Client::IAllianceMemberPopup>() == nullptr)
        unreachable.emplace_back("IAllianceMemberPopup");
    if (Client::CurrentScenePopupAs<Client::IAllianceRelationshipPopup>() == nullptr)
        unreachable.emplace_back("IAllianceRelationshipPopup");
    if (Client::CurrentScenePopupAs<Client::IChatPopupMenu>() == nullptr)
        unreachable.emplace_back("IChatPopupMenu");
    EXPECT_EQ(unreachable, std::vector<std::string>{});
    std::vector<std::string> unheld;
    for (const auto* screen : factories.Declarations()) {
        if (screen->HeldBy(Client::ScreenScene::Hud) && !hud.contains(screen->popupType))
            unheld.push_back("Hud:" + std::string(screen->popupType));
        if (screen->HeldBy(Client::ScreenScene::City) && !city.contains(screen->popupType) &&
            !hud.contains(screen->popupType))
            unheld.push_back("City:" + std::string(screen->popupType));
    }
    EXPECT_EQ(unheld, std::vector<std::string>{});

    // Every screen one feature opens for another by name.
    std::vector<std::string> unopened;
    for (std::string_view screen :
         {Client::CastleSkinBuyScreen, Client::CastleSkinUseScreen, Client::AllianceTerritoryScreen,
          Client::AllianceBriefingScreen, Client::AllianceBattleMemberListScreen,
          Client::AllianceBattleLogScreen, Client::StaminaRechargeScreen, Client::VipFinderScreen,
          Client::ScoutReportScreen, Client::ChatBlockListScreen, Client::JailGemExtractionScreen,
          std::string_view(Client::ReportReplay::ScreenName)})
        if (!Client::ScreenOpeners::Current().Has(screen)) unopened.emplace_back(screen);
    EXPECT_EQ(unopened, std::vector<std::string>{});

    // The march composer's hero seats and picker are the hero screens'.
    EXPECT_TRUE(Client::MarchHeroSeats::HasSeats());
    EXPECT_TRUE(Client::MarchHeroPicking::HasPicker());

    // A player past the tutorial pinches.
    EXPECT_FALSE(Client::CameraZoomProcess::TutorialRunning());
}

// A buy the server refuses because the alliance building it would speed up is done (4308) shows
// "AllianceBuildingAlreadyDone"; its OK closes the purchase screen the buy came from.
// A new account's login resets what the device kept for that player: the world finder's searches of that
// id go, another player's stay.
TEST_F(ReturningHookComposition, ANewAccountsResetClearsItsFinderSearches) {
    ASSERT_NO_FATAL_FAILURE(EnterCity());
    const int32_t id = Game()->CurrentUser()->ID();
    auto document = Client::FinderPreferences::Load();
    document->SaveKeyword(id, 0, 3, 5);
    document->SaveKeyword(id + 1, 0, 1, 2);
    ASSERT_TRUE(Game()->Hooks().ResetUserPreferences);
    Game()->Hooks().ResetUserPreferences(id);
    const auto reread = Client::FinderPreferences::Load();
    ASSERT_EQ(reread->Searches.size(), 1u);
    EXPECT_EQ(reread->Searches[0].UserID, id + 1);
    Client::FinderPreferences::ResetUser(id + 1);
}

// A refused purchase's popup of its own: its OK closes the purchase screen, and however it is closed (its
// OK, or the back key) the client restarts into the server's copy of the player.
TEST_F(ReturningHookComposition, TheRefusalOfAnAlreadyDoneAllianceBuildingRestartsOnceItsPopupCloses) {
    Launch(true, true, [] {
        Client::RegisterUIPopupTypes();
        Client::CameraTypes::Register();
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_Basic", BasicPopupTemplate());
    });
    ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->HUD() != nullptr; }));
    RunFor(0.3f);
    gameServer->SetRoute(Routes::Item::BuyAndUse,
                         [](const Tools::ReceivedRequest&) { return Tools::ServerReply::Error(4308); });

    for (const bool byOk : {true, false}) {
        SCOPED_TRACE(byOk ? "closed by its OK" : "closed by the back key");
        const int restartsBefore = Client::ClientWiring::Restarts();
        Client::IPurchasePopup* purchase = Client::IPurchasePopup::OfCurrentScene();
        ASSERT_NE(purchase, nullptr);
        purchase->Open(Model::ResourceType::Food, 100000, nullptr);
        auto* screen = dynamic_cast<Client::UIPurchasePopup*>(purchase);
        ASSERT_TRUE(screen != nullptr && screen->IsOpen);
        const auto items = Client::UIPurchasePopup::GetData(Model::ModifierTrait::AddFoodValue);
        ASSERT_FALSE(items.empty());
        // The buy's confirmation, as its popup's OK runs it.
        screen->OnCompleteItemBuy(items.front(), 0);
        Client::CommonPopupBase* refusal = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                refusal = Client::UIManager::Instance()->StackTop();
                return refusal != nullptr && refusal->IsOpen && refusal->Factor() &&
                       refusal->Factor()->popupData &&
                       refusal->Factor()->popupData->ID() == "AllianceBuildingAlreadyDone";
            },
            std::chrono::seconds(5)));
        EXPECT_TRUE(screen->IsOpen) << "the refusal alone closes nothing";
        ASSERT_EQ(Client::ClientWiring::Restarts(), restartsBefore)
            << "the refusal waits for the player to read it";
        if (byOk) {
            Motor::Transform* confirm = refusal->FindChild("02_Confirm");
            ASSERT_NE(confirm, nullptr);
            confirm->gameObject()->GetComponent<Motor::Button>()->onClick.Invoke();
            EXPECT_FALSE(screen->IsOpen);
        } else {
            Client::UIManager::Instance()->PopInStack();
            EXPECT_FALSE(refusal->IsOpen);
        }
        // The purchase the client had applied and the server refused is given up: the restart's login reads
        // the server's copy of the player (the screens go with the restart).
        RunFor(0.1f);
        EXPECT_EQ(Client::ClientWiring::Restarts(), restartsBefore + 1);
        if (!byOk) break;
        // The restart's new login, back in the city.
        ASSERT_TRUE(RunUntil([&] { return City() != nullptr && City()->HUD() != nullptr; },
                             std::chrono::seconds(20)));
        RunFor(0.3f);
    }
}

// A first-time player cannot pinch the camera until the tutorial is over.
TEST_F(HookComposition, NoPinchZoomWhileTheFirstTimeTutorialRuns) {
    LogIn();
    ASSERT_FALSE(Game()->CurrentUser()->General().FinishedTutorial());
    ASSERT_TRUE(Client::CameraZoomProcess::TutorialRunning);
    EXPECT_TRUE(Client::CameraZoomProcess::TutorialRunning());
}

// The platform's callers reach the game: the local alarms read the logged-in player and its shield, a
// linked social account goes to the server, and a failed purchase shows its error popup.
TEST_F(HookComposition, ThePlatformsCallersReachTheLoggedInGame) {
    standIn.accountMenuLinkTag = 9997;
    standIn.purchase = Client::StandIn::StandInSettings::Purchase::Fail;
    LogIn();
    GameController& game = *Game();

    EXPECT_EQ(Client::PlatformServices::CurrentUser(), game.CurrentUser());
    ASSERT_TRUE(Client::PlatformServices::Get().remainShieldSeconds);
    EXPECT_EQ(Client::PlatformServices::Get().remainShieldSeconds(), game.Item().GetRemainShildTime());
    // Going to the background (the window minimised) schedules the alarms of the player's state (without a
    // player it cancelled them all).
    auto* pushes = Client::LocalPushNotificationManager::Instance();
    std::vector<int32_t> noted;
    for (const auto& [id, data] : pushes->Pending())
        noted.push_back(id);
    for (const int32_t id : noted)
        pushes->RemoveLocalPush(id);
    Motor::Application::NotifyPause(true);
    EXPECT_FALSE(pushes->Pending().IsEmpty()) << "the pause reaches the local notifications";
    Motor::Application::NotifyPause(false);
    // The app's start made the crash reporter: a logged exception is a report.
    EXPECT_NE(Client::VxCrashLogHandler::Instance(), nullptr);

    // The account screen's link of a social login.
    ASSERT_EQ(Sent("account/ConnectOrChange"), 0u);
    Client::LumoManager::Instance()->ShowAccountConnection();
    EXPECT_TRUE(RunUntil([&] { return Sent("account/ConnectOrChange") == 1; }, std::chrono::seconds(5)));

    popups.clear();
    std::vector<std::string> tokens;
    ASSERT_TRUE(Client::LumoManager::Instance()->BillingPayment(
        "skarvo.package.starter", "package", 1, [&](const std::string& token) { tokens.push_back(token); }));
    RunFor(0.1f);
    EXPECT_TRUE(tokens.empty());
    // Its message is the text table's, formatted with the store's code.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], "ErrorPayment|" + ::TextKey::Get("ErrorPayment")) << "not the bare key";
}

#undef SKARVO_HOOK

} // namespace
} // namespace Tarnwick::Skarvo::Testing
