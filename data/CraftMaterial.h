#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// One material put into a running craft: the forge slot it fills (from 0), its quality (a key of
// EquipmentQuality), its item and the units used. The player's craft keeps a list of them and the message
// codec carries them as fields 1 to 4 in this order.
class CraftMaterial {
public:
    static constexpr std::string_view TypeName = "CraftMaterial";

    CraftMaterial() = default;
    CraftMaterial(const CraftMaterial&) = default;
    CraftMaterial& operator=(const CraftMaterial&) = default;
    CraftMaterial(int32_t slotID, int32_t qualityID, int32_t itemID, int32_t itemCount)
        : slotID(slotID), qualityID(qualityID), materialID(itemID), materialCount(itemCount) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("slotID", self.slotID);
        v("qualityID", self.qualityID);
        v("materialID", self.materialID);
        v("materialCount", self.materialCount);
    }

    int32_t SlotID() const { return slotID; }
    int32_t QualityID() const { return qualityID; }
    int32_t MaterialID() const { return materialID; }
    int32_t MaterialCount() const { return materialCount; }

    friend bool operator==(const CraftMaterial&, const CraftMaterial&) = default;

    int32_t slotID = 0;
    int32_t qualityID = 0;
    int32_t materialID = 0;
    int32_t materialCount = 0;
};

} // namespace Tarnwick::Skarvo::Model
