/*
 * Loads the building slots and answers which slot suits a building. Beside the id table, the load
 * derives a list of Default slots and an index by building family; all share the same row objects,
 * and the lookups read whichever set was installed last.
 */
#include "data/BuildingSlot.h"

#include "data/Building.h"
#include "data/DataLoader.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct Indexes {
    std::shared_ptr<DataHolder<BuildingSlot>> fixedBuildingSlots =
        std::make_shared<DataHolder<BuildingSlot>>();
    std::vector<std::shared_ptr<const BuildingSlot>> defaultSlots;
};

std::unique_ptr<Indexes>& Current() {
    static std::unique_ptr<Indexes> indexes = std::make_unique<Indexes>();
    return indexes;
}

} // namespace

void BuildingSlot::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<BuildingSlot>(fileName);
    // Indexing by id first refuses an absent row; the fixed index then shares the same rows.
    auto data = DataHolder<BuildingSlot>::Create(rows, [](const BuildingSlot& slot) { return slot.id; });

    auto indexes = std::make_unique<Indexes>();
    std::vector<std::shared_ptr<BuildingSlot>> fixed;
    for (auto& slot : rows) {
        // Must precede the next line, which moves the pointer away. A Default slot with a nonzero
        // family id lands in both collections; one with family id 0 only in this one.
        if (slot->category == BuildingSlotCategory::Default) indexes->defaultSlots.push_back(slot);
        if (slot->buildingFamilyID != 0) fixed.push_back(std::move(slot));
    }
    indexes->fixedBuildingSlots = DataHolder<BuildingSlot>::Create(
        std::move(fixed), [](const BuildingSlot& slot) { return slot.buildingFamilyID; });

    // Installed only after both Create calls have succeeded, so an exception there leaves the old
    // table and old indexes together.
    SetData(std::move(data));
    Current() = std::move(indexes);
}

std::shared_ptr<const BuildingSlot> BuildingSlot::Get(BuildingSlotCategory category) {
    for (const auto& slot : All()) {
        if (slot->category == category) return slot;
    }
    return nullptr;
}

// The reference points into the current indexes, which the next LoadData destroys, so don't keep
// it across a load.
const std::vector<std::shared_ptr<const BuildingSlot>>& BuildingSlot::DefaultSlots() {
    return Current()->defaultSlots;
}

std::shared_ptr<const BuildingSlot> BuildingSlot::FindByBuildingID(int32_t buildingID) {
    // The index is keyed by family, so the building id is first reduced to its family id.
    return Current()->fixedBuildingSlots->Get(Building::GetFamilyID(buildingID));
}

bool BuildingSlot::Constructible(const Building& building) const {
    // A Default slot accepts just its own family, at whatever level; other slots accept each
    // building of their category.
    if (category == BuildingSlotCategory::Default)
        return buildingFamilyID == Building::GetFamilyID(building.id);
    return category == building.SlotCategory();
}

std::shared_ptr<BuildingSlot> BuildingSlot::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<BuildingSlot>(reader);
}

} // namespace Tarnwick::Skarvo::Model
