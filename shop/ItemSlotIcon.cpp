/*
 * Draws an item, a bare picture or an empty state into a slot, and turns a layout node into the
 * cell component that sits on it. A slot looks up its parts by node name once, on Awake or on the
 * first call that needs them, and skips those its layout lacks. Drawing a slot clears its selected
 * and new marks, so callers set the marks afterwards.
 */
#include "shop/ItemSlotIcon.h"

#include "app/assets/AssetAssist.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/CommonIcon.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {
void Show(Motor::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}
void Show(Motor::GameObject* part, bool active) {
    if (part != nullptr) part->SetActive(active);
}
} // namespace

void ItemSlotIcon::Awake() {
    UIMonoObject::Awake();
    Find();
}

void ItemSlotIcon::Find() {
    // The drawing calls and the mark setters run this too, as they may come before Awake. Only the
    // first look counts: a part added to the node later is not picked up.
    if (found) return;
    found = true;
    background = FindImage(transform());
    if (Motor::Transform* t = FindChild("Icon", transform())) icon = FindImage(t);
    if (Motor::Transform* t = FindChild("Count", transform())) count = FindLabel(t);
    if (Motor::Transform* t = FindChild("Amount", transform())) amount = FindLabel(t);
    if (Motor::Transform* t = FindChild("Name", transform())) name = FindLabel(t);
    if (Motor::Transform* t = FindChild("Selected", transform())) selected = t->gameObject();
    if (Motor::Transform* t = FindChild("New", transform())) newMark = t->gameObject();
    button = FindButton(transform());
}

void ItemSlotIcon::ShowEmpty() {
    Find();
    Show(icon.Get(), false);
    Show(count.Get(), false);
    Show(amount.Get(), false);
    Show(name.Get(), false);
    Show(selected.Get(), false);
    Show(newMark.Get(), false);
    if (Image* bg = background.Get()) bg->SetColor(Motor::Color{0.18f, 0.19f, 0.24f, 1});
}

void ItemSlotIcon::ShowItem(const Model::Item& item, int32_t held, bool withName, std::string countText) {
    Find();
    // The parts are switched on again here because the slot may have been drawn empty before.
    if (Image* image = icon.Get()) {
        image->gameObject()->SetActive(true);
        image->SetImage(AssetAssist::LoadItemIcon(item.ID()));
    }
    if (Image* bg = background.Get()) {
        Motor::Color grade;
        // The grade colour is used only when the lookup succeeds; a grade without a colour gets a
        // neutral grey.
        bg->SetColor(UITextExtension::TryBgGradeColor(item.BgGrade(), grade)
                         ? grade
                         : Motor::Color{0.3f, 0.3f, 0.34f, 1});
    }
    if (Label* text = amount.Get()) {
        text->gameObject()->SetActive(!item.AmountText().empty());
        text->SetLabel(item.AmountText());
    }
    // The held number alone decides whether the count is visible; countText only replaces its
    // wording. With 0 held, a text such as "0/5" stays hidden.
    if (Label* text = count.Get()) {
        text->gameObject()->SetActive(held > 0);
        text->SetLabel(countText.empty() ? UITextExtension::AsCommaString(held) : countText);
    }
    if (Label* text = name.Get()) {
        text->gameObject()->SetActive(withName);
        text->SetLabel(item.Name());
    }
    Show(selected.Get(), false);
    Show(newMark.Get(), false);
}

void ItemSlotIcon::ShowSprite(std::shared_ptr<const Motor::Sprite> sprite) {
    // Clears the name, counts and marks of an earlier item first; the icon, switched off along
    // with them, is then turned on again. The background keeps the empty slot's colour.
    ShowEmpty();
    if (Image* image = icon.Get()) {
        image->gameObject()->SetActive(true);
        image->SetImage(std::move(sprite));
    }
}

void ItemSlotIcon::SetSelected(bool on) {
    Find();
    Show(selected.Get(), on);
}

void ItemSlotIcon::SetNew(bool on) {
    Find();
    Show(newMark.Get(), on);
}

bool ItemSlotIcon::IsSelectedShown() const {
    // Does not run Find, so the answer is false until the slot has been set up, as it is for a
    // layout without the mark.
    return selected.Get() != nullptr && selected.Get()->activeSelf();
}

bool ItemSlotIcon::IsNewShown() const {
    return newMark.Get() != nullptr && newMark.Get()->activeSelf();
}

void RelayoutRows(Motor::Transform* content) {
    // The layout is rebuilt within the call, so positions can be read right after it. Content that
    // is null or not a RectTransform is passed over.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

ItemSlotIcon* FindSlotIcon(Motor::Transform* target) {
    if (target == nullptr) return nullptr;
    // A placeholder's instance is preferred, since the cell's parts lie below it; without a
    // placeholder or an instance the target itself is used. A second call on the same node returns
    // the component added by the first.
    Motor::Transform* at = target;
    if (auto* placeholder = target->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
    return at->gameObject()->GetOrAddComponent<ItemSlotIcon>();
}

CommonIcon* FindCommonIcon(Motor::Transform* target) {
    if (target == nullptr) return nullptr;
    Motor::Transform* at = target;
    if (auto* placeholder = target->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
    return at->gameObject()->GetOrAddComponent<CommonIcon>();
}

} // namespace Tarnwick::Skarvo::Client
