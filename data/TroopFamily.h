#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"

namespace Tarnwick::Skarvo::Model {

class Troop;

// A troop kind, the record of the "Troop" file: its category, trait, speeds, range and icon, and its
// troops, one per tier (element k is tier k + 1).
class TroopFamily {
public:
    static constexpr std::string_view TypeName = "TroopFamily";

    static std::shared_ptr<TroopFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Trait", self.trait);
        v("Category", self.category);
        v("MaxAttackRange", self.maxAttackRange);
        v("MoveSpeed", self.moveSpeed);
        v("BattleMoveSpeed", self.battleMoveSpeed);
        v("Icon", self.icon);
        v("TierTroops", self.tierTroops);
    }

    int32_t ID() const { return id; }
    TroopTrait Trait() const { return trait; }
    TroopCategory Category() const { return category; }
    int32_t MaxAttackRange() const { return maxAttackRange; }
    int32_t MoveSpeed() const { return moveSpeed; }
    int32_t BattleMoveSpeed() const { return battleMoveSpeed; }
    TextView Icon() const { return TextOrEmpty(icon); }
    // The troops, tier 1 first. Every loaded family has the array.
    const std::optional<std::vector<std::shared_ptr<const Troop>>>& TierTroops() const { return tierTroops; }

    int32_t id = 0;
    TroopTrait trait = TroopTrait::Invalid;
    TroopCategory category = TroopCategory::Invalid;
    int32_t maxAttackRange = 0;
    int32_t moveSpeed = 0;
    int32_t battleMoveSpeed = 0;
    TableText icon;
    std::optional<std::vector<std::shared_ptr<const Troop>>> tierTroops;
};

} // namespace Tarnwick::Skarvo::Model
