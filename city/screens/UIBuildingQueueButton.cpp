/*
 * Drives a construction queue button through two states that point at each other, idle and
 * working. Every frame LateUpdate runs the current state's step; completing a state goes through
 * CompleteState, which hides all effects and runs the next step at once. RunQueue stores a queue
 * and then completes the current state, which is how an idle button starts counting. The working
 * step returns to idle by itself when the time is up, and the idle step clears the queue and the
 * free flag for the next run.
 */
#include "city/screens/UIBuildingQueueButton.h"

#include "engine/Debug.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UIBuildingQueueButton::Awake() {
    LabelButton::Awake();
    SetText("");
    auto node = [this](const char* name) -> Motor::GameObject* {
        Motor::Transform* found = FindChild(name, transform());
        return found != nullptr ? found->gameObject() : nullptr;
    };
    activeEffect = node("Active_Effect");
    freeEffect = node("Free");
    idleEffect = node("Inactive_Effect");
    textNode = FindImage("Text_Node", transform());
    // The states live with the button; their actions never outlive it.
    auto complete = [this](std::shared_ptr<IUIState> next) { CompleteState(std::move(next)); };
    // Both states must exist before they are linked, and both links must be set before the first
    // step, since completing a state hands its successor to CompleteState.
    idleState = std::make_shared<UIState>([this] { IdleStep(); }, complete);
    workingState = std::make_shared<UIState>([this] { WorkingStep(); }, complete);
    idleState->SetNextState(workingState);
    workingState->SetNextState(idleState);
    BuildingQueueButtonState = idleState;
    BuildingQueueButtonState->Excute();
}

void UIBuildingQueueButton::LateUpdate() {
    LabelButton::LateUpdate();
    if (BuildingQueueButtonState) BuildingQueueButtonState->Excute();
}

// The queue is stored first because completing an idle state runs WorkingStep immediately. Given
// null, that step finds no queue and falls straight back to idle.
void UIBuildingQueueButton::RunQueue(std::shared_ptr<Model::CityQueue> value) {
    queue = std::move(value);
    if (BuildingQueueButtonState) BuildingQueueButtonState->Complete();
}

void UIBuildingQueueButton::SetFreeConstruction(
    std::function<void(std::shared_ptr<Model::CityQueue>)> action) {
    Motor::Debug::Log("SetFreeConstruction");
    OnFreeAction = std::move(action);
}

// Clearing all three effects here lets each step switch on just its own. Running the new step in
// the same call avoids a frame with no effect shown.
void UIBuildingQueueButton::CompleteState(std::shared_ptr<IUIState> next) {
    BuildingQueueButtonState = std::move(next);
    SetShown(ActiveEffect(), false);
    SetShown(FreeEffect(), false);
    SetShown(IdleEffect(), false);
    if (BuildingQueueButtonState) BuildingQueueButtonState->Excute();
}

void UIBuildingQueueButton::IdleStep() {
    SetShown(IdleEffect(), true);
    // This runs every idle frame, so a queue set through SetQueue on an idle button is dropped at
    // the next step; RunQueue is the way to start one.
    queue.reset();
    SetText(" ");
    if (Image* node = TextNode()) node->gameObject()->SetActive(false);
    isFreeConstruction = false;
}

void UIBuildingQueueButton::WorkingStep() {
    Model::User* user = UIBaseHUD::CurrentUser();
    // No queue or no user counts as 0 seconds left, which ends the working state below.
    const int32_t remaining = queue && user != nullptr ? queue->GetRemainTime(user->Time()) : 0;
    if (!queue || remaining < 1) {
        BuildingQueueButtonState->Complete();
        return;
    }
    SetShown(ActiveEffect(), true);
    // With 300 free seconds, a queue with 301 left shows its countdown and one with 300 turns
    // free. The flag keeps the action from being called again on later frames.
    if (remaining <= user->City().GetFreeConstructionSecond() && !isFreeConstruction) {
        SetShown(FreeEffect(), true);
        if (OnFreeAction) {
            // The action may release this very button: it is called with its own copy of the queue.
            isFreeConstruction = true;
            auto shown = queue;
            OnFreeAction(shown);
            // The action may have ended this queue through RunQueue. The button is then idle
            // already, and going on would put the "Free" effect back on it.
            if (BuildingQueueButtonState != workingState) return;
        }
    }
    if (isFreeConstruction) {
        SetShown(FreeEffect(), true);
        if (Image* node = TextNode()) node->gameObject()->SetActive(false);
        return;
    }
    SetText(UITextExtension::AsSimpleTime(remaining));
    if (Image* node = TextNode()) node->gameObject()->SetActive(true);
}

} // namespace Tarnwick::Skarvo::Client
