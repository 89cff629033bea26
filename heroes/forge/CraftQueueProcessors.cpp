/*
 * Carries the steps of a forge craft from the city's queue manager to the equipment controller and
 * the scene's building display. The building key given at construction ties a processor to its
 * forge for its whole life. A start sends either the materials handed to the processor or those
 * the user model stores, and the tutorial variant replaces just that step. RegisterCraftJobs
 * supplies the two factories and has to run before the manager can make either kind.
 */
#include "heroes/forge/CraftQueueProcessors.h"

#include "app/scenes/SceneHelper.h"
#include "controllers/EquipmentController.h"
#include "controllers/GameController.h"
#include "core/StandardExceptions.h"
#include "model/user/User.h"
#include "model/user/UserEquipmentComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController& Hub() {
    // Dereferenced unchecked, so the game controller must exist before a step runs.
    return *Controller::GameController::Instance();
}

// The crafting ingredients the player's state holds; none while it holds no list.
std::vector<Model::CraftMaterial> StoredIngredients() {
    const auto stored = Hub().LoggedInUser().Equipment().CraftingIngredients();
    // Just the copy is guarded: a failure while reaching the user on the line above still goes out
    // to the caller.
    try {
        return std::vector<Model::CraftMaterial>(stored.begin(), stored.end());
    } catch (const NullReferenceException&) {
        return {};
    }
}

} // namespace

std::shared_ptr<Model::CityQueue> ItemCraftQueueProcessor::GetCityQueue() const {
    return Hub().LoggedInUser().Equipment().CraftQueue();
}

void ItemCraftQueueProcessor::StartController(std::int32_t targetID, std::int32_t) {
    // A list that is set but empty is sent as it is; the stored ingredients stand in when no list
    // was set.
    const std::vector<Model::CraftMaterial> materials = ingredients ? *ingredients : StoredIngredients();
    // Comes before the scene call, so a craft refused by an exception never shows as started.
    Hub().Equipment().StartCraft(targetID, materials);
    SceneHelper::Construction::QueueStart(buildingKey);
}

void ItemCraftQueueProcessor::Shorten() {
    Hub().Equipment().Shorten(buildingKey);
}

void ItemCraftQueueProcessor::CancelController() {
    throw NotSupportedException("A craft cannot be cancelled.");
}

void ItemCraftQueueProcessor::FinishController() {
    SceneHelper::Content::AttachItemCraft();
    SceneHelper::Construction::QueueFinish(buildingKey);
}

void ItemCraftQueueProcessor::DemolitionController() {
    throw NotSupportedException("A craft has no demolition.");
}

void ItemCraftQueueProcessor::CompleteController() {
    Hub().Equipment().CompleteCraft(buildingKey);
}

void CraftFirstEquipmentProcessor::StartController(std::int32_t, std::int32_t) {
    Hub().Equipment().StartCraftFirstEquipment();
    SceneHelper::Construction::QueueStart(BuildingKey());
}

void RegisterCraftJobs() {
    CityCraftJobs::Register(
        [](std::int32_t buildingKey, std::optional<std::vector<Model::CraftMaterial>> materials) {
            auto processor = std::make_unique<ItemCraftQueueProcessor>(buildingKey);
            // Set through the concrete type, before the pointer is turned into the interface the
            // manager holds.
            processor->SetCraftMaterials(std::move(materials));
            return std::unique_ptr<ICityJobSteps>(std::move(processor));
        },
        [](std::int32_t buildingKey) {
            return std::unique_ptr<ICityJobSteps>(
                std::make_unique<CraftFirstEquipmentProcessor>(buildingKey));
        });
}

} // namespace Tarnwick::Skarvo::Client
