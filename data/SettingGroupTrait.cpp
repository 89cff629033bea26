#include "data/SettingGroupTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SettingGroupTrait>;
constexpr Entry Names[] = {
    Entry{SettingGroupTrait::Invalid, "Invalid"},   Entry{SettingGroupTrait::Rally, "Rally"},
    Entry{SettingGroupTrait::Scout, "Scout"},       Entry{SettingGroupTrait::Battle, "Battle"},
    Entry{SettingGroupTrait::Alliance, "Alliance"}, Entry{SettingGroupTrait::Holywar, "Holywar"},
    Entry{SettingGroupTrait::Building, "Building"}, Entry{SettingGroupTrait::Research, "Research"},
    Entry{SettingGroupTrait::Troop, "Troop"},       Entry{SettingGroupTrait::Gather, "Gather"},
    Entry{SettingGroupTrait::Stamina, "Stamina"},   Entry{SettingGroupTrait::Equipment, "Equipment"},
    Entry{SettingGroupTrait::Hero, "Hero"},         Entry{SettingGroupTrait::BattleNumber, "BattleNumber"},
    Entry{SettingGroupTrait::Auction, "Auction"},   Entry{SettingGroupTrait::Shield, "Shield"},
    Entry{SettingGroupTrait::Dungeon, "Dungeon"},
};

} // namespace

std::string ToString(SettingGroupTrait value) {
    return Detail::EnumToString<SettingGroupTrait>(Names, value);
}

std::optional<SettingGroupTrait> ParseSettingGroupTrait(std::string_view name) {
    return Detail::EnumParse<SettingGroupTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
