#pragma once

#include "data/SkillBaseTroop.h"
#include "data/SkillCategory.h"
#include "data/TroopCategory.h"

namespace Tarnwick::Skarvo::Model {

// The small rules on skill categories and covered troops that the battle and hero rules share.
class SkillExtension {
public:
    SkillExtension() = delete;

    // False when `contain` is Invalid; otherwise whether skillCategory is `contain` or All.
    static bool Contains(SkillCategory skillCategory, SkillCategory contain);
    // Hunting skills act outside pvp only, Tactics always, Battle in pvp only; the others never.
    static bool AvailableOnBattle(SkillCategory skillCategory, bool pvp);
    // Whether the base troop covers the troop category. The two enumerations number golem and dragon the
    // other way round; they match by name. All covers every category, an unnamed value none.
    static bool Contains(SkillBaseTroop baseTroop, TroopCategory troopCategory);
};

} // namespace Tarnwick::Skarvo::Model
