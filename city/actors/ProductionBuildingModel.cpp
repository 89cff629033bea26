/*
 * Ties a city building to its player's production record, which is looked up afresh through the
 * game controller on each use and may be absent. Start fixes the buff to watch from the building's
 * family; LateUpdate then checks that buff against the clock, switches the boost effect and
 * reports collectable stock. Collect sends the request and replays a harvest effect that is kept
 * between uses.
 */
#include "city/actors/ProductionBuildingModel.h"

#include "app/assets/AssetAssist.h"
#include "city/interaction/CityWidgets.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "core/ExceptionCode.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserProductionBuilding.h"

namespace Tarnwick::Skarvo::Client {

Skarvo::Model::ModifierTrait ProductionBuildingModel::RateOf(int32_t familyID) {
    switch (familyID) {
    case 1120100:
        return Skarvo::Model::ModifierTrait::ProductionFoodRate;
    case 1120200:
        return Skarvo::Model::ModifierTrait::ProductionWoodRate;
    case 1120300:
        return Skarvo::Model::ModifierTrait::ProductionIronRate;
    case 1120400:
        return Skarvo::Model::ModifierTrait::ProductionManaRate;
    default:
        return Skarvo::Model::ModifierTrait::None;
    }
}

Skarvo::Model::User* ProductionBuildingModel::User() const {
    if (!Controller::GameController::Verify()) return nullptr;
    return Controller::GameController::Instance()->CurrentUser().get();
}

std::shared_ptr<Skarvo::Model::UserProductionBuilding> ProductionBuildingModel::ProductionBuilding() const {
    Skarvo::Model::User* user = User();
    if (user == nullptr) return nullptr;
    const auto* found = user->City().ProductionBuildings().TryGet(BuildingKey());
    return found != nullptr ? *found : nullptr;
}

Skarvo::Model::ResourceType ProductionBuildingModel::ResourceType() const {
    const auto record = ProductionBuilding();
    return record ? record->ResourceType() : static_cast<Skarvo::Model::ResourceType>(0);
}

int32_t ProductionBuildingModel::Amount() const {
    const auto record = ProductionBuilding();
    return record ? record->CurrentAmount() : 0;
}

int32_t ProductionBuildingModel::MaxAmount() const {
    const auto record = ProductionBuilding();
    return record ? record->Capacity() : 0;
}

void ProductionBuildingModel::Start() {
    BuildingModel::Start();
    const auto row = Building();
    // A missing building row counts as family 0, which RateOf maps to None, so it ends in the
    // error branch below.
    currentRate = RateOf(row ? row->FamilyID() : 0);
    // A production model on a building of another family shows no boost; the fault is logged under its
    // code rather than thrown out of the frame loop.
    if (currentRate == Skarvo::Model::ModifierTrait::None) {
        LogAssist::Error("ProductionBuildingModel: " + std::string(ToString(ExceptionCode::ItemInvalidID)) +
                         " - the family has no production rate");
        return;
    }
    Skarvo::Model::User* user = User();
    nowBoost = user != nullptr && user->Buff().IsActive(currentRate, TimeHelper::Now());
}

void ProductionBuildingModel::LateUpdate() {
    BuildingModel::LateUpdate();
    const auto record = ProductionBuilding();
    Skarvo::Model::User* user = User();
    // Without a record or a player the frame ends here, and nowBoost and the boost effect stay as
    // the last full frame left them.
    if (!record || user == nullptr) return;
    nowBoost = currentRate != Skarvo::Model::ModifierTrait::None &&
               user->Buff().IsActive(currentRate, TimeHelper::Now());
    // This runs every frame, so both calls have to bear repetition: BoostEffectOn keeps an effect
    // it already holds, and BoostEffectOff does nothing when none is held.
    if (nowBoost)
        BoostEffectOn(true);
    else
        BoostEffectOff();
    if (record->Collectable(user->Time()) && OnCollectible) OnCollectible(this);
}

void ProductionBuildingModel::BoostEffectOn(bool ison) {
    // The held effect is the guard against a new instance per frame. If making one fails, the
    // reference stays empty and the next boosted frame tries again.
    if (!ison || boostEffect.Get() != nullptr) return;
    if (MonoObject* effect = AssetAssist::InstantiateEffect3D(BoostEffectName, transform()))
        boostEffect = effect->transform();
}

void ProductionBuildingModel::BoostEffectOff() {
    if (Motor::Transform* effect = boostEffect.Get()) Motor::Object::Destroy(effect->gameObject());
    // Dropped at once, so the next BoostEffectOn makes a new effect whenever the engine really
    // removes the old one.
    boostEffect.Reset();
}

void ProductionBuildingModel::Collect() {
    if (Controller::GameController::Verify())
        Controller::GameController::Instance()->Construction().Collect(BuildingKey());
    if (collectEffect.Get() == nullptr) {
        if (MonoObject* effect = AssetAssist::InstantiateEffect3D(HarvestEffectName, transform())) {
            // The effect may already carry the component; it is added only when missing, so no
            // second one is attached.
            auto* direction = effect->gameObject()->GetComponent<ColldectFXDirection>();
            collectEffect =
                direction != nullptr ? direction : effect->gameObject()->AddComponent<ColldectFXDirection>();
        }
    }
    if (ColldectFXDirection* effect = collectEffect.Get()) effect->Play();
}

} // namespace Tarnwick::Skarvo::Client
