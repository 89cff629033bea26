/*
 * Loads the talent tree and answers lookups by modifier trait and by category. The load walks
 * categories, tiers and talents, links each talent back to its category and tier, and fills a
 * fresh State beside the id-indexed rows of GameData. Both replace their predecessors at the end,
 * so the lookups read one finished load. The links are weak, so the properties read through them
 * depend on the State keeping the categories alive.
 */
#include "data/Talent.h"

#include <string>
#include <utility>

#include "core/SortedDictionary.h"
#include "core/StandardExceptions.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/ModifierTraitComparer.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using TalentRow = std::shared_ptr<const Talent>;

struct State {
    // Every category read, in file order: the owner of the tree that the talents link back to.
    std::vector<std::shared_ptr<const TalentCategory>> records;
    // One slot per trait, null until filled. A later category with the same trait takes over the
    // slot, while records keeps both, so the talents of the earlier one can still reach it.
    std::vector<std::shared_ptr<const TalentCategory>> categories =
        std::vector<std::shared_ptr<const TalentCategory>>(Talent::CategorySlotCount);
    SortedDictionary<ModifierTrait, std::vector<TalentRow>, ModifierTraitComparer> modifierTable;
    TalentRow slaughterTalent;
};

// Starts with an empty State rather than null, so the lookups work before the first load and
// simply find nothing.
std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

[[noreturn]] void Broken(const std::string& what) {
    throw InvalidDataException("Talent table: " + what);
}

} // namespace

void Talent::LoadData(std::string_view fileName) {
    auto records = DataLoader::Load<TalentCategory>(fileName);

    auto next = std::make_unique<State>();
    std::vector<std::shared_ptr<Talent>> rows;
    for (std::size_t c = 0; c < records.size(); ++c) {
        const std::shared_ptr<const TalentCategory> category = records[c];
        if (!category) Broken("category record " + std::to_string(c) + " is absent.");
        next->records.push_back(category);

        const auto trait = static_cast<int32_t>(category->trait);
        // Checked before the trait is used as an index. With four slots, 0 (Invalid) is accepted
        // and 4 (Count) is the first value refused.
        if (trait < 0 || trait >= CategorySlotCount) {
            Broken("category " + std::to_string(category->id) + " has trait " + std::to_string(trait) +
                   ", outside 0.." + std::to_string(CategorySlotCount - 1) + ".");
        }
        next->categories[static_cast<std::size_t>(trait)] = category;
        if (!category->tiers) Broken("category " + std::to_string(category->id) + " has no tier array.");

        for (const auto& tier : *category->tiers) {
            if (!tier) continue;
            if (!tier->talents) Broken("tier " + std::to_string(tier->id) + " has no talent array.");
            // Appends to the same rows list for every tier, so the ids of all categories end up in
            // one index.
            FamilyRows::Gather(tier->talents, {"Talent", "tier", tier->id}, "talent", rows,
                               [&](const std::shared_ptr<Talent>& talent) {
                                   // Overwritten on every match, which is why the last one loaded
                                   // wins.
                                   if (talent->modifierTrait == ModifierTrait::TalentActiveSlaughter)
                                       next->slaughterTalent = talent;
                                   talent->category = category;
                                   talent->tier = tier;
                                   // The first talent of a trait opens its list and later ones
                                   // append, so a list that exists is never empty.
                                   if (auto* list = next->modifierTable.TryGet(talent->modifierTrait)) {
                                       list->push_back(talent);
                                   } else {
                                       next->modifierTable.Add(talent->modifierTrait, {talent});
                                   }
                               });
        }
    }

    auto holder = DataHolder<Talent>::Create(std::move(rows), [](const Talent& row) { return row.id; });
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    // Releases the previous State. A talent of the earlier load that a caller still holds then
    // reads Invalid or null through its links, unless something else keeps that category or tier
    // alive.
    Current() = std::move(next);
}

// Hands out a copy of the list, which stays valid across a later load.
std::optional<std::vector<std::shared_ptr<const Talent>>> Talent::Get(Model::ModifierTrait trait) {
    const auto* list = Current()->modifierTable.TryGet(trait);
    if (!list) return std::nullopt;
    return *list;
}

// The reference points into the current State and ends with the next successful load; copy the
// vector to keep it longer.
const std::vector<std::shared_ptr<const TalentCategory>>& Talent::Categories() {
    return Current()->categories;
}

std::shared_ptr<const TalentCategory> Talent::GetCategory(TalentCategoryTrait trait) {
    const auto slot = static_cast<int32_t>(trait);
    if (slot < 0 || slot >= CategorySlotCount) {
        throw ArgumentOutOfRangeException("Talent category slot " + std::to_string(slot) + " is outside 0.." +
                                          std::to_string(CategorySlotCount - 1) + ".");
    }
    return Current()->categories[static_cast<std::size_t>(slot)];
}

std::shared_ptr<const Talent> Talent::SlaughterTalent() {
    return Current()->slaughterTalent;
}

TalentCategoryTrait Talent::CategoryTrait() const {
    const auto link = Category();
    return link ? link->trait : TalentCategoryTrait::Invalid;
}

// Null both for a talent without a live tier link and for a tier that has no prerequisite.
std::shared_ptr<const Model::Prerequisite> Talent::Prerequisite() const {
    const auto link = TierRecord();
    return link ? link->prerequisite : nullptr;
}

std::shared_ptr<const Model::Modifier> Talent::Modifier() const {
    // A miss leaves the field null, so the next call looks again.
    if (!modifier_) modifier_ = Model::Modifier::Get(modifierTrait);
    return modifier_;
}

std::shared_ptr<Talent> Talent::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Talent>(reader);
}

} // namespace Tarnwick::Skarvo::Model
