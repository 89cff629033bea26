/*
 * Turns the design rows into slot models once, in Awake, and answers the city's lookups from the
 * result. MakeSlot enters each slot in the id map and the creation-order list, and Awake adds it
 * to the list of its kind; RemoveSoulstone has to take its slot out of the same containers, so a
 * change to one of them concerns the others. The lists hold references that can turn null, and
 * Alive filters those out before a search. A lookup by building goes from the building's row to
 * category and family and then to a slot, while a lookup by key walks the slots in creation order.
 */
#include "city/buildings/SlotModels.h"
#include "city/actors/ProductionBuildingModel.h"

#include <algorithm>
#include <string>

#include "city/buildings/QueueBuildingKinds.h"
#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"

namespace Tarnwick::Skarvo::Client {

using BuildingRow = Skarvo::Model::Building;
using Skarvo::Model::BuildingSlotCategory;

namespace {
// Holds the reference behind Instance(). Awake sets it and Destroy clears it, so it is null before
// the first city and between cities.
Motor::Ref<SlotModels>& CurrentDirectory() {
    static Motor::Ref<SlotModels> instance;
    return instance;
}
} // namespace

SlotModels* SlotModels::Instance() {
    return CurrentDirectory().Get();
}

SlotModels* SlotModels::AttachTo(Motor::Transform* sceneRoot) {
    // Depth first, each object before its children: the first object of that name.
    std::vector<Motor::Transform*> open;
    if (sceneRoot != nullptr) open.push_back(sceneRoot);
    while (!open.empty()) {
        Motor::Transform* node = open.back();
        open.pop_back();
        if (node->name() == SlotRootName) return node->gameObject()->GetOrAddComponent<SlotModels>();
        // Children are pushed last to first because the stack hands back the newest entry: for
        // children A and B it pushes B, then A, so A and everything below it is searched before B.
        for (int i = node->childCount() - 1; i >= 0; --i)
            open.push_back(node->GetChild(i));
    }
    return nullptr;
}

template <class Slot>
Slot* SlotModels::MakeSlot(Motor::Transform* child, std::shared_ptr<const Skarvo::Model::BuildingSlot> row) {
    Slot* slot = child->gameObject()->GetOrAddComponent<Slot>();
    // The id is read before the row is moved into the slot; afterwards `row` is empty and must not
    // be used.
    const std::int32_t id = row->ID();
    slot->SetBuildingSlot(std::move(row));
    all[id] = slot;
    order.emplace_back(slot);
    return slot;
}

void SlotModels::Awake() {
    MonoObject::Awake();
    // Set before the slots are made, so Instance() already answers while MakeSlot runs. The lists
    // are still filling then, and a slot is entered after its SetBuildingSlot has returned.
    CurrentDirectory() = this;
    all.clear();
    order.clear();
    defaults.clear();
    cities.clear();
    resources.clear();
    // Without a running controller or a user the event hero counts as not summoned, so the
    // soulstone's slot is kept.
    const auto user = Controller::GameController::Verify()
                          ? Controller::GameController::Instance()->CurrentUser()
                          : nullptr;
    const bool eventHeroSummoned = user && user->Hero().SummonedEventHero();
    // The order of the rows becomes the creation order, which decides every "first slot" answer
    // and the winner between buildings of equal level.
    for (const auto& row : Skarvo::Model::BuildingSlot::All()) {
        if (!row) continue;
        Motor::Transform* child = FindChild(std::to_string(row->ID()));
        // A row without a child object gets no slot. The directory's own object is refused too, so
        // it cannot become a slot of itself.
        if (child == nullptr || child == transform()) continue;
        switch (row->Category()) {
        case BuildingSlotCategory::Resource:
            resources.emplace_back(MakeSlot<ResourceSlotModel>(child, row));
            break;
        case BuildingSlotCategory::City:
            cities.emplace_back(MakeSlot<CitySlotModel>(child, row));
            break;
        case BuildingSlotCategory::Default:
            // This leaves the switch, not the loop: the child stays in the scene without a slot
            // model, and the next row follows.
            if (row->ID() == SoulstoneSlotID && eventHeroSummoned) break;
            defaults.emplace_back(MakeSlot<DefaultSlotModel>(child, row));
            break;
        default:
            break;
        }
    }
}

void SlotModels::Destroy() {
    // A new city's directory may already have taken the place when the old one goes. The
    // comparison keeps the old one from clearing its successor.
    if (CurrentDirectory().Get() == this) CurrentDirectory() = nullptr;
}

SlotModel* SlotModels::operator[](std::int32_t slotID) const {
    // Uses find because indexing the map would add an empty entry for an unknown id.
    const auto found = all.find(slotID);
    return found != all.end() ? found->second.Get() : nullptr;
}

std::vector<ResourceSlotModel*> SlotModels::Resources() const {
    return Alive(resources);
}

std::vector<SlotModel*> SlotModels::All() const {
    return Alive(order);
}

void SlotModels::SetSummaryAction(SlotModel::ShowAction showSummaryAction,
                                  SlotModel::HideAction hideSummaryAction) {
    for (SlotModel* slot : All()) {
        slot->SetConstructionAction(showSummaryAction, hideSummaryAction);
        // Reaches the queue buildings standing in their slots at the moment of the call; for a
        // slot with another model, or none, the cast gives null.
        if (auto* queueBuilding = dynamic_cast<QueueBuildingModel*>(slot->GetBuildingModel()))
            queueBuilding->SetSummaryAction(showSummaryAction, hideSummaryAction);
    }
}

BuildingModel* SlotModels::GetGlobalBuildingModel(std::int32_t buildingID) {
    SlotModels* directory = Instance();
    return directory != nullptr ? directory->GetBuildingModel(buildingID) : nullptr;
}

BuildingModel* SlotModels::GetBuildingModel(std::int32_t buildingID) const {
    const auto row = BuildingRow::Get(buildingID);
    if (!row) return nullptr;
    // The id serves just to find category and family, so the model returned can have another level
    // than the building asked for. For city and resource buildings it can also be the placeholder
    // of an empty slot, when the family stands nowhere.
    SlotModel* slot = FindSlotModel(row->SlotCategory(), row->FamilyID());
    return slot != nullptr ? slot->GetBuildingModel() : nullptr;
}

BuildingModel* SlotModels::GetBuildingModelByKey(std::int32_t buildingKey) const {
    SlotModel* slot = FindSlotModelByKey(buildingKey);
    return slot != nullptr ? slot->GetBuildingModel() : nullptr;
}

SlotModel* SlotModels::FindSlotModelByKey(std::int32_t buildingKey) const {
    for (SlotModel* slot : All())
        if (slot->BuildingKey() == buildingKey) return slot;
    return nullptr;
}

SlotModel* SlotModels::FindSlotModel(BuildingSlotCategory category, std::int32_t familyID) const {
    switch (category) {
    case BuildingSlotCategory::Default:
        // Compares the family written in the slot's own row, not that of the building standing
        // there, so a default slot is found even while it is empty.
        for (DefaultSlotModel* slot : Alive(defaults))
            if (slot->BuildingSlot() && slot->BuildingSlot()->BuildingFamilyID() == familyID) return slot;
        return nullptr;
    case BuildingSlotCategory::City:
        return GetHighestLevelSlotModel(Alive(cities), familyID);
    case BuildingSlotCategory::Resource:
        return GetHighestLevelSlotModel(Alive(resources), familyID);
    default:
        return nullptr;
    }
}

std::int32_t SlotModels::Score(const SlotModel& slot, std::int32_t familyID) {
    // Tested before the row, so that a placeholder scores 0 whatever row it carries. Slots that
    // are empty, level 3, level 3 and of another family score 0, 3, 3 and -1, and the second slot
    // wins.
    if (!slot.HasBuildingModel()) return 0;
    const auto row = slot.GetBuildingModel()->Building();
    if (!row || row->FamilyID() != familyID) return -1;
    return row->Level();
}

std::vector<ProductionBuildingModel*> SlotModels::GetProductionModels() const {
    std::vector<ProductionBuildingModel*> models;
    for (ResourceSlotModel* slot : Resources())
        if (auto* production = dynamic_cast<ProductionBuildingModel*>(slot->GetBuildingModel()))
            models.push_back(production);
    return models;
}

void SlotModels::UpdateLevelTag() {
    for (SlotModel* slot : All())
        if (BuildingModel* model = slot->GetBuildingModel()) model->SetupNameTag();
}

bool SlotModels::ExistUnlockedBuilding(std::int32_t castleLevel,
                                       std::vector<std::shared_ptr<const BuildingRow>>& unlocked) const {
    // Cleared before the level test, so the caller gets an empty list at level 1 as well, not the
    // rows of an earlier call.
    unlocked.clear();
    if (castleLevel == 1) return false;
    for (SlotModel* slot : All()) {
        BuildingModel* model = slot->GetBuildingModel();
        const auto row = model != nullptr ? model->Building() : nullptr;
        // Goes by the category of the standing building's row; slots without a model or a row are
        // passed over.
        if (!row || row->SlotCategory() != BuildingSlotCategory::Default) continue;
        if (row->UnlockCityLevel() == castleLevel) unlocked.push_back(row);
    }
    return !unlocked.empty();
}

void SlotModels::RemoveSoulstone() {
    // Found by the kind of its model, not by its slot id, so a second call finds nothing and
    // returns. The references go first and the slot model is destroyed last, while the pointer is
    // still good for the comparisons.
    SlotModel* soulstone = FindSlotModel<SoulstoneModel>();
    if (soulstone == nullptr) return;
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->second.Get() == soulstone) {
            // Erasing invalidates the iterator, so the loop has to stop here.
            all.erase(it);
            break;
        }
    std::erase_if(defaults, [soulstone](const auto& ref) { return ref.Get() == soulstone; });
    std::erase_if(order, [soulstone](const auto& ref) { return ref.Get() == soulstone; });
    Motor::Object::Destroy(soulstone);
}

} // namespace Tarnwick::Skarvo::Client
