#pragma once

// What the start-up needs of the layers built above it (the controller hub and its controllers, the UI
// manager with its popups and spinner, the shop catalogue, the developer overlay): the executable wires
// these when it builds the client. An unset hook does nothing (a query hook gives its "none" answer).
// Main thread only.

#include <functional>
#include <string>

#include "core/ExceptionCode.h"
#include "engine/Routine.h"

namespace Motor {
class Transform;
}

namespace Tarnwick::Skarvo::Client::Controller {
class NetController;
class DistributorController;
} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client {

struct StartupHooks {
    // GameController.Instance exists and its current user has finished the tutorial (the escape stack
    // is only used then).
    std::function<bool()> CurrentUserFinishedTutorial;
    // GameController.ProcessClientException.
    std::function<void(ExceptionCode)> ProcessClientException;
    // The controller hub's connection, distributor and connected flag (null / false while not there).
    std::function<Controller::NetController*()> Net;
    std::function<Controller::DistributorController*()> Distributor;
    std::function<bool()> Connected;

    // The soft restart's releases above this layer, in the restart's order: ChatController.ClearPusher,
    // GameController.ClearActions, then UIManager, ScoutReportPreferences, CityQueueManager,
    // CityBuffQueueManager, TalentQueueManager and IncomingMarchQueueManager.
    std::function<void()> ClearPusher;
    std::function<void()> ClearActions;
    std::function<void()> ReleaseUIManager;
    std::function<void()> ReleaseQueueSingletons;

    // UIManager.CreateUnmanagedBasicPopup (title, message, OK text, cancel text, OK action, cancel action,
    // with sound).
    std::function<void(const std::string& title, const std::string& message, const std::string& okText,
                       const std::string& cancelText, std::function<void()> ok, std::function<void()> cancel,
                       bool sound)>
        CreateUnmanagedBasicPopup;
    // LoadingSpinner.ClearRequestCount.
    std::function<void()> ClearSpinnerRequestCount;
    // PackagesManager.LoadShopPackages: the title scene waits for the step function it returns.
    std::function<Motor::Routine()> LoadShopPackages;
    // The developer overlay (developer builds only): made under `parent` with its Cash, Resource and Buff
    // pages; returns its transform.
    std::function<Motor::Transform*(Motor::Transform* parent)> CreateDoodleUI;

    static StartupHooks& Current();
};

} // namespace Tarnwick::Skarvo::Client
