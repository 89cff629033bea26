/*
 * Binds one list row to a shared entry and passes the player's input on to it. OnEnter fills the
 * controls from the entry with the binding flag raised, so that the control events this causes are
 * ignored. Later slider and toggle events go to the entry, which decides the amount that the row
 * then shows.
 */
#include "city/screens/troops/UITroopOrganizationItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UITroopOrganizationItem::Awake() {
    UIMonoObject::Awake();
    traitIcon = FindImage("Icon", transform());
    tierIcon = FindImage("Grade/Icon_Grade", transform());
    traitName = FindLabel("Text_Name", transform());
    amountLabel = FindLabel("Group_Slider/Num", transform());
    toggle = FindToggle("Toggle_Exclude", transform());
    slider = FindSlider("Group_Slider/Slider", transform());
    dimmedImage = FindChild("Dimmed", transform());
    if (Slider* s = slider.Get())
        s->SetChangeEvent([this](void* sender, EventArgs<float>& args) {
            // Only this row's slider, and not while the row is being bound.
            if (sender != slider.Get() || binding) return;
            OnSliderChanged(static_cast<int32_t>(std::lround(args.Value())));
        });
    if (Toggle* t = toggle.Get())
        t->OnValueChanged += [this](void*, EventArgs<bool>& args) {
            if (!binding) OnToggleChanged(args.Value());
        };
}

void UITroopOrganizationItem::OnEnter(std::shared_ptr<UITroopOrganizationFactor> shown) {
    // A null entry is stored as well: the row keeps its old look, but its input handlers then do
    // nothing.
    entry = std::move(shown);
    if (!entry) return;
    binding = true;
    if (Image* i = traitIcon.Get()) i->SetImage(entry->Icon());
    if (Image* i = tierIcon.Get()) i->SetImage(entry->TierIcon());
    if (Label* l = traitName.Get()) l->SetLabel(entry->Name());
    if (Slider* s = slider.Get()) {
        s->SetMinValue(0);
        if (auto* engine = s->MGUISlider()) {
            // The range is set before the value, so the amount is placed against this entry's
            // count: 200 selected of 300 held puts the handle at two thirds.
            engine->SetMaxValue(static_cast<float>(entry->Count()));
            engine->SetValueWithoutNotify(static_cast<float>(entry->OrganizationalCount));
        }
    }
    ShowAmount(entry->OrganizationalCount);
    if (Toggle* t = toggle.Get()) t->SetIsOn(entry->Exclude);
    binding = false;
    // The entry already holds its switch: the row only shows it (raising it again would make the owner
    // rebuild its rows, which bind again).
    if (Motor::Transform* d = dimmedImage.Get()) d->gameObject()->SetActive(entry->Exclude);
}

void UITroopOrganizationItem::OnSliderChanged(int32_t requested) {
    if (!entry) return;
    // The entry may grant less than was asked. If 80 is requested and 50 comes back, the handle is
    // put back to 50 silently, so the correction does not raise a second request.
    const int32_t shown = entry->RequestAmount(requested);
    if (Slider* s = slider.Get(); s != nullptr && shown != requested)
        if (auto* engine = s->MGUISlider()) engine->SetValueWithoutNotify(static_cast<float>(shown));
    ShowAmount(shown);
}

void UITroopOrganizationItem::OnToggleChanged(bool exclude) {
    if (!entry) return;
    if (Motor::Transform* d = dimmedImage.Get()) d->gameObject()->SetActive(exclude);
    if (exclude) {
        if (Slider* s = slider.Get())
            if (auto* engine = s->MGUISlider()) engine->SetValueWithoutNotify(0);
        ShowAmount(0);
    }
    // Kept last, because in the clinic a changed switch clears the list and loads its rows anew,
    // so no work on this row should follow.
    entry->SetExcluded(exclude);
}

void UITroopOrganizationItem::ShowAmount(int32_t amount) {
    if (Label* l = amountLabel.Get()) l->SetLabel(UITextExtension::AsCommaString(amount));
}

} // namespace Tarnwick::Skarvo::Client
