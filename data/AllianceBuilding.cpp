/*
 * Loads alliance territory buildings from family records with nested levels and answers lookups on
 * both. One load yields two indexes: the levels by id in the base table, and the families by id in
 * the object behind Current(). Levels read shared properties such as name and trait through their
 * family link, so those getters depend on the family index staying in place. The flag rows are
 * cached in that same object, so replacing it on a load also drops the cache.
 */
#include "data/AllianceBuilding.h"

#include <array>
#include <utility>

#include "data/AllianceBuildingFamily.h"
#include "data/AllianceFlag.h"
#include "data/ApplicationException.h"
#include "data/DataHolder.h"
#include "data/DataLoader.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/ModifierEffects.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// What a load produces besides the level index, replaced as one object so the family index and the
// two special ids come from the same load.
struct Indexes {
    std::shared_ptr<DataHolder<AllianceBuildingFamily>> familyData =
        std::make_shared<DataHolder<AllianceBuildingFamily>>();
    int32_t capitalFamilyID = 0;
    int32_t flagFamilyID = 0;
    // The flag rows, looked up on first use; a new load starts over.
    bool flagLooked = false;
    std::shared_ptr<const AllianceBuilding> flagBuilding;
    std::shared_ptr<const AllianceBuildingFamily> flagFamily;
};

// Holds an empty Indexes from first use, so callers dereference it without a check even before a
// load.
std::unique_ptr<Indexes>& Current() {
    static std::unique_ptr<Indexes> indexes = std::make_unique<Indexes>();
    return indexes;
}

// The pairs of a level, in the order the effects list them.
std::array<std::pair<ModifierTrait, int32_t>, 4> Pairs(const AllianceBuilding& row) {
    // Pairs whose trait is None are still included here; leaving them out is up to the step that
    // builds the effects.
    return {{{row.modifier01, row.modifier01Value},
             {row.modifier02, row.modifier02Value},
             {row.modifier03, row.modifier03Value},
             {row.modifier04, row.modifier04Value}}};
}

} // namespace

void AllianceBuilding::LoadData(std::string_view fileName) {
    auto families = DataLoader::Load<AllianceBuildingFamily>(fileName);
    // Indexing the families first refuses an absent family record and a repeated family id.
    auto familyData = DataHolder<AllianceBuildingFamily>::Create(
        families, [](const AllianceBuildingFamily& family) { return family.id; });

    auto indexes = std::make_unique<Indexes>();
    std::vector<std::shared_ptr<AllianceBuilding>> rows;
    for (const auto& family : families) {
        // An Invalid family stays in the family index built above, but its levels never reach the
        // level index.
        if (family->trait == AllianceBuildingTrait::Invalid) continue;
        if (family->trait == AllianceBuildingTrait::Flag) indexes->flagFamilyID = family->id;
        if (family->trait == AllianceBuildingTrait::Capital) indexes->capitalFamilyID = family->id;
        // Tested after the two ids are recorded, so a capital or flag family without a level list
        // still counts as present.
        if (!family->allianceBuilding) continue;

        const std::weak_ptr<const AllianceBuildingFamily> link = family;
        FamilyRows::Gather(family->allianceBuilding, {"AllianceBuilding", "family", family->id}, "level",
                           rows, [&](const std::shared_ptr<AllianceBuilding>& row) { row->family = link; });
    }
    // Zero stands for "not found", so a capital or flag family cannot itself use the id 0.
    if (indexes->capitalFamilyID == 0 || indexes->flagFamilyID == 0) throw ApplicationException("");
    auto data = DataHolder<AllianceBuilding>::Create(std::move(rows),
                                                     [](const AllianceBuilding& row) { return row.id; });
    indexes->familyData = std::move(familyData);

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(data));
    // This releases the former family index. A level row kept from an earlier load can then lose
    // its family, after which its family getters give their defaults.
    Current() = std::move(indexes);
}

std::shared_ptr<const AllianceBuildingFamily> AllianceBuilding::GetFamily(int32_t familyID) {
    return Current()->familyData->Get(familyID);
}

std::shared_ptr<const Model::Cost> AllianceBuilding::GetFlagCost(int32_t flagCount) {
    const auto flag = AllianceFlag::Get(flagCount);
    return flag ? flag->Cost() : nullptr;
}

const std::vector<std::shared_ptr<const AllianceBuildingFamily>>& AllianceBuilding::Families() {
    // The reference leads into the current family index, so it must not be kept across a load.
    return Current()->familyData->All();
}

int32_t AllianceBuilding::CapitalFamilyID() {
    return Current()->capitalFamilyID;
}

int32_t AllianceBuilding::FlagFamilyID() {
    return Current()->flagFamilyID;
}

AllianceBuilding::FlagRows AllianceBuilding::Flag() {
    auto& indexes = *Current();
    // A separate marker instead of a null test, so a lookup that found no row is remembered too
    // and not repeated.
    if (!indexes.flagLooked) {
        indexes.flagBuilding = Get(LevelledId::Compose(indexes.flagFamilyID, 1));
        indexes.flagFamily = GetFamily(indexes.flagFamilyID);
        indexes.flagLooked = true;
    }
    return {indexes.flagBuilding, indexes.flagFamily};
}

int32_t AllianceBuilding::FamilyID() const {
    // Locking once into a local keeps the family alive between the test and the read; the getters
    // below follow the same pattern.
    const auto linked = Family();
    return linked ? linked->id : 0;
}

// Returns a string of its own, since the family may be released once `linked` goes out of scope.
std::string AllianceBuilding::Name() const {
    const auto linked = Family();
    return linked ? linked->Name() : std::string();
}

std::string AllianceBuilding::Desc() const {
    const auto linked = Family();
    return linked ? linked->Desc() : std::string();
}

AllianceBuildingTrait AllianceBuilding::Trait() const {
    const auto linked = Family();
    return linked ? linked->trait : AllianceBuildingTrait::Invalid;
}

int32_t AllianceBuilding::UnlockCapitalLevel() const {
    const auto linked = Family();
    return linked ? linked->unlockCapitalLevel : 0;
}

int32_t AllianceBuilding::HudSizeRate() const {
    const auto linked = Family();
    return linked ? linked->hudSizeRate : 0;
}

int32_t AllianceBuilding::TileSize() const {
    // A row without a family link has the trait Invalid and so takes the default.
    switch (Trait()) {
    case AllianceBuildingTrait::Capital:
        return 4;
    case AllianceBuildingTrait::Flag:
        return 1;
    default:
        return 0;
    }
}

int32_t AllianceBuilding::AreaSize() const {
    switch (Trait()) {
    case AllianceBuildingTrait::Capital:
        return 25;
    case AllianceBuildingTrait::Flag:
        return 5;
    default:
        return 1;
    }
}

std::shared_ptr<const AllianceBuilding> AllianceBuilding::NextBuilding() const {
    const auto linked = Family();
    if (!linked || !linked->allianceBuilding) return nullptr;
    // Entry 0 holds level 1, so level L's successor is entry L.
    const auto& levels = *linked->allianceBuilding;
    // With three levels, level 2 gives entry 2, which is level 3, while level 3 fails the size
    // test and gives null. This relies on the family listing its levels in order without gaps.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return nullptr;
    return levels[static_cast<std::size_t>(level)];
}

ReadOnlyList<ModifierValue> AllianceBuilding::Effects() const {
    const auto pairs = Pairs(*this);
    // The cache is mutable, so this const call can fill it. Once the list is kept, later changes
    // to the modifier fields no longer show in it.
    return CachedEffects(pairs, effects_);
}

// The family link is not among the decoded fields, so a row read here stays unlinked until
// LoadData sets it.
std::shared_ptr<AllianceBuilding> AllianceBuilding::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceBuilding>(reader);
}

} // namespace Tarnwick::Skarvo::Model
