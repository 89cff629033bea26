/*
 * Fills the text block of a requirement row, one widget serving several kinds of content. Awake
 * looks up the child nodes once, and each Bind then switches parts on or off and writes their
 * texts. A block can be bound again with another kind, so what one Bind hides another has to show
 * again. Whether a requirement is met is decided by the caller and only turned into a colour here.
 */
#include "city/screens/UIConstructTextDesc.h"

#include <string>

#include "city/screens/common/BuildingMenuBase.h"
#include "data/Modifier.h"
#include "data/TextKey.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::string Grouped(int64_t value) {
    return CultureNumber::Format(value, "N0");
}

void Write(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

} // namespace

void UIConstructTextDesc::Awake() {
    UIMonoObject::Awake();
    levelLabel = FindLabel("Text_Lv", transform());
    nameLabel = FindLabel("Text_Name", transform());
    minMaxGroup = FindChild("MinMaxNum", transform());
    // The number parts are looked up under the group, not the root. Without a group they stay
    // unset, and the null checks in Show and Write turn later calls for them into no-ops.
    if (Motor::Transform* group = minMaxGroup.Get()) {
        minLabel = FindLabel("MinNum", group);
        slash = FindChild("/", group);
        maxLabel = FindLabel("MaxNum", group);
    }
    timeLabel = FindLabel("Time", transform());
}

void UIConstructTextDesc::Show(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

// Twin of the widget overload for the group and the slash, which are held as bare transforms
// rather than labels.
void UIConstructTextDesc::Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// Activating the group is not enough: BindPassive and BindInfoDescKeySet switch off single parts
// inside it, so each part is switched on again here. Both numbers take the colour of isEnough;
// owned and required are not compared.
void UIConstructTextDesc::BindResource(int64_t owned, int64_t required, bool isEnough) {
    Show(levelLabel.Get(), false);
    Show(nameLabel.Get(), false);
    Show(timeLabel.Get(), false);
    Show(minMaxGroup.Get(), true);
    Show(minLabel.Get(), true);
    Show(slash.Get(), true);
    Show(maxLabel.Get(), true);
    Write(minLabel.Get(), UITextExtension::AsPaintedString(Grouped(owned), isEnough));
    Write(maxLabel.Get(), UITextExtension::AsPaintedString(Grouped(required), isEnough));
}

void UIConstructTextDesc::BindItem(std::string_view name, int64_t owned, int64_t required, bool isEnough) {
    // Has to run before the name is shown, because BindResource hides the name label.
    BindResource(owned, required, isEnough);
    Show(nameLabel.Get(), true);
    Write(nameLabel.Get(), UITextExtension::AsPaintedString(name, isEnough));
}

void UIConstructTextDesc::BindBuilding(int32_t level, std::string_view buildingName, bool isEnough) {
    // Zero remaining seconds keeps the time label hidden.
    BindBuilding(level, buildingName, 0, isEnough);
}

void UIConstructTextDesc::BindBuilding(int32_t level, std::string_view buildingName, int32_t remainSeconds,
                                       bool isEnough) {
    // Hiding the group also hides the numbers and the slash under it, whatever their own state.
    Show(minMaxGroup.Get(), false);
    Show(levelLabel.Get(), true);
    Show(nameLabel.Get(), true);
    Write(levelLabel.Get(),
          UITextExtension::AsPaintedString("Lv." + std::to_string(level == 0 ? 1 : level), isEnough));
    Write(nameLabel.Get(), UITextExtension::AsPaintedString(buildingName, isEnough));
    Show(timeLabel.Get(), remainSeconds != 0);
    if (remainSeconds != 0)
        Write(timeLabel.Get(),
              UITextExtension::AsPaintedString(UITextExtension::AsSimpleTime(remainSeconds), isEnough));
}

// Reuses the owned number's label for the effect's value, so the slash and the required number go.
// The texts are not painted, as an effect is not a requirement. Without a modifier or its
// definition both name and value are empty.
void UIConstructTextDesc::BindPassive(const Model::ModifierValue& passive) {
    Show(levelLabel.Get(), false);
    Show(nameLabel.Get(), true);
    const auto definition = passive.Modifier() ? Model::Modifier::Get(passive.Modifier()->Trait()) : nullptr;
    Write(nameLabel.Get(), definition ? definition->Name() : std::string());
    Show(minMaxGroup.Get(), true);
    Show(slash.Get(), false);
    Show(maxLabel.Get(), false);
    Show(minLabel.Get(), true);
    Write(minLabel.Get(), BuildingEffectValueText(passive, passive.Value()));
}

void UIConstructTextDesc::BindInfoDescKeySet(const Model::BuildingInfoDescKeySet& keySet) {
    Show(levelLabel.Get(), false);
    Show(nameLabel.Get(), true);
    Write(nameLabel.Get(), ::TextKey::Get(keySet.TextKey()));
    // The group stays on while its three parts are hidden one by one.
    Show(minMaxGroup.Get(), true);
    Show(slash.Get(), false);
    Show(minLabel.Get(), false);
    Show(maxLabel.Get(), false);
}

} // namespace Tarnwick::Skarvo::Client
