#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"
#include "model/world/MarchGathering.h"
#include "model/world/MarchOwner.h"

namespace Tarnwick::Skarvo::Model::World {
class March;
class MarchAppearance;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// A normal resource site: the stock already taken, the one march gathering here and the time of the last
// change. The stock, its kind and the reset time come from the tile's family.
class PlantationTileDetail : public Model::TrackedObject<PlantationTileDetail> {
public:
    static constexpr std::string_view TypeName = "PlantationTileDetail";

    PlantationTileDetail() = default;
    // A new site on `tile` (which must have its family).
    PlantationTileDetail(World::Tile* tile, DateTime createTime);

    // Links the tile, and hands it and the site's update time to the gathering.
    void Setup(World::Tile* owner);
    // Rebuilds the gathering from a march the server reports and promises it what its load and the stock
    // allow.
    void Setup(const MarchOwner& user, std::shared_ptr<March> march);
    World::Tile* Tile() const { return tile; }

    const std::shared_ptr<MarchGathering>& Gathering() const { return gathering; }
    // The gathering march's appearance; null without one.
    std::shared_ptr<World::MarchAppearance> MarchAppearance() const;
    int64_t StationedMarchID() const;
    int32_t StationedUserID() const;
    // The gathering's end; the smallest time without a gathering.
    DateTime GatheringEndTime() const;
    int32_t GatheredAmount() const { return gatheredAmount; }
    void SetGatheredAmount(int32_t value) { gatheredAmount = value; }
    DateTime UpdateTime() const { return updateTime; }
    void SetUpdateTime(DateTime value) { updateTime = value; }
    int32_t RemainResetTime() const { return remainResetTime; }
    void SetRemainResetTime(int32_t value) { remainResetTime = value; }
    // The family's stock less what was taken; 0 stock without a family row.
    int32_t RemainingAmount() const;
    // The gathering's end while it still gathers something; the largest time otherwise.
    DateTime NextEventTime() const;

    // A copy with its own gathering record (the gathering march and the tile are the same objects), so
    // bringing the copy up to date never moves the original's amounts.
    std::shared_ptr<PlantationTileDetail> Clone() const;
    bool IsInvalid(const March& march) const;
    // A march other than the gathering one fails with ArgumentException.
    void UpdateMarchData(const MarchOwner& user, std::shared_ptr<March> march);

    // A march arrives to gather: 5012 when one already gathers here.
    void Stay(const MarchOwner& user, std::shared_ptr<March> march);
    // The march's gathering speed changed: gathered up to now, then new rates. 5012 for another march.
    void ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    void ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    // The march stops gathering and its piece counts against the stock. 5012 for another march.
    void Leave(const March& march, DateTime now);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("gathering", self.gathering);
        v("gatheredAmount", self.gatheredAmount);
        v("updateTime", self.updateTime);
        v("remainResetTime", self.remainResetTime);
    }

    World::Tile* tile = nullptr;
    std::shared_ptr<MarchGathering> gathering;
    int32_t gatheredAmount = 0;
    DateTime updateTime;
    int32_t remainResetTime = 0;

private:
    void RequireOwnGathering(const March& march) const;
    // min(stock left, the march's load in units).
    int32_t Promise(const March& march) const;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
