#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {

// What a march is for.
enum class MarchTrait : int32_t {
    Invalid = 0,
    AttackMonster = 1,
    AttackUser = 2,
    ScoutUser = 3,
    SupportUser = 4,
    JoinRally = 5,
    Gathering = 6,
    Dungeon = 7,
    ReturningHero = 8,
    AttackHellGate = 9,
    CarryFlag = 10,
};

// The phase a march is in. Battle and Queued come only from the server.
enum class MarchStatus : int32_t {
    Invalid = 0,
    Marching = 1,
    Withdrawing = 2,
    Preparing = 3,
    Battle = 4,
    Queued = 5,
    Gathering = 6,
    Exploring = 7,
    Reinforcing = 8,
};

// One march on the world map: troops (and heroes) a player sends from one tile to another, that may stay
// there and that comes home with what it carries. The player's own marches live in the world component;
// the server sends each one as a full record, which the codec fills field by field.
class March : public Model::TrackedObject<March> {
public:
    static constexpr std::string_view TypeName = "March";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using AbilityMap = Dictionary<ModifierTrait, int32_t>;

    // Empty troops, an empty load and no abilities; everything else zero or absent.
    March();

    int64_t ID() const { return id; }
    MarchTrait Trait() const { return trait; }
    MarchStatus Status() const { return status; }
    const std::shared_ptr<Model::UserAppearance>& UserAppearance() const { return userAppearance; }
    int64_t RallyHostMarchID() const { return rallyHostMarchID; }
    Coordinate Origin() const { return origin; }
    Coordinate Destination() const { return destination; }
    DateTime UpdateTime() const { return updateTime; }
    TimeSpan ShortenTime() const { return shortenTime; }
    DateTime OriginalEndTime() const { return originalEndTime; }
    double Progress() const { return progress; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    int32_t ResourceCapacity() const { return resourceCapacity; }
    // The tile family of the latest stay; 0 before any.
    int32_t TileFamilyID() const { return tileFamilyID; }
    float Speed() const { return speed; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    int32_t Gold() const { return gold; }
    int32_t DestinationAllianceID() const { return destinationAllianceID; }
    const std::string& TargetName() const { return targetName; }
    std::shared_ptr<const AbilityMap> DivinePowerAbilities() const { return divinePowerAbilities; }

    void SetID(int64_t value) { id = value; }
    void SetTrait(MarchTrait value) { trait = value; }
    void SetStatus(MarchStatus value) { status = value; }
    void SetTileFamilyID(int32_t value) { tileFamilyID = value; }

    // Sum of the troop counts, stopping at the 32-bit range instead of wrapping.
    int32_t TotalTroopCount() const;
    // Sum of troop power x count. A troop without a troop row throws InvalidDataException.
    int64_t Power() const;
    // 0 when the march has none of that troop.
    int32_t GetTroopCount(int32_t troopID) const;

    // The fields the server sends, in declaration order. The rally and the heroes join the list with the
    // world model's rally and hero-appearance records.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("trait", self.trait);
        v("status", self.status);
        v("userAppearance", self.userAppearance);
        v("rallyHostMarchID", self.rallyHostMarchID);
        v("origin", self.origin);
        v("destination", self.destination);
        v("updateTime", self.updateTime);
        v("shortenTime", self.shortenTime);
        v("originalEndTime", self.originalEndTime);
        v("progress", self.progress);
        v("troops", self.troops);
        v("tileFamilyID", self.tileFamilyID);
        v("speed", self.speed);
        v("resource", self.resource);
        v("gold", self.gold);
        v("DestinationAllianceID", self.destinationAllianceID);
        v("targetName", self.targetName);
    }

    // Owner's user id in the upper 32 bits, an object id in the lower 32.
    int64_t id = 0;
    MarchTrait trait = MarchTrait::Invalid;
    MarchStatus status = MarchStatus::Invalid;
    std::shared_ptr<Model::UserAppearance> userAppearance;
    // The rally's host march; 0 for none, the march's own id for the host.
    int64_t rallyHostMarchID = 0;
    Coordinate origin;
    Coordinate destination;
    DateTime updateTime;
    TimeSpan shortenTime;
    DateTime originalEndTime;
    double progress = 0;
    std::shared_ptr<TroopMap> troops;
    // Computed from the troops' load, never sent.
    int32_t resourceCapacity = 0;
    int32_t tileFamilyID = 0;
    float speed = 0;
    // May be absent.
    std::shared_ptr<Model::Resource> resource;
    int32_t gold = 0;
    int32_t destinationAllianceID = 0;
    std::string targetName;
    // Bought for this march; never sent.
    std::shared_ptr<AbilityMap> divinePowerAbilities;
};

} // namespace Tarnwick::Skarvo::Model::World
