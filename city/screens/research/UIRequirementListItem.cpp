/*
 * Binds requirement data to the two kinds of element a list row can show. OnEnter attaches both
 * elements the first time it runs, then picks one by the runtime type of the entry, hides the
 * other and passes the data to UpdateLayout. Awake looks up the child widgets and wires the
 * button, while UpdateLayout stores the data that ClickAction and the queue element's LateUpdate
 * read later. Widgets are null-checked before use, so one that isn't found is skipped.
 */
#include "city/screens/research/UIRequirementListItem.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Accepts null so a widget lookup can be passed straight in; it switches the whole game object,
// not just the component.
void SetShown(UIMonoObject* object, bool shown) {
    if (object != nullptr) object->gameObject()->SetActive(shown);
}

} // namespace

// ---- condition element ----

void UIRequirementConditionItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    elementName = FindLabel("Text1", transform());
    elementDesc = FindLabel("Text2", transform());
    checkIcon = FindImage("Check", transform());
    button = FindButton("Btn", transform());
    // The handler reads the data at click time, so wiring it once here serves whatever requirement
    // is bound later.
    if (Button* b = button.Get()) b->SetAction([this](void*, EventArgs<>&) { ClickAction(); });
}

void UIRequirementConditionItem::UpdateLayout(const std::shared_ptr<RequirementConditionData>& shown) {
    if (!shown) return;
    data = shown;
    if (data->IconImage)
        if (Image* i = icon.Get()) i->SetImage(data->IconImage);
    if (Label* l = elementName.Get()) l->SetLabel(data->Name);
    // The added string goes in front of both numbers: with "Lv", 3 and 5 the text reads "Lv3 /
    // Lv5".
    const std::string text = Localization::Translator::Get(
        "{0}{1} / {2}{3}", {data->AddedString, UITextExtension::AsCommaString(data->CurrentValue),
                            data->AddedString, UITextExtension::AsCommaString(data->RequiredValue)});
    // Reaching the requirement exactly counts as met, so 5 of 5 gets the tick and 4 of 5 is red.
    const bool met = data->CurrentValue >= data->RequiredValue;
    if (Label* l = elementDesc.Get())
        l->SetLabel(UITextExtension::AsPaintedString(text, met ? StringColor::Beige : StringColor::Red));
    SetShown(checkIcon.Get(), met);
    // Tick and button exclude each other; an unmet condition without an action shows neither.
    SetShown(button.Get(), !met && static_cast<bool>(data->ClickAction));
}

void UIRequirementConditionItem::ClickAction() {
    if (!data || !data->ClickAction) return;
    EventArgs<> args;
    data->ClickAction(this, args);
}

// ---- queue element ----

void UIRequirementQueueItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    elementName = FindLabel("Text1", transform());
    elementDesc = FindLabel("Text2", transform());
    button = FindButton("Btn", transform());
    if (Button* b = button.Get()) b->SetAction([this](void*, EventArgs<>&) { ClickAction(); });
}

void UIRequirementQueueItem::UpdateLayout(const std::shared_ptr<RequirementQueueData>& shown) {
    if (!shown) return;
    data = shown;
    if (data->IconImage)
        if (Image* i = icon.Get()) i->SetImage(data->IconImage);
    if (Label* l = elementName.Get()) l->SetLabel(data->Name);
}

void UIRequirementQueueItem::ClickAction() {
    // The button is wired in Awake, before data is bound, so an early click has to end here.
    if (!data || !data->ClickAction) return;
    EventArgs<> args;
    data->ClickAction(this, args);
}

void UIRequirementQueueItem::LateUpdate() {
    UIMonoObject::LateUpdate();
    if (!data || !data->QueueHelper || !data->QueueHelper->IsQueueing()) return;
    const auto processor = data->QueueHelper->GetQueueProcessor();
    if (!processor) return;
    if (Label* l = elementDesc.Get()) l->SetLabel(UITextExtension::AsSimpleTime(processor->RemainTime()));
}

// ---- the row ----

void UIRequirementListItem::OnEnter(const RequirementRow& entry) {
    if (conditionElement.Get() == nullptr) {
        if (Motor::Transform* condition = FindChild("Condition", transform()))
            conditionElement =
                AssetAssist::AttachComponent<UIRequirementConditionItem>(condition->gameObject());
        if (Motor::Transform* queue = FindChild("Queue", transform()))
            queueElement = AssetAssist::AttachComponent<UIRequirementQueueItem>(queue->gameObject());
    }
    UIRequirementConditionItem* condition = conditionElement.Get();
    UIRequirementQueueItem* queue = queueElement.Get();
    // A null entry fails this cast as well and takes the queue branch, where UpdateLayout ignores
    // it.
    if (auto shown = std::dynamic_pointer_cast<RequirementConditionData>(entry)) {
        SetShown(queue, false);
        SetShown(condition, true);
        if (condition != nullptr) condition->UpdateLayout(shown);
        return;
    }
    SetShown(condition, false);
    SetShown(queue, true);
    if (queue != nullptr) queue->UpdateLayout(std::dynamic_pointer_cast<RequirementQueueData>(entry));
}

} // namespace Tarnwick::Skarvo::Client
