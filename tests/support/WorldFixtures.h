#pragma once

// World-model fixtures the model tests share: tile family rows of each kind made in place (loaded for a
// scope through ScopedTables), and marches as the server reports them.

#include <cstdint>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "data/PlantationTrait.h"
#include "data/TileFamily.h"
#include "model/common/UserAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Testing {

// A tile family row of that kind; the stock, speed and times as given.
inline std::shared_ptr<Model::TileFamily> FamilyRow(int32_t id, Model::TileTrait trait,
                                                    Model::PlantationTrait plantation, int32_t resourceAmount,
                                                    int32_t gatheringSpeed, int32_t resetCooltime = 0,
                                                    int32_t recoverTime = 0, int32_t dungeonID = 0) {
    auto row = std::make_shared<Model::TileFamily>();
    row->id = id;
    row->level = 1;
    row->size = 1;
    row->trait = trait;
    row->plantationTrait = plantation;
    row->resourceAmount = resourceAmount;
    row->gatheringSpeed = gatheringSpeed;
    row->resetCooltime = resetCooltime;
    row->recoverTime = recoverTime;
    row->dungeonID = dungeonID;
    return row;
}

// A march of the user's (object id `objectID`) with its owner's appearance, a load capacity and an end
// time (its arrival).
inline std::shared_ptr<Model::World::March> ReportedMarch(int32_t userID, int32_t objectID, int32_t capacity,
                                                          DateTime arrival, int32_t allianceID = 0,
                                                          std::string name = "Sigrid") {
    auto owner = std::make_shared<Model::UserAppearance>();
    owner->userID = userID;
    owner->allianceID = allianceID;
    owner->name = std::move(name);
    auto march = std::make_shared<Model::World::March>();
    march->SetID(Model::World::March::GetMarchID(userID, objectID));
    march->SetTrait(Model::World::MarchTrait::Gathering);
    march->SetStatus(Model::World::MarchStatus::Marching);
    march->SetUserAppearance(owner);
    march->SetResourceCapacity(capacity);
    march->SetUpdateTime(arrival);
    march->SetOriginalEndTime(arrival);
    return march;
}

} // namespace Tarnwick::Skarvo::Testing
