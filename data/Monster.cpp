/*
 * Loads monsters and splits them by lordXP into a list indexed by level and a sorted list of
 * throne defenders. Both lists live in one State that a load replaces as a whole, beside the id
 * index kept by the base class. The lookups read only the current State.
 */
#include "data/Monster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ListExtension.h"
#include "core/MathHelper.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using MonsterRow = std::shared_ptr<const Monster>;

struct State {
    std::vector<MonsterRow> normalMonsters;
    std::vector<MonsterRow> throneDefenders;
};

std::unique_ptr<State>& Current() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

} // namespace

void Monster::LoadData(std::string_view fileName) {
    auto holder = DataHolder<Monster>::Create(DataLoader::Load<Monster>(fileName),
                                              [](const Monster& row) { return row.id; });

    auto next = std::make_unique<State>();
    for (const auto& monster : holder->All()) {
        if (monster->lordXP != 0) {
            // Must come before the resize and the index cast, since a negative level would turn
            // into a huge index.
            if (monster->level < 0 || monster->level > MaxIndexedLevel) {
                throw InvalidDataException("Monster table: world monster " + std::to_string(monster->id) +
                                           " has level " + std::to_string(monster->level) + ", outside 0.." +
                                           std::to_string(MaxIndexedLevel) + ".");
            }
            // The level itself is the index, so level 5 needs 6 slots.
            ListExtension::EnsureSize(next->normalMonsters, monster->level + 1);
            next->normalMonsters[static_cast<std::size_t>(monster->level)] = monster;
        } else {
            next->throneDefenders.push_back(monster);
        }
    }
    // Sorting puts the weakest level at index 0, which GetThroneDefender relies on when it uses
    // the count as an index.
    std::stable_sort(next->throneDefenders.begin(), next->throneDefenders.end(),
                     [](const MonsterRow& a, const MonsterRow& b) { return a->level < b->level; });

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    Current() = std::move(next);
}

std::shared_ptr<const Monster> Monster::GetbyLevel(int32_t level) {
    const auto& monsters = Current()->normalMonsters;
    // The sign is tested before the cast to an unsigned type. Gaps between levels hold null and
    // are returned as such.
    if (level < 0 || static_cast<std::size_t>(level) >= monsters.size()) return nullptr;
    return monsters[static_cast<std::size_t>(level)];
}

std::shared_ptr<const Monster> Monster::GetThroneDefender(int32_t conqueredCount) {
    const auto& defenders = Current()->throneDefenders;
    // Without this check the upper bound of the clamp would be -1. With 3 defenders, counts -1, 1
    // and 7 pick indexes 0, 1 and 2.
    if (defenders.empty()) return nullptr;
    const int32_t index = MathHelper::Clamp(conqueredCount, 0, static_cast<int32_t>(defenders.size()) - 1);
    return defenders[static_cast<std::size_t>(index)];
}

// The reference points into the current State, which the next successful load destroys, so callers
// must not keep it across a load.
const std::vector<std::shared_ptr<const Monster>>& Monster::ThroneDefenders() {
    return Current()->throneDefenders;
}

std::shared_ptr<Monster> Monster::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Monster>(reader);
}

} // namespace Tarnwick::Skarvo::Model
