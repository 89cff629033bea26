#pragma once

// The forge's craft jobs as the city's queue manager drives them. The job kinds belong to the forge
// screens above the HUD, which register one maker for a craft and one for the tutorial's first equipment
// at start-up; the city's queue manager wraps what a maker gives in a processor of its own and runs its
// steps like those of its own kinds. Every rule is the equipment controller's, so a refused step throws
// the game's exception. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/ItemController.h"
#include "data/CraftMaterial.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AllianceSupportTrait.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
}

namespace Tarnwick::Skarvo::Client {

// The steps of one kind of city job on one building.
class ICityJobSteps {
public:
    virtual ~ICityJobSteps() = default;

    // The speed-up items offered for the job, and the modifier sent with an item's use.
    virtual Model::ModifierTrait GetShortenItemModifierTrait() const = 0;
    virtual Controller::ItemModifier GetShortenItemModifier() const = 0;
    // The job's queue in the player's state, or none.
    virtual std::shared_ptr<Model::CityQueue> GetCityQueue() const = 0;
    virtual void StartController(std::int32_t targetID, std::int32_t count) = 0;
    // Pays gold to end the job now.
    virtual void Shorten() = 0;
    virtual void CancelController() = 0;
    virtual void FinishController() = 0;
    virtual void DemolitionController() = 0;
    virtual void CompleteController() = 0;
    virtual Model::AllianceSupportTrait GetAllianceSupportTrait() const = 0;
    // The building gauge's icon, or none.
    virtual std::optional<std::string> GetGaugeIcon() const = 0;
};

// The registered makers of the craft job kinds.
class CityCraftJobs {
public:
    // A craft on the building key; the materials to send, or none for the player's stored ingredients.
    using CraftMaker = std::function<std::unique_ptr<ICityJobSteps>(
        std::int32_t buildingKey, std::optional<std::vector<Model::CraftMaterial>> ingredients)>;
    // The tutorial's first equipment on the building key.
    using FirstEquipmentMaker = std::function<std::unique_ptr<ICityJobSteps>(std::int32_t buildingKey)>;

    CityCraftJobs() = delete;

    static void Register(CraftMaker craft, FirstEquipmentMaker firstEquipment);
    static bool Registered();
    // Empty while none is registered.
    static const CraftMaker& Craft();
    static const FirstEquipmentMaker& FirstEquipment();
};

} // namespace Tarnwick::Skarvo::Client
