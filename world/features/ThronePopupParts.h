#pragma once

// What the king's screens (world/features/ThroneManager.h) share across their files: the game and its
// throne controller when they are up, toasts, the player's alliance members, portraits, the popup layer
// and hidden popups, and the gift counts.

#include <cstdint>
#include <string>

#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceMemberComponent;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
class ThroneController;
} // namespace Tarnwick::Skarvo::Client::Controller

namespace Tarnwick::Skarvo::Client {

class UserProfileImage;

namespace ThronePopupParts {

Controller::ThroneController* WarOfThrone();
void Toast(Model::ToastTrait trait, const std::string& target = {}, const std::string& action = {});
// The current player's alliance members, or null without an alliance.
const Model::AllianceComponents::AllianceMemberComponent* Members();
// The portrait under a view: the node "UserProfileImage" with its widget.
UserProfileImage* FirstPortrait(Motor::Transform* root);
Motor::Transform* PopupLayer();
// A popup made under `parent` and left hidden until it is opened.
template <class T> T* MakeHidden(const char* path, Motor::Transform* parent) {
    if (parent == nullptr || !UIManager::Verify()) return nullptr;
    T* made = UIManager::Instance()->LoadPopupUI<T>(path, parent, true);
    if (made != nullptr && made->gameObject()->activeSelf() && !made->IsOpen)
        made->gameObject()->SetActive(false);
    return made;
}
// "left/max", with thousands separators when `commas`.
std::string RemainCount(int32_t max, int32_t given, bool commas);
// How many of a king's gift may be given in a reign (0 for a package that is none).
int32_t GiftMax(int32_t gachaID);

} // namespace ThronePopupParts

} // namespace Tarnwick::Skarvo::Client
