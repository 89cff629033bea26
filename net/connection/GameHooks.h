#pragma once

// What the connection front needs of the controller hub, the application object and the loading spinner,
// which are built above this layer: the hub wires these when it makes its controllers. An unset hook does
// nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ExceptionCode.h"

namespace Tarnwick::Skarvo::Model {
struct LoginResult;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

struct GameHooks {
    // GameController.Connected.
    std::function<void(bool)> SetConnected;
    // GameController.ProcessClientException: the error presentation of a server error reply.
    std::function<void(ExceptionCode)> ProcessClientException;
    // The same presentation of the refusal of a step the client had already applied (a send, a request of
    // AppliedAheadRequests), then `seen` once the player has seen it: at once after a toast or a warning,
    // on the close of a popup of the code's own or, for a code shown as nothing, of the notice that the game
    // is catching up with the server; the error popup restarts as it closes, in place of `seen`.
    std::function<void(ExceptionCode, std::function<void()> seen)> ProcessRefusedStep;
    // The restarts for one step stopped (NetController::TryToReconnect): the player is told so in words;
    // `cause` names the step for the log.
    std::function<void(const std::string& cause)> RestartsStopped;
    // App.Restart and App.Restarting: the soft restart back to the title scene.
    std::function<void()> Restart;
    std::function<bool()> Restarting;
    // The loading spinner's request counting.
    std::function<void(const std::string&)> IncreaseRequestCount;
    std::function<void(const std::string&)> DecreaseRequestCount;
    std::function<void(const std::string&)> AddSpinnerExclusion;
    std::function<void()> ClearRequestCount;
    std::function<void()> OpenSpinner;
    // PrefsAssistor.Reset: the local records of a user id, dropped when the login made a new account.
    std::function<void(int64_t userID)> ResetUserPreferences;
    // The scheduler takes the logged-in player and stamps its clock with the synchronised time, before
    // the hub installs the login.
    std::function<void(const std::shared_ptr<Model::User>&)> StartScheduler;
    // The rest of the login once its result is on the main thread and the scheduler runs: GameController's
    // CompleteLogin, the queue timers, the scout-report preferences and the city scene.
    std::function<void(std::shared_ptr<Model::LoginResult>)> CompleteLogin;
    // After the hub installed the login: the local timers of the player's running queues.
    std::function<void()> LoadQueue;
    // Then ScoutReportPreferences.Load of the player's id, and the change to the city scene; the mail
    // screens and the city scene set these.
    std::function<void(int64_t userID)> LoadScoutReportPreferences;
    std::function<void()> ChangeToCityScene;
    // GameController.CurrentUser: the logged-in player (null before the first login).
    std::function<std::shared_ptr<Model::User>()> CurrentUser;
    // The reward popup of an account binding ("Reward", that much free gold, no description).
    std::function<void(int32_t freeGold)> ShowAccountBindReward;
    // SceneHelper.Content.UpdateResource: the open scenes show the player's resources again.
    std::function<void()> UpdateResource;
    // The tutorial's end in the current scene, when that scene handles it.
    std::function<void()> CompleteTutorial;
};

} // namespace Tarnwick::Skarvo::Client::Controller
