/*
 * Keeps two indexes of castle skins, families by family id and level rows by skin id, built from
 * one file of nested records. LoadData indexes the families first, then flattens their level rows
 * and links each back to its family. Both indexes live in one State, replaced as a whole, so a
 * reader doesn't meet families of one load with rows of another. The row properties go through the
 * family link.
 */
#include "data/CastleSkin.h"

#include <string>
#include <utility>

#include "core/ListExtension.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct State {
    std::shared_ptr<DataHolder<CastleSkinFamily>> familyData =
        std::make_shared<DataHolder<CastleSkinFamily>>();
    std::shared_ptr<DataHolder<CastleSkin>> data = std::make_shared<DataHolder<CastleSkin>>();
};

// Starts with empty holders, so lookups made before the first load still have a State to read.
std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

} // namespace

void CastleSkin::LoadData(std::string_view fileName) {
    auto next = std::make_unique<State>();
    // The family index refuses an absent family record (its id cannot be read).
    next->familyData =
        DataHolder<CastleSkinFamily>::Create(DataLoader::Load<CastleSkinFamily>(fileName),
                                             [](const CastleSkinFamily& family) { return family.id; });

    std::vector<std::shared_ptr<CastleSkin>> rows;
    for (const auto& family : next->familyData->All()) {
        // Appends this family's rows to the shared list; the callback sets the link that Name,
        // FamilyID and the prefab properties read.
        FamilyRows::Gather(family->levelInfo, {"CastleSkin", "family", family->id}, "level row", rows,
                           [&](const std::shared_ptr<CastleSkin>& row) { row->family = family; });
    }
    next->data =
        DataHolder<CastleSkin>::Create(std::move(rows), [](const CastleSkin& row) { return row.id; });
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    Current() = std::move(next);
}

const std::vector<std::shared_ptr<const CastleSkinFamily>>& CastleSkin::FamilyAll() {
    return Current()->familyData->All();
}

std::shared_ptr<const CastleSkinFamily> CastleSkin::GetFamily(int32_t familyID) {
    return Current()->familyData->Get(familyID);
}

std::shared_ptr<const CastleSkin> CastleSkin::Get(int32_t id) {
    return Current()->data->Get(id);
}

const std::vector<std::shared_ptr<const CastleSkin>>& CastleSkin::All() {
    return Current()->data->All();
}

int32_t CastleSkin::GetLastLevel(int32_t familyID) {
    const auto family = GetFamily(familyID);
    if (!family || !family->levelInfo) return 0;
    // Takes the last row, not the highest level, so it relies on ascending rows: levels 1, 2, 3
    // give 3.
    return ListExtension::Last(*family->levelInfo)->level;
}

std::string CastleSkin::Name() const {
    const auto link = Family();
    return link ? link->Name() : std::string();
}

// A row kept past a reload can lose its family, since the link is weak; it then reports 0.
int32_t CastleSkin::FamilyID() const {
    const auto link = Family();
    return link ? link->id : 0;
}

std::string CastleSkin::CityPrefabName() const {
    const auto link = Family();
    return link ? link->CityPrefab() : std::string();
}

std::string CastleSkin::UpgrdeScaffold() const {
    const auto link = Family();
    return link ? link->UpgrdeScaffold() : std::string();
}

// Modifier::Get runs at the first read, not during the load. Later changes to the modifier fields
// don't reach the kept list.
ReadOnlyList<ModifierValue> CastleSkin::Effects() const {
    if (!effects_) {
        auto effects = std::make_shared<List<ModifierValue>>();
        const std::pair<ModifierTrait, int32_t> pairs[] = {
            {modifier01, modifier01Value},
            {modifier02, modifier02Value},
            {modifier03, modifier03Value},
            {modifier04, modifier04Value},
        };
        for (const auto& [trait, value] : pairs) {
            // Skipped pairs leave no gap: with only 01 and 03 set, the list has two entries and 03
            // sits at index 1.
            if (trait != ModifierTrait::None) effects->Add(ModifierValue(Modifier::Get(trait), value));
        }
        // A row without modifiers stores an empty list, not null, so it too is built just once.
        effects_ = std::move(effects);
    }
    return effects_;
}

std::shared_ptr<CastleSkin> CastleSkin::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CastleSkin>(reader);
}

} // namespace Tarnwick::Skarvo::Model
