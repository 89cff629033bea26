#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/HellGate.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model::World {
class Tile;
}

namespace Tarnwick::Skarvo::Model::World::TileDetails {

// A hell gate on the map: when it was made or last broken, when a broken gate is whole again, and who
// attacks it.
class HellGateTileDetail : public Model::TrackedObject<HellGateTileDetail> {
public:
    static constexpr std::string_view TypeName = "HellGateTileDetail";

    HellGateTileDetail() = default;
    HellGateTileDetail(World::Tile* tile, DateTime createTime) : tile(tile), updateTime(createTime) {}

    void Setup(World::Tile* owner) { tile = owner; }
    World::Tile* Tile() const { return tile; }

    DateTime UpdateTime() const { return updateTime; }
    void SetUpdateTime(DateTime value) { updateTime = value; }
    DateTime ResetEndTime() const { return resetEndTime; }
    void SetResetEndTime(DateTime value) { resetEndTime = value; }
    int32_t AttackerID() const { return attackerID; }
    void SetAttackerID(int32_t value) { attackerID = value; }
    const std::shared_ptr<Model::UserAppearance>& AttackerAppearance() const { return attackerAppearance; }
    void SetAttackerAppearance(std::shared_ptr<Model::UserAppearance> value) {
        attackerAppearance = std::move(value);
    }

    // The reset end while one is pending; the largest time (no event) otherwise.
    DateTime NextEventTime() const {
        return resetEndTime > DateTime::MinValue ? resetEndTime : DateTime::MaxValue;
    }
    // The HellGate row of the tile family's HellGateID; a missing row is looked up again on the next read.
    std::shared_ptr<const Model::HellGate> Data() const;

    // Broken at `now`: whole again after the family's RecoverTime seconds.
    void Break(DateTime now);
    // Stores the appearance; the attacker id follows it when it names someone else.
    void SetAttacker(std::shared_ptr<Model::UserAppearance> appearance);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("updateTime", self.updateTime);
        v("resetEndTime", self.resetEndTime);
        v("AttackerAppearance", self.attackerAppearance);
    }

    World::Tile* tile = nullptr;
    DateTime updateTime;
    DateTime resetEndTime;
    int32_t attackerID = 0;
    std::shared_ptr<Model::UserAppearance> attackerAppearance;

private:
    mutable std::shared_ptr<const Model::HellGate> data;
};

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
