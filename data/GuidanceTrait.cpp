/*
 * Turns the guidance enums into text, and scenario names back into values, through tables taken at
 * compile time from the member lists. The text is more than display: Guidance matches scenarios to
 * goals by it, and GuidanceTarget begins tracker names with it.
 */
#include "data/GuidanceTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto ScenarioNames = EnumMembers(GuidanceScenarioTrait{});
// Checked at compile time, so a duplicate in the list stops the build instead of making a lookup
// depend on which entry comes first.
static_assert(HasDistinctMembers(ScenarioNames));
constexpr auto TargetNames = EnumMembers(GuidanceTargetTrait{});
static_assert(HasDistinctMembers(TargetNames));

} // namespace

std::string ToString(GuidanceScenarioTrait value) {
    return Detail::EnumToString<GuidanceScenarioTrait>(ScenarioNames, value);
}

std::string ToString(GuidanceTargetTrait value) {
    return Detail::EnumToString<GuidanceTargetTrait>(TargetNames, value);
}

std::optional<GuidanceScenarioTrait> ParseGuidanceScenarioTrait(std::string_view name) {
    return Detail::EnumParse<GuidanceScenarioTrait>(ScenarioNames, name);
}

} // namespace Tarnwick::Skarvo::Model
