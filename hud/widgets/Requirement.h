#pragma once

// What stands between the player and one action (a building or research upgrade, an alliance research
// contribution, a hero or gem operation): a busy building queue, unmet prerequisites, short cost items and
// short resources. A screen owns one per shown action and asks it for the rows of its requirement list and
// for the verdict that enables its buttons and picks its toasts. Every question is answered anew from the
// player's state as it is now; nothing is cached between questions and no event is held.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Prerequisite.h"
#include "data/ResourceType.h"
#include "engine/Sprite.h"
#include "hud/widgets/CityQueueHelper.h"

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

// How far an action is from possible; lower is worse. The verdict of an evaluation is the lowest value any
// failed check gave.
enum class RequirementCondition : int32_t {
    Invalid = 0,
    QueueFilled = 1,
    PrerequisiteUnsatisfied = 2,
    ItemLacked = 3,
    PurchasableItemLacked = 4,
    ResourceLacked = 5,
    NotEnoughAllainceBuilding = 6,
    Satisfied = 7,
};

using RequirementSprite = std::shared_ptr<const Motor::Sprite>;
using RequirementClick = EventHandler<>::Handler;

// One row of a requirement list; its click action may be empty.
class RequirementListData {
public:
    RequirementListData(RequirementSprite iconImage, std::string name, RequirementClick clickAction)
        : IconImage(std::move(iconImage)), Name(std::move(name)), ClickAction(std::move(clickAction)) {}
    virtual ~RequirementListData() = default;

    RequirementSprite IconImage;
    std::string Name;
    RequirementClick ClickAction;
};

// A condition row: the current value against the required one (met while current >= required).
class RequirementConditionData : public RequirementListData {
public:
    RequirementConditionData(RequirementSprite iconImage, std::string name, RequirementClick clickAction,
                             std::string addedString, int32_t currentValue, int32_t requiredValue)
        : RequirementListData(std::move(iconImage), std::move(name), std::move(clickAction)),
          AddedString(std::move(addedString)), CurrentValue(currentValue), RequiredValue(requiredValue) {}

    bool Met() const { return CurrentValue >= RequiredValue; }
    void UpdateCurrentValue(int32_t currentValue) { CurrentValue = currentValue; }

    // Put before both numbers (a level prefix); empty for counts.
    std::string AddedString;
    int32_t CurrentValue = 0;
    int32_t RequiredValue = 0;
};

// The busy queue's row; the row widget reads the remaining time from the helper.
class RequirementQueueData : public RequirementListData {
public:
    RequirementQueueData(RequirementSprite iconImage, std::string name, RequirementClick clickAction,
                         std::shared_ptr<ICityQueueHelper> queueHelper)
        : RequirementListData(std::move(iconImage), std::move(name), std::move(clickAction)),
          QueueHelper(std::move(queueHelper)) {}

    std::shared_ptr<ICityQueueHelper> QueueHelper;
};

using RequirementRow = std::shared_ptr<RequirementListData>;
using BuildingFocusArgs = EventArgs<std::shared_ptr<const Model::Building>>;
using BuildingFocusHandler = EventHandler<BuildingFocusArgs>::Handler;

class Requirement {
public:
    Requirement(Controller::GameController& game, std::shared_ptr<const Model::Cost> cost,
                std::shared_ptr<const Model::Prerequisite> prerequisite,
                std::shared_ptr<ICityQueueHelper> queueHelper, std::string queueName,
                RequirementSprite queueIcon, RequirementClick shortenQueue,
                std::function<void()> updatedListData, BuildingFocusHandler focusOnBuilding);
    // No queue, no prerequisite and no building focus.
    Requirement(Controller::GameController& game, std::shared_ptr<const Model::Cost> cost,
                std::function<void()> updatedListData);

    // Rebuilds the rows from the player's state now; the rows handed out earlier stay usable.
    const std::vector<RequirementRow>& ScrollListData();
    // Evaluates without rows.
    RequirementCondition Condition();
    // Lowers the stored verdict; a higher value is ignored.
    void LowerCondition(RequirementCondition value);

    // No busy queue, and every building, research and alliance research prerequisite met.
    bool IsPrerequisiteSatisfied() { return Condition() > RequirementCondition::PrerequisiteUnsatisfied; }
    // As above, and no short item that cannot be bought.
    bool IsInstantable() { return Condition() > RequirementCondition::ItemLacked; }
    bool IsSatisfied() { return Condition() == RequirementCondition::Satisfied; }
    bool IsNotEnoughtAllianceBuilding() {
        return Condition() == RequirementCondition::NotEnoughAllainceBuilding;
    }

private:
    void Evaluate(bool withRows);
    void Add(bool withRows, RequirementRow row) {
        if (withRows) scrollListData.push_back(std::move(row));
    }
    // The click actions capture what they use (never the requirement itself, which may go with its screen
    // while the purchase popup is still open) and the row they refresh, weakly.
    RequirementClick ItemClick(const std::shared_ptr<const Model::Item>& item, int32_t count,
                               const std::shared_ptr<RequirementConditionData>& row) const;
    RequirementClick ResourceClick(Model::ResourceType type, int32_t amount,
                                   const std::shared_ptr<RequirementConditionData>& row) const;

    Controller::GameController& game;
    std::shared_ptr<ICityQueueHelper> queueHelper;
    std::string queueName;
    RequirementSprite queueIcon;
    RequirementClick shortenQueue;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    BuildingFocusHandler focusOnBuilding;
    std::shared_ptr<const Model::Cost> cost;
    std::function<void()> updatedListData;
    std::vector<RequirementRow> scrollListData;
    RequirementCondition requirementCondition = RequirementCondition::Invalid;
};

} // namespace Tarnwick::Skarvo::Client
