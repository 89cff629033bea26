#pragma once

// The visual effect a city building shows for what it is doing: a scaffold while it is built, a burst when
// that is done, a working effect while its job runs, an idle effect while it waits, and beside these the
// harvest effect of a production building. One kind per BuildingModel::FxTypes value; the effect objects
// are the assets the building's row names, made once per building and key and kept in the building's pool.
// The delayed steps are waits on the frame loop that end with the object they run on. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "city/buildings/BuildingModel.h"
#include "core/scene/MonoObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

class CityBuildingEffect {
public:
    // Scaffold assets, and the folder of every other effect asset.
    static constexpr std::string_view fxConstructionPath = "Building_Prefab/building_scaffold";
    static constexpr std::string_view fx3DPath = "3D_Effect_Prefab";

    virtual ~CityBuildingEffect() = default;

    // A new effect of the kind for `type`; null for a value outside FxTypes.
    static std::unique_ptr<CityBuildingEffect> Get(BuildingModel::FxTypes type);

    virtual BuildingModel::FxTypes Type() const = 0;
    virtual void Start(BuildingModel& buildingModel) = 0;
    virtual void Execute(BuildingModel& /*buildingModel*/) {}
    // Gives the shown object back to the building's pool (hidden).
    virtual void End(BuildingModel& buildingModel);

    // The asset name of the object shown now (its pool key); empty when nothing is shown.
    const std::string& Key() const { return key; }
    MonoObject* Fx() const { return fx.Get(); }

    static MonoObject* CreateConstructionFx(const std::string& name, BuildingModel& buildingModel);
    static MonoObject* Create3DFx(const std::string& name, BuildingModel& buildingModel);
    // Instantiates the asset under the building at local zero; null when the asset is missing.
    static MonoObject* CreateFx(const std::string& fullName, BuildingModel& buildingModel);

protected:
    // Shows the object of `Key`: the pooled one, else a new one (a scaffold when `scaffold`); nothing for
    // an empty key.
    void ShowByKey(BuildingModel& buildingModel, bool scaffold = false);

    std::string key;
    Motor::Ref<MonoObject> fx;
};

// A wait that a later change drops: empty until scheduled.
struct PendingStep {
    std::function<void()> cancel;
    void Run() {
        if (cancel) std::exchange(cancel, nullptr)();
    }
};

class CityBuildingFxConstructionIng : public CityBuildingEffect {
public:
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::Constructing; }
    void Start(BuildingModel& buildingModel) override;
};

class CityBuildingFxConstructionCompleted : public CityBuildingEffect {
public:
    static constexpr std::string_view FinishKey = "BuildFinishGeneral";
    static constexpr float IdleDelay = 1.0f;
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::Constructed; }
    void Start(BuildingModel& buildingModel) override;
    // One second later the building goes back to its idle effect.
    void Execute(BuildingModel& buildingModel) override;
    void End(BuildingModel& buildingModel) override;

private:
    PendingStep cancelExecute;
};

class CityBuildingFxQueueStart : public CityBuildingEffect {
public:
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::QueueStart; }
    void Start(BuildingModel& buildingModel) override;
};

class CityBuildingFxQueueComplete : public CityBuildingEffect {
public:
    static constexpr float IdleDelay = 3.0f;
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::QueueComplete; }
    // Shows the row's completion effect and, three seconds later, the idle effect; nothing without one.
    void Start(BuildingModel& buildingModel) override;
    void End(BuildingModel& buildingModel) override;

private:
    PendingStep canceler;
};

class CityBuildingFxQueueFinish : public CityBuildingEffect {
public:
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::QueueFinish; }
    void Start(BuildingModel&) override {}
};

class CityBuildingFxQueueEmpty : public CityBuildingEffect {
public:
    // The clinic's idle effect while wounded troops wait.
    static constexpr std::string_view VacantHealingKey = "QueueVacantHealing";
    static constexpr float MinDelay = 1.0f;
    static constexpr float MaxDelay = 3.0f;
    // The delay drawn for the idle effect (uniform in [MinDelay, MaxDelay] unless replaced).
    static std::function<float()>& DelaySource();

    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::QueueEmpty; }
    void Start(BuildingModel&) override {}
    // After a random delay of one to three seconds shows the row's idle effect.
    void Execute(BuildingModel& buildingModel) override;
    void End(BuildingModel& buildingModel) override;

private:
    PendingStep cancelExecute;
};

class CityBuildingFxReadyHarvest : public CityBuildingEffect {
public:
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::ReadyHarvest; }
    void Start(BuildingModel& buildingModel) override;
};

class CityBuildingFxHarvested : public CityBuildingEffect {
public:
    BuildingModel::FxTypes Type() const override { return BuildingModel::FxTypes::Harvested; }
    void Start(BuildingModel&) override {}
};

} // namespace Tarnwick::Skarvo::Client
