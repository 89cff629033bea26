#pragma once

// Talent rows made in place for the tests of the talent rules and the lord's controller (loaded for a scope
// through ScopedTables).

#include <cstdint>
#include <memory>

#include "data/ModifierTrait.h"
#include "data/Talent.h"

namespace Tarnwick::Skarvo::Testing {

// A talent of at most 5 points whose order is the id's last two digits; an active talent runs `duration`
// seconds and cools down for `cooltime`.
inline std::shared_ptr<Model::Talent> TalentRow(int32_t id, Model::ModifierTrait trait, int32_t interval,
                                                bool active, int32_t duration = 0, int32_t cooltime = 0) {
    auto row = std::make_shared<Model::Talent>();
    row->id = id;
    row->order = id % 100;
    row->talentMaxPoint = 5;
    row->modifierTrait = trait;
    row->modifierInterval = interval;
    row->active = active;
    row->activeDuration = duration;
    row->activeCooltime = cooltime;
    return row;
}

} // namespace Tarnwick::Skarvo::Testing
