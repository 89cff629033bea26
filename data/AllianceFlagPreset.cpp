/*
 * Gathers the emblem presets of the loaded rows into three shared lookups and turns a preset's
 * atlas cell into a texture offset. LoadData fills a private State and swaps it in at the end; the
 * three data accessors hand out read-only views of whichever State is current.
 */
#include "data/AllianceFlagPreset.h"

#include <string>

#include "data/ApplicationException.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The maps exist from construction, so Gather can dereference them and the accessors give empty
// lookups before the first load.
struct State {
    std::shared_ptr<AllianceFlagPreset::ColorMap> colors = std::make_shared<AllianceFlagPreset::ColorMap>();
    std::shared_ptr<AllianceFlagPreset::ShapeMap> shapes = std::make_shared<AllianceFlagPreset::ShapeMap>();
    std::shared_ptr<AllianceFlagPreset::MarkMap> marks = std::make_shared<AllianceFlagPreset::MarkMap>();
};

State& Current() {
    static State state;
    return state;
}

// Adds one array to the map of its kind. An absent or empty array adds nothing, so a row may carry
// presets of a single kind.
template <class Map, class T>
void Gather(Map& map, const std::optional<std::vector<std::shared_ptr<const T>>>& array) {
    if (!AllianceFlagPreset::ValidArray(array)) return;
    for (const auto& preset : *array) {
        if (!preset) {
            throw InvalidDataException("AllianceFlagPreset table: an absent " + std::string(T::TypeName) +
                                       " inside a preset array.");
        }
        // The map collects from all rows, so an id must be unique over the whole table, though a
        // colour and a shape may share one.
        if (map.ContainsKey(preset->ID())) {
            throw ApplicationException("Data id " + std::to_string(preset->ID()) + " in type " +
                                       std::string(T::TypeName) + " duplicated!");
        }
        map.Add(preset->ID(), preset);
    }
}

// The row part is negated: column 2, row 3 gives about (0.222, -0.5).
template <class T> std::pair<float, float> Offset(const T& preset) {
    return {static_cast<float>(preset.TexCol()) * AllianceFlagPreset::ColUnit,
            -static_cast<float>(preset.TexRow()) * AllianceFlagPreset::RowUnit};
}

} // namespace

void AllianceFlagPreset::LoadData(std::string_view fileName) {
    const auto rows = DataLoader::Load<AllianceFlagPreset>(fileName);
    State next;
    for (const auto& row : rows) {
        if (!row) continue;
        Gather(*next.colors, row->colors);
        Gather(*next.shapes, row->shapes);
        Gather(*next.marks, row->marks);
    }
    // Built in full before anything is replaced, so a failure keeps the previous lookups.
    Current() = std::move(next);
}

// A reload swaps in new maps instead of editing the old ones, so a view taken earlier does not
// pick up the new presets.
ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetColor>> AllianceFlagPreset::ColorData() {
    return std::shared_ptr<const ColorMap>(Current().colors);
}

ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetShape>> AllianceFlagPreset::ShapeData() {
    return std::shared_ptr<const ShapeMap>(Current().shapes);
}

ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetMark>> AllianceFlagPreset::MarkData() {
    return std::shared_ptr<const MarkMap>(Current().marks);
}

std::pair<float, float> AllianceFlagPreset::CalculateTextureOffset(const AllianceFlagPresetShape& shape) {
    return Offset(shape);
}

std::pair<float, float> AllianceFlagPreset::CalculateTextureOffset(const AllianceFlagPresetMark& mark) {
    return Offset(mark);
}

std::shared_ptr<AllianceFlagPreset> AllianceFlagPreset::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceFlagPreset>(reader);
}

} // namespace Tarnwick::Skarvo::Model
