/*
 * Builds the map view of a march, either from a live March or field by field in the factories. The
 * copying constructor takes route, times and owner figures first, then lets Count sort the troops
 * into the counters, once for a single march or once per living member for a rally host. The
 * factories start from a default object and fill in what they need, so their troop counts stay
 * zero. Counter sums are made in 64 bits and then brought back into the 32-bit range.
 */
#include "model/world/MarchAppearance.h"

#include <string>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/InvalidDataException.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::World {

namespace {

constexpr float ReturningHeroSpeed = 24.0f;

// Adding in 64 bits keeps a large rally from overflowing: a counter at 2,000,000,000 given
// 500,000,000 more stops at 2,147,483,647.
void Add(int32_t& field, int32_t count) {
    field = MathHelper::ClampToInt32(static_cast<int64_t>(field) + count);
}

} // namespace

MarchAppearance::MarchAppearance(const March& march) {
    const auto& owner = march.UserAppearance();
    if (!owner) throw ArgumentException("March " + std::to_string(march.ID()) + " has no owner appearance");
    ID = march.ID();
    Trait = march.Trait();
    Status = march.Status();
    Origin = march.Origin();
    Destination = march.Destination();
    UpdateTime = march.UpdateTime();
    Progress = march.Progress();
    Speed = march.Speed();
    ResourceCapacity = march.ResourceCapacity();
    EndTime = march.EndTime();
    // Taken from the original end, so it can differ from the EndTime set just above.
    ExpireTime = march.OriginalEndTime();
    AllianceID = owner->AllianceID();
    Name = owner->Name();
    LordIconIndex = owner->LordIconIndex();
    TargetAllianceID = march.DestinationAllianceID();

    const auto& rally = march.Rally();
    // The host's own troops are not added separately; in this branch they count only through an
    // entry of the host in the map. Without a map, or for a march that is not the host, the
    // march's own troops are counted.
    if (rally && march.IsRallyHost() && rally->Marches()) {
        for (const auto& [userID, member] : *rally->Marches()) {
            // Members are held weakly; one that is already gone adds nothing.
            if (const auto held = member.lock()) Count(*held->troops);
        }
    } else {
        Count(*march.troops);
    }
}

// Adds to the counters instead of setting them, which lets a rally call it once per member.
// Counting the same troops twice would double them.
void MarchAppearance::Count(const SortedDictionary<int32_t, int32_t>& troops) {
    for (const auto& [troopID, count] : troops) {
        const auto troop = Troop::Get(troopID);
        if (!troop) throw InvalidDataException("Troop " + std::to_string(troopID) + " has no troop row");
        // The field names run opposite to the tier's parity: tier 3 infantry goes to
        // EvenInfantryCount, tier 4 to OddInfantryCount.
        const bool oddTier = troop->Tier() % 2 != 0;
        switch (troop->Category()) {
        case TroopCategory::Infantry:
            Add(oddTier ? EvenInfantryCount : OddInfantryCount, count);
            break;
        case TroopCategory::Cavalry:
            Add(oddTier ? EvenCavalryCount : OddCavalryCount, count);
            break;
        case TroopCategory::Gunner:
            Add(oddTier ? EvenGunnerCount : OddGunnerCount, count);
            break;
        case TroopCategory::Mages:
            Add(oddTier ? EvenMagesCount : OddMagesCount, count);
            break;
        case TroopCategory::Dragon:
            Add(DragonCount, count);
            break;
        // Troops of other categories are skipped without an error, so TroopCount can be lower than
        // the march's real total.
        default:
            break;
        }
    }
}

std::shared_ptr<MarchAppearance> MarchAppearance::CreateReturningHero(MarchOwner& capturer,
                                                                      const MarchOwner& originalOwner) {
    auto appearance = std::make_shared<MarchAppearance>();
    appearance->Origin = capturer.MarchHome();
    appearance->Destination = originalOwner.MarchHome();
    appearance->Speed = ReturningHeroSpeed;
    appearance->UpdateTime = capturer.Now();
    appearance->EndTime =
        appearance->UpdateTime +
        March::CalculateMarchTime(appearance->Origin, appearance->Destination, ReturningHeroSpeed);
    // Counted from the start, not from the arrival: for a 40 second walk the appearance expires 30
    // seconds before EndTime.
    appearance->ExpireTime = appearance->UpdateTime + TimeSpan::FromSeconds(10);
    appearance->Trait = MarchTrait::ReturningHero;
    appearance->Status = MarchStatus::Withdrawing;
    appearance->Name = std::string();
    // Last, once nothing else can fail.
    appearance->ID = March::GetServerMarchID(capturer);
    return appearance;
}

std::shared_ptr<MarchAppearance> MarchAppearance::CreateThroneFlagMarch(Coordinate flagLocation,
                                                                        Coordinate capitalLocation,
                                                                        DateTime departureTime, float speed) {
    auto appearance = std::make_shared<MarchAppearance>();
    // A fixed id, so two flag marches cannot be told apart by ID.
    appearance->ID = March::ThroneFlagID;
    appearance->Trait = MarchTrait::CarryFlag;
    appearance->Status = MarchStatus::Marching;
    appearance->Origin = flagLocation;
    appearance->Destination = capitalLocation;
    appearance->Speed = speed;
    appearance->UpdateTime = departureTime;
    appearance->EndTime = departureTime + March::CalculateMarchTime(flagLocation, capitalLocation, speed);
    appearance->ExpireTime = appearance->EndTime;
    appearance->Name = std::string();
    return appearance;
}

std::shared_ptr<MarchAppearance> MarchAppearance::CreateRemovalDummy(const March& march) {
    auto appearance = std::make_shared<MarchAppearance>();
    appearance->ID = march.ID();
    appearance->Trait = march.Trait();
    appearance->Status = march.Status();
    appearance->Origin = march.Origin();
    appearance->Destination = march.Destination();
    appearance->Speed = march.Speed();
    appearance->ExpireTime = march.OriginalEndTime();
    // Equal times make DurationTick 0, the same state Invalidate leaves behind.
    appearance->UpdateTime = DateTime::MinValue;
    appearance->EndTime = DateTime::MinValue;
    return appearance;
}

int32_t MarchAppearance::UserID() const {
    return March::GetUserID(ID);
}

int32_t MarchAppearance::TroopCount() const {
    // The cast on the first operand makes the whole sum 64-bit; two full counters would already
    // overflow 32 bits.
    const int64_t total = static_cast<int64_t>(EvenInfantryCount) + EvenCavalryCount + EvenGunnerCount +
                          EvenMagesCount + OddInfantryCount + OddCavalryCount + OddGunnerCount +
                          OddMagesCount + DragonCount;
    return MathHelper::ClampToInt32(total);
}

} // namespace Tarnwick::Skarvo::Model::World
