#pragma once

// The forge's craft jobs as the city's queue manager runs them (registered with CityCraftJobs):
// ItemCraftQueueProcessor for every craft the blacksmith screen starts or the city adopts when it loads,
// CraftFirstEquipmentProcessor for the tutorial's free first equipment. Each step is the equipment
// controller's; a refused step throws the game's exception out of the manager, which then keeps no entry.
// A craft cannot be cancelled or demolished: those steps throw. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CraftMaterial.h"
#include "hud/CityCraftJobs.h"

namespace Tarnwick::Skarvo::Client {

class ItemCraftQueueProcessor : public ICityJobSteps {
public:
    static constexpr const char* GaugeIcon = "Icon_128_Forge";

    explicit ItemCraftQueueProcessor(std::int32_t buildingKey) : buildingKey(buildingKey) {}

    std::int32_t BuildingKey() const { return buildingKey; }
    // The materials sent when the craft starts; none: the player's stored crafting ingredients.
    const std::optional<std::vector<Model::CraftMaterial>>& Ingredients() const { return ingredients; }
    void SetCraftMaterials(std::optional<std::vector<Model::CraftMaterial>> materials) {
        ingredients = std::move(materials);
    }

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenForgeValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenForge;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(std::int32_t targetID, std::int32_t count) override;
    void Shorten() override;
    void CancelController() override;
    void FinishController() override;
    void DemolitionController() override;
    void CompleteController() override;
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return Model::AllianceSupportTrait::Forge;
    }
    std::optional<std::string> GetGaugeIcon() const override { return std::string(GaugeIcon); }

private:
    std::int32_t buildingKey = 0;
    std::optional<std::vector<Model::CraftMaterial>> ingredients;
};

class CraftFirstEquipmentProcessor : public ItemCraftQueueProcessor {
public:
    explicit CraftFirstEquipmentProcessor(std::int32_t buildingKey) : ItemCraftQueueProcessor(buildingKey) {}
    // The tutorial's reward recipe, whatever is passed.
    void StartController(std::int32_t, std::int32_t) override;
};

// Registers both kinds with CityCraftJobs (the composition root calls it at start-up).
void RegisterCraftJobs();

} // namespace Tarnwick::Skarvo::Client
