/*
 * Works out how fast a march moves, where it is at a given time and what it carries, and takes it
 * from one phase to the next. A phase is described by origin, destination, updateTime, progress
 * and an end time made of originalEndTime minus shortenTime; position and progress are derived
 * from these on demand, so nothing has to tick. Each phase change therefore rewrites that group
 * together, and reads the old values before it replaces them. Sums of troops and goods run in 64
 * bits and are clamped when they go back to 32.
 */
#include "model/world/March.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/DictionaryExtension.h"
#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "data/EnumText.h"
#include "data/InvalidDataException.h"
#include "data/MagicValue.h"
#include "data/PlantationTraitExtension.h"
#include "data/Troop.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {

std::string ToString(MarchTrait value) {
    static_assert(HasDistinctMembers(EnumMembers(MarchTrait{})));
    return Detail::EnumToString<MarchTrait>(EnumMembers(value), value);
}

std::string ToString(MarchStatus value) {
    static_assert(HasDistinctMembers(EnumMembers(MarchStatus{})));
    return Detail::EnumToString<MarchStatus>(EnumMembers(value), value);
}

namespace {

std::shared_ptr<const Troop> RequireTroop(int32_t troopID) {
    auto troop = Troop::Get(troopID);
    // A troop worth nothing would hide a broken table behind a wrong figure.
    if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
    return troop;
}

int32_t Saturate(int64_t value) {
    return MathHelper::ClampToInt32(value);
}

// The three terms of one speed-up trait: the player's rate, the alliance's total and the parameter's bought
// ability.
int64_t SpeedupRate(const MarchOwner& user, const March::AllianceStatus& alliance,
                    const MarchParameter* parameter, ModifierTrait trait) {
    // Rates are thousandths and simply add up. The alliance function may be empty and the
    // parameter null, and calling an empty std::function would throw, hence the two tests.
    int64_t rate = user.MarchModifierRate(trait);
    if (alliance) rate += alliance(trait);
    if (parameter) rate += parameter->GetDivinePowerValue(trait);
    return rate;
}

// value x rate / 1000, truncated toward zero, without overflowing 64 bits on the way.
int64_t ScaleTicks(int64_t ticks, int32_t rate) {
    // Splitting the value keeps the product small: 2500 ticks at rate 300 give 2 x 300 = 600 from
    // the whole part and 500 x 300 / 1000 = 150 from the rest, 750 together. The rest stays below
    // 1000 in size, so its product with a 32-bit rate fits 64 bits; only the first product needs
    // the overflow check.
    const int64_t whole = ticks / 1000;
    const int64_t part = ticks % 1000;
    int64_t scaled = 0;
    if (__builtin_mul_overflow(whole, static_cast<int64_t>(rate), &scaled))
        throw ArgumentOutOfRangeException("The shortened time leaves the range of time spans");
    return scaled + part * rate / 1000;
}

} // namespace

// The troop methods dereference the map without a null test, so it has to exist from the start,
// even when empty.
March::March()
    : heroes(std::make_shared<HeroList>()), troops(std::make_shared<TroopMap>()),
      resource(std::make_shared<Model::Resource>()), extraData(std::make_shared<MarchExtraData>()),
      divinePowerAbilities(std::make_shared<AbilityMap>()) {}

March::March(MarchOwner& user, const AllianceStatus& alliance, Coordinate destination,
             const MarchParameter& parameter)
    : March() {
    // Everything that can fail comes before the user's object id is taken.
    auto pictures = std::make_shared<HeroList>();
    // The pictures are gathered in a local list, and heroes is replaced only once the remaining
    // checks have passed.
    for (const int32_t heroID : parameter.HeroIds()) {
        auto picture = user.MarchHero(heroID);
        if (!picture) throw ArgumentException("Hero " + std::to_string(heroID) + " is not the player's");
        pictures->Add(std::move(picture));
    }
    const Coordinate from = user.MarchHome();
    const float marchSpeed =
        CalculateMarchSpeed(user, alliance, parameter.Trait(), parameter.troops.get(), &parameter);
    const TimeSpan travel = CalculateMarchTime(from, destination, marchSpeed);
    const DateTime now = user.Now();
    const DateTime arrival = now + travel;
    // The parameter's troop map must be set here: the speed calculation accepts a null map, but
    // this line dereferences it.
    const int32_t capacity = CapacityOf(user, *parameter.troops);

    id = GetMarchID(user, user.ReserveClientObjectID());
    origin = from;
    this->destination = destination;
    trait = parameter.Trait();
    status = MarchStatus::Marching;
    heroes = std::move(pictures);
    speed = marchSpeed;
    updateTime = now;
    shortenTime = TimeSpan::Zero;
    originalEndTime = arrival;
    // Both maps are copied, so later losses or a split of this march do not change the parameter.
    troops = std::make_shared<TroopMap>(*parameter.troops);
    divinePowerAbilities = std::make_shared<AbilityMap>(*parameter.divinePowerAbilities);
    resourceCapacity = capacity;
}

March::March(MarchOwner& user, const AllianceStatus& alliance, Coordinate destination,
             const MarchParameter& parameter, TimeSpan recruitmentDuration)
    : March(user, alliance, destination, parameter) {
    status = MarchStatus::Preparing;
    // updateTime is the clock reading of the delegated constructor, so recruitment counts from the
    // same moment. The travel end worked out there is replaced, while the speed is kept for the
    // later trip.
    originalEndTime = updateTime + recruitmentDuration;
    rallyHostMarchID = id;
}

// --- timing ---

int32_t March::ScoutSpeed() {
    // A function static is read at the first call rather than at program start, and if that read
    // throws, the next call tries again.
    static const int32_t value = MagicValue::Get("magic.InitValue.ScoutSpeed");
    return value;
}

int32_t March::ExplorationSpeed() {
    static const int32_t value = MagicValue::Get("magic.InitValue.DungeonMarchSpeed");
    return value;
}

float March::CalculateMarchSpeed(const MarchOwner& user, const AllianceStatus& alliance, MarchTrait trait,
                                 const TroopMap* troops, const MarchParameter* parameter) {
    int64_t base = 0;
    // The trait is tested before the troops, so a dungeon or scout march keeps its fixed base
    // speed even when it carries troops.
    if (trait == MarchTrait::Dungeon) {
        base = ExplorationSpeed();
    } else if (trait == MarchTrait::ScoutUser) {
        base = ScoutSpeed();
    } else if (troops && !troops->IsEmpty()) {
        // Every troop of the map takes part, whatever its count.
        base = std::numeric_limits<int64_t>::max();
        for (const auto& [troopID, count] : *troops)
            base = std::min<int64_t>(base, RequireTroop(troopID)->MoveSpeed());
    } else {
        base = ExplorationSpeed();
    }
    // The tripling applies to the base, before the rates: a slowest troop of 60 becomes 180, and a
    // rate of 250 then makes it 225.
    if (parameter && parameter->RallyTrait() == MarchTrait::AttackHellGate) base *= 3;

    int64_t rate = SpeedupRate(user, alliance, parameter, ModifierTrait::SpeedupMarchRate);
    // The monster rate joins the same sum instead of multiplying it: 200 and 100 thousandths give
    // a factor of 1.3, not 1.32.
    if (trait == MarchTrait::AttackMonster)
        rate += SpeedupRate(user, alliance, parameter, ModifierTrait::SpeedupMarchMonsterRate);
    const float factor = MathHelper::Ratio(Saturate(rate), 1000) + 1.0f;
    return static_cast<float>(Saturate(base)) * factor;
}

TimeSpan March::CalculateMarchTime(Coordinate origin, Coordinate destination, float speed) {
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
    if (!(speed > 0.0f))
        throw ArgumentOutOfRangeException("A march speed must be above 0, not " + std::to_string(speed));
    const Coordinate difference = origin - destination;
    // A difference of length 5 at speed 60 covers 2 tiles a second, which takes 2.5 seconds,
    // rounds up to 3 and ends as 14 with the fixed 11. Even a march to its own tile takes those 11
    // seconds.
    const double distance = std::floor(difference.Length() * 100.0) * 0.01;
    const double perSecond = static_cast<double>(speed / 30.0f);
    const double seconds = std::ceil(distance / perSecond);
    // The limit leaves room for the 11 seconds added below, and the negated form also catches NaN
    // and infinity.
    if (!(seconds <= static_cast<double>(std::numeric_limits<int32_t>::max() - 11)))
        throw ArgumentOutOfRangeException("A march of " + std::to_string(distance) + " tiles at speed " +
                                          std::to_string(speed) + " takes too long");
    return TimeSpan::FromSeconds(static_cast<int64_t>(seconds) + 11);
}

double March::CalculateProgress(double progress, DateTime now, DateTime updateTime, DateTime endTime) {
    // This test comes first, so a time at or before updateTime gives the stored progress even if
    // the end time is earlier still.
    if (now <= updateTime) return progress;
    if (now >= endTime) return 1.0;
    if (updateTime >= endTime) return 1.0;
    const auto elapsed = static_cast<double>(now.Ticks() - updateTime.Ticks());
    const auto total = static_cast<double>(endTime.Ticks() - updateTime.Ticks());
    // Only the part still open is spread over the phase: from 0.2, after 30 of 60 seconds, the
    // result is 0.2 + 0.8 x 0.5 = 0.6. The early returns guarantee that total is above 0.
    return progress + (1.0 - progress) * elapsed / total;
}

Coordinate March::CalculateMovedCoordinate(Coordinate origin, Coordinate destination, double progress) {
    const auto axis = [progress](int32_t from, int32_t to) {
        // The subtraction runs in 64 bits because two 32-bit coordinates can lie further apart
        // than 32 bits hold. The offset is truncated, not the final coordinate: from 10 to 3 at
        // 0.5 the offset -3.5 becomes -3, which gives 7.
        const double moved = static_cast<double>(static_cast<int64_t>(to) - from) * progress;
        // NaN and out-of-range products stay on the origin instead of an undefined conversion.
        if (!(std::fabs(moved) < 4294967296.0)) return from;
        return Saturate(static_cast<int64_t>(from) + static_cast<int64_t>(moved));
    };
    return Coordinate(axis(origin.X, destination.X), axis(origin.Y, destination.Y));
}

void March::Shorten(int32_t shortenRate, DateTime now) {
    // Progress is read before updateTime moves, since it depends on the old times. For a march of
    // 100 seconds shortened by 500 thousandths at second 40, 0.4 is reached and 60 seconds are
    // left; 30 are cut, and the march goes from 0.4 to 1 over the other 30.
    const double reached = GetProgress(now);
    const int64_t left = std::max<int64_t>((EndTime() - now).Ticks(), 0);
    const TimeSpan cut(ScaleTicks(left, shortenRate));
    // Cuts accumulate in shortenTime while originalEndTime stays put, so repeated calls each work
    // on what the earlier ones left.
    const TimeSpan total = shortenTime + cut;
    // The new end must be a time; checked before anything is stored.
    (void)(originalEndTime - total);
    progress = reached;
    updateTime = now;
    shortenTime = total;
}

// --- ids ---

int64_t March::GetMarchID(const MarchOwner& user, int32_t objectID) {
    return GetMarchID(user.ID(), objectID);
}

int64_t March::GetServerMarchID(MarchOwner& user) {
    // Bit 31 makes the object id negative as a signed number, but GetMarchID casts it to unsigned
    // first, so the sign does not spill into the user's half. User 5 with object 7 gives
    // 0x0000000580000007.
    return GetMarchID(
        user.ID(), static_cast<int32_t>(static_cast<uint32_t>(user.ReserveServerObjectID()) | 0x80000000u));
}

// --- derived ---

int32_t March::TotalTroopCount() const {
    int64_t total = 0;
    for (const auto& [troopID, count] : *troops)
        total += count;
    return Saturate(total);
}

int64_t March::Power() const {
    int64_t power = 0;
    for (const auto& [troopID, count] : *troops)
        power += static_cast<int64_t>(RequireTroop(troopID)->Power()) * count;
    return power;
}

int32_t March::GetTroopCount(int32_t troopID) const {
    const int32_t* count = troops->TryGet(troopID);
    return count ? *count : 0;
}

// The result can be negative: goods weighing 130 against a capacity of 100 give -30, so a caller
// has to compare with 0 instead of testing for it.
int32_t March::RemainCapacity() const {
    int64_t left = resourceCapacity;
    if (resource) left -= resource->TotalWeight();
    if (gold >= 1)
        left -= static_cast<int64_t>(gold) * PlantationTraitExtension::GetWeight(PlantationTrait::Gold);
    return Saturate(left);
}

bool March::ShouldShown() const {
    switch (status) {
    case MarchStatus::Marching:
    case MarchStatus::Withdrawing:
    case MarchStatus::Battle:
        return true;
    // While a rally gathers, only its host is shown; a march that prepares without being a host
    // stays hidden.
    case MarchStatus::Preparing:
        return IsRallyHost();
    default:
        return false;
    }
}

bool March::ShouldRaiseTileEvent() const {
    switch (status) {
    case MarchStatus::Marching:
    case MarchStatus::Withdrawing:
    case MarchStatus::Queued:
        return true;
    case MarchStatus::Preparing:
        // This is the exact opposite of IsSubordinary, so the two conditions have to change
        // together.
        return rallyHostMarchID == 0 || IsRallyHost() || trait == MarchTrait::JoinRally;
    default:
        return false;
    }
}

bool March::ShouldShareAlliance() const {
    // Support is shared in whatever status it is. Attacks on users and hell gates are shared in
    // the statuses below, and for a rally only through the host, so one rally does not appear once
    // per member.
    if (trait == MarchTrait::SupportUser) return true;
    if (trait != MarchTrait::AttackUser && trait != MarchTrait::AttackHellGate) return false;
    switch (status) {
    case MarchStatus::Marching:
    case MarchStatus::Withdrawing:
    case MarchStatus::Preparing:
    case MarchStatus::Battle:
    case MarchStatus::Queued:
        return rallyHostMarchID == 0 || IsRallyHost();
    default:
        return false;
    }
}

// --- carried goods ---

void March::PrepareResource() {
    // The server's record may come without a resource, so code that adds to it calls this first.
    if (!resource) resource = std::make_shared<Model::Resource>();
}

void March::AddGatheredResource(PlantationTrait plantationTrait, int32_t amount) {
    if (plantationTrait == PlantationTrait::Gold) {
        gold = Saturate(static_cast<int64_t>(gold) + amount);
        return;
    }
    // Runs before the kind is checked, so a kind that adds nothing still leaves an empty resource
    // behind.
    PrepareResource();
    const ResourceType type = PlantationTraitExtension::ToResourceType(plantationTrait);
    if (type != ResourceType::Invalid) resource->Increase(type, amount);
}

int32_t March::GetGatheredResource(PlantationTrait plantationTrait) const {
    if (plantationTrait == PlantationTrait::Gold) return gold;
    const ResourceType type = PlantationTraitExtension::ToResourceType(plantationTrait);
    // A const read cannot create the missing resource, so an absent one counts as 0, the same as
    // an unknown kind.
    if (!resource || type == ResourceType::Invalid) return 0;
    return resource->GetValue(type);
}

void March::SetPlundered(const std::shared_ptr<const Model::Resource>& plundered) {
    if (!plundered) return;
    PrepareResource();
    resource->Increase(*plundered);
}

void March::RemoveTroop(int32_t troopID, int32_t count) {
    DictionaryExtension::IncreaseValue(*troops, troopID, -count);
}

// --- set-up and phases ---

int32_t March::CapacityOf(const MarchOwner& user, const TroopMap& troops) {
    int64_t load = 0;
    for (const auto& [troopID, count] : troops)
        load += static_cast<int64_t>(RequireTroop(troopID)->Load()) * count;
    // The load is clamped to 32 bits before the user's modifier is applied, not after.
    return user.MarchModifiedValue(ModifierTrait::IncreaseLoadRate, Saturate(load));
}

void March::Setup(const MarchOwner& user, std::shared_ptr<Model::UserAppearance> appearance) {
    // The capacity is not among the sent fields, so a march filled by the codec holds 0 until this
    // or SetResourceCapacity runs. It reflects the troops present at this call; RemoveTroop does
    // not update it.
    resourceCapacity = CapacityOf(user, *troops);
    userAppearance = std::move(appearance);
}

void March::Start(MarchTrait newTrait, Coordinate newOrigin, Coordinate newDestination, DateTime endTime) {
    // The new phase begins where the old one ended, not at the current time, so phases join
    // without a gap however late the call comes. The end must be read before its two parts are
    // overwritten: an original end of 100 with 20 cut off starts the next phase at 80.
    const DateTime phaseEnd = EndTime();
    origin = newOrigin;
    destination = newDestination;
    status = MarchStatus::Marching;
    trait = newTrait;
    progress = 0;
    updateTime = phaseEnd;
    shortenTime = TimeSpan::Zero;
    originalEndTime = endTime;
}

void March::Stay(const Tile& tile, MarchStatus newStatus, DateTime endTime) {
    Stay(tile.FamilyID(), newStatus, endTime);
}

void March::Stay(int32_t newTileFamilyID, MarchStatus newStatus, DateTime endTime) {
    const DateTime arrival = EndTime();
    tileFamilyID = newTileFamilyID;
    // With origin and destination equal, the moved coordinate is the same tile at whatever
    // progress the stay has reached.
    origin = destination;
    status = newStatus;
    progress = 0;
    updateTime = arrival;
    shortenTime = TimeSpan::Zero;
    originalEndTime = endTime;
}

void March::Withdraw(const MarchOwner& user, DateTime now) {
    const Coordinate home = user.MarchHome();
    // The arrival is computed before the first field changes, so a failure leaves the march in its
    // old phase. Unlike Start and Stay, the way home counts from now, at the stored speed.
    const DateTime arrival = now + CalculateMarchTime(destination, home, speed);
    origin = destination;
    destination = home;
    status = MarchStatus::Withdrawing;
    // Going home also ends membership in a rally, so both the host id and the rally are cleared.
    rallyHostMarchID = 0;
    rally.reset();
    progress = 0;
    updateTime = now;
    shortenTime = TimeSpan::Zero;
    originalEndTime = arrival;
}

void March::WithdrawMarching(const MarchOwner& user, DateTime now) {
    const Coordinate home = user.MarchHome();
    const double reached = GetProgress(now);
    // The way back is modelled as a trip from the old destination to home that is already partly
    // done. With 0.3 reached on the way out, the new progress is 0.7, and a full return of 100
    // seconds leaves 30. If the march had set out from home, this puts it where it was, so it does
    // not jump on the map.
    const double back = 1.0 - reached;
    const TimeSpan full = CalculateMarchTime(destination, home, speed);
    const auto remaining = static_cast<int64_t>(static_cast<double>(full.Ticks()) * (1.0 - back));
    const DateTime arrival = now + TimeSpan(remaining);
    status = MarchStatus::Withdrawing;
    progress = back;
    origin = destination;
    destination = home;
    rallyHostMarchID = 0;
    rally.reset();
    updateTime = now;
    shortenTime = TimeSpan::Zero;
    originalEndTime = arrival;
}

void March::WithdrawRallying(const MarchOwner& user, Coordinate from, DateTime now) {
    const Coordinate home = user.MarchHome();
    // The caller gives the starting tile, and the stored destination plays no part in the trip
    // home.
    const DateTime arrival = now + CalculateMarchTime(from, home, speed);
    status = MarchStatus::Withdrawing;
    progress = 0;
    origin = from;
    destination = home;
    rallyHostMarchID = 0;
    rally.reset();
    updateTime = now;
    shortenTime = TimeSpan::Zero;
    originalEndTime = arrival;
}

std::shared_ptr<March> March::Separate(MarchOwner& user, int32_t capacity) {
    // The walk order: ascending troop priority, ties (and troops without a priority, last) by ascending id.
    const auto priorities = Troop::TroopPriority();
    // The order is collected up front because the loop below removes entries from the map, which
    // must not happen while iterating over it.
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& [troopID, count] : *troops) {
        const int32_t* priority = priorities.TryGet(troopID);
        order.emplace_back(priority ? *priority : std::numeric_limits<int32_t>::max(), troopID);
    }
    std::stable_sort(order.begin(), order.end());

    // Copying a march copies its shared pointers, so both would use the same containers. Each one
    // that may differ is replaced below; otherwise moving troops out of one march would change the
    // other as well. The user's appearance stays shared.
    auto separated = std::make_shared<March>(*this);
    separated->id = GetServerMarchID(user);
    separated->rallyHostMarchID = 0;
    separated->rally.reset();
    separated->heroes = std::make_shared<HeroList>();
    separated->troops = std::make_shared<TroopMap>();
    separated->resource = std::make_shared<Model::Resource>();
    separated->extraData = std::make_shared<MarchExtraData>();
    separated->divinePowerAbilities = std::make_shared<AbilityMap>(*divinePowerAbilities);
    // The gold stays with the heroes and the resources in this march; a copy in both would come home twice.
    separated->gold = 0;

    int64_t keep = capacity;
    // With a capacity of 100 and counts of 60, 70 and 20 in this order, the 60 stay and leave room
    // for 40; the 70 split into 40 staying and 30 moving, and the 20 move entirely. A capacity of
    // 0 moves each troop with a positive count.
    for (const auto& [priority, troopID] : order) {
        // The lookup cannot come back null: each id is visited once, and a step removes no entry
        // but its own.
        const int32_t count = *troops->TryGet(troopID);
        if (count <= keep) {
            keep -= count;
        } else if (keep > 0) {
            separated->troops->Set(troopID, Saturate(count - keep));
            troops->Set(troopID, static_cast<int32_t>(keep));
            keep = 0;
        } else {
            separated->troops->Set(troopID, count);
            troops->Remove(troopID);
        }
    }
    return separated;
}

} // namespace Tarnwick::Skarvo::Model::World
