#include "data/ItemCurrencyTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ItemCurrencyTrait>;
constexpr Entry Names[] = {
    Entry{ItemCurrencyTrait::Invalid, "Invalid"},
    Entry{ItemCurrencyTrait::Zuvirurir, "Zuvirurir"},
    Entry{ItemCurrencyTrait::Spirit, "Spirit"},
    Entry{ItemCurrencyTrait::Chip, "Chip"},
    Entry{ItemCurrencyTrait::Medal, "Medal"},
    Entry{ItemCurrencyTrait::Torch, "Torch"},
    Entry{ItemCurrencyTrait::BahamutRing, "BahamutRing"},
    Entry{ItemCurrencyTrait::SteelLock, "SteelLock"},
    Entry{ItemCurrencyTrait::RelicOfLaw, "RelicOfLaw"},
    Entry{ItemCurrencyTrait::RelicOfDivinity, "RelicOfDivinity"},
    Entry{ItemCurrencyTrait::RelicOfKnowledge, "RelicOfKnowledge"},
};

} // namespace

std::string ToString(ItemCurrencyTrait value) {
    return Detail::EnumToString<ItemCurrencyTrait>(Names, value);
}

std::optional<ItemCurrencyTrait> ParseItemCurrencyTrait(std::string_view name) {
    return Detail::EnumParse<ItemCurrencyTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
