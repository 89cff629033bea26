/*
 * Holds a site's taken stock and the one march gathering on it. Stay opens a gathering record, the
 * buff calls settle it before changing it, and Leave books its yield and drops it. Promise limits
 * a march to the stock left and its own load. updateTime is the clock these steps share, so it
 * moves together with the record.
 */
#include "model/world/PlantationTileDetail.h"

#include <algorithm>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/PlantationTraitExtension.h"
#include "data/TileFamily.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

PlantationTileDetail::PlantationTileDetail(World::Tile* tile, DateTime createTime) : updateTime(createTime) {
    const auto family = tile ? tile->Family() : nullptr;
    if (!family) throw InvalidDataException("A resource site needs its tile family row");
    // A cooldown of 0 is kept as -1, while 600 stays 600.
    remainResetTime = family->ResetCooltime() == 0 ? -1 : family->ResetCooltime();
    this->tile = tile;
}

void PlantationTileDetail::Setup(World::Tile* owner) {
    tile = owner;
    if (gathering) gathering->Setup(owner, updateTime);
}

int32_t PlantationTileDetail::Promise(const March& march) const {
    const auto family = tile ? tile->Family() : nullptr;
    // The weight is held at 1 or more because the capacity is divided by it below. With 500 units
    // left, a capacity of 1000 and a weight of 4, the promise is min(500, 250) = 250.
    const int32_t weight = std::max(1, PlantationTraitExtension::GetWeight(
                                           family ? family->PlantationTrait() : PlantationTrait::Invalid));
    return std::min(RemainingAmount(), march.ResourceCapacity() / weight);
}

void PlantationTileDetail::Setup(const MarchOwner& user, std::shared_ptr<March> march) {
    if (!march) throw ArgumentException("march: no march to gather with");
    // Built aside and stored last, so an exception on the way keeps the former gathering. The
    // promise counts from the stored updateTime, where Stay uses the march's own time.
    auto rebuilt = std::make_shared<MarchGathering>(tile);
    rebuilt->Setup(user, march);
    rebuilt->Assign(Promise(*march), updateTime);
    gathering = std::move(rebuilt);
}

std::shared_ptr<World::MarchAppearance> PlantationTileDetail::MarchAppearance() const {
    return gathering ? gathering->MarchAppearance : nullptr;
}

int64_t PlantationTileDetail::StationedMarchID() const {
    const auto appearance = MarchAppearance();
    return appearance ? appearance->ID : 0;
}

int32_t PlantationTileDetail::StationedUserID() const {
    const auto appearance = MarchAppearance();
    return appearance ? appearance->UserID() : 0;
}

DateTime PlantationTileDetail::GatheringEndTime() const {
    return gathering ? gathering->GatheringEndTime : DateTime::MinValue;
}

int32_t PlantationTileDetail::RemainingAmount() const {
    const auto family = tile ? tile->Family() : nullptr;
    // Leave is what books a yield, so units a march is still gathering are not yet deducted here.
    return (family ? family->ResourceAmount() : 0) - gatheredAmount;
}

DateTime PlantationTileDetail::NextEventTime() const {
    return gathering && gathering->GatheringCapacity != 0 ? gathering->GatheringEndTime : DateTime::MaxValue;
}

std::shared_ptr<PlantationTileDetail> PlantationTileDetail::Clone() const {
    auto copy = std::make_shared<PlantationTileDetail>(*this);
    // The member-wise copy shares the record with the original until this line replaces it.
    if (gathering) copy->gathering = std::make_shared<MarchGathering>(*gathering);
    return copy;
}

bool PlantationTileDetail::IsInvalid(const March& march) const {
    return !gathering || gathering->MarchID != march.ID();
}

void PlantationTileDetail::RequireOwnGathering(const March& march) const {
    if (IsInvalid(march))
        throw SkarvoException(ExceptionCode::WorldInvalidGathering, "The march does not gather on this site");
}

void PlantationTileDetail::UpdateMarchData(const MarchOwner& user, std::shared_ptr<March> march) {
    if (!march || IsInvalid(*march)) throw ArgumentException("march: not the march gathering on this site");
    gathering->UpdateMarchData(user, std::move(march));
}

void PlantationTileDetail::Stay(const MarchOwner& user, std::shared_ptr<March> march) {
    if (gathering)
        throw SkarvoException(ExceptionCode::WorldInvalidGathering, "A march already gathers here");
    if (!march) throw ArgumentException("march: no march to gather with");
    const DateTime arrival = march->EndTime();
    auto arriving = std::make_shared<MarchGathering>(tile);
    // Runs before the site changes, so a failure here leaves the site free. Gathering counts from
    // the march's EndTime, not from the moment of this call.
    arriving->Stay(user, march, arrival);
    updateTime = arrival;
    gathering = arriving;
    gathering->Assign(Promise(*march), updateTime);
}

void PlantationTileDetail::ApplyItemBuff(const MarchOwner& user, std::shared_ptr<March> march, DateTime now) {
    if (!march) throw ArgumentException("march: no march to boost");
    RequireOwnGathering(*march);
    // Settling comes before the boost; otherwise time already spent could be counted at the new
    // rate.
    gathering->Gather(now);
    updateTime = now;
    gathering->ApplyItemBuff(user, std::move(march), now);
}

void PlantationTileDetail::ApplySkillBuff(const MarchOwner& user, std::shared_ptr<March> march,
                                          DateTime now) {
    if (!march) throw ArgumentException("march: no march to boost");
    RequireOwnGathering(*march);
    gathering->Gather(now);
    updateTime = now;
    gathering->ApplySkillBuff(user, std::move(march), now);
}

void PlantationTileDetail::Leave(const March& march, DateTime now) {
    RequireOwnGathering(march);
    updateTime = now;
    // The yield is read before the record is closed, and the reset comes last because the calls
    // between still use the record. With 200 taken earlier and 150 gathered now, gatheredAmount
    // becomes 350.
    gatheredAmount += gathering->GetGatheredAmount(now);
    gathering->Gather(now);
    gathering->Leave(march, now);
    gathering.reset();
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
