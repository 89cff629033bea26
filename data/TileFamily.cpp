/*
 * Turns the tile rows into two lookups that are replaced together: the ID index and the highest
 * level per searchable kind. LoadData fills both, and GetMaxLevel reads the second, while Get by
 * kind and level scans the rows themselves. CountedKind decides which rows raise a highest level
 * and Matches which rows a search finds; the two differ on elite resource sites. What may be done
 * at a tile does not depend on the table: it comes from the fixed rules in RulesOf.
 */
#include "data/TileFamily.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "data/DataLoader.h"
#include "data/EnumText.h"
#include "data/PlantationTraitExtension.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::string ToString(TileTrait value) {
    // Checked while compiling, so a member list that fails it stops the build.
    static_assert(HasDistinctMembers(EnumMembers(TileTrait{})));
    return Detail::EnumToString<TileTrait>(EnumMembers(value), value);
}

namespace {

using MaxLevels = Dictionary<WorldObjectTrait, int32_t>;

// Starts as an empty map, not null, so GetMaxLevel gives 0 before the first load.
std::unique_ptr<MaxLevels>& CurrentMaxLevels() {
    static std::unique_ptr<MaxLevels> levels = std::make_unique<MaxLevels>();
    return levels;
}

// The searchable kind a row counts for in the highest levels; none for elite sites and fixed objects.
std::optional<WorldObjectTrait> CountedKind(const TileFamily& row) {
    switch (row.Trait()) {
    case TileTrait::NormalResource:
        switch (row.PlantationTrait()) {
        case PlantationTrait::Food:
            return WorldObjectTrait::Food;
        case PlantationTrait::Wood:
            return WorldObjectTrait::Wood;
        case PlantationTrait::Iron:
            return WorldObjectTrait::Iron;
        case PlantationTrait::Mana:
            return WorldObjectTrait::Mana;
        case PlantationTrait::Gold:
            return WorldObjectTrait::Gold;
        // A normal site with another plantation kind raises no highest level.
        default:
            return std::nullopt;
        }
    case TileTrait::NormalMonster:
        return WorldObjectTrait::Monster;
    case TileTrait::HellGate:
        return WorldObjectTrait::HellGate;
    case TileTrait::Dungeon:
        return WorldObjectTrait::Dungeon;
    default:
        return std::nullopt;
    }
}

// Resource kinds look at the plantation alone, so a row that CountedKind skips can still match.
// With a normal gold site of level 5 and an elite one of level 7, GetMaxLevel(Gold) is 5, yet
// Get(Gold, 7) returns the elite row.
bool Matches(const TileFamily& row, WorldObjectTrait trait) {
    switch (trait) {
    case WorldObjectTrait::Gold:
        return row.PlantationTrait() == PlantationTrait::Gold;
    case WorldObjectTrait::Food:
        return row.PlantationTrait() == PlantationTrait::Food;
    case WorldObjectTrait::Wood:
        return row.PlantationTrait() == PlantationTrait::Wood;
    case WorldObjectTrait::Iron:
        return row.PlantationTrait() == PlantationTrait::Iron;
    case WorldObjectTrait::Mana:
        return row.PlantationTrait() == PlantationTrait::Mana;
    case WorldObjectTrait::Dungeon:
        return row.Trait() == TileTrait::Dungeon;
    case WorldObjectTrait::Monster:
        return row.Trait() == TileTrait::NormalMonster;
    case WorldObjectTrait::HellGate:
        return row.Trait() == TileTrait::HellGate;
    default:
        return false;
    }
}

// One row per kind: IsLocationFixed, CanMarch, CanRally, CanStartBattle, CanJoinBattle, CanStay.
struct Rules {
    bool fixed, march, rally, startBattle, joinBattle, stay;
};

// The values fill Rules by position and are all bool, so a swapped pair still compiles. HellGate
// reads: fixed, no march, rally, start battle, no joining, no staying.
Rules RulesOf(TileTrait trait) {
    switch (trait) {
    case TileTrait::UserCity:
        return {false, true, true, true, true, true};
    case TileTrait::NormalResource:
        return {false, true, false, true, true, true};
    case TileTrait::EliteResource:
        return {true, true, false, true, true, true};
    case TileTrait::NormalMonster:
        return {false, true, false, true, false, false};
    case TileTrait::HellGate:
        return {true, false, true, true, false, false};
    case TileTrait::Dungeon:
        return {false, true, false, false, false, true};
    case TileTrait::Throne:
        return {true, false, true, true, false, false};
    case TileTrait::ThronePost:
        return {true, true, true, true, true, true};
    case TileTrait::TerritoryMarker:
        return {false, true, true, true, true, true};
    // Invalid ends here too, along with numbers outside the enumeration.
    default:
        return {false, false, false, false, false, false};
    }
}

} // namespace

bool TileTraitExtension::IsLocationFixed(TileTrait trait) {
    return RulesOf(trait).fixed;
}
bool TileTraitExtension::CanMarch(TileTrait trait) {
    return RulesOf(trait).march;
}
bool TileTraitExtension::CanRally(TileTrait trait) {
    return RulesOf(trait).rally;
}
bool TileTraitExtension::CanStartBattle(TileTrait trait) {
    return RulesOf(trait).startBattle;
}
bool TileTraitExtension::CanJoinBattle(TileTrait trait) {
    return RulesOf(trait).joinBattle;
}
bool TileTraitExtension::CanStay(TileTrait trait) {
    return RulesOf(trait).stay;
}

void TileFamily::LoadData(std::string_view fileName) {
    // A row whose presence byte is 0 is simply not in the table.
    auto rows = DataLoader::Load<TileFamily>(fileName);
    // Nulls go before the index is built, as the key function below reads each row by reference.
    // std::remove keeps the order of the rest, which Get by kind relies on for its first match.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    auto holder =
        DataHolder<TileFamily>::Create(std::move(rows), [](const TileFamily& row) { return row.id; });

    auto levels = std::make_unique<MaxLevels>();
    for (const auto& row : holder->All()) {
        const auto kind = CountedKind(*row);
        if (!kind) continue;
        const int32_t* known = levels->TryGet(*kind);
        // A kind not seen yet counts as 0, so levels 3, 7 and 5 store 3, 7 and 7, and a kind with
        // only negative levels stores 0.
        levels->Set(*kind, std::max(known ? *known : 0, row->level));
    }
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    CurrentMaxLevels() = std::move(levels);
}

std::shared_ptr<const TileFamily> TileFamily::Get(WorldObjectTrait trait, int32_t level) {
    for (const auto& row : All()) {
        if (row->level == level && Matches(*row, trait)) return row;
    }
    return nullptr;
}

int32_t TileFamily::GetMaxLevel(WorldObjectTrait trait) {
    const int32_t* level = CurrentMaxLevels()->TryGet(trait);
    return level ? *level : 0;
}

int32_t TileFamily::ResourceLoad() const {
    return PlantationTraitExtension::GetWeight(plantationTrait);
}

std::shared_ptr<TileFamily> TileFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<TileFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
