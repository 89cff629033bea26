/*
 * Fills the list rows the world-site popups share and holds small helpers that tolerate a missing
 * widget. Initialize looks the widgets up by their names in the prefab, and must have run before
 * OnEnter can write to them. Both OnEnter methods return on a null row, leaving the earlier
 * content in place, and skip a widget that was not found.
 */
#include "world/features/FeatureRows.h"

#include "app/assets/AssetAssist.h"
#include "data/Item.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/records/MarchAlert.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void FeatureUI::Show(Motor::Component* widget, bool on) {
    if (widget != nullptr) widget->gameObject()->SetActive(on);
}

void FeatureUI::Show(Motor::Transform* node, bool on) {
    if (node != nullptr) node->gameObject()->SetActive(on);
}

void FeatureUI::SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}

std::string FeatureUI::Coordinates(int32_t x, int32_t y) {
    return UITextExtension::AsCoordinateText(x, y);
}

void UIFeatureTroopListItem::Initialize() {
    tier = FindImage("Image", transform());
    icon = FindImage("Icon", transform());
    name = FindLabel("Name", transform());
    count = FindLabel("Num", transform());
}

// An exact count is only shortened. A rough one shows the bound of its band from GetTroopScaleMax,
// with ">" from 100000 up and "<" below: 100000 itself gets ">", 99999 gets "<".
std::string UIFeatureTroopListItem::CountText(const FeatureTroopRow& row) {
    if (!row.rough) return UITextExtension::AsOmittedString(row.count);
    const int32_t bound = Model::MarchAlert::GetTroopScaleMax(row.count);
    return (row.count >= 100000 ? ">" : "<") + UITextExtension::AsOmittedString(bound);
}

void UIFeatureTroopListItem::OnEnter(const FeatureTroopRowPtr& row) {
    if (!row) return;
    // The template is made for the widest list: in a narrower one the row takes the list's width, so that
    // its count stays in sight.
    if (auto* own = dynamic_cast<Motor::RectTransform*>(transform()))
        if (auto* list = dynamic_cast<Motor::RectTransform*>(transform()->parent())) {
            const Motor::Vector2 size = Motor::RectTransformUtility::Size(*own);
            const float width = Motor::RectTransformUtility::Size(*list).x;
            // A list width of zero must not collapse the row, and the row is only narrowed: a 400
            // wide row in a 300 wide list becomes 300, and stays 300 in a list of 500.
            if (width > 0.0f && width < size.x)
                Motor::RectTransformUtility::SetSize(*own, Motor::Vector2(width, size.y));
        }
    // An ID without troop data leaves tier, icon and name as they were, while the count is still
    // written.
    const auto troop = Model::Troop::Get(row->troopID);
    if (Image* i = tier.Get(); i != nullptr && troop) i->SetImage(AssetAssist::LoadTierIcon(troop->Tier()));
    if (Image* i = icon.Get(); i != nullptr && troop) i->SetImage(AssetAssist::LoadTroopIcon(*troop));
    if (Label* l = name.Get(); l != nullptr && troop)
        l->SetLabel(row->hellGate ? troop->HellgateName() : troop->Name());
    if (Label* l = count.Get()) l->SetLabel(CountText(*row));
}

void UIFeatureItemListItem::Initialize() {
    icon = FindImage("Icon_Img", transform());
    count = FindLabel("Num_Count/Text", transform());
}

void UIFeatureItemListItem::OnEnter(const FeatureItemRowPtr& row) {
    if (!row) return;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadItemIcon(row->itemID));
    if (Label* l = count.Get()) l->SetLabel(UITextExtension::AsCommaString(row->count));
}

} // namespace Tarnwick::Skarvo::Client
