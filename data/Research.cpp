/*
 * Turns the category tree of the file into a flat table of research rows indexed by id, and
 * answers questions about a row by following its links back up the tree. LoadData walks category,
 * tier, family and level, then swaps in the row table and a new State. The State owns the category
 * records, and through them the tiers and families, so the rows' weak links hold while that State
 * is current. Lookups by trait or category id read its slots.
 */
#include "data/Research.h"

#include <string>
#include <utility>

#include "core/StandardExceptions.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct State {
    // Every category read, in file order: the owner of the tree that the rows link back to.
    std::vector<std::shared_ptr<const ResearchCategory>> records;
    std::vector<std::shared_ptr<const ResearchCategory>> categories =
        std::vector<std::shared_ptr<const ResearchCategory>>(Research::CategorySlotCount);
};

// Built on first use, so lookups made before a load find empty slots and not a null State.
std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

[[noreturn]] void Broken(const std::string& what) {
    throw InvalidDataException("Research table: " + what);
}

std::size_t CategorySlot(int64_t slot) {
    if (slot < 0 || slot >= Research::CategorySlotCount) {
        throw ArgumentOutOfRangeException("Research category slot " + std::to_string(slot) +
                                          " is outside 0.." +
                                          std::to_string(Research::CategorySlotCount - 1) + ".");
    }
    return static_cast<std::size_t>(slot);
}

} // namespace

void Research::LoadData(std::string_view fileName) {
    auto records = DataLoader::Load<ResearchCategory>(fileName);

    auto next = std::make_unique<State>();
    std::vector<std::shared_ptr<Research>> rows;
    for (std::size_t c = 0; c < records.size(); ++c) {
        const std::shared_ptr<const ResearchCategory> category = records[c];
        if (!category) Broken("category record " + std::to_string(c) + " is absent.");
        next->records.push_back(category);
        // Such a category is still kept in records, and its trait is not checked.
        if (!category->tiers) continue;

        const auto trait = static_cast<int32_t>(category->trait);
        if (trait < 0 || trait >= CategorySlotCount) {
            Broken("category " + std::to_string(category->id) + " has trait " + std::to_string(trait) +
                   ", outside 0.." + std::to_string(CategorySlotCount - 1) + ".");
        }
        // When two categories have the same trait the later one takes the slot; records keeps the
        // earlier one alive, so the links of its rows still work.
        next->categories[static_cast<std::size_t>(trait)] = category;

        for (const auto& tier : *category->tiers) {
            if (!tier) continue;
            if (!tier->researchFamily) Broken("tier " + std::to_string(tier->id) + " has no family array.");
            for (const auto& family : *tier->researchFamily) {
                if (!family) Broken("tier " + std::to_string(tier->id) + " holds an absent family.");
                if (!family->research || family->research->empty()) {
                    Broken("family " + std::to_string(family->id) + " has no levels.");
                }
                const auto& first = family->research->front();
                if (!first) Broken("family " + std::to_string(family->id) + " has an absent first level.");

                // Cost stays null, and power and modifierValue stay 0, on this row.
                auto levelZero = std::make_shared<Research>();
                levelZero->category = category;
                levelZero->tier = tier;
                levelZero->family = family;
                levelZero->id = family->id;
                levelZero->level = 0;
                levelZero->prerequisite = first->prerequisite;
                levelZero->modifierTrait = first->modifierTrait;
                rows.push_back(std::move(levelZero));

                FamilyRows::Gather(
                    family->research, {"Research", "family", family->id}, "level", rows,
                    [&](const std::shared_ptr<Research>& row) {
                        if (!row->prerequisite)
                            Broken("level " + std::to_string(row->id) + " has no prerequisite.");
                        if (!tier->prerequisite)
                            Broken("tier " + std::to_string(tier->id) + " has no prerequisite.");
                        // The row holds its prerequisite as const, so the cast is needed to
                        // rewrite it in place, which also updates the level-zero row added above.
                        // With category id 200000 and a tier count of 4, TargetID becomes 200000
                        // and Count 4.
                        auto prerequisite = std::const_pointer_cast<Model::Prerequisite>(row->prerequisite);
                        prerequisite->SetTargetID(category->id);
                        prerequisite->SetCount(tier->prerequisite->count);
                        row->category = category;
                        row->tier = tier;
                        row->family = family;
                    });
            }
        }
    }

    auto holder = DataHolder<Research>::Create(std::move(rows), [](const Research& row) { return row.id; });
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    // Dropping the old State also drops its hold on the old tree, so a row kept from before a
    // reload can lose its links and then reads 0, Invalid or empty text.
    Current() = std::move(next);
}

// The reference points into the current State, which the next successful load destroys, so it must
// not be kept across a load.
const std::vector<std::shared_ptr<const ResearchCategory>>& Research::Categories() {
    return Current()->categories;
}

std::shared_ptr<const ResearchCategory> Research::GetCategory(ResearchCategoryTrait trait) {
    return Current()->categories[CategorySlot(static_cast<int32_t>(trait))];
}

std::shared_ptr<const ResearchCategory> Research::GetCategory(int32_t categoryID) {
    // Only one digit counts: 300000 and 1300000 both give slot 3, so the category returned can
    // have a different id. A negative id such as -100000 gives -1 and throws.
    return Current()->categories[CategorySlot(categoryID / 100000 % 10)];
}

bool Research::Contains(int32_t categoryID) {
    for (const auto& category : Current()->categories) {
        if (category && category->id == categoryID) return true;
    }
    return false;
}

int32_t Research::GetCategoryID(int32_t id) {
    const auto row = Get(id);
    if (!row) return 0;
    const auto category = row->Category();
    return category ? category->id : 0;
}

int32_t Research::GetFamilyID(ResearchCategoryTrait trait, int32_t tier, int32_t order) {
    const auto category = GetCategory(trait);
    if (!category) {
        throw InvalidOperationException("No research category of trait " + ToString(trait) + " is loaded.");
    }
    // Category 200000, tier 2 and order 3 give 200000 + 2000 + 300 = 202300. The 64-bit terms keep
    // the sum from overflowing before Wrap takes it.
    return LevelledId::Wrap(int64_t{category->id} + int64_t{tier} * 1000 +
                            int64_t{order} * LevelledId::LevelSpan);
}

ResearchCategoryTrait Research::CategoryTrait() const {
    // Locking keeps the category alive while it is read; an expired or unset link gives the
    // default, as in the getters below.
    const auto link = Category();
    return link ? link->trait : ResearchCategoryTrait::Invalid;
}

int32_t Research::Tier() const {
    const auto link = TierRecord();
    return link ? link->tier : 0;
}

int32_t Research::Order() const {
    const auto link = Family();
    return link ? link->order : 0;
}

std::string Research::Name() const {
    const auto link = Family();
    return link ? link->Name() : std::string();
}

std::string Research::Desc() const {
    const auto link = Family();
    return link ? link->Desc() : std::string();
}

std::string Research::ImageKey() const {
    const auto link = Family();
    return link ? link->ImageKey() : std::string();
}

int32_t Research::FamilyID() const {
    const auto link = Family();
    return link ? link->id : 0;
}

int32_t Research::MaxLevel() const {
    const auto link = Family();
    return link && link->research ? static_cast<int32_t>(link->research->size()) : 0;
}

std::shared_ptr<const Research> Research::NextResearch() const {
    const auto link = Family();
    if (!link || !link->research || level < 0) return nullptr;
    if (static_cast<std::size_t>(level) >= link->research->size()) return nullptr;
    // Element k holds level k + 1, so a row's own level is the index of the next one: level 0
    // reads element 0, and in a family of 5, level 5 is past the end and has returned null above.
    return (*link->research)[static_cast<std::size_t>(level)];
}

Model::ModifierValue Research::ModifierValue() const {
    // A miss leaves the cache null, so the next call looks again and the Modifier table may load
    // later. Once found, the modifier is not looked up again, so this row does not follow a later
    // reload of that table.
    if (!modifier_) modifier_ = Model::Modifier::Get(modifierTrait);
    return Model::ModifierValue(modifier_, modifierValue);
}

std::shared_ptr<Research> Research::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Research>(reader);
}

} // namespace Tarnwick::Skarvo::Model
