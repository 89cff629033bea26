/*
 * Looks up the game hub, the player's heroes and the hero controller for hero screens, giving null
 * where something is not there. Hub makes the login check, and the lookups of the user, the
 * controller and an owned hero all pass through it. Hero triggers are unpacked from an untyped
 * parameter list, and each one a listener adds is recorded so that it can be removed later.
 */
#include "heroes/hall/HeroUI.h"

#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/HeroController.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "ui/controls/Button.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client::HeroUI {

// A hub without a current user counts as no hub, so callers may use CurrentUser() on a non-null
// result without testing it again.
Controller::GameController* Hub() {
    if (!Controller::GameController::Verify()) return nullptr;
    auto* game = Controller::GameController::Instance();
    return game->CurrentUser() ? game : nullptr;
}

Model::User* User() {
    auto* game = Hub();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

Controller::HeroController* Heroes() {
    auto* game = Hub();
    return game != nullptr ? &game->Hero() : nullptr;
}

std::shared_ptr<Model::Hero> OwnedHero(std::int32_t familyID) {
    Model::User* user = User();
    return user != nullptr ? user->Hero().Get(familyID) : nullptr;
}

// Asks Verify rather than Hub, so a toast needs no logged-in user. UIManager is the fallback when
// the presenter has no ShowToast handler; with neither, the toast is dropped.
void Toast(Model::ToastTrait trait, const std::string& target, std::int32_t number) {
    if (Controller::GameController::Verify()) {
        auto& presenter = Controller::GameController::Instance()->Presenter();
        if (presenter.ShowToast) {
            presenter.ShowToast(trait, target, std::string(), number);
            return;
        }
    }
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(trait, target, "", number);
}

std::vector<std::shared_ptr<Model::Hero>> TriggerHeroes(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return {};
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the list
    // can be tried first and a single hero next.
    if (const auto* list = std::any_cast<std::vector<std::shared_ptr<Model::Hero>>>(&parameters.front()))
        return *list;
    if (const auto* one = std::any_cast<std::shared_ptr<Model::Hero>>(&parameters.front())) return {*one};
    return {};
}

bool TriggerHolds(const std::vector<std::any>& parameters, std::int32_t familyID) {
    for (const auto& hero : TriggerHeroes(parameters))
        if (hero && hero->FamilyID() == familyID) return true;
    return false;
}

void TriggerListener::Listen(std::initializer_list<TriggerType> triggers, TriggerManager::Action action) {
    for (TriggerType trigger : triggers) {
        TriggerManager::AddTrigger(trigger, action);
        // Stop needs both the trigger and its action to remove the entry.
        added.emplace_back(trigger, action);
    }
}

void TriggerListener::Stop() {
    for (const auto& [trigger, action] : added)
        TriggerManager::RemoveTrigger(trigger, action);
    added.clear();
}

} // namespace Tarnwick::Skarvo::Client::HeroUI

namespace Tarnwick::Skarvo::Client::HeroUI {
void OnClick(Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->SetAction([action = std::move(action)](void*, EventArgs<>&) {
        // An empty action is accepted; a click then does nothing.
        if (action) action();
    });
}
} // namespace Tarnwick::Skarvo::Client::HeroUI

namespace Tarnwick::Skarvo::Client::HeroUI {
void Relayout(Motor::Transform* content) {
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
} // namespace Tarnwick::Skarvo::Client::HeroUI
