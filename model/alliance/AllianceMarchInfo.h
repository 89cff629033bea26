#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/world/Coordinate.h"
#include "model/world/HeroAppearance.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
class WarRally;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model {

// A march as the alliance sees it: a member's own, or a hostile one coming at a member.
class AllianceMarchInfo {
public:
    static constexpr std::string_view TypeName = "AllianceMarchInfo";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using HeroList = List<std::shared_ptr<World::HeroAppearance>>;

    AllianceMarchInfo() = default;
    // From the march, its target tile and how many reinforcements the target takes; the heroes and troops
    // are copies.
    AllianceMarchInfo(const World::March& march, const World::Tile& tile, int32_t maxReinforcementCount);

    // The owner's user id (the high 32 bits of the march id).
    int32_t UserID() const;
    // The sum of the troop counts.
    int32_t TroopCount() const;
    ReadOnlyList<std::shared_ptr<World::HeroAppearance>> Heroes() const { return heroes; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MarchID", self.MarchID);
        v("RallyHostMarchID", self.RallyHostMarchID);
        v("Status", self.Status);
        v("Trait", self.Trait);
        v("EndTime", self.EndTime);
        v("MarchOwnerName", self.MarchOwnerName);
        v("MarchOwnerAllianceID", self.MarchOwnerAllianceID);
        v("Origin", self.Origin);
        v("TileOwnerName", self.TileOwnerName);
        v("TileOwnerAllianceID", self.TileOwnerAllianceID);
        v("TileOwnerIconIndex", self.TileOwnerIconIndex);
        v("Destination", self.Destination);
        v("MaxReinforcementCount", self.MaxReinforcementCount);
        v("TileFamilyID", self.TileFamilyID);
        v("MarchOwnerIconIndex", self.MarchOwnerIconIndex);
        v("heroes", self.heroes);
        v("troops", self.troops);
        v("Rally", self.Rally);
    }

    int64_t MarchID = 0;
    int64_t RallyHostMarchID = 0;
    World::MarchStatus Status = World::MarchStatus::Invalid;
    World::MarchTrait Trait = World::MarchTrait::Invalid;
    DateTime EndTime;
    std::optional<std::string> MarchOwnerName;
    int32_t MarchOwnerAllianceID = 0;
    World::Coordinate Origin;
    std::optional<std::string> TileOwnerName;
    int32_t TileOwnerAllianceID = 0;
    int32_t TileOwnerIconIndex = 0;
    World::Coordinate Destination;
    int32_t MaxReinforcementCount = 0;
    int32_t TileFamilyID = 0;
    int32_t MarchOwnerIconIndex = 0;
    std::shared_ptr<HeroList> heroes;
    std::shared_ptr<TroopMap> troops;
    std::shared_ptr<World::WarRally> Rally;
};

} // namespace Tarnwick::Skarvo::Model
