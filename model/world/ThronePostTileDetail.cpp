/*
 * Keeps a throne post's marches and their troop total in step: adding or removing adjusts the
 * total by one march, while a recount sums the whole map.
 */
#include "model/world/ThronePostTileDetail.h"

#include "core/StandardExceptions.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {

void ThronePostTileDetail::Setup(World::Tile* owner) {
    tile = owner;
    if (!reinforcements->IsEmpty()) UpdateTroopCount();
}

void ThronePostTileDetail::UpdateTroopCount() {
    int64_t sum = 0;
    for (const auto& [id, march] : *reinforcements) {
        if (march) sum += march->TotalTroopCount();
    }
    currentReinforcementTroopCount = static_cast<int32_t>(sum);
}

void ThronePostTileDetail::AddReinforcement(std::shared_ptr<March> march) {
    if (!march) throw ArgumentException("march: no march to station");
    // Both values are read before the move leaves march null. The total grows only after Add has
    // accepted the id, so a duplicate does not count twice.
    const int32_t troops = march->TotalTroopCount();
    const int64_t id = march->ID();
    reinforcements->Add(id, std::move(march));
    currentReinforcementTroopCount += troops;
}

void ThronePostTileDetail::RemoveReinforcement(int64_t marchID) {
    const auto* found = reinforcements->TryGet(marchID);
    if (!found) return;
    // A null entry adds nothing in a recount, so it is removed without touching the total.
    if (*found) currentReinforcementTroopCount -= (*found)->TotalTroopCount();
    reinforcements->Remove(marchID);
}

void ThronePostTileDetail::Reset() {
    conqueredAllianceID = 0;
    reinforcements->Clear();
    currentReinforcementTroopCount = 0;
}

} // namespace Tarnwick::Skarvo::Model::World::TileDetails
