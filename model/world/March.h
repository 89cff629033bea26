#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/Resource.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"
#include "model/world/Coordinate.h"
#include "model/world/HeroAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchOwner.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchTrait.h"
#include "model/world/WarRally.h"

namespace Tarnwick::Skarvo::Model::World {

class Tile;

// One march on the world map: troops (and heroes) a player sends from one tile to another, that may stay
// there and that comes home with what it carries. The player's own marches live in the world component;
// the server sends each one as a full record, which the codec fills field by field. The timing rules
// (speed, travel time, progress, position) are static and serve every holder of march times.
class March : public Model::TrackedObject<March> {
public:
    static constexpr std::string_view TypeName = "March";
    using TroopMap = SortedDictionary<int32_t, int32_t>;
    using AbilityMap = Dictionary<ModifierTrait, int32_t>;
    using HeroList = List<std::shared_ptr<HeroAppearance>>;
    // The alliance's status total for a modifier kind; empty for a player without an alliance.
    using AllianceStatus = std::function<int32_t(ModifierTrait)>;

    // The id the throne flag march carries.
    static constexpr int64_t ThroneFlagID = 1;

    // The codec's march: no heroes or troops, an empty load, no abilities; everything else zero or absent.
    March();
    // A new march of the user to `destination`: a client object id, the city as origin, the parameter's
    // trait, troops, heroes and abilities, status Marching, its speed and travel time from the user's clock,
    // and the load the troops carry. A hero id the player does not own fails with ArgumentException, and a
    // troop id without a troop row with InvalidDataException, before any id is used.
    March(MarchOwner& user, const AllianceStatus& alliance, Coordinate destination,
          const MarchParameter& parameter);
    // A rally host's march: as above, then Preparing until the recruitment ends, host of its own rally.
    March(MarchOwner& user, const AllianceStatus& alliance, Coordinate destination,
          const MarchParameter& parameter, TimeSpan recruitmentDuration);

    // --- timing ---
    // Base speeds, read once from "magic.InitValue.ScoutSpeed" and "magic.InitValue.DungeonMarchSpeed".
    static int32_t ScoutSpeed();
    static int32_t ExplorationSpeed();
    // The speed of a march of that trait: the base (exploration for dungeons and marches without troops,
    // scouting for scouts, else the slowest troop; tripled for a hell-gate rally) scaled by the player's,
    // the alliance's and the parameter's march speed-up rates (and the monster speed-up against monsters).
    // A troop id without a troop row fails with InvalidDataException.
    static float CalculateMarchSpeed(const MarchOwner& user, const AllianceStatus& alliance, MarchTrait trait,
                                     const TroopMap* troops, const MarchParameter* parameter);
    // Whole seconds: ceil(distance cut to hundredths / (speed / 30)) + 11. A speed that is not above 0, or a
    // time beyond the 32-bit range of seconds, fails with ArgumentOutOfRangeException.
    static TimeSpan CalculateMarchTime(Coordinate origin, Coordinate destination, float speed);
    // p0 until the update time, then an even pace to 1 at the end time.
    static double CalculateProgress(double progress, DateTime now, DateTime updateTime, DateTime endTime);
    // The tile reached at that progress, each axis truncated toward zero.
    static Coordinate CalculateMovedCoordinate(Coordinate origin, Coordinate destination, double progress);

    double GetProgress(DateTime now) const { return CalculateProgress(progress, now, updateTime, EndTime()); }
    // OriginalEndTime - ShortenTime; writing keeps ShortenTime.
    DateTime EndTime() const { return originalEndTime - shortenTime; }
    void SetEndTime(DateTime value) { originalEndTime = value + shortenTime; }
    void SetGatheringEndTime(DateTime endTime) {
        originalEndTime = endTime;
        shortenTime = TimeSpan::Zero;
    }
    // Cuts shortenRate thousandths off the time still to go at `now`, keeping the progress reached. A march
    // already past its end has nothing left to cut.
    void Shorten(int32_t shortenRate, DateTime now);

    // --- ids ---
    static int64_t GetMarchID(int32_t userID, int32_t objectID) {
        return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(userID)) << 32) |
                                    static_cast<uint32_t>(objectID));
    }
    static int64_t GetMarchID(const MarchOwner& user, int32_t objectID);
    static int32_t GetUserID(int64_t marchID) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(marchID) >> 32));
    }
    static int32_t GetObjectID(int64_t marchID) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(marchID)));
    }
    // The user's id with the user's next server object id, bit 31 set.
    static int64_t GetServerMarchID(MarchOwner& user);

    // --- fields ---
    int64_t ID() const { return id; }
    int32_t UserID() const { return GetUserID(id); }
    MarchTrait Trait() const { return trait; }
    MarchStatus Status() const { return status; }
    const std::shared_ptr<Model::UserAppearance>& UserAppearance() const { return userAppearance; }
    int64_t RallyHostMarchID() const { return rallyHostMarchID; }
    const std::shared_ptr<WarRally>& Rally() const { return rally; }
    Coordinate Origin() const { return origin; }
    Coordinate Destination() const { return destination; }
    DateTime UpdateTime() const { return updateTime; }
    TimeSpan ShortenTime() const { return shortenTime; }
    DateTime OriginalEndTime() const { return originalEndTime; }
    double Progress() const { return progress; }
    ReadOnlyList<std::shared_ptr<HeroAppearance>> Heroes() const { return heroes; }
    ReadOnlySortedDictionary<int32_t, int32_t> Troops() const { return troops; }
    int32_t ResourceCapacity() const { return resourceCapacity; }
    // The tile family of the latest stay; 0 before any.
    int32_t TileFamilyID() const { return tileFamilyID; }
    float Speed() const { return speed; }
    const std::shared_ptr<Model::Resource>& Resource() const { return resource; }
    int32_t Gold() const { return gold; }
    int32_t DestinationAllianceID() const { return destinationAllianceID; }
    const std::optional<std::string>& TargetName() const { return targetName; }
    const std::shared_ptr<MarchExtraData>& ExtraData() const { return extraData; }
    std::shared_ptr<const AbilityMap> DivinePowerAbilities() const { return divinePowerAbilities; }

    void SetID(int64_t value) { id = value; }
    void SetTrait(MarchTrait value) { trait = value; }
    void SetStatus(MarchStatus value) { status = value; }
    void SetUserAppearance(std::shared_ptr<Model::UserAppearance> value) {
        userAppearance = std::move(value);
    }
    void SetRallyHostMarchID(int64_t value) { rallyHostMarchID = value; }
    void SetRally(std::shared_ptr<WarRally> value) { rally = std::move(value); }
    void SetOrigin(Coordinate value) { origin = value; }
    void SetDestination(Coordinate value) { destination = value; }
    void SetUpdateTime(DateTime value) { updateTime = value; }
    void SetShortenTime(TimeSpan value) { shortenTime = value; }
    void SetOriginalEndTime(DateTime value) { originalEndTime = value; }
    void SetProgress(double value) { progress = value; }
    void SetResourceCapacity(int32_t value) { resourceCapacity = value; }
    void SetTileFamilyID(int32_t value) { tileFamilyID = value; }
    void SetSpeed(float value) { speed = value; }
    void SetResource(std::shared_ptr<Model::Resource> value) { resource = std::move(value); }
    void SetGold(int32_t value) { gold = value; }
    void SetDestinationAllianceID(int32_t value) { destinationAllianceID = value; }
    void SetTargetName(std::optional<std::string> value) { targetName = std::move(value); }
    void SetExtraData(std::shared_ptr<MarchExtraData> value) { extraData = std::move(value); }

    // --- derived ---
    // Sum of the troop counts, stopping at the 32-bit range instead of wrapping.
    int32_t TotalTroopCount() const;
    // Sum of troop power x count. A troop without a troop row throws InvalidDataException.
    int64_t Power() const;
    // 0 when the march has none of that troop.
    int32_t GetTroopCount(int32_t troopID) const;
    // Capacity minus the carried resource's weight and, when at least one gold is carried, the gold's.
    int32_t RemainCapacity() const;
    bool Moving() const { return status == MarchStatus::Marching || status == MarchStatus::Withdrawing; }
    bool IsRallyHost() const { return rallyHostMarchID == id; }
    bool IsSubordinary() const {
        return rallyHostMarchID != 0 && rallyHostMarchID != id && trait != MarchTrait::JoinRally;
    }
    bool ShouldShown() const;
    bool ShouldRaiseTileEvent() const;
    bool ShouldShareAlliance() const;

    // --- carried goods ---
    void PrepareResource();
    // Gold adds to the gold; Food .. Mana to that resource; any other kind adds nothing.
    void AddGatheredResource(PlantationTrait plantationTrait, int32_t amount);
    int32_t GetGatheredResource(PlantationTrait plantationTrait) const;
    void SetPlundered(const std::shared_ptr<const Model::Resource>& plundered);
    // Adds -count to the troop's entry; the entry stays even at 0 or below.
    void RemoveTroop(int32_t troopID, int32_t count);

    // --- set-up and phases ---
    // Recomputes the load capacity from the user's modifiers and stores the appearance.
    void Setup(const MarchOwner& user, std::shared_ptr<Model::UserAppearance> appearance);
    void Setup(std::shared_ptr<Model::UserAppearance> appearance) { userAppearance = std::move(appearance); }

    void Start(MarchTrait newTrait, Coordinate newOrigin, Coordinate newDestination, DateTime endTime);
    void Stay(const Tile& tile, MarchStatus newStatus, DateTime endTime);
    void Stay(int32_t newTileFamilyID, MarchStatus newStatus, DateTime endTime);
    // Home from the destination.
    void Withdraw(const MarchOwner& user, DateTime now);
    // Recalled on the way out: turns round where it stands and needs that share of the return time.
    void WithdrawMarching(const MarchOwner& user, DateTime now);
    // Leaving a rally, home from `from`.
    void WithdrawRallying(const MarchOwner& user, Coordinate from, DateTime now);
    // Moves the troops beyond `capacity` (walked in troop priority) into a new march in the same phase,
    // with a server object id of the user. Heroes, the carried resources and the carried gold stay with
    // this march; the new one carries nothing.
    std::shared_ptr<March> Separate(MarchOwner& user, int32_t capacity);

    // The fields the server sends, in declaration order.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("trait", self.trait);
        v("status", self.status);
        v("userAppearance", self.userAppearance);
        v("rallyHostMarchID", self.rallyHostMarchID);
        v("Rally", self.rally);
        v("origin", self.origin);
        v("destination", self.destination);
        v("updateTime", self.updateTime);
        v("shortenTime", self.shortenTime);
        v("originalEndTime", self.originalEndTime);
        v("progress", self.progress);
        v("heroes", self.heroes);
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
    std::shared_ptr<WarRally> rally;
    Coordinate origin;
    Coordinate destination;
    DateTime updateTime;
    TimeSpan shortenTime;
    DateTime originalEndTime;
    double progress = 0;
    std::shared_ptr<HeroList> heroes;
    std::shared_ptr<TroopMap> troops;
    // Computed from the troops' load, never sent.
    int32_t resourceCapacity = 0;
    int32_t tileFamilyID = 0;
    float speed = 0;
    // May be absent.
    std::shared_ptr<Model::Resource> resource;
    int32_t gold = 0;
    int32_t destinationAllianceID = 0;
    std::optional<std::string> targetName;
    // Set by the world controller; never sent.
    std::shared_ptr<MarchExtraData> extraData;
    // Bought for this march; never sent.
    std::shared_ptr<AbilityMap> divinePowerAbilities;

private:
    // The load capacity of the troops under the user's load modifiers.
    static int32_t CapacityOf(const MarchOwner& user, const TroopMap& troops);
};

} // namespace Tarnwick::Skarvo::Model::World
