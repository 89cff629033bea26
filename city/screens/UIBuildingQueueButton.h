#pragma once

// One button of the city HUD's row of construction queues. Idle it shows "Inactive_Effect" and no text;
// while a construction or upgrade runs on it, "Active_Effect" and the remaining time; once the remaining
// time is within the player's free construction seconds, "Free", and it calls its free action once for
// that queue. The HUD handles the click. Each frame, after the other updates, the current state runs.
// Main thread only.

#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "model/user/CityQueue.h"
#include "ui/controls/IUIState.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/UIState.h"

namespace Tarnwick::Skarvo::Client {

class UIBuildingQueueButton : public LabelButton {
public:
    UIBuildingQueueButton() = default;
    // States and the queue belong to the instance: a copy starts idle when it is made.
    UIBuildingQueueButton(const UIBuildingQueueButton& other) : LabelButton(other) {}
    // The two states name each other: the links go with the button.
    ~UIBuildingQueueButton() override {
        if (idleState) idleState->SetNextState(nullptr);
        if (workingState) workingState->SetNextState(nullptr);
    }

    // Stores the queue (none allowed) and completes the current state: an idle button starts counting the
    // queue down, a working one goes idle (and forgets any queue given).
    void RunQueue(std::shared_ptr<Model::CityQueue> queue);
    // The action called once per queue when its remaining time comes within the free seconds.
    void SetFreeConstruction(std::function<void(std::shared_ptr<Model::CityQueue>)> action);

    Motor::GameObject* ActiveEffect() const { return activeEffect.Get(); }
    void SetActiveEffect(Motor::GameObject* node) { activeEffect = node; }
    Motor::GameObject* FreeEffect() const { return freeEffect.Get(); }
    void SetFreeEffect(Motor::GameObject* node) { freeEffect = node; }
    Motor::GameObject* IdleEffect() const { return idleEffect.Get(); }
    void SetIdleEffect(Motor::GameObject* node) { idleEffect = node; }
    Image* TextNode() const { return textNode.Get(); }
    void SetTextNode(Image* node) { textNode = node; }
    const std::shared_ptr<Model::CityQueue>& Queue() const { return queue; }
    void SetQueue(std::shared_ptr<Model::CityQueue> value) { queue = std::move(value); }
    bool IsWorking() const { return BuildingQueueButtonState == workingState; }

    void Awake() override;
    void LateUpdate() override;

private:
    void CompleteState(std::shared_ptr<IUIState> next);
    void IdleStep();
    void WorkingStep();
    static void SetShown(Motor::GameObject* node, bool shown) {
        if (node != nullptr) node->SetActive(shown);
    }

    UICache<Motor::GameObject> activeEffect;
    UICache<Motor::GameObject> freeEffect;
    UICache<Motor::GameObject> idleEffect;
    UICache<Image> textNode;
    std::shared_ptr<Model::CityQueue> queue;
    std::shared_ptr<IUIState> BuildingQueueButtonState;
    std::shared_ptr<UIState> idleState;
    std::shared_ptr<UIState> workingState;
    bool isFreeConstruction = false;
    std::function<void(std::shared_ptr<Model::CityQueue>)> OnFreeAction;
};

} // namespace Tarnwick::Skarvo::Client
