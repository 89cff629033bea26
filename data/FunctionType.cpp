/*
 * Turns context-menu button values into text and back through one name table built at compile time
 * from the header's member list, with no state that changes at run time.
 */
#include "data/FunctionType.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The FunctionType{} argument is there for its type; its value, 0, is not a choice of member. The
// table is constexpr so that the check below can run during the build.
constexpr auto Names = EnumMembers(FunctionType{});
// A list that fails this check stops the build, so a clash shows up before a lookup by name or
// number could become ambiguous.
static_assert(HasDistinctMembers(Names));

} // namespace

// A number outside the list still gives text: 60 has no member, so it comes back as "60", while 11
// comes back as "Heal".
std::string ToString(FunctionType value) {
    return Detail::EnumToString<FunctionType>(Names, value);
}

// The result must be tested before use, since text that matches no member gives an empty optional:
// "Heal" gives 11, but "heal" gives nothing.
std::optional<FunctionType> ParseFunctionType(std::string_view name) {
    return Detail::EnumParse<FunctionType>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
