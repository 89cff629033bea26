/*
 * Turns connection traffic and error codes into changes of client state and screens. Initialize
 * fills the hooks, builds the connection controllers from the configured setup and then the
 * feature controllers, and registers the server's exception notice. CompleteLogin installs a login
 * result into the player state the other methods read, and LoadQueue later restarts the local
 * timers from that state. Update runs what was posted through Queue and then the per-frame
 * actions. Error codes, whether from a hook, a notice or a name, meet in ProcessException, which
 * looks them up in Table; a code without a row falls back to the error popup, whose action asks
 * the connection front to reconnect.
 */
#include "controllers/GameController.h"

#include <utility>

#include "controllers/AdminController.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/AllianceResearchController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/AttendanceController.h"
#include "controllers/AuctionController.h"
#include "controllers/BarterController.h"
#include "controllers/BuffController.h"
#include "controllers/ChatController.h"
#include "controllers/CityBuffQueueManager.h"
#include "controllers/CompetitionController.h"
#include "controllers/ConstructionController.h"
#include "controllers/DivinePowerController.h"
#include "controllers/EquipmentController.h"
#include "controllers/HappeningController.h"
#include "controllers/HeroController.h"
#include "controllers/ItemController.h"
#include "controllers/JailController.h"
#include "controllers/LordController.h"
#include "controllers/MailController.h"
#include "controllers/MiniGameController.h"
#include "controllers/MissionController.h"
#include "controllers/PaymentController.h"
#include "controllers/PreferenceController.h"
#include "controllers/QuestController.h"
#include "controllers/RankController.h"
#include "controllers/SearchController.h"
#include "controllers/SkinController.h"
#include "controllers/StudyController.h"
#include "controllers/TalentQueueManager.h"
#include "controllers/ThroneController.h"
#include "controllers/TrainingController.h"
#include "controllers/TreatmentController.h"
#include "controllers/TroopFormationController.h"
#include "controllers/WakeupController.h"
#include "controllers/Wire.h"
#include "controllers/WorldController.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/scene/PrefsAssistor.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "model/common/SimpleQueue.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/DistributorController.h"
#include "platform/VxCrash.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;

namespace {
// The function-local static is built on first use, so Configure works however early it is called,
// with no dependence on the order in which globals are initialized.
GameController::Setup& Configured() {
    static GameController::Setup setup;
    return setup;
}
} // namespace

// Replaces the whole setup. Initialize reads it while making the connection controllers, so this
// has to be called before the hub is initialized.
void GameController::Configure(Setup setup) {
    Configured() = std::move(setup);
}

// The constructor and the destructor are defined here because the header only forward-declares
// most of the controllers, and their unique_ptr members need complete types to be destroyed.
GameController::GameController() = default;
// The controllers go first and the connection front last, so a late event of the connection finds the
// front alive (its actions test the front's own guard) and never a controller already gone.
GameController::~GameController() = default;

// The slot is filled only once the controller's constructor has returned. A constructor may
// therefore use the accessors of controllers earlier in the list, but its own slot and the later
// ones are still null: EquipmentController's could reach Item() but not Formation(). The name is
// recorded last, so a constructor that throws leaves no entry in creationOrder.
template <class T> void GameController::Make(std::unique_ptr<T>& slot, const char* name) {
    slot = std::make_unique<T>(*this);
    creationOrder.emplace_back(name);
}

// The order matters: the name map and the hooks are filled before the connection front is
// constructed with them, the feature controllers follow, and the queue managers and the notice
// registration come last because they need controllers that already exist.
void GameController::Initialize() {
    InitalizeExceptions();
    hooks.SetConnected = [this](bool connected) { Connected = connected; };
    hooks.ProcessClientException = [this](ExceptionCode code) { ProcessClientException(code); };
    // The continuation is handed on with the code, so that the refused step resumes only after the
    // player has seen the presentation, as ProcessException decides.
    hooks.ProcessRefusedStep = [this](ExceptionCode code, std::function<void()> seen) {
        ProcessClientException(code, std::move(seen));
    };
    // The game stays where the player is: he is told why it no longer connects again.
    hooks.RestartsStopped = [this](const std::string&) {
        const std::string text = TextKey::Get("RestartsStopped");
        if (presenter.CreateWarning)
            presenter.CreateWarning(text);
        else
            Logger::Info("Warning {0}", {FormatArg(text)});
    };
    // Reads the member at each call and returns a shared pointer of its own, so the caller follows
    // a new login and keeps the player alive while it holds the result.
    hooks.CurrentUser = [this] { return currentUser; };
    hooks.LoadQueue = [this] { LoadQueue(); };
    hooks.ResetUserPreferences = [](int64_t userID) { PrefsAssistor::Reset(userID); };
    // The binding gift: free gold alone, no description.
    hooks.ShowAccountBindReward = [this](int32_t freeGold) {
        // Without an installed presenter the gift is passed over silently; calling an empty
        // std::function would throw std::bad_function_call.
        if (!presenter.CreateRewardPopup) return;
        presenter.CreateRewardPopup(
            "Reward", std::make_shared<Model::Reward>(0, freeGold, std::make_shared<Model::Resource>(), 0, 0),
            std::string(), 0);
    };
    // The player's clock is set from the scheduler's client clock once the scheduler has started
    // for that player. LoadQueue measures the current player's queues against the same Now().
    hooks.StartScheduler = [this](const std::shared_ptr<Model::User>& user) {
        Scheduler& scheduler = TaskScheduler();
        scheduler.SetUserAndStart(user);
        user->SetNow(scheduler.ClientNow());
    };

    const Setup& setup = Configured();
    // The distributor keeps a reference to the connection front, so the front's object is made just
    // before it; the controllers themselves are made in the hub's order.
    net = std::make_unique<NetController>(actions, hooks, setup.LoadPublicKey);
    distributor = std::make_unique<DistributorController>(*net, setup.DistributorAddress,
                                                          setup.DistributorPort, setup.ApplicationVersion);
    // The recorded order names Distributor before Net, although the front's object has to exist
    // first for the distributor to refer to it.
    creationOrder.emplace_back("Distributor");
    creationOrder.emplace_back("Net");
    account = std::make_unique<AccountController>(*net, hooks);
    // A non-owning pointer closes the circle: the account controller needs the front in its
    // constructor, so the front can learn of the account controller only afterwards. The hub keeps
    // the ownership of both.
    net->SetAccountController(account.get());
    creationOrder.emplace_back("Account");
// Each list line becomes one Make call; X(LordController, lord, Lord) expands to Make(lord,
// "Lord"), which creates the controller and records "Lord". The order of the lines is thus the
// order of creation.
#define SKARVO_HUB_CONTROLLER_MAKE(Type, member, Accessor) Make(member, #Accessor);
    SKARVO_HUB_CONTROLLERS(SKARVO_HUB_CONTROLLER_MAKE)
#undef SKARVO_HUB_CONTROLLER_MAKE
    TalentQueueManager::Install(*lord);
    // The queue managers can be installed only after the list has been expanded, since lord is
    // null until then. LoadQueue starts the timers through hooks on the lord and item controllers
    // and skips any hook that is still empty.
    CityBuffQueueManager::Install(*this);
    // The notice carries the code as its number.
    Wire::RegisterForAnyone(*net, Notices::Server::Exception, [this](int32_t code) {
        // The number is cast without a lookup, so a code this client has no row for still reaches
        // the player, through the error popup.
        ProcessServerException(static_cast<ExceptionCode>(code));
    });
}

// Builds the map from code name to code that the string form of ProcessClientException searches.
// It is cleared first because emplace leaves an existing entry as it is.
void GameController::InitalizeExceptions() {
    exceptions.clear();
    for (const auto& member : EnumMembers(ExceptionCode{}))
        exceptions.emplace(std::string(member.name), member.value);
}

// Main thread only. A missing result or player throws before any member has changed. The player is
// set up before being published as currentUser, and published before the controllers are fed,
// since later steps here dereference currentUser.
void GameController::CompleteLogin(const std::shared_ptr<Model::LoginResult>& result) {
    if (!result || !result->User) throw InvalidOperationException("A login result without a player");
    gameStates = result->GameStates;
    auto user = result->User;
    user->Setup();
    // The local pointer is empty after this move, so the rest of the method has to go through
    // currentUser.
    currentUser = std::move(user);
    // The talent timers of an earlier login went with the scheduler's tasks; the login's queue step
    // restores them from the model.
    if (TalentQueueManager::Verify()) TalentQueueManager::Instance()->Clear();
    if (CityBuffQueueManager::Verify()) CityBuffQueueManager::Instance()->Clear();
    alliance->InitializeAlliance(result->Alliance);
    world->AddAlert(result->MarchAlerts);
    chat->PusherConfig = result->PusherConfig;
    chat->Connect();
    item->LoadPrefs();
    payment->Initialize(result->Payment);
    // Must follow the assignment of currentUser: without a player it returns without telling the
    // crash reporter anything.
    SetupVxCrashDefaultValue();
    competition->Setup(result->Competitions);
    mission->Setup(result->MissionStatuses);
    currentUser->Status().UpdateThroneTitle(result->ThroneTitleID);
    happening->SetInitialTimeToNow();
    warOfThrone->RegistPreparation();
    divinePower->Apply();
    // The tests run from left to right: missing game states stop the first one before
    // UniqueIdentifier is called, and a missing identifier stops the second before it is
    // dereferenced. In both cases an empty string is passed.
    world->GetFixedWorldTiles(gameStates && gameStates->UniqueIdentifier() ? *gameStates->UniqueIdentifier()
                                                                           : std::string());
}

// Without a player this returns quietly, unlike LoggedInUser, which throws.
void GameController::LoadQueue() {
    if (!currentUser) return;
    // One reading of the clock serves all the checks, so every queue is judged against the same
    // moment.
    const DateTime now = currentUser->Now();
    const auto& talents = currentUser->Talent();
    const auto buffs = talents.BuffQueues();
    auto& talentQueue = lord->TalentQueue();
    // A running cool-down whose talent also has a running buff restarts the buff's timer instead.
    for (const auto& [talentID, queue] : talents.CooltimeQueues()) {
        // Null and finished queues start no timer. The loop walks the cool-downs, so a talent's
        // buff is reached here only through a cool-down that is still running.
        if (!queue || queue->IsFinished(now)) continue;
        // One timer is started per talent. A talent found in both collections gets StartBuff
        // alone, and one with just a cool-down gets StartCooltime.
        const auto& start = buffs.ContainsKey(talentID) ? talentQueue.StartBuff : talentQueue.StartCooltime;
        if (start) start(talentID);
    }
    auto& buffQueue = item->BuffQueue();
    for (const auto& [trait, queue] : currentUser->Buff().CityBuffs())
        if (queue && !queue->IsFinished(now) && buffQueue.StartQueue) buffQueue.StartQueue(trait);
    quest->StartQueue();
}

// For code that cannot go on without a player. The reference is valid only as long as that player
// object lives, and the next login replaces currentUser, so it should not be stored.
Model::User& GameController::LoggedInUser() const {
    if (!currentUser) throw InvalidOperationException("No player is logged in");
    return *currentUser;
}

// A scheduler given to SetTaskScheduler takes precedence and is not owned by the hub, so it must
// outlive its use here. Setting null goes back to the singleton.
Scheduler& GameController::TaskScheduler() {
    return taskScheduler ? *taskScheduler : *Scheduler::Instance();
}

// A player without a name is reported with an empty one, and the id goes over as decimal text.
void GameController::SetupVxCrashDefaultValue() {
    if (!currentUser) return;
    auto& crash = VxCrash::Instance();
    crash.SetUserIdentifier(std::to_string(currentUser->ID()));
    crash.SetUserName(currentUser->General().Name().value_or(std::string()));
}

void GameController::Queue(Action action) {
    actions.Post(std::move(action));
}

// The list is a plain vector without a lock, so other threads have to go through Queue. An action
// stays in the list until ClearActions; there is no removal of a single one.
void GameController::AddUpdateAction(Action action) {
    updateActions.push_back(std::move(action));
}

void GameController::ClearActions() {
    actions.Clear();
    updateActions.clear();
}

// The copy is taken after the drain, so a per-frame action added by a queued action already runs
// in this frame, while one added by a per-frame action waits for the next. Likewise, if the first
// of three actions calls ClearActions, the other two still run once more from the copy.
void GameController::Update() {
    actions.Drain();
    // The list may not change while it runs: a copy is walked.
    const auto running = updateActions;
    for (const auto& action : running)
        if (action) action();
}

// The map's transparent comparator lets a string_view be looked up without building a string. An
// unlisted name becomes Unknown, which has no row in Table and so ends in the error popup with
// false returned.
bool GameController::ProcessClientException(std::string_view codeName) {
    const auto found = exceptions.find(codeName);
    return ProcessClientException(found == exceptions.end() ? ExceptionCode::Unknown : found->second);
}

// Returns true when Table had a row for the code and false when the error popup was the answer. In
// the second case the continuation is dropped without being called, because the popup's action
// reconnects instead of resuming the step.
bool GameController::ProcessClientException(ExceptionCode code, std::function<void()> seen) {
    if (ProcessException(code, std::move(seen))) return true;
    const std::string name = ToString(code);
    const std::string message = TextKey::Get("ExceptionError", {FormatArg(name)});
    // What the restart names as its cause: the server's refusal of that code (its route), or the client's
    // own rule.
    const auto& refusal = net ? net->LastRefusal() : std::nullopt;
    // The last refusal counts as the cause only if its code matches; an older refusal with another
    // code must not be blamed for a client rule. Without a match the text gives the code's name
    // and number and calls it a rule of the client.
    const std::string cause =
        "the error popup of " +
        (refusal && refusal->Code == code
             ? NetController::Describe(*refusal)
             : name + " (" + std::to_string(static_cast<int32_t>(code)) + "), a rule of the client");
    Logger::Error("ExceptionError: {0}", {FormatArg(cause)});
    // The server's refusal is a step that may come again at every login: its restarts are bounded.
    const std::string step =
        refusal && refusal->Code == code ? NetController::Describe(*refusal) : std::string();
    if (presenter.CreateErrorPopup)
        presenter.CreateErrorPopup("ExceptionError", message, [this, cause, step] {
            // The popup's action runs after this method has returned, so cause and step are
            // captured by value.
            if (net) net->TryToReconnect(cause, step);
        });
    return false;
}

// A notice has no step waiting behind it, so no continuation is passed, and the returned flag has
// no use here.
void GameController::ProcessServerException(ExceptionCode code) {
    ProcessClientException(code);
}

namespace {
// The kind decides which other fields of a row count: Toast reads toast, Popup takes text as the
// popup's id, and Warning passes text through the translator. Nothing reads neither. Special is
// resolved by code in the switch of ProcessException, which names its toasts itself and reads text
// only for AllianceBuildingQueueAlreadyDone.
enum class Shown { Toast, Popup, Warning, Nothing, Special };
struct Presentation {
    ExceptionCode code;
    Shown kind;
    ToastTrait toast = ToastTrait::Invalid;
    const char* text = "";
};

using enum ExceptionCode;
// One row per handled code; every other code opens the error popup.
const Presentation Table[] = {
    {GeneralInsufficientCash, Shown::Special, ToastTrait::NoResource},
    {GeneralUserNameDuplicated, Shown::Warning, ToastTrait::Invalid, "$$중복된 이름입니다!"},
    {GeneralInvalidKVToken, Shown::Nothing},
    {GeneralUpdateKVToken, Shown::Special},
    {GeneralInvalidApplication, Shown::Special},
    // A server that takes no new account now (full, or this peer's share of new accounts taken): said
    // once, without connecting again.
    {GeneralServerBusy, Shown::Popup, ToastTrait::Invalid, "ServerBusy"},
    {TroopGolemCapacityExceed, Shown::Warning, ToastTrait::Invalid, "$$골렘 생산량을 초과 할 수 없습니다!"},
    {CityBuffPrerequisiteUnsatified, Shown::Toast, ToastTrait::NoUseShield},
    {MarchNotMarching, Shown::Nothing},
    {MarchAttackFailedByProtect, Shown::Toast, ToastTrait::NoActionWithShield},
    {MarchScoutFailedByProtect, Shown::Toast, ToastTrait::NoScoutWithWarFog},
    {MarchShortenInvalidStatus, Shown::Toast, ToastTrait::AlreadyArrival},
    {MarchShortenInvalidID, Shown::Toast, ToastTrait::AlreadyArrival},
    {AllianceInvalidID, Shown::Toast, ToastTrait::AllianceDestroyed},
    {AllianceAlreadyMember, Shown::Toast, ToastTrait::AllianceAlreadyJoined},
    {AllianceAlreadyApplied, Shown::Toast, ToastTrait::AllianceAlreadyApplied},
    {AllianceAlreadyInvited, Shown::Toast, ToastTrait::AllianceAlreadyInvited},
    {AllianceMemberFull, Shown::Toast, ToastTrait::AllianceFull},
    {AllianceMemberCanNotChangeGradeHasKing, Shown::Popup, ToastTrait::Invalid, "AllianceLeaderKing"},
    {AllianceAccessDenied, Shown::Toast, ToastTrait::InsufficientGrade},
    {AllianceGradeFull, Shown::Nothing},
    {AllianceDestroyed, Shown::Toast, ToastTrait::AllianceDestroyed},
    {AllianceCanNotJoinOnBattle, Shown::Popup, ToastTrait::Invalid, "CantJoinAllianceMarch"},
    {AllianceCanNotJoinOnMarch, Shown::Popup, ToastTrait::Invalid, "CantJoinAllianceMarch"},
    {AllianceInvalidGift, Shown::Toast, ToastTrait::NoItem},
    {AllianceAreadyGiftOpen, Shown::Toast, ToastTrait::AllianceGiftReceived},
    {AllianceAreadyGiftExcepire, Shown::Toast, ToastTrait::AllianceGiftExpired},
    {AllianceGiftRestricted, Shown::Toast, ToastTrait::AllianceGiftRestrcited},
    {AllianceApplicantJoinedOtherAlliance, Shown::Toast, ToastTrait::ApplicantJoinedOtherAlliance},
    {AllianceRallyNoObelisk, Shown::Toast, ToastTrait::RallyLocked},
    {AllianceRallyInsufficientTorch, Shown::Special, ToastTrait::NoResource},
    {AllianceBuildingInvalidLocation, Shown::Warning, ToastTrait::Invalid,
     "$$해당 위치에 건물을 건설할 수 없습니다!"},
    {AllianceBuildingAlreadyConstructing, Shown::Popup, ToastTrait::Invalid,
     "AllianceBuildingUnderConstruction"},
    {AllianceBuildingQueueAlreadyDone, Shown::Special, ToastTrait::Invalid, "AllianceBuildingAlreadyDone"},
    {AllianceBuildingNoCapital, Shown::Popup, ToastTrait::Invalid, "NoCapital"},
    {AllianceBuildingResourceFull, Shown::Popup, ToastTrait::Invalid, "DonationAlreadyComplete"},
    {AllianceBuildingDailyDepositResourceFull, Shown::Toast, ToastTrait::AllianceBankDailyLimit},
    {AllianceBuildingDepositResourceFull, Shown::Toast, ToastTrait::AllianceBankTotalLimit},
    {WorldMarchSoftLimit, Shown::Popup, ToastTrait::Invalid, "WorldMarchLimitSoft"},
    {WorldHeroMarchSoftLimit, Shown::Popup, ToastTrait::Invalid, "WorldHeroDungeonMarchLimitSoft"},
    {WorldMarchHardLimit, Shown::Toast, ToastTrait::WorldMarchLimitHard},
    {WorldFaildMoveCityOnBattle, Shown::Toast, ToastTrait::NoTeleportInBattle},
    {BattleReplayExpired, Shown::Toast, ToastTrait::ReplyExpired},
    // A claim the server does not count done (or already took) tells so; it ends nothing.
    {QuestInvalidDailyReward, Shown::Toast, ToastTrait::NoRewardAvailable},
    {QuestInvalidBoxReward, Shown::Toast, ToastTrait::NoRewardAvailable},
    {QuestNotCompleted, Shown::Toast, ToastTrait::NoRewardAvailable},
    {QuestAlreadyCompleted, Shown::Toast, ToastTrait::NoRewardAvailable},
    {QuestNothingRewardable, Shown::Toast, ToastTrait::NoRewardAvailable},
};
} // namespace

// Returns false when the code has no row, leaving both the presentation and the continuation to
// the caller. The spinner and the request count are cleared before the lookup, so that happens for
// unhandled codes too.
bool GameController::ProcessException(ExceptionCode code, std::function<void()> seen) {
    if (presenter.ClearSpinner) presenter.ClearSpinner();
    if (hooks.ClearRequestCount) hooks.ClearRequestCount();
    const Presentation* entry = nullptr;
    // The scan does not stop at a match, so with two rows for one code the later would win; keep
    // one row per code.
    for (const auto& row : Table)
        if (row.code == code) entry = &row;
    if (!entry) return false;
    // What follows the presentation: the close of a popup of the code's own (its OK, its close button or
    // the back key), else at once.
    bool waits = false;

    auto toast = [this](ToastTrait kind, const std::string& target) {
        if (presenter.ShowToast)
            presenter.ShowToast(kind, target, std::string(), 0);
        else
            Logger::Info("Toast {0} {1}", {FormatArg(static_cast<int32_t>(kind)), FormatArg(target)});
    };
    // The continuation is tied to the popup's close only if there is one and the presenter offers
    // CreateRefusalPopup; only then is waits set. With a basic popup or the log line, seen runs at
    // the end of this call, without waiting for the player. The reference captures hold because
    // the lambda is used only within this call.
    auto popup = [this, &seen, &waits](const std::string& id, std::function<void()> onOk) {
        if (seen && presenter.CreateRefusalPopup) {
            presenter.CreateRefusalPopup(id, std::move(onOk), seen);
            waits = true;
        } else if (presenter.CreateBasicPopup) {
            presenter.CreateBasicPopup(id, std::move(onOk));
        } else {
            Logger::Info("Popup {0}", {FormatArg(id)});
        }
    };
    switch (entry->kind) {
    case Shown::Toast:
        toast(entry->toast, std::string());
        break;
    case Shown::Popup:
        popup(entry->text, {});
        break;
    case Shown::Warning:
        if (presenter.CreateWarning)
            presenter.CreateWarning(Localization::Translator::Get(entry->text));
        else
            Logger::Info("Warning {0}", {FormatArg(std::string(entry->text))});
        break;
    // Without a continuation such a code leaves no trace on screen, yet it counts as handled, so
    // no error popup follows.
    case Shown::Nothing:
        // A refused step of a code shown as nothing still has the player read why the game connects again.
        if (seen) {
            const std::string text = TextKey::Get("CatchingUpWithServer");
            if (presenter.CreateErrorPopup) {
                presenter.CreateErrorPopup("ExceptionError", text, seen);
                waits = true;
            } else {
                Logger::Info("Popup ExceptionError: {0}", {FormatArg(text)});
            }
        }
        break;
    case Shown::Special:
        switch (code) {
        case GeneralInsufficientCash:
            toast(ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
            break;
        case GeneralUpdateKVToken:
            if (presenter.EnterPlatform) presenter.EnterPlatform();
            break;
        case GeneralInvalidApplication:
            if (presenter.Quit) presenter.Quit();
            break;
        // The toast names the missing currency. If the item lookup finds nothing, the toast is
        // still shown, with an empty name.
        case AllianceRallyInsufficientTorch: {
            const auto torch = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
            toast(ToastTrait::NoResource, torch ? torch->Name() : std::string());
            break;
        }
        case AllianceBuildingQueueAlreadyDone:
            // Acknowledging this popup also closes the purchase popup, if the presenter has a way
            // to do so. The presenter is looked up when the button is pressed, not when the popup
            // is made.
            popup(entry->text, [this] {
                if (presenter.ClosePurchasePopup) presenter.ClosePurchasePopup();
            });
            break;
        // A Special row whose code has no case here shows nothing and still counts as handled, so
        // a new Special row needs its own case.
        default:
            break;
        }
        break;
    }
    // Either a popup holds the continuation or it runs now, never both. For GeneralUpdateKVToken,
    // for example, waits stays false, so seen runs right after EnterPlatform returns.
    if (!waits && seen) seen();
    return true;
}

} // namespace Tarnwick::Skarvo::Client::Controller
