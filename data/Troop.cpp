/*
 * Loads the troop families and answers lookups by category, tier and family link from one current
 * State. LoadData checks and links the records into a fresh State and numbers the troops by
 * priority, then passes the rows to SetData and swaps the State in. The static lookups go from a
 * category to its slot; the instance getters go back from a troop to its family through the weak
 * link, so they depend on the State keeping the families alive.
 */
#include "data/Troop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/StandardExceptions.h"
#include "data/FamilyRows.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using TroopRow = std::shared_ptr<const Troop>;

struct State {
    // Every family read, in file order: the owner of the families that the troops link back to.
    std::vector<std::shared_ptr<const TroopFamily>> records;
    std::vector<std::shared_ptr<const TroopFamily>> categorized =
        std::vector<std::shared_ptr<const TroopFamily>>(Troop::CategorySlotCount);
    std::shared_ptr<Dictionary<int32_t, int32_t>> troopPriority =
        std::make_shared<Dictionary<int32_t, int32_t>>();
};

// Starts as an empty State rather than null, so lookups before the first load find empty slots.
// The pointer itself is returned by reference so that LoadData can replace it.
std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

[[noreturn]] void Broken(const std::string& what) {
    throw InvalidDataException("Troop table: " + what);
}

// Accepts slots 0 to 7, so Invalid (0) passes and Count (8) throws. The reference points into the
// current State and lasts until the next LoadData replaces it.
const std::shared_ptr<const TroopFamily>& FamilyOf(TroopCategory category) {
    const auto slot = static_cast<int32_t>(category);
    if (slot < 0 || slot >= Troop::CategorySlotCount) {
        throw ArgumentOutOfRangeException("Troop category " + std::to_string(slot) + " is outside 0.." +
                                          std::to_string(Troop::CategorySlotCount - 1) + ".");
    }
    return Current()->categorized[static_cast<std::size_t>(slot)];
}

} // namespace

void Troop::LoadData(std::string_view fileName) {
    auto records = DataLoader::Load<TroopFamily>(fileName);

    auto next = std::make_unique<State>();
    std::vector<std::shared_ptr<Troop>> rows;
    for (std::size_t f = 0; f < records.size(); ++f) {
        const std::shared_ptr<const TroopFamily> family = records[f];
        if (!family) Broken("family record " + std::to_string(f) + " is absent.");
        // Kept even if a later family takes the same category slot: troops hold only weak links,
        // so without this list the earlier family's troops would lose theirs.
        next->records.push_back(family);
        const auto slot = static_cast<int32_t>(family->category);
        if (slot < 0 || slot >= CategorySlotCount) {
            Broken("family " + std::to_string(family->id) + " has category " + std::to_string(slot) +
                   ", outside 0.." + std::to_string(CategorySlotCount - 1) + ".");
        }
        next->categorized[static_cast<std::size_t>(slot)] = family;
        if (!family->tierTroops) Broken("family " + std::to_string(family->id) + " has no tier troops.");
        FamilyRows::Gather(family->tierTroops, {"Troop", "family", family->id}, "troop", rows,
                           [&](const std::shared_ptr<Troop>& troop) { troop->family = family; });
    }

    auto holder = DataHolder<Troop>::Create(std::move(rows), [](const Troop& row) { return row.id; });

    // Highest tier first, then the lower category; a stable sort keeps load order among equals.
    std::vector<TroopRow> ordered = holder->All();
    // Category() reads through the family link, so the sort has to follow the linking above.
    // Troops with (tier, category) of (2, 3), (3, 2), (3, 1) come out as (3, 1), (3, 2), (2, 3)
    // and get the numbers 1, 2 and 3.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TroopRow& a, const TroopRow& b) {
        if (a->tier != b->tier) return a->tier > b->tier;
        return static_cast<int32_t>(a->Category()) < static_cast<int32_t>(b->Category());
    });
    next->troopPriority->EnsureCapacity(static_cast<int32_t>(ordered.size()));
    int32_t number = 0;
    for (const auto& troop : ordered)
        next->troopPriority->Add(troop->id, ++number);

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    Current() = std::move(next);
}

const std::vector<std::shared_ptr<const Troop>>& Troop::Empty() {
    static const std::vector<std::shared_ptr<const Troop>> empty;
    return empty;
}

const std::vector<std::shared_ptr<const Troop>>& Troop::GetAll(TroopCategory category) {
    const auto& family = FamilyOf(category);
    return family && family->tierTroops ? *family->tierTroops : Empty();
}

TroopTrait Troop::GetTrait(TroopCategory category) {
    const auto& family = FamilyOf(category);
    if (!family) return TroopTrait::Invalid;
    if (!family->tierTroops || family->tierTroops->empty()) {
        throw ArgumentOutOfRangeException("Troop family " + std::to_string(family->id) + " has no troops.");
    }
    return family->tierTroops->front()->Trait();
}

std::shared_ptr<const Troop> Troop::Find(TroopCategory category, int32_t tier) {
    const auto& family = FamilyOf(category);
    if (!family || !family->tierTroops) return nullptr;
    // Compares the stored tier, so unlike GetTierTroop it does not depend on position: with tiers
    // 1, 2 and 4, tier 4 is found here but is past the end there.
    for (const auto& troop : *family->tierTroops) {
        if (troop->tier == tier) return troop;
    }
    return nullptr;
}

ReadOnlyDictionary<int32_t, int32_t> Troop::TroopPriority() {
    return std::shared_ptr<const Dictionary<int32_t, int32_t>>(Current()->troopPriority);
}

std::shared_ptr<const Troop> Troop::GetTierTroop(int32_t tier) const {
    // Has to come before the cast to an unsigned size: a tier of 0 would pass the size test and
    // wrap to a huge index.
    if (tier < 1) throw ArgumentOutOfRangeException("Troop tier " + std::to_string(tier) + " is below 1.");
    const auto link = Family();
    if (!link || !link->tierTroops) return nullptr;
    if (static_cast<std::size_t>(tier) > link->tierTroops->size()) return nullptr;
    return (*link->tierTroops)[static_cast<std::size_t>(tier) - 1];
}

TroopCategory Troop::Category() const {
    const auto link = Family();
    return link ? link->category : TroopCategory::Invalid;
}

TroopTrait Troop::Trait() const {
    const auto link = Family();
    return link ? link->trait : TroopTrait::Invalid;
}

int32_t Troop::MaxAttackRange() const {
    const auto link = Family();
    return link ? link->maxAttackRange : 0;
}

int32_t Troop::MoveSpeed() const {
    const auto link = Family();
    return link ? link->moveSpeed : 0;
}

int32_t Troop::BattleMoveSpeed() const {
    const auto link = Family();
    return link ? link->battleMoveSpeed : 0;
}

std::string Troop::IconName() const {
    const auto link = Family();
    return link ? link->Icon() : std::string();
}

std::string Troop::TierIconName() const {
    std::string name = IconName();
    // A soldier of tier 3 whose family icon is "a" gives "a_01", one of tier 4 gives "a_02"; other
    // traits keep the plain name.
    if (Trait() == TroopTrait::Soldier) name += Tier() % 2 == 1 ? "_01" : "_02";
    return name;
}

// The family link is not among the Fields, so a record read here has none until LoadData sets it.
std::shared_ptr<Troop> Troop::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Troop>(reader);
}

} // namespace Tarnwick::Skarvo::Model
