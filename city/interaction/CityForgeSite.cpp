/*
 * Reaches one forge through a Ref and looks it up again on each call, so the object can outlive
 * the building. Once the forge is gone, the reads fall back to 0, an empty name or null, while
 * both commands throw. The jobs themselves belong to the city's queue manager.
 */
#include "city/interaction/CityForgeSite.h"

#include "city/buildings/QueueBuildingKinds.h"
#include "city/queues/CityQueueManager.h"
#include "core/StandardExceptions.h"
#include "data/Building.h"

namespace Tarnwick::Skarvo::Client {

CityForgeSite::CityForgeSite(ForgeModel* forge) : model(forge) {}

bool CityForgeSite::Alive() const {
    return model.Get() != nullptr;
}

std::int32_t CityForgeSite::BuildingKey() const {
    ForgeModel* forge = model.Get();
    return forge != nullptr ? forge->BuildingKey() : 0;
}

// A forge without a data row also counts as level 0.
std::int32_t CityForgeSite::Level() const {
    ForgeModel* forge = model.Get();
    auto row = forge != nullptr ? forge->Building() : nullptr;
    return row ? row->Level() : 0;
}

std::string CityForgeSite::Title() const {
    ForgeModel* forge = model.Get();
    auto row = forge != nullptr ? forge->Building() : nullptr;
    return row ? row->Name() : std::string();
}

void CityForgeSite::StartCraft(std::int32_t recipeID, const std::vector<Model::CraftMaterial>& materials) {
    ForgeModel* forge = model.Get();
    if (forge == nullptr || !CityQueueManager::Verify())
        throw InvalidOperationException("The forge is gone: no craft can start");
    CityQueueManager::Instance()->StartCraft(forge, recipeID, &materials);
}

void CityForgeSite::ShortenWithGold() {
    ForgeModel* forge = model.Get();
    if (forge == nullptr || !CityQueueManager::Verify())
        throw InvalidOperationException("The forge is gone: its craft cannot be finished");
    // Passing the key alone is the form without items; the item flow adds an item and an amount.
    CityQueueManager::Instance()->ShortenQueue(forge->BuildingKey());
}

const ICityQueueDescriptor* CityForgeSite::Descriptor() const {
    return model.Get();
}

} // namespace Tarnwick::Skarvo::Client
