/*
 * Converts text languages to names and back from one compile-time member table; the enum text
 * helpers live in Model::Detail, hence the qualified calls.
 */
#include "data/LanguageCode.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Localization {

namespace {

constexpr auto Names = EnumMembers(LanguageCode{});
// Fails the build on members that are not distinct.
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(LanguageCode value) {
    return Model::Detail::EnumToString<LanguageCode>(Names, value);
}

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) {
    return Model::Detail::EnumParse<LanguageCode>(Names, name);
}

} // namespace Tarnwick::Skarvo::Localization
