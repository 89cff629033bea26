#include "data/BattleSide.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<BattleSide>;
constexpr std::array Names{
    Entry{BattleSide::Invalid, "Invalid"},
    Entry{BattleSide::Attacker, "Attacker"},
    Entry{BattleSide::Defender, "Defender"},
    Entry{BattleSide::All, "All"},
};

} // namespace

std::string ToString(BattleSide value) {
    return Detail::EnumToString<BattleSide>(Names, value);
}

std::optional<BattleSide> ParseBattleSide(std::string_view name) {
    return Detail::EnumParse<BattleSide>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
