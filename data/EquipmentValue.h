#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/LevelValue.h"
#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model {

// The per-level values of one equipment modifier ("EquipmentValue" table, indexed by Trait): on equipment
// of recipe level L and quality q the modifier is InitialValue + Interval x (q - 1) of the entry of level L.
class EquipmentValue {
public:
    static constexpr std::string_view TypeName = "EquipmentValue";
    using LevelList = std::vector<std::shared_ptr<const Model::LevelValue>>;

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const EquipmentValue> Get(ModifierTrait trait);
    static std::shared_ptr<const EquipmentValue> Get(int32_t trait);
    static const std::vector<std::shared_ptr<const EquipmentValue>>& All();

    // The first entry whose Level is `level`, or null.
    std::shared_ptr<const Model::LevelValue> GetLevelValue(int32_t level) const;

    static std::shared_ptr<EquipmentValue> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("LevelValue", self.levelValue);
    }

    ModifierTrait Trait() const { return trait; }
    const std::optional<LevelList>& LevelValue() const { return levelValue; }

    ModifierTrait trait = ModifierTrait::None;
    std::optional<LevelList> levelValue;

private:
    static std::shared_ptr<DataHolder<EquipmentValue>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
