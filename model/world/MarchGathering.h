#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "model/world/MarchOwner.h"

namespace Tarnwick::Skarvo::Model::World {

class March;
class MarchAppearance;
class Tile;

// One march gathering on a resource site, normal or elite: its boosted speed, what it has gathered by a
// moment, when its load is full and when it has taken all that the site assigned it. Nothing runs between
// updates: amounts are computed from the update time, the boosts and the times. Amounts are whole units of
// the site's goods, speeds units per hour, boosts thousandths.
class MarchGathering {
public:
    static constexpr std::string_view TypeName = "MarchGathering";
    // Also the key of the gathering item buff among the player's city buffs.
    static constexpr ModifierTrait GatheringBuffModifier = ModifierTrait::GatherAllRate;

    MarchGathering() = default;
    explicit MarchGathering(Tile* tile) : tile(tile) {}

    void Setup(Tile* owner, DateTime time) {
        tile = owner;
        updateTime = time;
    }
    // Rebuilds the gathering of a march the server reports: its update time and id, then the boosts.
    void Setup(const MarchOwner& user, std::shared_ptr<March> march);

    Tile* GetTile() const { return tile; }
    DateTime UpdateTime() const { return updateTime; }
    const std::shared_ptr<March>& GetMarch() const { return march; }
    int32_t OriginalBuffRate() const { return originalBuffRate; }
    int32_t ItemBuffRate() const { return itemBuffRate; }

    int32_t GatheringUserID() const;
    // The gathering march's alliance as others see it; 0 without an appearance.
    int32_t GatheringAllianceID() const;
    int32_t RemainingResourceAmount() const { return AssignedAmount - GatheredAmount; }
    // The site's kind of goods; Invalid without a tile family.
    Model::PlantationTrait PlantationTrait() const;

    // The family's base speed under that boost, units per hour, truncated. 0 without a family.
    int32_t GetGatheringSpeed(int32_t boostRate) const;
    // The speed shown at `now`: 0 once the load is full; the item buff's part drops at its end.
    int32_t GetSpeed(DateTime now) const;
    int32_t GetBuffSpeed(DateTime now) const;
    // What the march may still take: its free load in units and what is still assigned, the smaller.
    int32_t GetGatheringCapacity(const March& march) const;

    // The moment 1 ms after `goal` more units are gathered from the update time, the item buff counting up
    // to its end. The largest time when the goal is never reached (no speed).
    DateTime CalculateEndTime(int32_t remainingAmount) const;
    // Gathered since the update time and not yet in the load; never more than is still assigned. Nothing
    // for a moment at or before the update time.
    int32_t GetGatheredAmount(DateTime now) const;
    // Moves what was gathered up to `now` into the load, then recomputes the capacity and both end times.
    int32_t Gather(DateTime now);
    // The march may gather `amount` more than it has; the march's end follows the gathering's end.
    void Assign(int32_t amount, DateTime now);
    // Recomputes the boosts, the capacity and the end times from the player and the march, and stores the
    // march and its appearance. A march other than the gathering's fails with ArgumentException.
    void UpdateMarchData(const MarchOwner& user, std::shared_ptr<March> march);
    // A new gathering begins: the march stays on the tile, Gathering, until the gathering's end. A gathering
    // that already has a march fails with InvalidOperationException.
    void Stay(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    // The march stops: what it gathered up to eventTime goes into its load.
    void Leave(const March& march, DateTime eventTime);
    // The march's gathering speed changed (the site has gathered up to now first).
    void ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);
    void ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now);

    // Rated amount and estimated duration of the gathering arithmetic, in hundredths of a second. The
    // duration is TimeSpan::MaxValue when the goal is never reached, and zero for a goal of 0 or less.
    static int32_t RatedAmount(DateTime from, DateTime to, int32_t speed, int32_t boost);
    static TimeSpan EstimatedDuration(int32_t goal, int32_t speed, int32_t boost);
    // time + span, held at the largest time instead of leaving the range.
    static DateTime Later(DateTime time, TimeSpan span);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("updateTime", self.updateTime);
        v("MarchID", self.MarchID);
        v("GatheredAmount", self.GatheredAmount);
        v("AssignedAmount", self.AssignedAmount);
        v("GatheringCapacity", self.GatheringCapacity);
        v("originalBuffRate", self.originalBuffRate);
        v("itemBuffRate", self.itemBuffRate);
        v("ItemBuffEndTime", self.ItemBuffEndTime);
        v("MarchFilledTime", self.MarchFilledTime);
        v("GatheringEndTime", self.GatheringEndTime);
        v("MarchAppearance", self.MarchAppearance);
    }

    Tile* tile = nullptr;
    DateTime updateTime;
    std::shared_ptr<March> march;
    int64_t MarchID = 0;
    int32_t GatheredAmount = 0;
    int32_t AssignedAmount = 0;
    int32_t GatheringCapacity = 0;
    int32_t originalBuffRate = 0;
    int32_t itemBuffRate = 0;
    DateTime ItemBuffEndTime = DateTime::MinValue;
    DateTime MarchFilledTime;
    DateTime GatheringEndTime;
    std::shared_ptr<World::MarchAppearance> MarchAppearance;

private:
    int32_t BaseSpeed() const;
    // The load weight of one unit; a table weight below 1 counts as 1 so a broken row never divides by 0.
    int32_t UnitWeight() const;
    void RequireOwnMarch(int64_t marchID) const;
    void RequireStoredMarch() const;
};

} // namespace Tarnwick::Skarvo::Model::World
