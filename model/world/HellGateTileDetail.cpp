/*
 * Finds a gate's HellGate row through the family of its tile, and records a break as a start and
 * an end time that NextEventTime later reads.
 */
#include "model/world/HellGateTileDetail.h"

#include <string>

#include "core/TimeSpan.h"
#include "data/InvalidDataException.h"
#include "data/TileFamily.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

std::shared_ptr<const Model::HellGate> HellGateTileDetail::Data() const {
    if (!data) {
        const auto family = tile ? tile->Family() : nullptr;
        // Without a tile or a family row the lookup runs with id 0.
        data = Model::HellGate::Get(family ? family->HellGateID() : 0);
    }
    return data;
}

void HellGateTileDetail::Break(DateTime now) {
    const auto family = tile ? tile->Family() : nullptr;
    if (!family) throw InvalidDataException("A hell gate tile needs its tile family row");
    // Both are worked out before either is stored, so a failure leaves the gate as it was.
    const DateTime resetEnd = now + TimeSpan::FromSeconds(family->RecoverTime());
    updateTime = now;
    resetEndTime = resetEnd;
}

void HellGateTileDetail::SetAttacker(std::shared_ptr<Model::UserAppearance> appearance) {
    attackerAppearance = std::move(appearance);
    // A null appearance clears the picture but leaves attackerID as it was, so the last known
    // attacker stays on record.
    if (attackerAppearance && attackerAppearance->UserID() != attackerID)
        attackerID = attackerAppearance->UserID();
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
