#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// What must hold before something may be built, learned or reached. How each field is checked is the
// checking component's rule. None() is one shared, immutable empty prerequisite.
class Prerequisite {
public:
    static constexpr std::string_view TypeName = "Prerequisite";

    Prerequisite() = default;
    explicit Prerequisite(std::vector<int32_t> buildings) : buildings(std::move(buildings)) {}

    static const std::shared_ptr<const Prerequisite>& None();

    // Building ids the city must hold; empty by default (also when the file marks the array absent).
    const std::vector<int32_t>& Buildings() const { return buildings; }
    void SetBuildings(std::vector<int32_t> value) { buildings = std::move(value); }
    int32_t TargetID() const { return targetID; }
    void SetTargetID(int32_t value) { targetID = value; }
    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }
    int32_t LordXP() const { return lordXP; }
    void SetLordXP(int32_t value) { lordXP = value; }
    int32_t AllianceBuildingID() const { return allianceBuildingID; }
    void SetAllianceBuildingID(int32_t value) { allianceBuildingID = value; }
    int32_t PackageID() const { return packageID; }
    void SetPackageID(int32_t value) { packageID = value; }
    void SetTargetCount(int32_t targetId, int32_t targetCount) {
        targetID = targetId;
        count = targetCount;
    }

    std::shared_ptr<Prerequisite> Clone() const { return std::make_shared<Prerequisite>(*this); }

    static std::shared_ptr<Prerequisite> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Buildings", self.buildings);
        v("TargetID", self.targetID);
        v("Count", self.count);
        v("LordXP", self.lordXP);
        v("AllianceBuildingID", self.allianceBuildingID);
        v("PackageID", self.packageID);
    }

    std::vector<int32_t> buildings;
    int32_t targetID = 0;
    int32_t count = 0;
    int32_t lordXP = 0;
    int32_t allianceBuildingID = 0;
    int32_t packageID = 0;
};

} // namespace Tarnwick::Skarvo::Model
