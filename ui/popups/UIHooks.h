#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Motor {
class Camera;
}
namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

// An escape action: popups and menus push one while they are open and remove that same action when they
// close (the application's escape stack runs the most recently pushed one).
using EscapeAction = std::shared_ptr<std::function<void()>>;

// What the UI manager and the popups need of the parts built beside or above them: the application
// object's escape stack and UI camera, the game hub's current user and the first-time content guides.
// Each part installs its operation at start-up; an operation not installed does nothing (or gives none).
// Main thread only.
struct UIHooks {
    std::function<void(const EscapeAction&)> PushEscapeAction;
    std::function<void(const EscapeAction&)> RemoveEscapeAction;
    // The application object's UI camera, or none.
    std::function<Motor::Camera*()> UICamera;
    // GameController.CurrentUser: the logged-in player, or none.
    std::function<Model::User*()> CurrentUser;
    // The first-time content guides (by template name): whether the guide exists and was not yet shown on
    // this device, and opening it when its screen's own conditions allow.
    std::function<bool(std::string_view templateName)> ContentGuideDue;
    std::function<void(std::string_view templateName)> OpenContentGuide;

    static UIHooks& Current();
};

} // namespace Tarnwick::Skarvo::Client
