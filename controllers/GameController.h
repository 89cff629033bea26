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

#include "controllers/GameControllerList.h"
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

#define SKARVO_HUB_CONTROLLER_DECLARATION(Type, member, Accessor) class Type;
SKARVO_HUB_CONNECTION_CONTROLLERS(SKARVO_HUB_CONTROLLER_DECLARATION)
SKARVO_HUB_CONTROLLERS(SKARVO_HUB_CONTROLLER_DECLARATION)
#undef SKARVO_HUB_CONTROLLER_DECLARATION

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
    // `seen` runs once the player has seen the presentation: at once after a toast, a warning or silence,
    // on the OK of a popup of the code's own; not at all after the error popup, whose close restarts.
    bool ProcessClientException(ExceptionCode code, std::function<void()> seen = {});
    void ProcessServerException(ExceptionCode code);
    bool ProcessException(ExceptionCode code, std::function<void()> seen = {});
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

    // Net(), Distributor(), Account(), Construction(), ... Skin(): each controller.
    // clang-format off
#define SKARVO_HUB_CONTROLLER_ACCESSOR(Type, member, Accessor) Type& Accessor() { return *member; }
    SKARVO_HUB_CONNECTION_CONTROLLERS(SKARVO_HUB_CONTROLLER_ACCESSOR)
    SKARVO_HUB_CONTROLLERS(SKARVO_HUB_CONTROLLER_ACCESSOR)
#undef SKARVO_HUB_CONTROLLER_ACCESSOR
    // clang-format on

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

#define SKARVO_HUB_CONTROLLER_MEMBER(Type, member, Accessor) std::unique_ptr<Type> member;
    SKARVO_HUB_CONNECTION_CONTROLLERS(SKARVO_HUB_CONTROLLER_MEMBER)
    SKARVO_HUB_CONTROLLERS(SKARVO_HUB_CONTROLLER_MEMBER)
#undef SKARVO_HUB_CONTROLLER_MEMBER
};

} // namespace Tarnwick::Skarvo::Client::Controller
