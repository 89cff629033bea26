#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The troops a skill covers. Golem and dragon stand in the opposite order to TroopCategory; they match by
// name (SkillExtension).
#define SKARVO_SKILL_BASE_TROOP_MEMBERS(X)                                                                   \
    X(All, 0)                                                                                                \
    X(Infantry, 1)                                                                                           \
    X(Cavalry, 2)                                                                                            \
    X(Gunner, 3)                                                                                             \
    X(Mages, 4)                                                                                              \
    X(Golem, 5)                                                                                              \
    X(Dragon, 6)                                                                                             \
    X(Monster, 7)

enum class SkillBaseTroop : int32_t { SKARVO_SKILL_BASE_TROOP_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SkillBaseTroop, SKARVO_SKILL_BASE_TROOP_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SkillBaseTroop value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillBaseTroop> ParseSkillBaseTroop(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
