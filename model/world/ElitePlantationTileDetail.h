#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/TileFamily.h"
#include "data/TrackedObject.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchGathering.h"
#include "model/world/MarchOwner.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// An elite resource site: up to five players' marches gather from one large stock at once, each at its own
// speed. A common schedule decides what each march is assigned and when the stock runs out; every arrival,
// departure and boost first counts what was gathered up to that moment and then reschedules. After the
// last march leaves the site waits, then lies idle while it recovers.
class ElitePlantationTileDetail : public Model::TrackedObject<ElitePlantationTileDetail> {
public:
    static constexpr std::string_view TypeName = "ElitePlantationTileDetail";
    // The most marches that gather here at once.
    static constexpr int32_t MarchCapacity = 5;
    // User id -> that player's gathering; enumerated in insertion order, a freed place reused first.
    using GatheringMap = Dictionary<int32_t, std::shared_ptr<MarchGathering>>;

    ElitePlantationTileDetail() = default;
    ElitePlantationTileDetail(World::Tile* tile, DateTime createTime);

    // Links the tile and its family; every gathering gets the tile and the site's update time.
    void Setup(World::Tile* owner);
    void Setup(int32_t tileFamilyID) { familyID = tileFamilyID; }
    // Rebuilds one player's gathering from a march the server reports, then reschedules. A player already
    // gathering here fails with ArgumentException and changes nothing.
    void Setup(const MarchOwner& user, std::shared_ptr<March> march);
    World::Tile* Tile() const { return tile; }
    int32_t FamilyID() const { return familyID; }

    ReadOnlyDictionary<int32_t, std::shared_ptr<MarchGathering>> Gatherings() const { return gatherings; }
    bool Contains(int32_t userID) const { return gatherings->ContainsKey(userID); }
    // Whether the gathering of that march's player is that march (a player without one counts as march 0).
    bool Contains(int64_t marchID) const;
    int32_t GatheredAmount() const { return gatheredAmount; }
    void SetGatheredAmount(int32_t value) { gatheredAmount = value; }
    DateTime UpdateTime() const { return updateTime; }
    void SetUpdateTime(DateTime value) { updateTime = value; }
    DateTime GatheringEndTime() const { return gatheringEndTime; }
    void SetGatheringEndTime(DateTime value) { gatheringEndTime = value; }
    int32_t AssignedAmount() const { return assignedAmount; }
    // The family's stock less what was taken; 0 stock without a family row.
    int32_t RemainingAmount() const;
    std::shared_ptr<const TileFamily> Family() const { return TileFamily::Get(familyID); }

    bool IsMarchFulled() const { return gatherings->Count() > MarchCapacity - 1; }
    DateTime FirstGatheringEndTime() const;
    DateTime NextEventTime() const { return FirstGatheringEndTime(); }
    // The march finishing first (the first in the map's order among equal ends); 0 without gatherings.
    int64_t FirstGatheringEndMarchID() const;
    // The alliance holding the site: that of the march finishing first; 0 without gatherings.
    int32_t FirstGatheringEndMarchAllianceID() const;

    DateTime IdleStartTime() const;
    DateTime IdleEndTime() const;
    // On the game clock.
    bool IsIdle() const;

    int32_t GetGatheredAmount(DateTime now) const;
    // The stock shown at now while the schedule runs (single precision, as the screens show it).
    int32_t GetCurrentAmount(DateTime now) const;

    // A march arrives (callers check IsMarchFulled first); a player already here: InvalidOperationException.
    void Stay(const MarchOwner& user, std::shared_ptr<March> march);
    // The player of the march leaves; a player without a gathering: InvalidOperationException.
    void Leave(const March& march, DateTime now);
    void ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    void ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    // Every gathering moves its piece up to now into its load; the stock counts it.
    void UpdateGatherings(DateTime now);
    // The common schedule from the update time.
    void UpdateGatheringTimes();
    // Gives each gathering, in map order, its amount as far as the stock reaches. A user whose entry holds no
    // gathering (as the server may send one) is passed over here and in every sum and schedule.
    void Assign(std::span<const int32_t> assignedAmounts);
    // The server refilled the site.
    void Recover();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("familyID", self.familyID);
        v("gatherings", self.gatherings);
        v("gatheredAmount", self.gatheredAmount);
        v("updateTime", self.updateTime);
        v("GatheringEndTime", self.gatheringEndTime);
        v("assignedAmount", self.assignedAmount);
    }

    World::Tile* tile = nullptr;
    int32_t familyID = 0;
    std::shared_ptr<GatheringMap> gatherings = std::make_shared<GatheringMap>();
    int32_t gatheredAmount = 0;
    DateTime updateTime;
    DateTime gatheringEndTime;
    int32_t assignedAmount = 0;

private:
    MarchGathering& RequireGathering(const March& march) const;
};

// An elite site an alliance holds, as the alliance's list keeps it: a copy of the detail without its tile.
class ElitePlantationSummary {
public:
    static constexpr std::string_view TypeName = "ElitePlantationSummary";

    ElitePlantationSummary() = default;
    ElitePlantationSummary(int32_t tileFamilyID, World::Coordinate coordinate,
                           std::shared_ptr<ElitePlantationTileDetail> detail)
        : tileFamilyID(tileFamilyID), coordinate(coordinate), detail(std::move(detail)) {
        Refresh();
    }

    // Gives the detail the summary's family id.
    void Refresh() {
        if (detail) detail->Setup(tileFamilyID);
    }
    int32_t TileFamilyID() const { return tileFamilyID; }
    World::Coordinate Coordinate() const { return coordinate; }
    const std::shared_ptr<ElitePlantationTileDetail>& Detail() const { return detail; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("tileFamilyID", self.tileFamilyID);
        v("coordinate", self.coordinate);
        v("detail", self.detail);
    }

    int32_t tileFamilyID = 0;
    World::Coordinate coordinate;
    std::shared_ptr<ElitePlantationTileDetail> detail;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
