#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/DateTime.h"
#include "data/AllianceBuildingTrait.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

// What a territory reads of one map object of an alliance: a capital or flag tile object, or the placement
// preview while a building is being placed. `Object` identifies the map object; the rest is copied from its
// tile (or from the preview) when it joins.
struct TerritoryMember {
    const void* Object = nullptr;
    Model::AllianceBuildingTrait Trait = Model::AllianceBuildingTrait::Invalid;
    Model::World::Coordinate Location = Model::World::Coordinate::Invalid();
    // A world tile object (the preview is not one: it is never under construction nor on territory).
    bool IsTileObject = false;
    DateTime BuildCompleteTime = DateTime::MaxValue;
    bool OnTerritory = false;

    bool IsFlagObject() const { return IsTileObject && Trait == Model::AllianceBuildingTrait::Flag; }
    // A construction in progress: a complete time that is set and lies strictly after now.
    bool IsConstructing(DateTime now) const {
        return IsTileObject && BuildCompleteTime != DateTime::MaxValue && BuildCompleteTime > now;
    }
};

// A point of an outline, in world units (the line floats 0.3 above the ground).
struct OutlinePoint {
    float X = 0;
    float Y = 0;
    float Z = 0;
    friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

// One connected piece of an alliance's territory: the members whose footprints touch, the tiles they cover
// (sorted by y, then x) and the closed outline around those tiles, walked counter-clockwise from the lowest,
// leftmost tile. The outline is recomputed lazily, on the next read after a change.
class AllianceArea {
public:
    // Directions of the walk and classifications of a tile.
    enum class EdgeType : int32_t { Invalid = 0, T, R, B, L, TL, TR, BR, BL, Full, Speical1 };

    struct Footprint {
        int32_t CenterX = 0;
        int32_t CenterY = 0;
        int32_t Diameter = 0;
    };
    struct Rect {
        int32_t X = 0;
        int32_t Y = 0;
        int32_t Width = 0;
        int32_t Height = 0;
    };

    // A flag covers the 5 x 5 tiles around its tile; a capital the 12 x 12 tiles location - 4 ... + 7; any
    // other kind nothing.
    static Footprint GetPivot(Model::AllianceBuildingTrait trait, Model::World::Coordinate location);
    static Rect GetRect(const TerritoryMember& member, bool isIncludeBorder);

    // Joins when the area is empty or the member touches it (border included); otherwise the member is taken
    // out (when it was held) and false is returned.
    bool Add(const TerritoryMember& member, DateTime now);
    void Remove(const void* object);
    // Appends one covered tile as it is (no member, no duplicate check); for drawing test shapes.
    void Add(Model::World::Coordinate tile);
    bool Include(Model::World::Coordinate location) const;
    // The touch rule: a flag under construction (or any flag against an area with a construction) touches
    // nothing; against an area that is on territory, a flag answers with its own on-territory mark; otherwise
    // the footprints' rectangles decide.
    bool IsOverlapped(const TerritoryMember& other, bool isIncludeBorder, DateTime now) const;
    bool IsConstructing(DateTime now) const;
    bool IsOnTerritory() const;

    const std::vector<TerritoryMember>& Models() const { return models; }
    size_t ModelCount() const { return models.size(); }
    const std::vector<Model::World::Coordinate>& Factors() const { return factors; }
    // The outline vertices in walk order (the closing vertex is not repeated); empty when nothing is covered
    // or when the walk did not close within its step bound.
    const std::vector<OutlinePoint>& Vectors();
    // The last walk ran into its step bound (and drew nothing).
    bool WalkAborted() const { return walkAborted; }

private:
    using Neighbours = std::array<bool, 9>; // indexed by the direction values T ... BL

    void RefreshFactors();
    void Refresh();
    Neighbours GetAvailableDictionary(Model::World::Coordinate target) const;
    bool IsAvailable(std::initializer_list<EdgeType> args) const;
    bool IsFree(std::initializer_list<EdgeType> args) const;
    EdgeType GetEdgeType() const;
    void AddVectorByCoordinate(EdgeType previousDirection, EdgeType edgeType,
                               Model::World::Coordinate coordinate);
    EdgeType GetNextDirection(EdgeType currentDirection, EdgeType currentType) const;

    std::vector<TerritoryMember> models;
    bool isDirty = false;
    bool walkAborted = false;
    std::vector<Model::World::Coordinate> factors;
    std::vector<OutlinePoint> vectors;
    Neighbours currentAvailableDictionary{};
};

} // namespace Tarnwick::Skarvo::Client
