#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/SortedDictionary.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchOwner.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {

class March;

// What every player sees of a march on the map: owner, route, times, speed and troop counts by category
// and tier group (tiers 1, 3, 5 ... in the Even counts, tiers 2, 4 ... in the Odd counts), without its
// heroes or goods. The per-area march store keeps it until ExpireTime.
class MarchAppearance {
public:
    static constexpr std::string_view TypeName = "MarchAppearance";

    // For the codec: everything zero or absent.
    MarchAppearance() = default;
    // The march's own figures; a rally host's march counts the troops of every march of its rally. The
    // march needs its owner's appearance (ArgumentException otherwise), and a troop without a troop row
    // fails with InvalidDataException.
    explicit MarchAppearance(const March& march);

    // A freed hero walking from the capturer's city home to its owner's, using one server object id of the
    // capturer; it expires 10 seconds after it is made.
    static std::shared_ptr<MarchAppearance> CreateReturningHero(MarchOwner& capturer,
                                                                const MarchOwner& originalOwner);
    static std::shared_ptr<MarchAppearance> CreateThroneFlagMarch(Coordinate flagLocation,
                                                                  Coordinate capitalLocation,
                                                                  DateTime departureTime, float speed);
    // A placeholder for the march's removal: ended from the start, expiring at the march's original end.
    static std::shared_ptr<MarchAppearance> CreateRemovalDummy(const March& march);

    // Ends the appearance at once.
    void Invalidate() { EndTime = UpdateTime; }

    int32_t UserID() const;
    // The nine counts together.
    int32_t TroopCount() const;
    int64_t DurationTick() const { return EndTime.Ticks() - UpdateTime.Ticks(); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.ID);
        v("AllianceID", self.AllianceID);
        v("TargetAllianceID", self.TargetAllianceID);
        v("Trait", self.Trait);
        v("Status", self.Status);
        v("Origin", self.Origin);
        v("Destination", self.Destination);
        v("UpdateTime", self.UpdateTime);
        v("EndTime", self.EndTime);
        v("ExpireTime", self.ExpireTime);
        v("Speed", self.Speed);
        v("Progress", self.Progress);
        v("Name", self.Name);
        v("LordIconIndex", self.LordIconIndex);
        v("EvenInfantryCount", self.EvenInfantryCount);
        v("EvenCavalryCount", self.EvenCavalryCount);
        v("EvenGunnerCount", self.EvenGunnerCount);
        v("EvenMagesCount", self.EvenMagesCount);
        v("OddInfantryCount", self.OddInfantryCount);
        v("OddCavalryCount", self.OddCavalryCount);
        v("OddGunnerCount", self.OddGunnerCount);
        v("OddMagesCount", self.OddMagesCount);
        v("DragonCount", self.DragonCount);
        v("ResourceCapacity", self.ResourceCapacity);
    }

    int64_t ID = 0;
    int32_t AllianceID = 0;
    int32_t TargetAllianceID = 0;
    MarchTrait Trait = MarchTrait::Invalid;
    MarchStatus Status = MarchStatus::Invalid;
    Coordinate Origin;
    Coordinate Destination;
    DateTime UpdateTime;
    DateTime EndTime;
    DateTime ExpireTime;
    float Speed = 0;
    double Progress = 0;
    std::optional<std::string> Name;
    int32_t LordIconIndex = 0;
    int32_t EvenInfantryCount = 0;
    int32_t EvenCavalryCount = 0;
    int32_t EvenGunnerCount = 0;
    int32_t EvenMagesCount = 0;
    int32_t OddInfantryCount = 0;
    int32_t OddCavalryCount = 0;
    int32_t OddGunnerCount = 0;
    int32_t OddMagesCount = 0;
    int32_t DragonCount = 0;
    int32_t ResourceCapacity = 0;

private:
    void Count(const SortedDictionary<int32_t, int32_t>& troops);
};

} // namespace Tarnwick::Skarvo::Model::World
