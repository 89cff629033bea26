#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// A throne post: the alliance that holds it and the marches stationed there. A received copy carries only
// the holder and the server's troop count.
class ThronePostTileDetail : public Model::TrackedObject<ThronePostTileDetail> {
public:
    static constexpr std::string_view TypeName = "ThronePostTileDetail";
    using MarchMap = SortedDictionary<int64_t, std::shared_ptr<March>>;

    ThronePostTileDetail() : reinforcements(std::make_shared<MarchMap>()) {}
    explicit ThronePostTileDetail(World::Tile* owner) : ThronePostTileDetail() { Setup(owner); }

    // Links the tile; with marches stationed, recounts their troops (an empty map keeps the sent count).
    void Setup(World::Tile* owner);
    World::Tile* Tile() const { return tile; }

    int32_t ConqueredAllianceID() const { return conqueredAllianceID; }
    void SetConqueredAllianceID(int32_t value) { conqueredAllianceID = value; }
    int32_t CurrentReinforcementTroopCount() const { return currentReinforcementTroopCount; }
    void SetCurrentReinforcementTroopCount(int32_t value) { currentReinforcementTroopCount = value; }
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<March>> Reinforcements() const {
        return reinforcements;
    }
    bool HasReinforcement(int64_t marchID) const { return reinforcements->ContainsKey(marchID); }

    void UpdateTroopCount();
    // True when another alliance than the given one holds the post.
    bool ShouldFight(int32_t allianceID) const {
        return conqueredAllianceID != 0 && conqueredAllianceID != allianceID;
    }
    // A march already stationed, or no march, fails with ArgumentException and changes nothing.
    void AddReinforcement(std::shared_ptr<March> march);
    // Subtracts the march's current troops; an absent id is ignored.
    void RemoveReinforcement(int64_t marchID);
    // No holder, no marches, no troops.
    void Reset();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("conqueredAllianceID", self.conqueredAllianceID);
        v("CurrentReinforcementTroopCount", self.currentReinforcementTroopCount);
    }

    World::Tile* tile = nullptr;
    int32_t conqueredAllianceID = 0;
    int32_t currentReinforcementTroopCount = 0;
    std::shared_ptr<MarchMap> reinforcements;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
