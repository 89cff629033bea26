#include "client/ClientWiring.h"

#include <charconv>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "alliance/AllianceUIBind.h"
#include "app/animation/AnimationTypes.h"
#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/AssetAssist.h"
#include "app/assets/AssetTypes.h"
#include "app/camera/CameraTypes.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/scenes/Model.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "app/scenes/Windowboxing.h"
#include "app/sound/SoundManager.h"
#include "app/sound/SoundTypes.h"
#include "app/startup/App.h"
#include "app/startup/BundlePatcher.h"
#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/VersionChecker.h"
#include "app/startup/WebRequest.h"
#include "battle/AllianceBattleLogPopup.h"
#include "battle/BattleReplayScene.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIParticipants.h"
#include "city/actors/CityLord.h"
#include "city/buildings/BuildingCamera.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueManager.h"
#include "city/scene/CityScene.h"
#include "city/screens/CityBuildingScreens.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/ChatController.h"
#include "controllers/CityBuffQueueManager.h"
#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "controllers/TalentQueueManager.h"
#if SKARVO_DEVELOPER_BUILD
#include "devpanel/DoodleUI.h"
#endif
#include "controllers/MailController.h"
#include "core/LogAssist.h"
#include "core/Logger.h"
#include "data/ModifierTrait.h"
#include "data/TextKey.h"
#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/TypeRegistry.h"
#include "engine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITypes.h"
#include "events/EventScreens.h"
#include "heroes/forge/CraftQueueProcessors.h"
#include "heroes/forge/UIForgeHub.h"
#include "heroes/hall/HeroCollectorEffectUI.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroScreens.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordStatusPopups.h"
#include "heroes/lord/UserModelPreferences.h"
#include "hud/AppVersion.h"
#include "hud/DeveloperPanel.h"
#include "hud/HudScene.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarchComposing.h"
#include "hud/MarchDetails.h"
#include "hud/MarchHeroPicking.h"
#include "hud/MarchHeroSeat.h"
#include "hud/SceneScreens.h"
#include "hud/ScreenOpeners.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/WidgetScreens.h"
#include "minigame/MiniGameScreens.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/DistributorController.h"
#include "net/connection/NetController.h"
#include "platform/FunnelManager.h"
#include "platform/LumoManager.h"
#include "platform/PlatformServices.h"
#include "platform/VxAds.h"
#include "platform/standin/StandInPlatform.h"
#include "shop/FinderPreferences.h"
#include "shop/ShopScreens.h"
#include "social/SocialScreens.h"
#include "social/mail/MailBoxUIBind.h"
#include "social/reports/ReportReplay.h"
#include "social/reports/ScoutReportPreferences.h"
#include "tutorial/ContentGuideUI.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/DialogueUI.h"
#include "tutorial/GuidanceProcessor.h"
#include "tutorial/IntroEmcee.h"
#include "tutorial/IntroPreferences.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIHooks.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/WorldFeatureScreens.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/scene/TutorialWorldScene.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Controller::AllianceSupportController;
using Controller::DistributorController;
using Controller::GameController;
using Controller::NetController;

struct Wiring {
    ClientWiringOptions options;
    int restarts = 0;
    // The spinner's template is not there (the UI manager is not asked again until the next restart).
    bool spinnerMissing = false;
};

std::optional<Wiring>& State() {
    static std::optional<Wiring> state;
    return state;
}

bool Screens() {
    return State() && State()->options.screens;
}

void WireGame(GameController& game);

// The game controller, made on first use with the loaded configuration's distributor; null when the
// wiring is not installed.
GameController* Game() {
    if (!State()) return nullptr;
    if (!GameController::Verify()) {
        const std::string folder = State()->options.keyFolder;
        const auto& config = ConfigManager::Instance()->Loaded();
        GameController::Configure(
            {[folder] { return NetController::LoadKeyAsset(folder); },
             config ? config->DistributorAddr : std::string(ConfigManager::DefaultAddress),
             config ? config->DistributorPort : ConfigManager::DefaultPort,
             DeviceInfo::Current().applicationVersion});
        WireGame(*GameController::Instance());
        const auto& options = State()->options;
        GameController::Instance()->Chat().SetEndpoint(
            {options.chatHost, options.chatPort, options.chatCertificatePem, true});
    }
    return GameController::Instance();
}

// The game controller when it exists, never making it.
GameController* LiveGame() {
    return GameController::Verify() ? GameController::Instance() : nullptr;
}

void Restart() {
    if (App* app = App::Instance()) {
        if (!app->Restarting() && State()) {
            ++State()->restarts;
            State()->spinnerMissing = false;
        }
        app->Restart();
    }
}

// Whether the message is the patcher's error of a bundle that kept failing its check.
bool IsRejectedBundle(const std::string& message) {
    const std::string_view text = BundlePatcher::BUNDLE_REJECTED;
    return message.starts_with(text.substr(0, text.find("{0}")));
}

// Headless answers: OK, except that an offered update is declined and a required one is left open
// (start-up stops at the store prompt; nobody is there to go to the store), and so is the error of a
// bundle that kept failing its check: the patcher asks for it again only after an OK, which nobody is there
// to give, so the run gives up on it after its tries as the window does until the player answers.
void Answer(const std::string& message, const std::string& okText, const std::string& cancelText,
            const std::function<void()>& ok, const std::function<void()>& cancel) {
    if (!State() || !State()->options.confirmPopups) return;
    if (okText == "Go to the store") {
        LogAssist::Info("Popup left open: the application must be updated");
    } else if (IsRejectedBundle(message)) {
        LogAssist::Error("Popup left open: a bundle keeps failing its check; it is not fetched again");
    } else if (okText == "Yes" && cancel) {
        LogAssist::Info("Popup answered: " + cancelText);
        cancel();
    } else if (ok) {
        LogAssist::Info("Popup answered: " + okText);
        ok();
    }
}

// A popup without a table row: the UI manager's basic popup where it can show one, else logged and
// answered.
void Popup(const std::string& title, const std::string& message, const std::string& okText,
           const std::string& cancelText, std::function<void()> ok, std::function<void()> cancel,
           bool sound) {
    LogAssist::Info("Popup: " + title + " - " + message);
    if (State() && State()->options.onPopup) State()->options.onPopup(title, message);
    if (Screens()) {
        PopupFactor::OkHandler onOk;
        if (ok) onOk = [ok](void*, EventArgs<CommonPopupBase*>&) { ok(); };
        PopupFactor::NoHandler onNo;
        if (cancel) onNo = cancel;
        if (UIManager::Instance()->CreateUnmanagedBasicPopup(title, message, okText, cancelText,
                                                             std::move(onOk), std::move(onNo), nullptr,
                                                             !sound) != nullptr)
            return;
        LogAssist::Info("Popup not shown: no popup screen");
    }
    Answer(message, okText, cancelText, ok, cancel);
}

// What follows a refusal's popup (the restart that reads the server's copy again) runs once, whether the
// popup closes by its own buttons or a scene change sweeps it away.
std::function<void()> ClosedEitherWay(std::function<void()> closed) {
    if (!closed) return {};
    auto pending = std::make_shared<std::function<void()>>(std::move(closed));
    return [pending] {
        if (auto run = std::exchange(*pending, nullptr)) run();
    };
}

// A sweep runs inside the scene change that caused it: what follows it waits for the hub's next frame. A
// sweep by the restart itself has nothing left to follow.
std::function<void()> SweptLater(std::function<void()> once) {
    if (!once) return {};
    return [once] {
        if (App* app = App::Instance(); app != nullptr && app->Restarting()) return;
        if (GameController* game = LiveGame())
            game->Queue(once);
        else
            once();
    };
}

LoadingSpinner* Spinner() {
    if (!Screens() || State()->spinnerMissing) return nullptr;
    LoadingSpinner* spinner = UIManager::Instance()->Spinner();
    if (spinner == nullptr) State()->spinnerMissing = true;
    return spinner;
}

// One download of the shop catalogue; the default file falls back to the one shipped with the client.
Motor::Routine FetchCatalogue(std::string url, Controller::PackagesManager::Download& result) {
    auto request = WebRequest::Get(url, WebRequest::Options{1u << 20, 10, 20});
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() == WebRequest::Result::Success) {
        result.body = request->text();
        co_return;
    }
    result.error = request->error();
    if (url.ends_with("/DefaultShopPackages.json"))
        if (auto builtin = Motor::Resources::Load<Motor::TextAsset>("DefaultShopPackages"))
            result.body = std::string(builtin->text());
}

// The shop catalogue: "/game/<distributor>/ShopPackages.json" on the content origin, else
// "/game/DefaultShopPackages.json"; later attempts run on the game controller's object.
Motor::Routine LoadShopPackages() {
    const auto& config = ConfigManager::Instance()->Loaded();
    const std::string origin = config ? config->OriginURL : std::string();
    const std::string server =
        origin + "/game/" + (config ? config->DistributorAddr : std::string()) + "/ShopPackages.json";
    const auto runOnGame = [](Motor::Routine routine) {
        if (GameController* hub = LiveGame()) hub->StartCoroutine(std::move(routine));
    };
    co_await Controller::PackagesManager::Instance().LoadShopPackages(
        server, origin + "/game/DefaultShopPackages.json", FetchCatalogue, runOnGame);
}

// What the game controller needs of the application object and the screens.
void WireGame(GameController& game) {
    // The HUD's package button shows the payment controller's recommended package.
    HudScene::RecommendedPackage() = []() -> std::optional<PackageFactor> {
        GameController* hub = LiveGame();
        if (hub == nullptr || !hub->Payment().RecommendedFactor) return std::nullopt;
        const auto& factor = *hub->Payment().RecommendedFactor;
        return PackageFactor{factor.ID(), factor.IconName(), factor.EndTime()};
    };
    Controller::GameHooks& hooks = game.Hooks();
    hooks.Restart = [] { Restart(); };
    // A time-control skill shortens the city's running jobs through the city's queue manager.
    game.DivinePower().ShortenQueue = [](const std::shared_ptr<Model::CityQueue>& queue, int32_t seconds) {
        CityQueueManager::Instance()->ShortenQueue(queue, seconds);
    };
    hooks.Restarting = [] {
        App* app = App::Instance();
        return app != nullptr && app->Restarting();
    };
    hooks.CompleteLogin = [](std::shared_ptr<Model::LoginResult> result) {
        GameController* hub = LiveGame();
        if (hub == nullptr) return;
        try {
            hub->CompleteLogin(result);
        } catch (const std::exception& error) {
            // A result the hub cannot install is no login: back to the title, as for a missing one.
            Logger::Error("Login not installed: {0}", {FormatArg(std::string(error.what()))});
            Restart();
            return;
        }
        LogAssist::Info(std::string("Login complete") + (result->Created ? " (new account)" : ""));
        if (State() && State()->options.onLogin) State()->options.onLogin(std::move(result));
    };
    hooks.ChangeToCityScene = [] {
        if (SceneManager::Verify()) SceneManager::Instance()->ChangeScene<CityScene>();
    };
    // The server's answer to the tutorial's completion ends the first-time tutorial (its host goes) and
    // hands the city its first regular state.
    hooks.CompleteTutorial = [] {
        IntroductionHelper::CompleteTutorial();
        if (!SceneManager::Verify()) return;
        if (CityScene* city = SceneManager::Instance()->SceneCast<CityScene>()) city->CompleteTutorial();
    };
    hooks.UpdateResource = [] { SceneHelper::Content::UpdateResource(); };
    hooks.IncreaseRequestCount = [](const std::string& name) {
        if (LoadingSpinner* spinner = Spinner()) spinner->IncreaseRequestCount(name);
    };
    hooks.DecreaseRequestCount = [](const std::string& name) {
        if (LoadingSpinner* spinner = Spinner()) spinner->DecreaseRequestCount(name);
    };
    hooks.AddSpinnerExclusion = [](const std::string& name) {
        if (LoadingSpinner* spinner = Spinner()) spinner->AddExclusion(name);
    };
    hooks.ClearRequestCount = [] {
        if (LoadingSpinner* spinner = Spinner()) spinner->ClearRequestCount();
    };
    hooks.OpenSpinner = [] {
        if (LoadingSpinner* spinner = Spinner()) spinner->Open();
    };
    SocialScreens::InstallHooks(game);

    Controller::GamePresenter& presenter = game.Presenter();
    // The error popup of an unhandled code; closing it tries to reconnect.
    presenter.CreateErrorPopup = [](const std::string& id, const std::string& message,
                                    std::function<void()> close) {
        if (Screens()) {
            const auto once = ClosedEitherWay(close);
            if (CommonPopupBase* popup = UIManager::Instance()->CreateBasicPopup(
                    id, std::nullopt, message, 0, nullptr, nullptr, nullptr, once)) {
                popup->SetSweptAction(SweptLater(once));
                return;
            }
        }
        Popup(id, message, "OK", "", std::move(close), nullptr, false);
    };
    // A renewed platform token (1023) enters the publisher's service again; an application the server no
    // longer accepts (1024) quits.
    presenter.EnterPlatform = [] {
        if (LumoManager::Verify()) LumoManager::Instance()->Enter();
    };
    presenter.Quit = [] { Motor::Application::Quit(); };
    presenter.TrackingEvent = [](const std::string& name) { VxAds::Instance().trackingEvent(name); };
    // The incoming-march alerts changed: the current HUD scene refreshes its watchtower list and alarm.
    presenter.UpdateAlert = [] {
        if (!SceneManager::Verify()) return;
        HudScene* scene = SceneManager::Instance()->SceneCast<HudScene>();
        if (scene != nullptr) scene->UpdateAlert();
    };
    // A gathering march came home: the city shows its gathering-report bubble.
    presenter.AttachGatherReportIcon = [] {
        if (!SceneManager::Verify()) return;
        CityScene* city = SceneManager::Instance()->SceneCast<CityScene>();
        if (city != nullptr && city->Collectors() != nullptr) city->Collectors()->AttachGatherReportIcon();
    };
    // The OK of "AllianceBuildingAlreadyDone" closes the current scene's purchase screen when it is open.
    presenter.ClosePurchasePopup = [] {
        if (!SceneManager::Verify()) return;
        Scene* scene = SceneManager::Instance()->CurrentScene();
        if (scene == nullptr || !scene->PurchasePopup) return;
        auto* popup = dynamic_cast<PopupMenuBase*>(scene->PurchasePopup->CreatedValue());
        if (popup != nullptr && popup->IsOpen) popup->ClosePopupMenu();
    };
    // The share's "BuyCash" offer opens the current HUD scene's cash shop; a scene without one has no offer.
    game.Chat().CashShop = []() -> std::function<void()> {
        if (!SceneManager::Verify()) return {};
        HudScene* scene = SceneManager::Instance()->SceneCast<HudScene>();
        if (scene == nullptr || !scene->CashShopPopup) return {};
        return [ref = Motor::Ref<HudScene>(scene)] {
            if (HudScene* live = ref.Get()) live->OpenCashPopup();
        };
    };
    if (!Screens()) return; // headless: the hub logs the rest
    presenter.ShowToast = [](Model::ToastTrait kind, const std::string& target, const std::string& action,
                             int32_t number) {
        UIManager::Instance()->ShowToast(kind, target, action, number);
    };
    presenter.CreateBasicPopup = [&presenter](const std::string& id, std::function<void()> ok) {
        presenter.CreateRefusalPopup(id, std::move(ok), nullptr);
    };
    presenter.CreateRefusalPopup = [&presenter](const std::string& id, std::function<void()> ok,
                                                std::function<void()> closed) {
        PopupFactor::OkHandler onOk;
        if (ok) onOk = [ok](void*, EventArgs<CommonPopupBase*>&) { ok(); };
        const auto once = ClosedEitherWay(closed);
        if (CommonPopupBase* popup = UIManager::Instance()->CreateBasicPopup(
                id, std::nullopt, std::nullopt, 0, nullptr, std::move(onOk), nullptr, once)) {
            popup->SetSweptAction(SweptLater(once));
            return;
        }
        LogAssist::Info("Popup " + id + " not shown: no popup screen");
        // A refused step still has the player read why the game connects again, and restarts on its close.
        if (closed && presenter.CreateErrorPopup) {
            presenter.CreateErrorPopup("ExceptionError", TextKey::Get("CatchingUpWithServer"), closed);
            return;
        }
        // Otherwise the refusal is read in the log, and what follows it goes on at once.
        if (closed) closed();
    };
    presenter.CreateMessagePopup = [](const std::string& id, const std::string& message, int32_t amount,
                                      std::function<void()> ok) {
        PopupFactor::OkHandler onOk;
        if (ok) onOk = [ok](void*, EventArgs<CommonPopupBase*>&) { ok(); };
        // A price is paid in gold.
        if (UIManager::Instance()->CreateBasicPopup(id, std::nullopt, message, amount,
                                                    amount > 0 ? AssetAssist::LoadGoldIcon() : nullptr,
                                                    std::move(onOk)) == nullptr)
            LogAssist::Info("Popup " + id + " not shown: no popup screen");
    };
    presenter.CreateRewardPopup = [](const std::string& id,
                                     const std::shared_ptr<const Model::Reward>& reward,
                                     const std::string& description, int32_t sortingOrder) {
        CommonPopupBase* popup =
            UIManager::Instance()->CreateRewardPopup(id, reward, description, nullptr, nullptr, nullptr);
        if (popup == nullptr) {
            LogAssist::Info("Popup " + id + " not shown: no popup screen");
            return;
        }
        if (sortingOrder > 0 && popup->UICanvas() != nullptr)
            popup->UICanvas()->SetSortingOrder(sortingOrder);
    };
    presenter.CreateWarning = [](const std::string& text) {
        if (UIManager::Instance()->CreateWarning(text) == nullptr) LogAssist::Info("Warning: " + text);
    };
    presenter.ShowNewsTicker = [](float duration, int32_t repeat, const std::string& message) {
        UIManager::Instance()->ShowNewsTicker(duration, repeat, message);
    };
    presenter.ClearSpinner = [] {
        if (LoadingSpinner* spinner = Spinner()) spinner->ClearRequestCount();
    };
}

// The screens one feature opens for another, by name: the one registry every feature reaches.
ScreenOpeners& Openers() {
    return ScreenOpeners::Current();
}

// The battle replay, as the report popups ask for it.
void RegisterBattleReplay() {
    AllianceBattleLogPopup::Register(Openers());
    AllianceUIBind::Register(Openers());
    if (Openers().Has(ReportReplay::ScreenName)) return;
    Openers().Register(ReportReplay::ScreenName, [](const std::string& argument) {
        const auto request = ReportReplay::Parse(argument);
        GameController* game = LiveGame();
        if (!request || game == nullptr) return;
        BattleReplayScene::FetchAndEnter(*game, request->BattleID, request->Success);
    });
}

// The world's finder, searching monsters of one level ("monster:{level}"), as the monster popup asks for it.
void RegisterVipFinder() {
    if (Openers().Has(VipFinderScreen)) return;
    Openers().Register(VipFinderScreen, [](const std::string& argument) {
        constexpr std::string_view prefix = "monster:";
        if (argument.rfind(prefix, 0) != 0) return;
        int32_t level = 0;
        const char* first = argument.data() + prefix.size();
        const char* last = argument.data() + argument.size();
        const auto [end, error] = std::from_chars(first, last, level);
        if (error != std::errc() || end != last || level < 1) return;
        if (!SceneManager::Verify()) return;
        if (auto* world = dynamic_cast<WorldScene*>(SceneManager::Instance()->CurrentScene()))
            world->SearchNextLevelMonster(level);
    });
}

// The current scene's march composer for the screens outside the world: a march to a target or a rally join.
// The current HUD scene's march composer, or none.
Marches::UIMarchTroopOrganizer* CurrentMarchComposer() {
    auto* scene =
        SceneManager::Verify() ? dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()) : nullptr;
    return scene != nullptr ? dynamic_cast<Marches::UIMarchTroopOrganizer*>(scene->MarchTroopOrganizer())
                            : nullptr;
}

void RegisterMarchComposing() {
    MarchComposing::Register([](MarchComposeRequest request) {
        auto* composer = CurrentMarchComposer();
        if (composer == nullptr) return;
        if (request.JoinRally)
            composer->JoinRally(request.TargetName, request.Destination, request.TileFamilyID,
                                request.MaxTroopCount);
        else
            composer->InitMarching(request.TargetName, request.Destination, request.Trait,
                                   request.TileFamilyID);
        composer->SetConfirmEvent(
            [confirm = std::move(request.Confirm)](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
                if (confirm) confirm(args.Parameter);
            });
    });
}

// The current scene's march composer as the formation editor of one slot, which the city's podium opens:
// a save answers with the slot and the saved icon.
void RegisterFormationEditor() {
    CityScene::FormationOrganizer() = [](int32_t slot, std::function<void(int32_t, int32_t)> saved) {
        auto* composer = CurrentMarchComposer();
        if (composer == nullptr) return;
        composer->OpenFormationOrganizer(slot);
        composer->SetFormationConfirmEvent(
            [saved = std::move(saved)](void*, const Marches::FormationSavedArgs& args) {
                if (saved) saved(args.Slot, args.IconID);
            });
    };
}

// The player's own scout records (kept by the reports) as the world reads them: the scout popup's recent
// report and the tile menu's scout-mail button.
void RegisterScoutRecords() {
    UIMarchScoutPopup::ReportSource() =
        [](Model::World::Coordinate at) -> std::optional<UIMarchScoutPopup::Report> {
        if (!ScoutReportPreferences::Verify()) return std::nullopt;
        const ScoutReportPreferences& records = *ScoutReportPreferences::Instance();
        const int64_t mailID = records.GetMailID(at);
        if (mailID <= 0) return std::nullopt;
        return UIMarchScoutPopup::Report{records.GetSendTime(at), mailID};
    };
    UIWorldModelContextMenu::LastScoutTime() = [](Model::World::Coordinate at) -> std::optional<DateTime> {
        if (!ScoutReportPreferences::Verify() || ScoutReportPreferences::Instance()->GetMailID(at) <= 0)
            return std::nullopt;
        return ScoutReportPreferences::Instance()->GetSendTime(at);
    };
}

// The newest scout report of a tile ("{x},{y}": the map's scout-mail buttons, the scout popup's recent
// report), read from the server and shown in the current scene's mail screens; a tile without a kept report
// opens nothing.
void RegisterScoutReportOpener() {
    if (Openers().Has(ScoutReportScreen)) return;
    Openers().Register(ScoutReportScreen, [](const std::string& argument) {
        const std::size_t comma = argument.find(',');
        if (comma == std::string::npos) return;
        Model::World::Coordinate at;
        const char* end = argument.data() + argument.size();
        const auto x = std::from_chars(argument.data(), argument.data() + comma, at.X);
        const auto y = std::from_chars(argument.data() + comma + 1, end, at.Y);
        if (x.ec != std::errc() || y.ec != std::errc() || x.ptr != argument.data() + comma || y.ptr != end)
            return;
        if (!ScoutReportPreferences::Verify() || !GameController::Verify()) return;
        const int64_t mailID = ScoutReportPreferences::Instance()->GetMailID(at);
        if (mailID <= 0) return;
        GameController::Instance()->Mail().ReadNow(mailID, [](std::shared_ptr<Model::Mails::Mail> mail) {
            auto* scene = SceneManager::Verify()
                              ? dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene())
                              : nullptr;
            if (scene == nullptr || !scene->MailUI || !mail) return;
            if (auto* box = dynamic_cast<MailBoxUIBind*>(scene->MailUI->Value())) box->OnDetailMailView(mail);
        });
    });
}

// A march's troop details and speed-up popups for the alliance's member list, in the current HUD scene: the
// world scene's own, and in any other HUD scene (the city) one made under its popup layer on first use,
// which goes with the scene.
template <class T> T* ScenePopup(T* (WorldScene::*own)(), const char* path) {
    auto* scene =
        SceneManager::Verify() ? dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()) : nullptr;
    if (scene == nullptr) return nullptr;
    if (auto* world = dynamic_cast<WorldScene*>(scene)) return (world->*own)();
    Motor::Transform* layer = scene->PopupLayer() != nullptr ? scene->PopupLayer()->transform() : nullptr;
    if (layer == nullptr || !UIManager::Verify()) return nullptr;
    if (T* made = layer->GetComponentInChildren<T>(true)) return made;
    T* popup = UIManager::Instance()->LoadUI<T>(path, layer);
    if (popup != nullptr) popup->gameObject()->SetActive(false);
    return popup;
}

void RegisterMarchDetails() {
    MarchDetails::Register(
        [](const MarchTroopDetails& details) {
            if (auto* popup = ScenePopup(&WorldScene::TroopInfoPopup, MarchTroopInfoPopup::AssetPath))
                popup->Setup(details.AllianceShortName, details.UserName, details.Heroes, details.Troops);
        },
        [](int64_t marchID, DateTime endTime, Model::World::MarchStatus status) {
            UIMarchBuffPopup* popup = ScenePopup(&WorldScene::MarchBuffPopup, UIMarchBuffPopup::AssetPath);
            if (popup == nullptr) return;
            popup->VerifyMarch = &UIMarchBuffPopup::VerifyAllianceMarch;
            popup->Setup(Model::ModifierTrait::ShortenMarchRate, marchID, endTime, status);
        });
}

} // namespace

App* ClientWiring::Install(ClientWiringOptions options) {
    State().emplace();
    State()->options = std::move(options);

    StartupHooks& startup = StartupHooks::Current();
    startup = StartupHooks{};
    startup.CurrentUserFinishedTutorial = [] {
        GameController* game = LiveGame();
        return game != nullptr && game->CurrentUser() && game->CurrentUser()->General().FinishedTutorial();
    };
    startup.ProcessClientException = [](ExceptionCode code) {
        if (GameController* game = Game()) game->ProcessClientException(code);
    };
    startup.Net = []() -> NetController* {
        GameController* game = Game();
        return game ? &game->Net() : nullptr;
    };
    startup.Distributor = []() -> DistributorController* {
        GameController* game = Game();
        return game ? &game->Distributor() : nullptr;
    };
    startup.Connected = [] {
        GameController* game = LiveGame();
        return game != nullptr && game->Connected;
    };
    startup.ClearPusher = [] {
        if (GameController* game = LiveGame()) game->Chat().ClearPusher();
    };
    startup.ClearActions = [] {
        if (GameController* game = LiveGame()) game->ClearActions();
    };
    startup.ReleaseUIManager = [] {
        if (UIManager::Verify()) UIManager::Instance()->Release();
    };
    startup.ReleaseQueueSingletons = [] {
        if (CityQueueManager::Verify()) CityQueueManager::Instance()->Release();
        if (Controller::TalentQueueManager::Verify()) Controller::TalentQueueManager::Instance()->Release();
        if (Controller::CityBuffQueueManager::Verify())
            Controller::CityBuffQueueManager::Instance()->Release();
    };
    startup.CreateUnmanagedBasicPopup = [](const std::string& title, const std::string& message,
                                           const std::string& okText, const std::string& cancelText,
                                           std::function<void()> ok, std::function<void()> cancel,
                                           bool sound) {
        Popup(title, message, okText, cancelText, std::move(ok), std::move(cancel), sound);
    };
    startup.ClearSpinnerRequestCount = [] {
        if (LoadingSpinner* spinner = Spinner()) spinner->ClearRequestCount();
    };
    startup.LoadShopPackages = [] { return LoadShopPackages(); };
#if SKARVO_DEVELOPER_BUILD
    // The developer test panel, when the configuration or the launch arguments ask for it.
    startup.CreateDoodleUI = [](Motor::Transform* parent) -> Motor::Transform* {
        DevPanel::DoodleUI* panel = DevPanel::DoodleUI::Create(parent);
        return panel != nullptr ? panel->transform() : nullptr;
    };
#endif

    UIHooks& ui = UIHooks::Current();
    ui = UIHooks{};
    ui.PushEscapeAction = [](const EscapeAction& action) {
        if (App* app = App::Instance()) app->PushEscapeAction(action);
    };
    ui.RemoveEscapeAction = [](const EscapeAction& action) {
        if (App* app = App::Instance()) app->RemoveEscapeAction(action);
    };
    ui.UICamera = []() -> Motor::Camera* {
        App* app = App::Instance();
        return app ? app->UICamera() : nullptr;
    };
    ui.CurrentUser = []() -> Model::User* {
        GameController* game = LiveGame();
        return game ? game->CurrentUser().get() : nullptr;
    };
    // The scene objects of game state (the city's buildings and slots) read the logged-in player here.
    Client::Scenes::Model::SetCurrentUserSource([]() -> std::shared_ptr<Model::User> {
        GameController* game = LiveGame();
        return game ? game->CurrentUser() : nullptr;
    });

    // What the scenes and the scene manager need at every change: sound stopped, popups closed, the loading
    // screen, the escape stack, the material animations, the alliance name cache and the chat's receive
    // handlers cleared.
    SceneServices& scenes = SceneServices::Current();
    scenes = SceneServices{};
    UIManager::ConnectSceneServices();
    // The component types the templates name: the engine's, the UI framework's and the popups', the
    // scene's frame, the city's camera rig and building colliders, and the animation and sound components
    // (the HUD tip's and the replay's animators are the state switches their screens drive).
    Motor::RegisterUITypes();
    Motor::TypeRegistry::Register<Windowboxing>("Windowboxing");
    RegisterUIPopupTypes();
    CameraTypes::Register();
    AssetTypes::Register();
    AnimationTypes::Register();
    SoundTypes::Register();
    // The popups every scene defines come from the screen factories the features register.
    HudScreenFactories::ConnectSceneServices();
    RegisterWidgetScreens(HudScreenFactories::Current());
    CityBuildingScreens::Register(HudScreenFactories::Current());
    RegisterShopScreens();
    RegisterWorldFeatureScreens();
    RegisterMiniGameScreens();
    RegisterEventScreens();
    RegisterCraftJobs();
    RegisterLordScreens(HudScreenFactories::Current());
    RegisterHeroScreens();
    // The battle replay's hero portraits and skill tooltip are the hero screens'.
    UIHero::ThumbnailBinder() = &BindHeroThumbnail;
    UIBattleReplay::TooltipOpener() = &OpenHeroSkillTooltip;
    UIBattleReplay::TooltipCloser() = &CloseHeroSkillTooltip;
    // The march composer's and the march information popup's hero seats are the hero screens'.
    MarchHeroSeats::Register(&AttachMarchHeroSeat);
    RegisterForgeScreens();
    // The march composer's team-icon picker.
    HudScreenFactories::Current().Register(
        {HudScreenFactories::Declared<UIPopupTeamIcon>(SceneScreens::UIPopupTeamIcon)});
    AllianceUIBind::Register(HudScreenFactories::Current());
    SocialScreens::Register(HudScreenFactories::Current(), Openers());
    RegisterBattleReplay();
    RegisterMarchComposing();
    RegisterFormationEditor();
    RegisterMarchDetails();
    RegisterScoutRecords();
    RegisterScoutReportOpener();
    RegisterVipFinder();
    GuidanceProcessor::Register(HudScreenFactories::Current());
    GuidanceTracker::Register();
    UserProfileImage::Register();
    DialogueUI::Register(HudScreenFactories::Current());
    // The hero-gained show's story opens in the current HUD scene's dialogue.
    HeroCollectorEffectUI::OpenDialogue() = [](std::int32_t dialogueID) {
        if (!SceneManager::Verify()) return;
        if (HudScene* scene = SceneManager::Instance()->SceneCast<HudScene>())
            scene->OpenDialogueUI(dialogueID);
    };
    ContentGuideUI::ConnectUIHooks();
    IntroPreferences::ConnectUserReset();
    FinderPreferences::ConnectUserReset();
    // The city's start runs the introduction and the first-time tutorial when they are due.
    IntroductionHelper::Install();
    CityScene::StartUnlockCityBuildingTutorial() = [](int32_t buildingID) {
        return ContentsTutorialConnector::StartUnlockCityBuildingTutorial(buildingID);
    };
    SoundManager::ConnectSceneServices();
    MaterialAnimationManager::ConnectSceneServices();
    AlliancePreferences::ConnectSceneServices();
    // No pinch zoom while the player's first-time tutorial runs.
    CameraZoomProcess::TutorialRunning = [] {
        GameController* game = LiveGame();
        return game != nullptr && game->CurrentUser() && !game->CurrentUser()->General().FinishedTutorial();
    };
    // Labels name an alliance by the tag and name of its record in the alliance preference cache: at once
    // when it is kept, again when the server's answer comes otherwise (nothing without a logged-in game).
    const auto allianceText = [](std::string (AlliancePreferences::*request)(
                                  int32_t, std::function<void(const std::string&)>)) {
        return [request](int32_t allianceID, std::function<void(const std::string&)> answer) -> std::string {
            if (allianceID == 0 || LiveGame() == nullptr) return {};
            AlliancePreferences* cache = AlliancePreferences::Instance();
            return cache != nullptr ? (cache->*request)(allianceID, std::move(answer)) : std::string();
        };
    };
    UI::UIHelper::SetAllianceLookups(allianceText(&AlliancePreferences::RequestShortName),
                                     allianceText(&AlliancePreferences::RequestName));
    // The city's world button and the world's city button change scenes; while the first-time tutorial
    // runs, the world button opens the tutorial's staged world.
    CityScene::ChangeToWorld() = [](bool tutorial) {
        if (!SceneManager::Verify()) return;
        if (tutorial)
            SceneManager::Instance()->ChangeScene<TutorialWorldScene>();
        else
            SceneManager::Instance()->ChangeScene<WorldScene>();
    };
    // A coordinate link followed in the city opens the world map at its tile.
    CityScene::WorldStartTile() = [](Model::World::Coordinate tile) {
        WorldScene::DefaultTilePosition() = tile;
    };
    WorldScene::ChangeToCity() = [] {
        if (SceneManager::Verify()) SceneManager::Instance()->ChangeScene<CityScene>();
    };
    TutorialWorldScene::ChangeToCity() = WorldScene::ChangeToCity();
    // The prologue's lord in the city spawns and roams.
    IntroCityLord::SpawnLord() = &CityLord::SpawnForIntro;
    // The city's lord figure wears the model the player chose on this device.
    CityScene::LordModelPreference() = [] { return UserModelPreferences::Instance()->ModelID(); };
    // The lord's settings show the application's version and the latest one the version file named.
    AppVersion::Reader() = [] {
        return AppVersion{DeviceInfo::Current().applicationVersion, VersionChecker::latestVersion};
    };
    // Alliance help another member gave shortens the city's queues.
    AllianceSupportController::SupportQueues() = [](const std::vector<int32_t>& queueIDs, int32_t seconds,
                                                    const std::string& name) {
        if (CityQueueManager::Verify())
            CityQueueManager::Instance()->SupportQueueAll(queueIDs, seconds, name);
    };
    // The lord's health popup, opened from a city building, hides the building camera when it closes.
    LordHealthPopup::HideBuildingCamera() = [] { BuildingCamera::Hide(); };
    scenes.ClearEscapeActions = [] {
        if (App* app = App::Instance()) app->ClearEscapeActions();
    };
    scenes.AttachAudioListener = [](Motor::Transform* target) {
        if (App* app = App::Instance()) app->AudioChaserAttach(target);
    };
    scenes.SendFunnel = [](std::string_view step) {
        FunnelManager::Instance().SendFunnel(std::string(step));
    };
    scenes.ClearChatReceiveHandlers = [] {
        if (GameController* game = LiveGame()) game->Chat().ClearReceiveMessageHandler();
    };

    PlatformServices::Hooks platform;
    platform.setAccount = [](const PlatformLoginParameter& p) {
        GameController* game = Game();
        if (game == nullptr) return;
        auto parameter = std::make_shared<Model::LoginParameter>();
        parameter->SetPlatform(static_cast<Model::LoginPlatform>(p.Platform));
        parameter->SetKey(p.Key);
        parameter->SetToken(p.Token);
        parameter->SetExtra(p.Extra);
        parameter->SetMarket(static_cast<Model::ClientMarket>(p.Market));
        parameter->SetOSVersion(p.OSVersion);
        parameter->SetCountryCode(p.CountryCode);
        parameter->SetLanguage(p.Language);
        parameter->SetOSType(p.OSType);
        game->Net().SetAccount(std::move(parameter));
    };
    platform.lumoLogout = [] {
        if (GameController* game = LiveGame()) game->Account().LumoLogout();
    };
    platform.restart = [] { Restart(); };
    platform.setRestarting = [](bool value) {
        if (App* app = App::Instance()) app->SetRestarting(value);
    };
    platform.createUnmanagedBasicPopup = [](const std::string& title, const std::string& message,
                                            const std::string& okText, const std::string& cancelText,
                                            std::function<void()> ok, bool sound) {
        Popup(title, message, okText, cancelText, std::move(ok), nullptr, sound);
    };
    // The platform's texts (the payment error's message) are the text table's.
    platform.textKey = [](const std::string& key) { return TextKey::Get(key); };
    platform.currentUser = []() -> std::shared_ptr<Model::User> {
        GameController* game = LiveGame();
        return game != nullptr ? game->CurrentUser() : nullptr;
    };
    // A social account the player linked binds to this game account, or restarts into the one it holds.
    platform.connectOrChange = [](const std::string& serial, const std::string& token,
                                  Model::AccountType type) {
        if (GameController* game = LiveGame()) game->Account().ConnectOrChange(serial, token, type);
    };
    // A failed purchase: the popup of its id with the store's message.
    platform.createBasicPopup = [](const std::string& id, const std::string& message) {
        if (Screens() && UIManager::Instance()->CreateBasicPopup(id, std::nullopt, message) != nullptr)
            return;
        Popup(id, message, "OK", "", nullptr, nullptr, false);
    };
    // The local notifications leave out the shield's end while a shield runs.
    platform.remainShieldSeconds = [] {
        GameController* game = LiveGame();
        return game != nullptr && game->CurrentUser() ? game->Item().GetRemainShildTime() : 0;
    };
    PlatformServices::Install(std::move(platform));
    StandIn::StandInPlatform::Install(State()->options.standIn);

    return App::Create();
}

void ClientWiring::Uninstall() {
    if (GameController::Verify()) GameController::Instance()->Release();
    GameController::Configure({});
    if (UIManager::Verify()) UIManager::Instance()->Release();
    StartupHooks::Current() = StartupHooks{};
#if SKARVO_DEVELOPER_BUILD
    DeveloperPanel::Install({});
#endif
    UIHooks::Current() = UIHooks{};
    Client::Scenes::Model::SetCurrentUserSource(nullptr);
    CityScene::ChangeToWorld() = nullptr;
    CameraZoomProcess::TutorialRunning = nullptr;
    UI::UIHelper::SetAllianceLookups(nullptr, nullptr);
    CityScene::WorldStartTile() = nullptr;
    CityScene::FormationOrganizer() = nullptr;
    IntroductionHelper::Uninstall();
    CityScene::StartUnlockCityBuildingTutorial() = nullptr;
    WorldScene::ChangeToCity() = nullptr;
    TutorialWorldScene::ChangeToCity() = nullptr;
    IntroCityLord::SpawnLord() = nullptr;
    CityScene::LordModelPreference() = nullptr;
    AppVersion::Reader() = nullptr;
    MarchHeroPicking::Register(nullptr);
    DungeonHeroPicking::Register(nullptr);
    MarchHeroSeats::Register(nullptr);
    MarchComposing::Register(nullptr);
    MarchDetails::Register(nullptr, nullptr);
    UIMarchScoutPopup::ReportSource() = nullptr;
    UIWorldModelContextMenu::LastScoutTime() = nullptr;
    AllianceSupportController::SupportQueues() = nullptr;
    LordHealthPopup::HideBuildingCamera() = nullptr;
    HeroCollectorEffectUI::OpenDialogue() = nullptr;
    SceneServices::Current() = SceneServices{};
    HudScreenFactories::Current().Clear();
    PlatformServices::Reset();
    StandIn::StandInPlatform::Uninstall();
    State().reset();
}

int ClientWiring::Restarts() {
    return State() ? State()->restarts : 0;
}

} // namespace Tarnwick::Skarvo::Client
