#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DataHolder.h"

namespace Tarnwick::Skarvo::Model {

// A material quality ("EquipmentQuality" table, indexed by Quality): the material units it needs per slot
// (Multiplier x the recipe's MinimumMaterial), its weight in the craft's quality chances, and whether the
// forge offers it.
class EquipmentQuality {
public:
    static constexpr std::string_view TypeName = "EquipmentQuality";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const EquipmentQuality> Get(int32_t quality);
    static const std::vector<std::shared_ptr<const EquipmentQuality>>& All();

    static std::shared_ptr<EquipmentQuality> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Quality", self.quality);
        v("Multiplier", self.multiplier);
        v("Contribution", self.contribution);
        v("ForgeShow", self.forgeShow);
    }

    int32_t Quality() const { return quality; }
    int32_t Multiplier() const { return multiplier; }
    float Contribution() const { return contribution; }
    bool ForgeShow() const { return forgeShow; }

    int32_t quality = 0;
    int32_t multiplier = 0;
    float contribution = 0;
    bool forgeShow = false;

private:
    static std::shared_ptr<DataHolder<EquipmentQuality>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model
