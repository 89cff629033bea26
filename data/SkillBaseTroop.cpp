#include "data/SkillBaseTroop.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SkillBaseTroop>;
constexpr std::array Names{
    Entry{SkillBaseTroop::All, "All"},         Entry{SkillBaseTroop::Infantry, "Infantry"},
    Entry{SkillBaseTroop::Cavalry, "Cavalry"}, Entry{SkillBaseTroop::Gunner, "Gunner"},
    Entry{SkillBaseTroop::Mages, "Mages"},     Entry{SkillBaseTroop::Golem, "Golem"},
    Entry{SkillBaseTroop::Dragon, "Dragon"},   Entry{SkillBaseTroop::Monster, "Monster"},
};

} // namespace

std::string ToString(SkillBaseTroop value) {
    return Detail::EnumToString<SkillBaseTroop>(Names, value);
}

std::optional<SkillBaseTroop> ParseSkillBaseTroop(std::string_view name) {
    return Detail::EnumParse<SkillBaseTroop>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
