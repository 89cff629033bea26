/*
 * Works out a gem's skill category, level step and extraction chance from its item ID, the item
 * table and two named constants.
 */
#include "model/common/Gem.h"

#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

SkillCategory Gem::GetGemType() const {
    const auto item = Data();
    if (!item) return SkillCategory::Invalid;
    switch (item->ModifierTrait()) {
    case ModifierTrait::HuntingSkillUpgrade:
        return SkillCategory::Hunting;
    case ModifierTrait::CouncilSkillUpgrade:
        return SkillCategory::Council;
    case ModifierTrait::TacticsSkillUpgrade:
        return SkillCategory::Tactics;
    case ModifierTrait::BattleSkillUpgrade:
        return SkillCategory::Battle;
    case ModifierTrait::AllSkillUpgrade:
        return SkillCategory::All;
    default:
        return SkillCategory::Invalid;
    }
}

bool Gem::Strengthen() {
    if (IsMaxLevel()) return false;
    // The level check above ensures that this item exists; state is left as it was.
    itemID = GetNextLevelID();
    return true;
}

void Gem::Clear() {
    itemID = -1;
    state = GemState::Invalid;
}

float Gem::GetExtractionPercent() const {
    // Computed in 64 bits, in thousandths. With a base of 900 and an interval of 20, rank 17 gives
    // 900 - 340 = 560, returned as 0.56.
    const int64_t permille = int64_t{MagicValue::Get(ExtractionBaseKey)} -
                             int64_t{Rank()} * MagicValue::Get(ExtractionIntervalKey);
    return static_cast<float>(permille) / 1000.0f;
}

} // namespace Tarnwick::Skarvo::Model
