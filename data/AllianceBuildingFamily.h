#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingTrait.h"
#include "data/BinaryReader.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One kind of alliance territory building (the capital, an add-on, the flag) with its levels
// ("AllianceBuilding" table records; entry i of the level list is level i + 1). Read through
// AllianceBuilding, which indexes the levels.
class AllianceBuildingFamily {
public:
    static constexpr std::string_view TypeName = "AllianceBuildingFamily";

    static std::shared_ptr<AllianceBuildingFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("name", self.name);
        v("desc", self.desc);
        v("Trait", self.trait);
        v("UnlockCapitalLevel", self.unlockCapitalLevel);
        v("AllianceBuilding", self.allianceBuilding);
        v("HudSizeRate", self.hudSizeRate);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    AllianceBuildingTrait Trait() const { return trait; }
    // The capital level from which the family becomes available.
    int32_t UnlockCapitalLevel() const { return unlockCapitalLevel; }
    // The levels in order; nothing when the file has no level list for the family.
    const std::optional<std::vector<std::shared_ptr<const Model::AllianceBuilding>>>&
    AllianceBuilding() const {
        return allianceBuilding;
    }
    // Size of the information overlay on the world view, in place of an ordinary tile's.
    int32_t HudSizeRate() const { return hudSizeRate; }

    int32_t id = 0;
    TranslatedText name;
    TranslatedText desc;
    AllianceBuildingTrait trait = AllianceBuildingTrait::Invalid;
    int32_t unlockCapitalLevel = 0;
    std::optional<std::vector<std::shared_ptr<const Model::AllianceBuilding>>> allianceBuilding;
    int32_t hudSizeRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
