#pragma once

// The city's directory of slots: the component on the scene object "slot" that turns its children (named
// by slot id) into slot models when it is created, and finds a slot or a building by slot id, building
// key, building family or model kind. The set of slots is fixed at creation, except that the soulstone's
// slot leaves it once the soulstone has died. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "core/scene/MonoObject.h"
#include "data/BuildingSlotCategory.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Model {
class Building;
}

namespace Tarnwick::Skarvo::Client {

class SlotModels : public MonoObject {
public:
    // The slot id that holds the event hero's soulstone, left out once the event hero is summoned.
    static constexpr std::int32_t SoulstoneSlotID = 23;

    SlotModels() = default;
    SlotModels(const SlotModels& other) : MonoObject(other) {}

    // The scene object that holds the slots.
    static constexpr std::string_view SlotRootName = "slot";
    // The directory on the scene's "slot" object below `sceneRoot`, made (and so loaded) when absent; null
    // when the scene has no such object.
    static SlotModels* AttachTo(Motor::Transform* sceneRoot);

    // The directory of the city shown now (set on creation; cleared when that directory goes away).
    static SlotModels* Instance();

    // Loads the slots: one slot model per design row with a child of that id.
    void Awake() override;

    // The slot with that id, or null.
    SlotModel* operator[](std::int32_t slotID) const;
    std::vector<ResourceSlotModel*> Resources() const;
    std::vector<SlotModel*> All() const;

    // Gives every slot its gauge callbacks, and every queue building too.
    void SetSummaryAction(SlotModel::ShowAction showSummaryAction, SlotModel::HideAction hideSummaryAction);

    // The model of the slot that FindSlotModel gives for the building's category and family; null without
    // such a row or slot. The static form asks the directory of the city shown now.
    static BuildingModel* GetGlobalBuildingModel(std::int32_t buildingID);
    BuildingModel* GetBuildingModel(std::int32_t buildingID) const;
    BuildingModel* GetBuildingModelByKey(std::int32_t buildingKey) const;
    // With key -1 the first building of kind T; otherwise the model of the key when it is a T.
    template <class T> T* GetBuildingModel(std::int32_t buildingKey) const {
        if (buildingKey == -1) {
            SlotModel* slot = FindSlotModel<T>();
            return slot != nullptr ? dynamic_cast<T*>(slot->GetBuildingModel()) : nullptr;
        }
        return dynamic_cast<T*>(GetBuildingModelByKey(buildingKey));
    }

    // The first slot whose building key equals it (key 0: the first slot without one), or null.
    SlotModel* FindSlotModelByKey(std::int32_t buildingKey) const;
    // Default: the slot of the family. City and Resource: the slot with the highest level of the family
    // (the earlier one on ties), else the first empty one. Null for Invalid or when none fits.
    SlotModel* FindSlotModel(Skarvo::Model::BuildingSlotCategory category, std::int32_t familyID) const;
    // The first slot whose model is a T, or null.
    template <class T> SlotModel* FindSlotModel() const {
        for (SlotModel* slot : All())
            if (dynamic_cast<T*>(slot->GetBuildingModel()) != nullptr) return slot;
        return nullptr;
    }
    // Each slot scores 0 without a real building, -1 for another family (or no row), the level for the
    // family; the first strictly highest score wins. Null when no slot scores above -1.
    template <class Slot>
    static Slot* GetHighestLevelSlotModel(const std::vector<Slot*>& slots, std::int32_t buildingFamilyID) {
        Slot* best = nullptr;
        std::int32_t bestScore = -1;
        for (Slot* slot : slots) {
            const std::int32_t score = Score(*slot, buildingFamilyID);
            if (score > bestScore) {
                bestScore = score;
                best = slot;
            }
        }
        return best;
    }
    // The production buildings of the resource slots, in slot order.
    std::vector<ProductionBuildingModel*> GetProductionModels() const;
    // The level tag of every building, set up again.
    void UpdateLevelTag();
    // Whether a default-slot building becomes available at exactly this castle level (never at level 1);
    // `unlocked` receives those rows in slot order.
    bool ExistUnlockedBuilding(std::int32_t castleLevel,
                               std::vector<std::shared_ptr<const Skarvo::Model::Building>>& unlocked) const;
    // Takes the soulstone's slot out of the directory and destroys its slot model (the object stays).
    void RemoveSoulstone();

    // The slots in creation order, by kind.
    const std::vector<Motor::Ref<DefaultSlotModel>>& Defaults() const { return defaults; }
    const std::vector<Motor::Ref<CitySlotModel>>& Cities() const { return cities; }

protected:
    void Destroy() override;

private:
    static std::int32_t Score(const SlotModel& slot, std::int32_t familyID);
    template <class Slot> static std::vector<Slot*> Alive(const std::vector<Motor::Ref<Slot>>& refs) {
        std::vector<Slot*> alive;
        for (const auto& ref : refs)
            if (Slot* slot = ref.Get()) alive.push_back(slot);
        return alive;
    }
    template <class Slot>
    Slot* MakeSlot(Motor::Transform* child, std::shared_ptr<const Skarvo::Model::BuildingSlot> row);

    // Every slot by slot id, and the slots of each kind in creation order.
    std::map<std::int32_t, Motor::Ref<SlotModel>> all;
    std::vector<Motor::Ref<SlotModel>> order;
    std::vector<Motor::Ref<DefaultSlotModel>> defaults;
    std::vector<Motor::Ref<CitySlotModel>> cities;
    std::vector<Motor::Ref<ResourceSlotModel>> resources;
};

} // namespace Tarnwick::Skarvo::Client
