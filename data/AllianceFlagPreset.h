#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "data/AllianceFlagPresetColor.h"
#include "data/AllianceFlagPresetMark.h"
#include "data/AllianceFlagPresetShape.h"
#include "data/AllianceFlagPresetTrait.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One row of the emblem preset table ("AllianceFlagPreset"): colour, shape and mark presets. The load
// gathers the presets of every row into three lookups by id, in row order and within a row in array order;
// the first preset of each kind is the default one. The row's trait is not consulted.
class AllianceFlagPreset {
public:
    static constexpr std::string_view TypeName = "AllianceFlagPreset";
    static constexpr std::string_view FileName = "AllianceFlagPreset";
    // One atlas column and one atlas row in texture coordinates (9 columns, 6 rows), in single precision.
    static constexpr float ColUnit = 0.11111111f;
    static constexpr float RowUnit = 0.16666667f;

    using ColorMap = Dictionary<int32_t, std::shared_ptr<const AllianceFlagPresetColor>>;
    using ShapeMap = Dictionary<int32_t, std::shared_ptr<const AllianceFlagPresetShape>>;
    using MarkMap = Dictionary<int32_t, std::shared_ptr<const AllianceFlagPresetMark>>;

    // Loads the rows and rebuilds the three lookups; a failure keeps the previous ones. Failures: two presets
    // of one kind with the same id (ApplicationException "Data id {0} in type {1} duplicated!"), an absent
    // preset inside a present array (InvalidDataException).
    static void LoadData(std::string_view fileName);

    static ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetColor>> ColorData();
    static ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetShape>> ShapeData();
    static ReadOnlyDictionary<int32_t, std::shared_ptr<const AllianceFlagPresetMark>> MarkData();

    // The array is present and holds at least one element.
    template <class T> static bool ValidArray(const std::optional<std::vector<T>>& array) {
        return array && !array->empty();
    }
    // The texture offset of the preset's atlas cell: (TexCol x ColUnit, -TexRow x RowUnit).
    static std::pair<float, float> CalculateTextureOffset(const AllianceFlagPresetShape& shape);
    static std::pair<float, float> CalculateTextureOffset(const AllianceFlagPresetMark& mark);

    static std::shared_ptr<AllianceFlagPreset> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AllianceFlagPresetTrait", self.allianceFlagPresetTrait);
        v("Colors", self.colors);
        v("Shapes", self.shapes);
        v("Marks", self.marks);
    }

    Model::AllianceFlagPresetTrait AllianceFlagPresetTrait() const { return allianceFlagPresetTrait; }
    void SetAllianceFlagPresetTrait(Model::AllianceFlagPresetTrait value) { allianceFlagPresetTrait = value; }
    const std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetColor>>>& Colors() const {
        return colors;
    }
    const std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetShape>>>& Shapes() const {
        return shapes;
    }
    const std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetMark>>>& Marks() const {
        return marks;
    }

    Model::AllianceFlagPresetTrait allianceFlagPresetTrait = Model::AllianceFlagPresetTrait::Color;
    std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetColor>>> colors;
    std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetShape>>> shapes;
    std::optional<std::vector<std::shared_ptr<const AllianceFlagPresetMark>>> marks;
};

} // namespace Tarnwick::Skarvo::Model
