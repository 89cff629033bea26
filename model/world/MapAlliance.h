#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ReadOnlySortedDictionary.h"

namespace Tarnwick::Skarvo::Model {
class SimpleQueue;
}

namespace Tarnwick::Skarvo::Model::World {

class AllianceSite;

// What the world map reads of an alliance: its id and names, its master, its emblem and its territory (the
// sites, the capital, the building levels and the constructions under way). It serves the throne's capture,
// the throne's conquerors and the territory markers. The alliance implements it (Model::Alliance), so the
// map reads alliances without knowing their record.
class MapAlliance {
public:
    // The master as the throne's conqueror keeps him.
    struct Master {
        std::optional<std::string> name;
        int32_t iconIndex = 0;
        int32_t userID = 0;
    };
    // The emblem's presets.
    struct Flag {
        int32_t shapeID = 0;
        int32_t colorID = 0;
        int32_t markID = 0;
    };

    virtual ~MapAlliance() = default;

    virtual int32_t MapAllianceID() const = 0;
    virtual std::optional<std::string> MapAllianceName() const = 0;
    virtual std::optional<std::string> MapAllianceShortName() const = 0;
    // None for an alliance whose master is not on its member list.
    virtual std::optional<Master> MapMaster() const = 0;
    virtual Flag MapFlag() const = 0;
    // The territory's sites by key, the capital's site (null without one), the building levels by family.
    virtual ReadOnlySortedDictionary<int32_t, std::shared_ptr<AllianceSite>> MapSites() const = 0;
    virtual std::shared_ptr<AllianceSite> MapCapitalSite() const = 0;
    virtual ReadOnlySortedDictionary<int32_t, int32_t> MapBuildingLevels() const = 0;
    // The capital's construction and the flag's construction under way; null when none.
    virtual std::shared_ptr<SimpleQueue> MapMetroConstruction() const = 0;
    virtual std::shared_ptr<SimpleQueue> MapFlagConstruction() const = 0;

protected:
    MapAlliance() = default;
    MapAlliance(const MapAlliance&) = default;
    MapAlliance& operator=(const MapAlliance&) = default;
};

} // namespace Tarnwick::Skarvo::Model::World
