/*
 * Builds the building table from a file of families and answers questions about levels, modifiers
 * and costs. LoadData gives each family a base row that carries the family's id, gathers the level
 * rows behind it, and links them all back to the family. Lookups then go from a row through its
 * family to the level list, or from a trait or slot category through the shared Indexes. The
 * families own their rows while the rows refer back weakly, so Indexes must stay alive for the
 * links to work.
 */
#include "data/Building.h"

#include <algorithm>
#include <array>

#include "core/StandardExceptions.h"
#include "data/BuildingFamily.h"
#include "data/DataLoader.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/MagicValue.h"
#include "data/ModifierEffects.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using BuildingRow = std::shared_ptr<const Building>;
using BuildingList = List<BuildingRow>;

struct Indexes {
    std::shared_ptr<DataHolder<BuildingFamily>> familyData = std::make_shared<DataHolder<BuildingFamily>>();
    // Per BuildingSlotCategory number; null for Invalid and Default.
    std::array<std::shared_ptr<BuildingList>, 4> firstLevelBuildings{};
    // The family id per trait number; 0 where no family has the trait. If several families share a
    // trait, the last one loaded wins.
    std::array<int32_t, Building::TraitCount> repIds{};
    std::optional<int32_t> demolitionTimeRate;
};

// The pointer is never null: it starts with an empty Indexes, so lookups before the first load
// find no family and get id 0.
std::unique_ptr<Indexes>& Current() {
    static std::unique_ptr<Indexes> indexes = std::make_unique<Indexes>();
    return indexes;
}

// A family property of a row; the empty value (0, "", Invalid, None) for a row without a family link.
template <class R, class Getter> R ThroughFamily(const Building& row, Getter getter) {
    // The local pointer keeps the family alive during the getter call, and the result is built as
    // an R of its own, so callers may keep it after the family is gone.
    const auto linked = row.Family();
    return linked ? R(((*linked).*getter)()) : R{};
}

} // namespace

void Building::LoadData(std::string_view fileName) {
    auto families = DataLoader::Load<BuildingFamily>(fileName);
    // Indexing the families first refuses an absent family record and a repeated family id.
    auto familyData =
        DataHolder<BuildingFamily>::Create(families, [](const BuildingFamily& family) { return family.id; });

    auto indexes = std::make_unique<Indexes>();
    std::vector<std::shared_ptr<Building>> rows;
    for (const auto& family : families) {
        const auto trait = static_cast<int32_t>(family->trait);
        // The trait is used as an index into repIds below, so a value outside the array has to be
        // refused here.
        if (trait < 0 || trait >= TraitCount) {
            throw InvalidDataException("Building family " + std::to_string(family->id) + " has the trait " +
                                       std::to_string(trait) + ", which is not a building trait.");
        }
        // Weak, because the family holds its rows by shared pointers; a strong link back would
        // form a cycle that is never freed.
        const std::weak_ptr<const BuildingFamily> link = family;

        // The base row stands for the building before its first level. It takes the family's id,
        // which is how GetFirstLevel recognises it.
        auto base = std::make_shared<Building>();
        base->id = family->id;
        base->family = link;
        family->baseLevel = base;
        rows.push_back(base);

        if (trait != static_cast<int32_t>(BuildingTrait::Invalid))
            indexes->repIds[static_cast<std::size_t>(trait)] = family->id;

        FamilyRows::Gather(family->levelInfo, {"Building", "family", family->id}, "level", rows,
                           [&](const std::shared_ptr<Building>& row) { row->family = link; });
    }
    // Covers the base rows and the level rows of all families together, so one id lookup serves
    // both kinds.
    auto data = DataHolder<Building>::Create(std::move(rows), [](const Building& row) { return row.id; });

    for (const auto category : {BuildingSlotCategory::City, BuildingSlotCategory::Resource}) {
        auto list = std::make_shared<BuildingList>();
        for (const auto& family : familyData->All()) {
            // Adds the base row, not the level 1 row, in the order of the family table;
            // GetContructionUIIndex searches for that same pointer.
            if (family->slotCategory == category) list->Add(family->baseLevel);
        }
        indexes->firstLevelBuildings[static_cast<std::size_t>(category)] = std::move(list);
    }
    indexes->familyData = std::move(familyData);

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(data));
    // This also drops the cached demolition rate, so the next use reads it again. Rows kept from
    // the old table lose their family link once nothing else holds that family.
    Current() = std::move(indexes);
}

std::shared_ptr<const BuildingFamily> Building::GetFamily(int32_t familyID) {
    return Current()->familyData->Get(familyID);
}

const std::vector<std::shared_ptr<const BuildingFamily>>& Building::Families() {
    return Current()->familyData->All();
}

// Gives 0 for an unknown trait, for Invalid and for a trait without a family, so callers need one
// test for all three.
int32_t Building::GetFamilyID(BuildingTrait trait) {
    const auto slot = static_cast<int32_t>(trait);
    if (slot < 0 || slot >= TraitCount) return 0;
    return Current()->repIds[static_cast<std::size_t>(slot)];
}

std::shared_ptr<const Building> Building::GetFirstLevel(int32_t familyID) {
    auto row = Get(familyID);
    if (!row) return nullptr;
    // Only a base row has an id equal to its family's, so the id of a higher level is refused with
    // an exception, while an unknown id gives null above.
    if (row->id != row->FamilyID()) throw ArgumentException("Invalid family id (Parameter 'familyID')");
    auto next = row->NextBuilding();
    // A family without levels has no next row, and its base row is returned instead.
    return next ? next : row;
}

BuildingSlotCategory Building::GetSlotCategory(int32_t buildingID) {
    const auto family = GetFamily(GetFamilyID(buildingID));
    return family ? family->slotCategory : BuildingSlotCategory::Invalid;
}

// Returns null, not an empty list, for a category that has no list, so callers must test for it.
// City and Resource have a list after a load even when no family belongs to them.
ReadOnlyList<std::shared_ptr<const Building>> Building::GetBuildings(BuildingSlotCategory category) {
    const auto slot = static_cast<int32_t>(category);
    const auto& lists = Current()->firstLevelBuildings;
    if (slot < 0 || slot >= static_cast<int32_t>(lists.size())) return nullptr;
    const auto& list = lists[static_cast<std::size_t>(slot)];
    if (!list) return nullptr;
    return std::shared_ptr<const BuildingList>(list);
}

int32_t Building::GetContructionUIIndex(int32_t buildingID) {
    const auto family = GetFamily(GetFamilyID(buildingID));
    if (!family) return 0;
    const auto list = GetBuildings(family->slotCategory);
    if (list == nullptr) return 0;
    // Raises a failed search to 0, so 0 can mean the first place in the list as well as not found.
    return std::max(0, list.IndexOf(family->baseLevel));
}

// Returns the first level, in list order, that has the modifier at the wanted value or above. With
// values 5, 10 and 20 on levels 1 to 3, asking for 10 gives 2 and asking for 25 gives 0. Asking
// for None also gives 0, because empty slots are skipped.
int32_t Building::GetModifierSatisfiedLevel(BuildingTrait trait, Model::ModifierTrait modifier,
                                            int32_t value) {
    const auto family = GetFamily(GetFamilyID(trait));
    if (!family || !family->levelInfo) return 0;
    for (const auto& level : *family->levelInfo) {
        for (const auto& [pairTrait, pairValue] : level->ModifierSlots()) {
            if (pairTrait != ModifierTrait::None && pairTrait == modifier && pairValue >= value)
                return level->level;
        }
    }
    return 0;
}

int32_t Building::DemolitionTimeRate() {
    auto& rate = Current()->demolitionTimeRate;
    // Read on first use and not during LoadData, so the MagicValue data is needed only by then.
    // Later changes to it go unnoticed until the building table is loaded again.
    if (!rate) rate = MagicValue::Get(DemolishTimeRateKey);
    return *rate;
}

int32_t Building::MaxLevel() const {
    const auto linked = Family();
    // A family without a level list counts as having one level, whereas an empty list gives 0.
    if (!linked || !linked->levelInfo) return 1;
    return static_cast<int32_t>(linked->levelInfo->size());
}

// Depends on the family alone, so the highest level also gets true; NextBuilding returning null is
// what marks the top.
bool Building::CanUpgrade() const {
    const auto linked = Family();
    return linked && linked->levelInfo && !linked->levelInfo->empty();
}

std::shared_ptr<const Building> Building::NextBuilding() const {
    // Level L + 1 is entry L of the level list (the level-0 row's next is entry 0).
    return GetOtherLevel(level + 1);
}

// A row stores the cost of reaching it, so the price of going from level 3 to 4 is found on the
// level 4 row. Null at the highest level.
std::shared_ptr<const Model::Cost> Building::UpgradeCost() const {
    const auto next = NextBuilding();
    return next ? next->cost : nullptr;
}

std::shared_ptr<const Building> Building::GetOtherLevel(int32_t otherLevel) const {
    const auto linked = Family();
    if (!linked || !linked->levelInfo) return nullptr;
    // Levels count from 1 and entries from 0. The 64-bit type keeps the subtraction from
    // overflowing at the smallest int32 value. Level 0 gives null here, although the base row
    // exists.
    const int64_t index = int64_t{otherLevel} - 1;
    if (index < 0 || index >= static_cast<int64_t>(linked->levelInfo->size())) return nullptr;
    return (*linked->levelInfo)[static_cast<std::size_t>(index)];
}

ReadOnlyList<ModifierValue> Building::Effects() const {
    const auto slots = ModifierSlots();
    return CachedEffects(slots, effects_);
}

std::array<ModifierSlot, 5> Building::ModifierSlots() const {
    return {{{modifier01, modifier01Value},
             {modifier02, modifier02Value},
             {modifier03, modifier03Value},
             {modifier04, modifier04Value},
             {modifier05, modifier05Value}}};
}

// The first slot in column order wins when a trait appears twice. 0 can be a stored value as well
// as a missing trait.
int32_t Building::GetModifierValue(Model::ModifierTrait trait) const {
    for (const auto& [pairTrait, value] : ModifierSlots()) {
        if (pairTrait != ModifierTrait::None && pairTrait == trait) return value;
    }
    return 0;
}

int32_t Building::DemolitionTime() const {
    const int64_t time = cost ? cost->Time() : 0;
    const int64_t rate = DemolitionTimeRate();
    const int64_t seconds = rate == 0 ? 0 : time / rate;
    // A cost time of 3600 at rate 4 gives 900 seconds; 3 at rate 4 rounds down to 0 and is raised
    // to 1. A missing cost or a zero rate also ends up at 1. The upper limit makes the narrowing
    // cast lossless.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 1, INT32_MAX));
}

int32_t Building::FamilyID() const {
    const auto linked = Family();
    return linked ? linked->id : 0;
}

// This and the properties down to Description are stored once per family, so the base row and the
// level rows of a family give the same answers.
std::string Building::Name() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::Name);
}
BuildingSlotCategory Building::SlotCategory() const {
    return ThroughFamily<BuildingSlotCategory>(*this, &BuildingFamily::SlotCategory);
}
BuildingTrait Building::Trait() const {
    return ThroughFamily<BuildingTrait>(*this, &BuildingFamily::Trait);
}
std::string Building::PrefabName() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::PrefabName);
}
std::string Building::IconName() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::IconName);
}
std::string Building::FrameIconName() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::FrameIconName);
}
std::string Building::UpgradeScaffold() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::UpgradeScaffold);
}
std::string Building::QueueEmptyEffect() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::QueueEmptyEffect);
}
std::string Building::QueueProgressEffect() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::QueueProgressEffect);
}
std::string Building::QueueCompleteEffect() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::QueueCompleteEffect);
}
std::string Building::ReadyHarvest() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::ReadyHarvest);
}
Model::ModifierTrait Building::Queue() const {
    return ThroughFamily<Model::ModifierTrait>(*this, &BuildingFamily::Queue);
}
int32_t Building::DefaultContextID() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::DefaultContextID);
}
int32_t Building::UpgradeContextID() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::UpgradeContextID);
}
int32_t Building::QueueContextID() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::QueueContextID);
}
std::string Building::UpgradeEffectCategory() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::UpgradeEffectCategory);
}
std::string Building::SelectSound() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::SelectSound);
}
int32_t Building::DetailURL() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::DetailURL);
}
int32_t Building::UnlockCityLevel() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::UnlockCityLevel);
}
int32_t Building::UnlockDialogue() const {
    return ThroughFamily<int32_t>(*this, &BuildingFamily::UnlockDialogue);
}
std::string Building::Description() const {
    return ThroughFamily<std::string>(*this, &BuildingFamily::Description);
}

// Nothing comes back both for a row without a family and for a family without a level list. The
// list is a copy, but its entries point to the table's own rows.
std::optional<std::vector<std::shared_ptr<const Building>>> Building::LevelInfo() const {
    const auto linked = Family();
    if (!linked) return std::nullopt;
    return linked->levelInfo;
}

std::shared_ptr<Building> Building::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Building>(reader);
}

} // namespace Tarnwick::Skarvo::Model
