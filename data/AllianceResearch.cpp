/*
 * Flattens the research tree (category, tier, family, level) into rows indexed by id, and answers
 * questions about a row through its links back up that tree. LoadData checks the tree, sets the
 * links and prerequisites, and adds a level-0 row to families stored without one. The rows go to
 * the base class's table, while the categories and default rows go to a separate State; both are
 * replaced together at the end of a load. Row queries fall back to 0, an empty text or a similar
 * neutral value when a link is null.
 */
#include "data/AllianceResearch.h"

#include <string>
#include <utility>

#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

struct State {
    // Every category read, in file order: the owner of the tree that the rows link back to.
    std::vector<std::shared_ptr<const AllianceResearchCategory>> records;
    // One slot per trait number; a slot stays null when no category with a tier list claims it.
    std::vector<std::shared_ptr<const AllianceResearchCategory>> categories =
        std::vector<std::shared_ptr<const AllianceResearchCategory>>(AllianceResearch::CategorySlotCount);
    std::vector<std::shared_ptr<const AllianceResearch>> defaults;
};

std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

[[noreturn]] void Broken(const std::string& what) {
    throw InvalidDataException("AllianceResearch table: " + what);
}

} // namespace

// Absent categories, families and levels are errors, whereas an absent tier or a missing list is
// skipped.
void AllianceResearch::LoadData(std::string_view fileName) {
    auto records = DataLoader::Load<AllianceResearchCategory>(fileName);

    auto next = std::make_unique<State>();
    std::vector<std::shared_ptr<AllianceResearch>> rows;
    for (std::size_t c = 0; c < records.size(); ++c) {
        const std::shared_ptr<const AllianceResearchCategory> category = records[c];
        if (!category) Broken("category record " + std::to_string(c) + " is absent.");
        next->records.push_back(category);
        // A category without a tier list stays in records but gets no slot, so Contains and
        // GetCategory do not find it, and its trait is not checked.
        if (!category->allianceResearchTier) continue;

        const auto trait = static_cast<int32_t>(category->trait);
        // Checked before the cast to an unsigned index, which would turn a negative trait into a
        // huge one.
        if (trait < 0 || trait >= CategorySlotCount) {
            Broken("category " + std::to_string(category->id) + " has trait " + std::to_string(trait) +
                   ", outside 0.." + std::to_string(CategorySlotCount - 1) + ".");
        }
        // If two categories share a trait, the later one takes the slot; the rows of both are
        // still indexed.
        next->categories[static_cast<std::size_t>(trait)] = category;

        for (const auto& tier : *category->allianceResearchTier) {
            if (!tier || !tier->allianceResearchFamily) continue;
            // The count belongs to the tier and is written into each stored level below it;
            // without a tier prerequisite it is 0.
            const int32_t tierCount = tier->prerequisite ? tier->prerequisite->count : 0;
            for (const auto& family : *tier->allianceResearchFamily) {
                if (!family) Broken("tier " + std::to_string(tier->id) + " holds an absent family.");
                bool hasLevelZero = false;
                if (family->allianceResearch) {
                    for (const auto& read : *family->allianceResearch) {
                        if (!read) Broken("family " + std::to_string(family->id) + " holds an absent level.");
                        // The rows were read just now and are not shared yet; they become read-only once
                        // indexed.
                        auto row = std::const_pointer_cast<AllianceResearch>(read);
                        if (row->level == 0) {
                            hasLevelZero = true;
                            next->defaults.push_back(row);
                        }
                        row->category = category;
                        row->tier = tier;
                        row->family = family;
                        // A fresh copy, because the target and count are overwritten below and the
                        // object that was read should stay as it is. Under category 200000 with a
                        // tier count of 15, the row ends up with target 200000 and count 15, and
                        // keeps whatever else its own prerequisite held.
                        auto prerequisite = row->prerequisite
                                                ? std::make_shared<Model::Prerequisite>(*row->prerequisite)
                                                : std::make_shared<Model::Prerequisite>();
                        prerequisite->SetTargetID(category->id);
                        prerequisite->SetCount(tierCount);
                        row->prerequisite = std::move(prerequisite);
                        rows.push_back(std::move(row));
                    }
                }
                if (!hasLevelZero) {
                    // This row is found through the index under the family's id, but it is not
                    // added to the family's own level list.
                    auto levelZero = std::make_shared<AllianceResearch>();
                    levelZero->category = category;
                    levelZero->tier = tier;
                    levelZero->family = family;
                    levelZero->id = family->id;
                    levelZero->level = 0;
                    levelZero->prerequisite = std::make_shared<Model::Prerequisite>();
                    // Present but empty, so Modifiers() returns an empty list here rather than
                    // nothing.
                    levelZero->allianceResearchModifier.emplace();
                    rows.push_back(std::move(levelZero));
                }
            }
        }
    }

    auto holder = DataHolder<AllianceResearch>::Create(std::move(rows),
                                                       [](const AllianceResearch& row) { return row.id; });
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    // Moving the pointer cannot throw, so the State follows once the rows are replaced. The old
    // State is destroyed here.
    Current() = std::move(next);
}

int32_t AllianceResearch::GetFamilyID(int32_t id) {
    const auto row = Get(id);
    return row ? row->FamilyID() : 0;
}

// Picks the slot from the hundred-thousands digit: 1234567 / 100000 = 12, and 12 % 10 = 2. The
// slots are filled by trait, so this relies on that digit of the id matching the category's trait.
// Other ids with the same digit give the same category; Contains compares the full id instead.
std::shared_ptr<const AllianceResearchCategory> AllianceResearch::GetCategory(int32_t categoryID) {
    const int32_t slot = categoryID / 100000 % 10;
    // A negative id can give a negative remainder, and a digit can exceed the last slot.
    if (slot < 0 || slot >= CategorySlotCount) return nullptr;
    return Current()->categories[static_cast<std::size_t>(slot)];
}

bool AllianceResearch::Contains(int32_t categoryID) {
    for (const auto& category : Current()->categories) {
        if (category && category->id == categoryID) return true;
    }
    return false;
}

// Indexed by trait, with null in unclaimed slots, so check each entry. The reference points into
// the current State and ends with the next successful LoadData; copy the list to keep it longer.
const std::vector<std::shared_ptr<const AllianceResearchCategory>>& AllianceResearch::Categories() {
    return Current()->categories;
}

// As with Categories(), the reference does not outlive a successful reload.
const std::vector<std::shared_ptr<const AllianceResearch>>& AllianceResearch::Defaults() {
    return Current()->defaults;
}

int32_t AllianceResearch::FamilyID() const {
    const auto link = Family();
    return link ? link->id : 0;
}

int32_t AllianceResearch::Order() const {
    const auto link = Family();
    return link ? link->order : 0;
}

std::string AllianceResearch::Name() const {
    const auto link = Family();
    return link ? link->Name() : std::string();
}

std::string AllianceResearch::Desc() const {
    const auto link = Family();
    return link ? link->Desc() : std::string();
}

std::string AllianceResearch::ImageKey() const {
    const auto link = Family();
    return link ? TextOrEmpty(link->imageKey) : std::string();
}

bool AllianceResearch::IsWonder() const {
    const auto link = Family();
    return link && link->isWonder;
}

int32_t AllianceResearch::Tier() const {
    const auto link = TierRecord();
    return link ? link->tier : 0;
}

AllianceResearchCategoryTrait AllianceResearch::CategoryTrait() const {
    const auto link = Category();
    return link ? link->trait : AllianceResearchCategoryTrait::Invalid;
}

// 0 stands both for a missing category link and for a category without a prerequisite.
int32_t AllianceResearch::CategoryPrerequisiteBuildingID() const {
    const auto link = Category();
    return link && link->prerequisite ? link->prerequisite->AllianceBuildingID() : 0;
}

int32_t AllianceResearch::MaxLevel() const {
    // By the levels the rows carry, not by the array's length, so a family stored without its level-0 row
    // still reaches its last level.
    const auto link = Family();
    if (!link || !link->allianceResearch) return 0;
    // Stored levels 1, 2 and 3 give 3, where the length minus one would give 2.
    int32_t highest = 0;
    for (const auto& row : *link->allianceResearch) {
        if (row && row->level > highest) highest = row->level;
    }
    return highest;
}

std::shared_ptr<const AllianceResearch> AllianceResearch::NextResearch() const {
    // MaxLevel() is 0 without a family or level list, so a row at level 0 or above returns here
    // and the unchecked dereferences below are reached only when both exist.
    if (level >= MaxLevel()) return nullptr;
    const auto link = Family();
    for (const auto& row : *link->allianceResearch) {
        if (row && row->level == level + 1) return row;
    }
    // Reached when the levels have a gap: with 1 and 3 stored, level 1 has no next row.
    return nullptr;
}

const std::optional<std::vector<Model::ModifierValue>>& AllianceResearch::Modifiers() const {
    // The separate flag is needed because "nothing" is a valid result: it tells a list not yet
    // built from one the row does not have. Once it is set, later changes to
    // allianceResearchModifier no longer show.
    if (!modifiersBuilt_) {
        if (allianceResearchModifier) {
            std::vector<Model::ModifierValue> values;
            values.reserve(allianceResearchModifier->size());
            for (const auto& effect : *allianceResearchModifier) {
                // An absent effect still takes a place, so positions match those in
                // allianceResearchModifier.
                values.push_back(effect ? effect->ModifierValue() : Model::ModifierValue::Empty());
            }
            modifiers_ = std::move(values);
        }
        modifiersBuilt_ = true;
    }
    return modifiers_;
}

// The first effect stands for the row; a missing or empty list gives the empty modifier.
Model::ModifierValue AllianceResearch::RepresentativeModifier() const {
    const auto& values = Modifiers();
    return values && !values->empty() ? values->front() : Model::ModifierValue::Empty();
}

std::shared_ptr<AllianceResearch> AllianceResearch::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceResearch>(reader);
}

} // namespace Tarnwick::Skarvo::Model
