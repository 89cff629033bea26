#pragma once

// One building slot of the city: an object under the scene's "slot" object named by the slot id. It holds
// the slot's design row and the building model standing in it (a placeholder while the slot is empty),
// replaces that model when the player's city changes, and is the manager's partner for the slot's
// construction, upgrade and demolition jobs (CityQueueAccess.h). Its kinds (default, city and resource
// slots) add nothing but the type that the lookups of SlotModels select by. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/scenes/Model.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "hud/bubbles/IBubbleTarget.h"

namespace Tarnwick::Skarvo::Model {
class BuildingSlot;
}

namespace Tarnwick::Skarvo::Client {

class SlotModel : public Client::Scenes::Model,
                  public IProcessorAfterInvoker,
                  public ICityQueueHelper,
                  public ICityQueueDescriptor,
                  public IBubbleTarget {
public:
    using ShowAction = std::function<void(SlotModel*, const std::string&)>;
    using HideAction = std::function<void(SlotModel*)>;

    SlotModel() = default;
    SlotModel(const SlotModel& other);

    // The model standing in the slot (the placeholder while it is empty); null before the first update or
    // when the building's asset is missing.
    BuildingModel* GetBuildingModel() const { return buildingModel.Get(); }
    const std::shared_ptr<const Skarvo::Model::BuildingSlot>& BuildingSlot() const { return buildingSlot; }
    // The parade path that starts at this slot (set by the city scene while it loads).
    MonoObject* ReviewPath() const { return reviewPath.Get(); }
    void SetReviewPath(MonoObject* path) { reviewPath = path; }

    // Read on every call: the player's building key of the slot (0 without one) and the building id
    // standing there (0 without one).
    std::int32_t BuildingKey() const;
    std::int32_t CurrentBuildingID() const;
    // A real building stands in the slot (not the placeholder).
    bool HasBuildingModel() const;
    const ModelAnchor* GetModelAnchor() const override;

    // IBubbleTarget: a production building standing in the slot fills its harvest gauge (its amount over its
    // maximum, 1 for a maximum of 0) and names its resource.
    std::optional<float> BubbleGaugeValue() const override;
    std::optional<Skarvo::Model::ResourceType> BubbleProductionResource() const override;

    // Stores the row; the created kinds then bring the model in step (UpdateBuildingModel).
    virtual void SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot);
    // Brings the slot's model in step with CurrentBuildingID and returns it.
    BuildingModel* UpdateBuildingModel();

    // Both callbacks are required: stores them, hides the gauge on cancel, finish and completion, then
    // re-attaches a running construction job.
    void SetConstructionAction(ShowAction showSummaryAction, HideAction hideSummaryAction);
    // Further handlers of the hide moment; the key takes one out again (0: refused).
    std::int32_t AddFinishAction(HideAction action);
    void RemoveFinishAction(std::int32_t key);

    // ICityQueueHelper: files the construction job that runs under the building key, if any.
    void InitializeQueue() override;

    // IProcessorAfterInvoker
    std::int32_t GetBuildingKey() const override { return BuildingKey(); }
    // A view that the engine has destroyed takes no more calls, even before it is freed.
    bool IsAfterInvokerAlive() const override { return !IsDestroyed(); }
    void ProcessAfterStart() override;
    void ProcessAfterStartDemolition() override;
    void ProcessAfterCancel() override;
    void ProcessAfterFinish() override;
    void ProcessAfterComplete() override;
    void ProcessAfterSupported(const std::string& userName) override;

    // ICityQueueDescriptor
    std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const override { return Job(); }
    std::string GetQueueingShortenName() const override;
    std::string GetQueueingShortenDesc() const override;

    std::shared_ptr<ICityQueueJob> Job() const;
    bool IsQueueing() const override;
    // "Lv.<level + 1> <name>": the job raises the building one level.
    std::string GetQueueingName() const;
    std::string GetDemolitionQueueingName() const;
    std::string GetShortenName(std::int32_t targetID, std::int32_t count) const;
    std::string GetShortenDesc(std::int32_t targetID, std::int32_t count) const;
    // The alliance-help text of the running job's building.
    std::string GetSupportMessage(std::int32_t targetID) const;
    // In the city scene: the model brought in step, then its construction-done effect.
    void ConstructionComplete();

    ViewEvent<Client::Scenes::Model*> cancelEvent;
    ViewEvent<Client::Scenes::Model*> finishEvent;
    ViewEvent<Client::Scenes::Model*> completeEvent;

    // Whether the current scene is the city scene (outside it a finished job leaves the views alone).
    static bool CityShown();

protected:
    void Destroy() override;
    void RunHideActions();

    ShowAction showConstructionAction;
    HideAction hideConstructionAction;
    std::map<std::int32_t, HideAction> finishActions;
    std::int32_t lastFinishKey = 0;
    std::int32_t hideSubscriptions[3] = {0, 0, 0};
    Motor::Ref<BuildingModel> buildingModel;
    std::shared_ptr<const Skarvo::Model::BuildingSlot> buildingSlot;
    Motor::Ref<MonoObject> reviewPath;
};

class DefaultSlotModel : public SlotModel {
public:
    void SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot) override;
};

class ConstructibleSlotModel : public SlotModel {
public:
    void SetBuildingSlot(std::shared_ptr<const Skarvo::Model::BuildingSlot> slot) override;
};

class CitySlotModel : public ConstructibleSlotModel {};
class ResourceSlotModel : public ConstructibleSlotModel {};

} // namespace Tarnwick::Skarvo::Client
