#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/AllianceBuilding.h"
#include "data/TrackedObject.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {

// One building site of an alliance on the world map (its capital or a flag): what stands there, where, how
// much durability it has left and whether its territory claim is active.
class AllianceSite : public TrackedObject<AllianceSite> {
public:
    static constexpr std::string_view TypeName = "AllianceSite";

    AllianceSite() = default;
    // A building just placed; its claim starts inactive.
    AllianceSite(int32_t buildingID, Coordinate location, int32_t durability)
        : buildingID(buildingID), location(location), durability(durability) {}

    int32_t BuildingID() const { return buildingID; }
    // Drops the cached row, so the next Building() reads the new id's row.
    void SetBuildingID(int32_t value) {
        buildingID = value;
        building.reset();
    }
    // The design row of BuildingID, looked up once and kept while it matches; null when the id has no row.
    std::shared_ptr<const AllianceBuilding> Building() const;

    Coordinate Location() const { return location; }
    void SetLocation(Coordinate value) { location = value; }
    int32_t Durability() const { return durability; }
    void SetDurability(int32_t value) { durability = value; }
    bool OnTerritory() const { return onTerritory; }
    void SetOnTerritory(bool value) { onTerritory = value; }

    // Moves the site to a finished construction or upgrade: the durability grows by what the new level adds
    // over the cached one (nothing when no row is cached), is capped at the new level's full durability, and
    // the site takes the new building id.
    void Update(const AllianceBuilding& newBuilding);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("buildingID", self.buildingID);
        v("location", self.location);
        v("durability", self.durability);
        v("OnTerritory", self.onTerritory);
    }

    int32_t buildingID = 0;
    Coordinate location;
    int32_t durability = 0;
    bool onTerritory = false;

private:
    // The decoder writes buildingID directly, so a cached row only counts while its id still matches.
    mutable std::shared_ptr<const AllianceBuilding> building;
};

} // namespace Tarnwick::Skarvo::Model::World
