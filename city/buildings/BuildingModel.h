#pragma once

// The 3D building standing in one city slot. One factory (CreateModel) makes it from the building's asset
// "Building_Prefab/<PrefabName>" and picks its kind by the building family; the model reads the player's
// building through its slot's building key, shows one level tag over itself (plain level, locked, or ready
// to upgrade), carries the visual effect of its state and its harvest effect (effect objects pooled per
// key), and names the context menu a tap on it opens.
//
// QueueBuildingModel is a building with a job queue of its own (training, healing, research, wake-up,
// summoning): it is the manager's partner for that job (CityQueueAccess.h), names the job for the gauge and
// the speed-up screens, and raises Cancel, Finish and Complete as the job ends. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenes/Model.h"
#include "app/scenes/ModelAnchor.h"
#include "city/buildings/CityQueueAccess.h"
#include "core/SafeEvent.h"
#include "data/ModifierTrait.h"
#include "data/ResourceType.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Model {
class Building;
}

namespace Tarnwick::Skarvo::Client {

class SlotModel;
class CityBuildingEffect;

// Which level tag a building shows.
enum class BuildingModelState : std::int32_t { Lock = 0, Default = 1, Upgradable = 2 };

// An event of the building views, raised with its sender. Copying a view (the engine's clone) starts it
// without subscribers.
template <class... A> class ViewEvent : public SafeEvent<A...> {
public:
    ViewEvent() = default;
    ViewEvent(const ViewEvent&) : SafeEvent<A...>() {}
    ViewEvent& operator=(const ViewEvent&) { return *this; }
};

class BuildingModel : public Client::Scenes::Model {
public:
    // What the building's state effect shows (CityBuildingEffect.h).
    enum class FxTypes : std::int32_t {
        Constructing = 0,
        Constructed = 1,
        QueueStart = 2,
        QueueComplete = 3,
        QueueFinish = 4,
        QueueEmpty = 5,
        ReadyHarvest = 6,
        Harvested = 7,
    };

    // Building assets are "Building_Prefab/" followed by the asset name.
    static constexpr std::string_view PrefabFolder = "Building_Prefab/";
    static std::string PrefabPath(std::string_view assetName);

    BuildingModel();
    BuildingModel(const BuildingModel& other);
    ~BuildingModel() override;

    // The model for the building id standing in `slot`, made under the slot's node: the empty placeholder
    // for an id without a building row, else the kind of the building's family. Null when the asset is
    // missing.
    static BuildingModel* CreateModel(SlotModel& slot, std::int32_t buildingID);
    // The building model on the object, else on its parent; null otherwise (resolves a tap).
    static BuildingModel* GetBuildingModel(Motor::GameObject* obj);

    SlotModel* OwnSlotModel() const { return ownSlotModel.Get(); }
    BuildingModelState State() const { return state; }
    bool IsWorking() const { return isWorking; }

    // Read through the slot on every call.
    std::int32_t BuildingKey() const;
    // The player's building row under the building key; null without one.
    std::shared_ptr<const Skarvo::Model::Building> Building() const;
    const std::string& Name() const override;
    // A construction, upgrade or demolition runs on the building.
    bool IsUpgrading() const;
    // The context menu a tap opens: the upgrade menu while upgrading, the queue menu while working, else
    // the default one; 0 without a building row.
    std::int32_t ContextID() const;
    virtual std::string UpgradeScaffold() const;
    const ModelAnchor* GetModelAnchor() const override { return modelAnchor.get(); }
    bool IsCityBuildingModel() const override { return true; }

    // Sets the slot, runs OnInitialize and returns true.
    virtual bool Initialize(SlotModel& slot);
    // The level tags, the anchors, the guidance tracker, then SetupNameTag.
    virtual void OnInitialize();

    // Recomputes State and shows the matching tag; nothing without a building row.
    void SetupNameTag();
    // Default becomes Upgradable when the next level is within reach.
    void CheckedLevelUp();
    void SetLevelTag(BuildingModelState unlocked, std::int32_t level);
    void SetUnlockedLevelTag(bool isActive, std::int32_t level);
    void SetLevelUpTag(bool isActive, std::int32_t level);
    void SetLockedLevelTag(bool isActive);
    void InitializeLevelTag();
    // "Building_Prefab/<tag>" under `parent` at local zero, no rotation, unit scale; null when missing.
    static Motor::Transform* CreateLevelTag(std::string_view tag, Motor::Transform* parent);
    // The tags made so far (null while not made): the plain, the lock and the level-up tag.
    Motor::Transform* UnlockedLevelTag() const { return unlockedLevelTag.node.Get(); }
    Motor::Transform* LockedLevelTag() const { return lockedLevelTag.node.Get(); }
    Motor::Transform* LevelUpTag() const { return levelUpTag.node.Get(); }

    virtual void BeginWorking() { isWorking = true; }
    virtual void CompleteWorking() { isWorking = false; }

    // Ends the current state effect, then starts and executes the effect of `type`.
    void ChangeEffect(FxTypes type);
    // The same for the harvest effect, which takes ReadyHarvest and Harvested only.
    void ChangeHarvestEffect(FxTypes type);
    // Ends, starts and executes the current effect again.
    void ReloadCurrentEffect();
    // The longest particle lifetime of the current effect's object; 0 without one.
    float GetCurrentFxLength() const;
    CityBuildingEffect* CurrentEffect() const { return currentEffect.get(); }
    CityBuildingEffect* HarvestEffect() const { return harvestEffect.get(); }
    // The pooled effect object under `name` (shown or hidden), or null.
    MonoObject* PullEffect(const std::string& name) const;
    // Pools `fx` under `name` unless the name is taken, then hides the object pooled there.
    void PushEffect(const std::string& name, MonoObject* fx);

    // The castle's new level unlocked the building.
    void SetUnlocked();

protected:
    void Destroy() override;

    struct LazyTag {
        std::string asset;
        Motor::Ref<Motor::Transform> node;
    };
    Motor::Transform* MakeTag(LazyTag& tag);

    Motor::Ref<SlotModel> ownSlotModel;
    BuildingModelState state = BuildingModelState::Default;
    bool isWorking = false;
    Motor::Ref<Motor::Transform> levelTagRoot;
    LazyTag unlockedLevelTag{"Level", {}};
    LazyTag lockedLevelTag{"Level_lock", {}};
    LazyTag levelUpTag{"Level_up", {}};
    std::unique_ptr<ModelAnchor> modelAnchor;
    std::map<std::string, Motor::Ref<MonoObject>, std::less<>> fxPool;
    std::unique_ptr<CityBuildingEffect> currentEffect;
    std::unique_ptr<CityBuildingEffect> harvestEffect;

private:
    mutable std::string name_;
};

// The placeholder in a slot without a building: a tap on it finds the slot.
class EmptyBuildingModel : public BuildingModel {
public:
    void Awake() override;
    void SetEmptyBuildingSlot(SlotModel& slot);
};

// Kinds the city finds by type to hang its bubbles and features on.
class VaultModel : public BuildingModel {};
class AdvisorModel : public BuildingModel {};
class AlleyBuildingModel : public BuildingModel {};
class ObservatoryModel : public BuildingModel {};
class PodiumModel : public BuildingModel {};
class TradingShipModel : public BuildingModel {};
class TreeOfLifeModel : public BuildingModel {};
class BoardModel : public BuildingModel {};
// A resource producer (city/actors/ProductionBuildingModel.h).
class ProductionBuildingModel;

// The embassy: its flag anchor and flag effect, both hidden at creation.
class EmbassyModel : public BuildingModel {
public:
    void Awake() override;
    Motor::Transform* FlagAnchor() const { return flagAnchor.Get(); }
    Motor::Transform* FlagFx() const { return flagFx.Get(); }

private:
    Motor::Ref<Motor::Transform> flagAnchor;
    Motor::Ref<Motor::Transform> flagFx;
};

class QueueBuildingModel : public BuildingModel,
                           public IProcessorAfterInvoker,
                           public ICityQueueHelper,
                           public ICityQueueDescriptor {
public:
    using SummaryShow = std::function<void(SlotModel*, const std::string&)>;
    using SummaryHide = std::function<void(SlotModel*)>;

    // Only the first call counts: stores both callbacks, hides the gauge on Cancel and Complete (a
    // finished job keeps it until it is collected), then re-attaches the running job.
    void SetSummaryAction(SummaryShow showSummaryAction, SummaryHide hideSummaryAction);
    bool HasSummaryAction() const { return static_cast<bool>(showSummaryAction); }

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

    // The job filed under the building key, or null.
    std::shared_ptr<ICityQueueJob> Job() const;
    bool IsQueueing() const override;
    // Collects the finished job.
    virtual void CompleteQueue();
    // The alliance-help text; empty in the base.
    virtual std::string GetSupportMessage(std::int32_t targetID) const;
    virtual std::string GetQueueingName() const = 0;
    virtual std::string GetDemolitionQueueingName() const = 0;
    virtual std::string GetShortenName(std::int32_t targetID, std::int32_t count) const = 0;
    virtual std::string GetShortenDesc(std::int32_t targetID, std::int32_t count) const = 0;

    ViewEvent<Client::Scenes::Model*> Cancel;
    ViewEvent<Client::Scenes::Model*> Finish;
    ViewEvent<Client::Scenes::Model*> Complete;

protected:
    SummaryShow showSummaryAction;
    SummaryHide hideSummaryAction;
};

// ResourceType and the modifier of the amount a resource item adds.
struct ResourceTypeExtensions {
    // Food 1 .. Mana 4 to AddFoodValue 63 .. AddManaValue 66; every other value to None (0).
    static Model::ModifierTrait ToModifierTrait(Model::ResourceType type);
    // 63 .. 66 back to 1 .. 4; every other value to 0.
    static Model::ResourceType ToResourceType(Model::ModifierTrait trait);
};

} // namespace Tarnwick::Skarvo::Client
