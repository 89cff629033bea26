#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The troops a skill covers. Golem and dragon stand in the opposite order to TroopCategory; they match by
// name (SkillExtension).
enum class SkillBaseTroop : int32_t {
    All = 0,
    Infantry = 1,
    Cavalry = 2,
    Gunner = 3,
    Mages = 4,
    Golem = 5,
    Dragon = 6,
    Monster = 7,
};

// The value's name, or its number when it has none.
std::string ToString(SkillBaseTroop value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SkillBaseTroop> ParseSkillBaseTroop(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
