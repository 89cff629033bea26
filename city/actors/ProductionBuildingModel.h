#pragma once

// A resource production building (farm, sawmill, iron mine, mana mine) in a city slot. Over every building
// model's behaviour it watches the building's production record: the boost effect "ResourceBoost" shows
// while the matching production-rate buff runs (looked at every frame), the owner's collectible action is
// told every frame while the stock may be collected, and Collect sends the collect request and plays the
// harvest effect. It reads the player's state and changes it only through the collect request. Main
// thread only.

#include <functional>
#include <memory>

#include "city/buildings/BuildingModel.h"
#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Model {
class User;
class UserProductionBuilding;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class ColldectFXDirection;

class ProductionBuildingModel : public BuildingModel {
public:
    static constexpr const char* BoostEffectName = "ResourceBoost";
    static constexpr const char* HarvestEffectName = "ContextMenu_Harvest_Effect";

    ProductionBuildingModel() = default;
    ProductionBuildingModel(const ProductionBuildingModel& other) : BuildingModel(other) {}

    std::function<void(BuildingModel*)> OnCollectible;
    void SetCollectible(std::function<void(BuildingModel*)> onCollectible) {
        OnCollectible = std::move(onCollectible);
    }

    // The collect request for the building key, then the harvest effect (made on the first use).
    void Collect();
    void BoostEffectOn(bool ison);
    void BoostEffectOff();

    Skarvo::Model::User* User() const;
    // The production record of the building key; null without one.
    std::shared_ptr<Skarvo::Model::UserProductionBuilding> ProductionBuilding() const;
    Skarvo::Model::ResourceType ResourceType() const;
    int32_t Amount() const;
    int32_t MaxAmount() const;
    ColldectFXDirection* CollectEffect() const { return collectEffect.Get(); }
    Motor::Transform* BoostEffect() const { return boostEffect.Get(); }
    Skarvo::Model::ModifierTrait CurrentRate() const { return currentRate; }
    bool NowBoost() const { return nowBoost; }

    // The production-rate modifier of a production family; None for any other family.
    static Skarvo::Model::ModifierTrait RateOf(int32_t familyID);

    void Start() override;
    void LateUpdate() override;

private:
    Motor::Ref<ColldectFXDirection> collectEffect;
    Motor::Ref<Motor::Transform> boostEffect;
    Skarvo::Model::ModifierTrait currentRate = Skarvo::Model::ModifierTrait::None;
    bool nowBoost = false;
};

} // namespace Tarnwick::Skarvo::Client
