#pragma once

// The ring of action buttons over a tapped city building that offers two to six functions: each button
// shows its function's icon and name and runs the city's handler for it with the tapped model. The second
// button carries the live gold price of a speed-up by cash, the fourth button of a production building its
// boost items and the remaining time of a running production boost. The city keeps one ring per button
// count ("UI_Prefabs/ContextMenu/ContextMenu_Select_{0}ea", 2 to 6). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/FunctionType.h"
#include "data/ModifierTrait.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIContextMenu.h"

namespace Tarnwick::Skarvo::Client {

class GuidanceTracker;

class UICityBuildingModelContextMenu : public UIContextMenu {
public:
    static constexpr const char* AssetPathFormat = "UI_Prefabs/ContextMenu/ContextMenu_Select_{0}ea";
    using Action = std::function<void(Client::Scenes::Model*)>;
    // The functions of a use, in the order they were added (the building's function list).
    using ActionMap = std::vector<std::pair<Skarvo::Model::FunctionType, Action>>;

    UICityBuildingModelContextMenu() = default;
    UICityBuildingModelContextMenu(const UICityBuildingModelContextMenu& other) : UIContextMenu(other) {}

    // The ring asset for `count` functions.
    static std::string AssetPath(int32_t count);

    // Fills the ring for the target and shows it over the target.
    void SetContextMenu(Client::Scenes::Model* targetModel, const ActionMap& actions);
    // Forgets the target, the actions and the title.
    void Clear() override;
    // Button k (1..6): hides, plays "UI_Confirm", runs action k - 1 with the target when there is one,
    // then clears.
    void OnClickAction(int32_t k);
    void OnClickFirstAction() { OnClickAction(1); }
    void OnClickSecondAction() { OnClickAction(2); }
    void OnClickThirdAction() { OnClickAction(3); }
    void OnClickFourthAction() { OnClickAction(4); }
    void OnClickFifthAction() { OnClickAction(5); }
    void OnClickSixthAction() { OnClickAction(6); }

    // The owner whose speed-up price is shown (a slot or a queue building), none while no price is live.
    Client::Scenes::Model* QueueHelper() const { return queueHelper.Get(); }
    void SetQueueHelper(Client::Scenes::Model* helper) { queueHelper = helper; }
    bool IsEnableContext() const { return enabled(); }
    bool IsPriceLive() const { return upgrade; }
    const std::vector<Action>& Actions() const { return _actionList; }
    const std::vector<GuidanceTracker*>& Trackers() const { return actionTrackers; }
    Motor::Vector3 OriginPivot() const { return OriginPivotPos; }

    void Awake() override;
    void LateUpdate() override;

private:
    void RegisterButton(Motor::Transform* button, int32_t k);
    void SetOnBoostCount(int32_t i, Motor::Transform* fourth, Client::Scenes::Model* target);
    void RefreshShortenCash();
    void RefreshBoostTimer();
    Motor::RectTransform* ButtonGroup() const;

    std::vector<Action> _actionList;
    std::vector<Image*> _actionIcons;
    std::vector<Label*> _actionNames;
    std::vector<GuidanceTracker*> actionTrackers;
    UICache<Motor::GameObject> shortenCashParent;
    UICache<Label> shortenCashLabel;
    // The gold icon beside the price (hidden while the finish is free).
    UICache<Motor::GameObject> shortenCashIcon;
    bool upgrade = false;
    Motor::Vector3 OriginPivotPos;
    UICache<Motor::GameObject> boostCount;
    UICache<Label> timerText;
    Skarvo::Model::ModifierTrait updaterate{};
    UICache<Image> grayicon;
    UICache<Image> timer;
    UICache<Label> titleText;
    UICache<Label> functionName;
    UICache<Client::Scenes::Model> queueHelper;
    UICache<Motor::RectTransform> buttonGroup;
};

} // namespace Tarnwick::Skarvo::Client
