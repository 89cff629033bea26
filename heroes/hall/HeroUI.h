#pragma once

// What the hero screens share: the hub and the logged-in player, toasts through the hub's presenter, the
// hero triggers held while a screen is shown, and showing or hiding an optional node.

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/TriggerManager.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

namespace Controller {
class GameController;
class HeroController;
} // namespace Controller

namespace HeroUI {

// Null without a logged-in hub.
Controller::GameController* Hub();
Model::User* User();
Controller::HeroController* Heroes();
// The player's hero of the family, or none.
std::shared_ptr<Model::Hero> OwnedHero(std::int32_t familyID);

void Toast(Model::ToastTrait trait, const std::string& target = {}, std::int32_t number = 0);

inline void Show(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
inline void Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// The heroes a hero trigger carries as its first parameter (none when it carries none).
std::vector<std::shared_ptr<Model::Hero>> TriggerHeroes(const std::vector<std::any>& parameters);
bool TriggerHolds(const std::vector<std::any>& parameters, std::int32_t familyID);

// A screen's listening to hero triggers: added with Listen, all removed by Stop or the holder's end.
class TriggerListener {
public:
    TriggerListener() = default;
    TriggerListener(const TriggerListener&) : TriggerListener() {}
    TriggerListener& operator=(const TriggerListener&) { return *this; }
    ~TriggerListener() { Stop(); }
    void Listen(std::initializer_list<TriggerType> triggers, TriggerManager::Action action);
    void Stop();
    bool Listening() const { return !added.empty(); }

private:
    std::vector<std::pair<TriggerType, TriggerManager::Action>> added;
};

} // namespace HeroUI
} // namespace Tarnwick::Skarvo::Client

namespace Tarnwick::Skarvo::Client {
class Button;
namespace HeroUI {
// Replaces the button's click handlers by `action` (nothing without a button).
void OnClick(Button* button, std::function<void()> action);
} // namespace HeroUI
} // namespace Tarnwick::Skarvo::Client

namespace Tarnwick::Skarvo::Client::HeroUI {
// Lays out a filled list node (its layout group, once).
void Relayout(Motor::Transform* content);
} // namespace Tarnwick::Skarvo::Client::HeroUI
