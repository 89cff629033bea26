/*
 * Stores the three preset ids of an emblem, fills unchosen ones from the preset tables and looks
 * up the price of a change.
 */
#include "model/alliance/AllianceFlagComponent.h"

#include "core/DictionaryExtension.h"
#include "data/AllianceFlagPreset.h"
#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

void AllianceFlagComponent::SetStartingValues() {
    // Each part is tested alone: with shape 0 and colour 4, the shape is filled and the colour
    // stays 4.
    if (shapeID == 0) shapeID = DictionaryExtension::FirstKey(AllianceFlagPreset::ShapeData(), 0);
    if (colorID == 0) colorID = DictionaryExtension::FirstKey(AllianceFlagPreset::ColorData(), 0);
    if (markID == 0) markID = DictionaryExtension::FirstKey(AllianceFlagPreset::MarkData(), 0);
}

void AllianceFlagComponent::SetPreset(int32_t shape, int32_t color, int32_t mark) {
    SetShapeID(shape);
    SetColorID(color);
    SetMarkID(mark);
}

int32_t AllianceFlagComponent::PresetChangePrice() {
    return MagicValue::Get("magic.Cost.AlliancePresetFlagChange");
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
