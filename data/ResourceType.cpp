#include "data/ResourceType.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ResourceType>;
constexpr Entry Names[] = {
    Entry{ResourceType::Invalid, "Invalid"}, Entry{ResourceType::Food, "Food"},
    Entry{ResourceType::Wood, "Wood"},       Entry{ResourceType::Iron, "Iron"},
    Entry{ResourceType::Mana, "Mana"},
};

} // namespace

std::string ToString(ResourceType value) {
    return Detail::EnumToString<ResourceType>(Names, value);
}

std::optional<ResourceType> ParseResourceType(std::string_view name) {
    return Detail::EnumParse<ResourceType>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
