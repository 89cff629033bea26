/*
 * Loads the dungeon monsters and groups them by trait and then by level, next to the id lookup
 * kept by the base class. LoadData builds both structures before it installs either, and GetList
 * and GetLevelCount read only the grouped one.
 */
#include "data/DungeonMonster.h"

#include <string>
#include <utility>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using MonsterList = std::vector<std::shared_ptr<const DungeonMonster>>;
// Per trait, per level, the monsters of that trait and level.
using Categorized = std::vector<std::vector<MonsterList>>;

// Starts with one empty slot per trait, so LevelsOf can index it even before the first load.
std::unique_ptr<Categorized>& Current() {
    static std::unique_ptr<Categorized> categorized =
        std::make_unique<Categorized>(static_cast<std::size_t>(DungeonMonster::TraitSlotCount));
    return categorized;
}

const std::vector<MonsterList>& LevelsOf(DungeonMonsterTrait trait) {
    const auto slot = static_cast<int32_t>(trait);
    // Checked while still signed; a negative slot cast to size_t would become a huge index.
    if (slot < 0 || slot >= DungeonMonster::TraitSlotCount) {
        throw ArgumentOutOfRangeException("Dungeon monster trait " + std::to_string(slot) +
                                          " is outside 0.." +
                                          std::to_string(DungeonMonster::TraitSlotCount - 1) + ".");
    }
    return (*Current())[static_cast<std::size_t>(slot)];
}

} // namespace

void DungeonMonster::LoadData(std::string_view fileName) {
    auto holder = DataHolder<DungeonMonster>::Create(DataLoader::Load<DungeonMonster>(fileName),
                                                     [](const DungeonMonster& row) { return row.id; });

    auto next = std::make_unique<Categorized>(static_cast<std::size_t>(TraitSlotCount));
    for (const auto& monster : holder->All()) {
        const auto slot = static_cast<int32_t>(monster->trait);
        if (slot < 0 || slot >= TraitSlotCount) {
            throw InvalidDataException("DungeonMonster table: monster " + std::to_string(monster->id) +
                                       " has trait " + std::to_string(slot) + ", outside 0.." +
                                       std::to_string(TraitSlotCount - 1) + ".");
        }
        // The level decides how far the vector below grows, so the upper bound also limits the
        // memory one row can claim.
        if (monster->level < 0 || monster->level > MaxIndexedLevel) {
            throw InvalidDataException("DungeonMonster table: monster " + std::to_string(monster->id) +
                                       " has level " + std::to_string(monster->level) + ", outside 0.." +
                                       std::to_string(MaxIndexedLevel) + ".");
        }
        auto& levels = (*next)[static_cast<std::size_t>(slot)];
        // Grows only when needed: a first monster of level 5 makes 6 lists, with 0 to 4 empty, and
        // a later one of level 3 fits without a resize.
        if (levels.size() <= static_cast<std::size_t>(monster->level))
            levels.resize(static_cast<std::size_t>(monster->level) + 1);
        levels[static_cast<std::size_t>(monster->level)].push_back(monster);
    }

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    Current() = std::move(next);
}

// A level without monsters below the trait's highest gives an empty list, while one above it
// throws. The reference is valid only until the next successful LoadData, which destroys the old
// lists.
const std::vector<std::shared_ptr<const DungeonMonster>>& DungeonMonster::GetList(DungeonMonsterTrait trait,
                                                                                  int32_t level) {
    const auto& levels = LevelsOf(trait);
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        throw ArgumentOutOfRangeException("Dungeon monster level " + std::to_string(level) + " of trait " +
                                          ToString(trait) + " is outside 0.." +
                                          std::to_string(static_cast<int64_t>(levels.size()) - 1) + ".");
    }
    return levels[static_cast<std::size_t>(level)];
}

// One more than the trait's highest level, empty levels included, or 0 when it has no monsters;
// levels below this count are valid for GetList.
int32_t DungeonMonster::GetLevelCount(DungeonMonsterTrait trait) {
    return static_cast<int32_t>(LevelsOf(trait).size());
}

std::shared_ptr<DungeonMonster> DungeonMonster::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DungeonMonster>(reader);
}

} // namespace Tarnwick::Skarvo::Model
