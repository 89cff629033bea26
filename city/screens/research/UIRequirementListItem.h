#pragma once

// One row of a requirement list (the research upgrade popup, the hero and gem screens): it shows either a
// condition (icon, name, "current / required" painted red while short and beige when met, a tick when met,
// a button while short when the row offers an action) or the running job that occupies the building's
// queue (icon, name and its remaining time, refreshed every frame; the whole row is a button). The row
// holds one element of each kind ("Condition" and "Queue" below it) and shows exactly one. The owning
// screen owns the row data; the rows hold it only for as long as they show it. Main thread only.

#include <memory>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "hud/widgets/Requirement.h"
#include "ui/lists/ListItem.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class UIRequirementConditionItem : public UIMonoObject {
public:
    UIRequirementConditionItem() = default;
    UIRequirementConditionItem(const UIRequirementConditionItem& other) : UIMonoObject(other) {}

    // Finds "Icon", "Text1", "Text2", "Btn" and "Check"; the button raises ClickAction.
    void Awake() override;
    // Null changes nothing; a null icon keeps the previous picture.
    void UpdateLayout(const std::shared_ptr<RequirementConditionData>& data);
    // Raises the shown data's click action with this element as sender; nothing without one.
    void ClickAction();

    const std::shared_ptr<RequirementConditionData>& Data() const { return data; }
    Label* NameLabel() const { return elementName.Get(); }
    Label* DescLabel() const { return elementDesc.Get(); }
    Button* ActionButton() const { return button.Get(); }
    Image* CheckIcon() const { return checkIcon.Get(); }

private:
    std::shared_ptr<RequirementConditionData> data;
    UICache<Image> icon;
    UICache<Label> elementName, elementDesc;
    UICache<Button> button;
    UICache<Image> checkIcon;
};

class UIRequirementQueueItem : public UIMonoObject {
public:
    UIRequirementQueueItem() = default;
    UIRequirementQueueItem(const UIRequirementQueueItem& other) : UIMonoObject(other) {}

    // Finds "Icon", "Text1", "Text2" and "Btn"; the button raises ClickAction.
    void Awake() override;
    // Null changes nothing. The time is written each frame, not here.
    void UpdateLayout(const std::shared_ptr<RequirementQueueData>& data);
    void ClickAction();
    // While the bound queue is busy: its remaining time; otherwise the label keeps its last text.
    void LateUpdate() override;

    const std::shared_ptr<RequirementQueueData>& Data() const { return data; }
    Label* NameLabel() const { return elementName.Get(); }
    Label* DescLabel() const { return elementDesc.Get(); }

private:
    std::shared_ptr<RequirementQueueData> data;
    UICache<Image> icon;
    UICache<Label> elementName, elementDesc;
    UICache<Button> button;
};

class UIRequirementListItem : public ListItem<RequirementRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_SkillContent_Group";

    UIRequirementListItem() = default;
    UIRequirementListItem(const UIRequirementListItem& other) : ListItem<RequirementRow>(other) {}

    // A condition shows the condition element; anything else (a queue, null) the queue element. The
    // hidden element keeps its old content.
    void OnEnter(const RequirementRow& data) override;

    UIRequirementConditionItem* ConditionElement() const { return conditionElement.Get(); }
    UIRequirementQueueItem* QueueElement() const { return queueElement.Get(); }

private:
    Motor::Ref<UIRequirementConditionItem> conditionElement;
    Motor::Ref<UIRequirementQueueItem> queueElement;
};

} // namespace Tarnwick::Skarvo::Client
