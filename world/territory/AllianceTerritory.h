#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "world/territory/AllianceArea.h"

namespace Tarnwick::Skarvo::Client {

// The look of one territory line: solid, or dotted and scrolling along the line. A line made dotted by a
// construction turns solid by itself once the construction's complete time has passed.
struct AllianceTerritoryLineRenderer {
    static constexpr float DottedWidthMultiplier = 0.2f;

    bool IsDisconnected = false;
    DateTime BuildCompleteTime = DateTime::MinValue;
    float TextureOffsetX = 0.0f; // the dots' scroll position, in [0, 10)
    float WidthMultiplier = 1.0f;
    std::string PrefabPath;

    void SetBuildCompleteTime(DateTime value);
    void SetDisconnected(bool value);
    // Once a frame, after the other updates.
    void Update(DateTime now, float deltaSeconds);
};

// The map objects of one alliance present on the map (its capital, its flags and, for the own alliance, the
// placement preview), grouped into connected areas, each with the style and points of its closed line.
class AllianceTerritory {
public:
    static constexpr const char* PrefabBasePath = "World_prefab/AllianceTerritory";

    struct Line {
        AllianceArea Area;
        AllianceTerritoryLineRenderer Style;
    };

    explicit AllianceTerritory(int32_t allianceID) : allianceID(allianceID) {}

    int32_t AllianceID() const { return allianceID; }

    // Takes a member into the set (a held one is updated in its place); the caller refreshes.
    void Add(const TerritoryMember& member);
    // Takes a member out of the set and of every area; areas left empty are dropped.
    void Remove(const void* object);
    // Rebuilds every area in the set's order and chooses each line's look; `prefabPath` is the line asset
    // of this territory's relation to the player (GetPrefabPath).
    void Refresh(DateTime now, const std::string& prefabPath);
    bool IsOverlapped(const TerritoryMember& member, bool isIncludeBorder, DateTime now) const;
    // Every tile of the size x size square whose lower-left tile is `location` lies in some area.
    bool IsInclude(Model::World::Coordinate location, int32_t size) const;

    // The line asset by relation: the own alliance's alone, others with the relation's suffix; a player
    // without alliance gets Neutral from the relation lookup.
    static std::string GetPrefabPath(int32_t allianceID, int32_t ownAllianceID,
                                     Model::AllianceDiplomacyTrait relation);
    static const char* GetAllianceTerritoryPrefabSuffix(int32_t allianceID, int32_t ownAllianceID,
                                                        Model::AllianceDiplomacyTrait relation);

    std::vector<Line>& Areas() { return areas; }
    // The members in the set's order.
    std::vector<TerritoryMember> Models() const;

private:
    bool CalculateArea(const TerritoryMember& member, DateTime now);
    void AddNewArea(const TerritoryMember& member, DateTime now, const std::string& prefabPath);

    int32_t allianceID = 0;
    // The set's places: a member added while freed places exist takes the most recently freed one.
    std::vector<std::optional<TerritoryMember>> places;
    std::vector<size_t> freed;
    std::vector<Line> areas;
};

} // namespace Tarnwick::Skarvo::Client
