/*
 * Answers rule questions about skill categories and troop coverage with stateless functions that
 * depend on their arguments alone.
 */
#include "data/SkillExtension.h"

namespace Tarnwick::Skarvo::Model {

bool SkillExtension::Contains(SkillCategory skillCategory, SkillCategory contain) {
    // Must come first: otherwise Invalid would match itself, and an All skill would match Invalid
    // too.
    if (contain == SkillCategory::Invalid) return false;
    // Not symmetric: an All skill contains Battle, but a Battle skill does not contain All.
    return skillCategory == contain || skillCategory == SkillCategory::All;
}

bool SkillExtension::AvailableOnBattle(SkillCategory skillCategory, bool pvp) {
    switch (skillCategory) {
    case SkillCategory::Hunting:
        return !pvp;
    case SkillCategory::Tactics:
        return true;
    case SkillCategory::Battle:
        return pvp;
    // All ends up here as well, so it is unavailable in both modes even though Contains matches it
    // with Battle.
    default:
        return false;
    }
}

bool SkillExtension::Contains(SkillBaseTroop baseTroop, TroopCategory troopCategory) {
    switch (baseTroop) {
    case SkillBaseTroop::All:
        return true;
    case SkillBaseTroop::Infantry:
        return troopCategory == TroopCategory::Infantry;
    case SkillBaseTroop::Cavalry:
        return troopCategory == TroopCategory::Cavalry;
    case SkillBaseTroop::Gunner:
        return troopCategory == TroopCategory::Gunner;
    case SkillBaseTroop::Mages:
        return troopCategory == TroopCategory::Mages;
    case SkillBaseTroop::Golem:
        return troopCategory == TroopCategory::Golem;
    case SkillBaseTroop::Dragon:
        return troopCategory == TroopCategory::Dragon;
    case SkillBaseTroop::Monster:
        return troopCategory == TroopCategory::Monster;
    }
    // Reached only by a value without a case above.
    return false;
}

} // namespace Tarnwick::Skarvo::Model
