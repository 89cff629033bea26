/*
 * Draws and wires one row of a flag preset list. LoadComponents caches the row's nodes, and
 * OnEnter calls Bind, which fills them from Data. The derived rows run the base step first in both
 * methods, then handle their own image.
 */
#include "alliance/AllianceFlagPresetItem.h"

#include "hud/widgets/AllianceFlagPreset.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Client {

// The argument is unused: Bind reads the Data member, which must already hold this row's data.
void AllianceFlagPresetItem::OnEnter(const AllianceFlagPresetItemDataPtr&) {
    Bind();
}

void AllianceFlagPresetItem::LoadComponents() {
    if (Motor::Transform* tag = FindChild("Selected", transform())) selectedTag = tag->gameObject();
    button = FindButton("Btn", transform());
    if (Button* b = button.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClicked(); });
}

void AllianceFlagPresetItem::Bind() {
    // Sets the marker either way, so a row bound again to an unselected preset loses it.
    if (Motor::GameObject* tag = selectedTag.Get()) tag->SetActive(Data && Data->Selected);
}

void AllianceFlagPresetItem::OnClicked() {
    if (Data && Data->OnClicked) Data->OnClicked(Data);
}

void AllianceFlagPresetColorItem::LoadComponents() {
    AllianceFlagPresetItem::LoadComponents();
    image = FindImage("Flag_Bg", transform());
}

void AllianceFlagPresetColorItem::Bind() {
    AllianceFlagPresetItem::Bind();
    if (Image* i = image.Get(); i != nullptr && Data) {
        // The colour shows on the flag's first shape.
        if (auto sprite = UIAllianceFlagPreset::ShapeSprite(0)) i->SetImage(std::move(sprite));
        // The tint does not depend on the sprite: without one, the image keeps its picture and
        // still takes the colour.
        i->SetColor(UIAllianceFlagPreset::PresetColor(Data->ID));
    }
}

void AllianceFlagPresetShapeItem::LoadComponents() {
    AllianceFlagPresetItem::LoadComponents();
    image = FindImage("Flag_Item", transform());
}

void AllianceFlagPresetShapeItem::Bind() {
    AllianceFlagPresetItem::Bind();
    // With no sprite for this ID, the image keeps what it showed before.
    if (Image* i = image.Get(); i != nullptr && Data)
        if (auto sprite = UIAllianceFlagPreset::ShapeSprite(Data->ID)) i->SetImage(std::move(sprite));
}

void AllianceFlagPresetMarkItem::LoadComponents() {
    AllianceFlagPresetItem::LoadComponents();
    image = FindImage(transform());
}

void AllianceFlagPresetMarkItem::Bind() {
    AllianceFlagPresetItem::Bind();
    if (Image* i = image.Get(); i != nullptr && Data)
        if (auto sprite = UIAllianceFlagPreset::MarkSprite(Data->ID)) i->SetImage(std::move(sprite));
}

} // namespace Tarnwick::Skarvo::Client
