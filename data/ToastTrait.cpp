/*
 * Converts toast kinds to and from their names; both directions share one compile-time member
 * list, and a list that fails the distinctness check stops the build.
 */
#include "data/ToastTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(ToastTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(ToastTrait value) {
    return Detail::EnumToString<ToastTrait>(Names, value);
}

std::optional<ToastTrait> ParseToastTrait(std::string_view name) {
    return Detail::EnumParse<ToastTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
