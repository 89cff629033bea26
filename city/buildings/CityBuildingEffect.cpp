/*
 * Drives what a building shows through a small life cycle: Start picks an asset key and shows its
 * object, Start or Execute may schedule a delayed step, and End returns the object and drops a
 * step still waiting. ShowByKey is the common path, trying the building's pool before it
 * instantiates. The construction-finished and job-complete kinds move on to the idle kind by
 * themselves through ChangeEffect. Delayed steps hold a raw pointer to their effect, so they
 * compare it with the building's current effect before touching a member.
 */
#include "city/buildings/CityBuildingEffect.h"

#include <random>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "core/scene/MotorExtensions.h"
#include "data/Building.h"
#include "engine/Vector3.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Runs `step` on `host` after `seconds` unless cancelled; the step is skipped once the building is gone.
// Without a host that can run it nothing is scheduled.
std::function<void()> Later(MonoObject* host, float seconds, BuildingModel& building,
                            std::function<void(BuildingModel&)> step) {
    // The empty function returned here leaves the caller's PendingStep empty, so its Run does
    // nothing.
    if (host == nullptr || !host->isActiveAndEnabled()) return nullptr;
    Motor::Ref<BuildingModel> target(&building);
    return MotorExtensions::WaitTime(host, seconds, [target, step = std::move(step)] {
        if (BuildingModel* alive = target.Get()) step(*alive);
    });
}

MonoObject* SceneManagerObject() {
    return SceneManager::Verify() ? SceneManager::Instance() : nullptr;
}

MonoObject* CurrentSceneObject() {
    // May be null even with a manager; Later then schedules nothing.
    return SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
}

} // namespace

std::unique_ptr<CityBuildingEffect> CityBuildingEffect::Get(BuildingModel::FxTypes type) {
    using T = BuildingModel::FxTypes;
    // Without a default label a compiler can warn when a new FxTypes value has no case here.
    switch (type) {
    case T::Constructing:
        return std::make_unique<CityBuildingFxConstructionIng>();
    case T::Constructed:
        return std::make_unique<CityBuildingFxConstructionCompleted>();
    case T::QueueStart:
        return std::make_unique<CityBuildingFxQueueStart>();
    case T::QueueComplete:
        return std::make_unique<CityBuildingFxQueueComplete>();
    case T::QueueFinish:
        return std::make_unique<CityBuildingFxQueueFinish>();
    case T::QueueEmpty:
        return std::make_unique<CityBuildingFxQueueEmpty>();
    case T::ReadyHarvest:
        return std::make_unique<CityBuildingFxReadyHarvest>();
    case T::Harvested:
        return std::make_unique<CityBuildingFxHarvested>();
    }
    return nullptr;
}

void CityBuildingEffect::End(BuildingModel& buildingModel) {
    // Call once per effect: key and fx stay set, so a second call would push the same object
    // again.
    if (!key.empty())
        if (MonoObject* shown = fx.Get()) buildingModel.PushEffect(key, shown);
}

MonoObject* CityBuildingEffect::CreateConstructionFx(const std::string& name, BuildingModel& buildingModel) {
    return CreateFx(std::string(fxConstructionPath) + "/" + name, buildingModel);
}

MonoObject* CityBuildingEffect::Create3DFx(const std::string& name, BuildingModel& buildingModel) {
    return CreateFx(std::string(fx3DPath) + "/" + name, buildingModel);
}

MonoObject* CityBuildingEffect::CreateFx(const std::string& fullName, BuildingModel& buildingModel) {
    auto* made = AssetAssist::Instantiate<MonoObject>(fullName, buildingModel.transform());
    if (made == nullptr) return nullptr;
    made->SetParent(buildingModel.transform(), false);
    // Done on creation only; ShowByKey does not place a pooled object again.
    made->SetLocalPosition(Motor::Vector3());
    return made;
}

void CityBuildingEffect::ShowByKey(BuildingModel& buildingModel, bool scaffold) {
    if (key.empty()) return;
    // The pool key is the bare name without its folder, so a scaffold and a 3D effect must not
    // share a name. For "BuildFinishGeneral" the asset loaded on a miss is
    // "3D_Effect_Prefab/BuildFinishGeneral".
    MonoObject* shown = buildingModel.PullEffect(key);
    if (shown == nullptr)
        shown = scaffold ? CreateConstructionFx(key, buildingModel) : Create3DFx(key, buildingModel);
    fx = shown;
    if (shown != nullptr) shown->SetActive(true);
}

void CityBuildingFxConstructionIng::Start(BuildingModel& buildingModel) {
    // Read once: if the scaffold name changes during construction, End still files the object
    // under the key it was pulled with.
    key = buildingModel.UpgradeScaffold();
    ShowByKey(buildingModel, true);
}

void CityBuildingFxConstructionCompleted::Start(BuildingModel& buildingModel) {
    key = std::string(FinishKey);
    ShowByKey(buildingModel);
}

void CityBuildingFxConstructionCompleted::Execute(BuildingModel& buildingModel) {
    // Hosted by the scene manager, not the current scene as the other waits are, so this one does
    // not depend on the scene object.
    cancelExecute.cancel =
        Later(SceneManagerObject(), IdleDelay, buildingModel, [this](BuildingModel& building) {
            // Only while this effect is still the building's (a change would have dropped the wait).
            if (building.CurrentEffect() != this) return;
            // Cleared before the change, so that an End reached through ChangeEffect does not
            // cancel the wait that is running this step.
            cancelExecute.cancel = nullptr;
            building.ChangeEffect(BuildingModel::FxTypes::QueueEmpty);
        });
}

void CityBuildingFxConstructionCompleted::End(BuildingModel& buildingModel) {
    CityBuildingEffect::End(buildingModel);
    cancelExecute.Run();
}

void CityBuildingFxQueueStart::Start(BuildingModel& buildingModel) {
    const auto row = buildingModel.Building();
    key = row ? row->QueueProgressEffect() : std::string();
    ShowByKey(buildingModel);
}

void CityBuildingFxQueueComplete::Start(BuildingModel& buildingModel) {
    const auto row = buildingModel.Building();
    key = row ? row->QueueCompleteEffect() : std::string();
    // ShowByKey would ignore an empty key anyway; returning here also skips the wait, so the
    // building is not moved to idle. A key whose asset is missing still gets the wait.
    if (key.empty()) return;
    ShowByKey(buildingModel);
    canceler.cancel = Later(CurrentSceneObject(), IdleDelay, buildingModel, [this](BuildingModel& building) {
        if (building.CurrentEffect() != this) return;
        canceler.cancel = nullptr;
        building.ChangeEffect(BuildingModel::FxTypes::QueueEmpty);
    });
}

void CityBuildingFxQueueComplete::End(BuildingModel& buildingModel) {
    CityBuildingEffect::End(buildingModel);
    canceler.Run();
}

std::function<float()>& CityBuildingFxQueueEmpty::DelaySource() {
    static std::function<float()> source = [] {
        // Static, so it is seeded once and all buildings draw from one sequence.
        static std::mt19937 engine{std::random_device{}()};
        return std::uniform_real_distribution<float>(MinDelay, MaxDelay)(engine);
    };
    return source;
}

void CityBuildingFxQueueEmpty::Execute(BuildingModel& buildingModel) {
    // An emptied source falls back to one second; a replacement's value is used as it is, without
    // clamping to the range.
    const float delay = DelaySource() ? DelaySource()() : MinDelay;
    cancelExecute.cancel = Later(CurrentSceneObject(), delay, buildingModel, [this](BuildingModel& building) {
        if (building.CurrentEffect() != this) return;
        cancelExecute.cancel = nullptr;
        // The row and the wounded count are read when the wait ends, not when it starts. Until
        // then key is empty, so an earlier End has nothing to give back.
        const auto row = building.Building();
        key = row ? row->QueueEmptyEffect() : std::string();
        if (dynamic_cast<ClinicModel*>(&building) != nullptr) {
            const auto user = building.CurrentUser();
            // Replaces the row's key even when that is empty: with 5 wounded the clinic shows
            // "QueueVacantHealing", with 0 the row's own effect.
            if (user && user->Army().TotalWoundedTroopCount() > 0) key = std::string(VacantHealingKey);
        }
        ShowByKey(building);
    });
}

void CityBuildingFxQueueEmpty::End(BuildingModel& buildingModel) {
    CityBuildingEffect::End(buildingModel);
    cancelExecute.Run();
}

void CityBuildingFxReadyHarvest::Start(BuildingModel& buildingModel) {
    const auto row = buildingModel.Building();
    key = row ? row->ReadyHarvest() : std::string();
    ShowByKey(buildingModel);
}

} // namespace Tarnwick::Skarvo::Client
