#pragma once

// The hub of the client: one scene object for the whole process. It makes and owns every feature
// controller, holds the logged-in player's state, installs a login result and drains the main-thread action
// queue through which the connection's threads hand over every reply, notice and connection event. It also
// turns error codes into what the player sees.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/GamePresenter.h"
#include "core/ExceptionCode.h"
#include "core/scene/Scheduler.h"
#include "core/scene/SingletonMono.h"
#include "net/connection/GameHooks.h"
#include "net/connection/MainThreadQueue.h"
#include "net/connection/NetController.h"

namespace Tarnwick::Skarvo::Model {
class User;
class Alliance;
class GameStates;
struct LoginResult;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class DistributorController;
class AccountController;
class ConstructionController;
class TrainingController;
class StudyController;
class LordController;
class DivinePowerController;
class QuestController;
class AllianceController;
class AllianceSupportController;
class AllianceDiplomacyController;
class AllianceResearchController;
class AllianceTerritoryController;
class HeroController;
class ItemController;
class WorldController;
class TreatmentController;
class EquipmentController;
class TroopFormationController;
class BuffController;
class MailController;
class JailController;
class BarterController;
class AuctionController;
class ChatController;
class AttendanceController;
class RankController;
class HappeningController;
class PaymentController;
class MiniGameController;
class ThroneController;
class SearchController;
class PreferenceController;
class AdminController;
class CompetitionController;
class WakeupController;
class MissionController;
class SkinController;

class GameController : public SingletonMono<GameController> {
public:
    using Action = std::function<void()>;

    // What the executable hands over before the first use of Instance.
    struct Setup {
        NetController::KeyLoader LoadPublicKey;
        std::string DistributorAddress;
        int32_t DistributorPort = 0;
        std::string ApplicationVersion;
    };
    static void Configure(Setup setup);

    GameController();
    ~GameController() override;

    void Initialize() override;

    // true between a successful connection and its failure or close.
    bool Connected = false;

    const std::shared_ptr<Model::GameStates>& GameStates() const { return gameStates; }
    const std::shared_ptr<Model::User>& CurrentUser() const { return currentUser; }
    // The logged-in player; InvalidOperationException before the first login.
    Model::User& LoggedInUser() const;
    const std::shared_ptr<Model::Alliance>& CurrentAlliance() const { return currentAlliance; }
    void SetCurrentAlliance(std::shared_ptr<Model::Alliance> alliance) {
        currentAlliance = std::move(alliance);
    }

    // Installs a login result (main thread).
    void CompleteLogin(const std::shared_ptr<Model::LoginResult>& result);
    // After the login: starts the local timers of the player's running talent cool-downs and buffs, city
    // buffs and quests, through the queue managers' hooks on the lord and item controllers.
    void LoadQueue();

    // Any thread: posts an action for the main thread.
    void Queue(Action action);
    // Main thread: an action run once every frame.
    void AddUpdateAction(Action action);
    // The restart: drops the queued and the per-frame actions.
    void ClearActions();
    // The frame: drains the queue, then runs the per-frame actions.
    void Update() override;
    MainThreadQueue& ActionQueue() { return actions; }

    // Hands the crash reporter the player's id (decimal) and the lord's name.
    void SetupVxCrashDefaultValue();

    // The error presentation.
    bool ProcessClientException(std::string_view codeName);
    bool ProcessClientException(ExceptionCode code);
    void ProcessServerException(ExceptionCode code);
    bool ProcessException(ExceptionCode code);
    const std::map<std::string, ExceptionCode, std::less<>>& Exceptions() const { return exceptions; }

    // What the connection front needs of this layer and above (the hub fills its own entries; the
    // application fills the restart and the spinner).
    GameHooks& Hooks() { return hooks; }
    // What the UI and the scenes install.
    GamePresenter& Presenter() { return presenter; }

    // The scheduler of the timed tasks (the scene's singleton unless one was set).
    Scheduler& TaskScheduler();
    void SetTaskScheduler(Scheduler* scheduler) { taskScheduler = scheduler; }

    // The property names of the controllers in the order they were made.
    const std::vector<std::string>& CreationOrder() const { return creationOrder; }

    DistributorController& Distributor() { return *distributor; }
    NetController& Net() { return *net; }
    AccountController& Account() { return *account; }
    ConstructionController& Construction() { return *construction; }
    TrainingController& Training() { return *training; }
    StudyController& Study() { return *study; }
    LordController& Lord() { return *lord; }
    DivinePowerController& DivinePower() { return *divinePower; }
    QuestController& Quest() { return *quest; }
    AllianceController& Alliance() { return *alliance; }
    AllianceSupportController& AllianceSupport() { return *allianceSupport; }
    AllianceDiplomacyController& AllianceDiplomacy() { return *allianceDiplomacy; }
    AllianceResearchController& AllianceResearch() { return *allianceResearch; }
    AllianceTerritoryController& AllianceTerritory() { return *allianceTerritory; }
    HeroController& Hero() { return *hero; }
    ItemController& Item() { return *item; }
    WorldController& World() { return *world; }
    TreatmentController& Treatment() { return *treatment; }
    EquipmentController& Equipment() { return *equipment; }
    TroopFormationController& Formation() { return *formation; }
    BuffController& Buff() { return *buff; }
    MailController& Mail() { return *mail; }
    JailController& Jail() { return *jail; }
    BarterController& Barter() { return *barter; }
    AuctionController& Auction() { return *auction; }
    ChatController& Chat() { return *chat; }
    AttendanceController& Attendance() { return *attendance; }
    RankController& Rank() { return *rank; }
    HappeningController& Happening() { return *happening; }
    PaymentController& Payment() { return *payment; }
    MiniGameController& MiniGame() { return *miniGame; }
    ThroneController& WarOfThrone() { return *warOfThrone; }
    SearchController& Search() { return *search; }
    PreferenceController& Preference() { return *preference; }
    AdminController& Admin() { return *admin; }
    CompetitionController& Competition() { return *competition; }
    WakeupController& Wakeup() { return *wakeup; }
    MissionController& Mission() { return *mission; }
    SkinController& Skin() { return *skin; }

private:
    void InitalizeExceptions();
    template <class T> void Make(std::unique_ptr<T>& slot, const char* name);

    std::map<std::string, ExceptionCode, std::less<>> exceptions;
    MainThreadQueue actions;
    std::vector<Action> updateActions;
    std::shared_ptr<Model::GameStates> gameStates;
    std::shared_ptr<Model::User> currentUser;
    std::shared_ptr<Model::Alliance> currentAlliance;
    GameHooks hooks;
    GamePresenter presenter;
    std::vector<std::string> creationOrder;
    Scheduler* taskScheduler = nullptr;

    std::unique_ptr<NetController> net;
    std::unique_ptr<DistributorController> distributor;
    std::unique_ptr<AccountController> account;
    std::unique_ptr<ConstructionController> construction;
    std::unique_ptr<TrainingController> training;
    std::unique_ptr<StudyController> study;
    std::unique_ptr<LordController> lord;
    std::unique_ptr<DivinePowerController> divinePower;
    std::unique_ptr<QuestController> quest;
    std::unique_ptr<AllianceController> alliance;
    std::unique_ptr<AllianceSupportController> allianceSupport;
    std::unique_ptr<AllianceDiplomacyController> allianceDiplomacy;
    std::unique_ptr<AllianceResearchController> allianceResearch;
    std::unique_ptr<AllianceTerritoryController> allianceTerritory;
    std::unique_ptr<HeroController> hero;
    std::unique_ptr<ItemController> item;
    std::unique_ptr<WorldController> world;
    std::unique_ptr<TreatmentController> treatment;
    std::unique_ptr<EquipmentController> equipment;
    std::unique_ptr<TroopFormationController> formation;
    std::unique_ptr<BuffController> buff;
    std::unique_ptr<MailController> mail;
    std::unique_ptr<JailController> jail;
    std::unique_ptr<BarterController> barter;
    std::unique_ptr<AuctionController> auction;
    std::unique_ptr<ChatController> chat;
    std::unique_ptr<AttendanceController> attendance;
    std::unique_ptr<RankController> rank;
    std::unique_ptr<HappeningController> happening;
    std::unique_ptr<PaymentController> payment;
    std::unique_ptr<MiniGameController> miniGame;
    std::unique_ptr<ThroneController> warOfThrone;
    std::unique_ptr<SearchController> search;
    std::unique_ptr<PreferenceController> preference;
    std::unique_ptr<AdminController> admin;
    std::unique_ptr<CompetitionController> competition;
    std::unique_ptr<WakeupController> wakeup;
    std::unique_ptr<MissionController> mission;
    std::unique_ptr<SkinController> skin;
};

} // namespace Tarnwick::Skarvo::Client::Controller
