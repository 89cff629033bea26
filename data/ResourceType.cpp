#include "data/ResourceType.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ResourceType{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ResourceType value) {
    return Detail::EnumToString<ResourceType>(Names, value);
}

std::optional<ResourceType> ParseResourceType(std::string_view name) {
    return Detail::EnumParse<ResourceType>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
