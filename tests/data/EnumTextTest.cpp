// Every design enumeration's names, read from its one list: each member prints as its name and parses back,
// and a number that is no member prints as its digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/AllianceBuildingTrait.h"
#include "data/BarterCurrency.h"
#include "data/BattleSide.h"
#include "data/BuildingSlotCategory.h"
#include "data/BuildingTrait.h"
#include "data/CalculateUnit.h"
#include "data/ControlTrait.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/DivinePowerTrait.h"
#include "data/DungeonMonsterTrait.h"
#include "data/EquipmentSlot.h"
#include "data/FunctionType.h"
#include "data/GachaCategory.h"
#include "data/GoalTrait.h"
#include "data/HandRankTrait.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "data/LanguageCode.h"
#include "data/MembershipTrait.h"
#include "data/ModifierCategory.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/RankingTrait.h"
#include "data/ResearchCategoryTrait.h"
#include "data/ResourceType.h"
#include "data/SettingGroupTrait.h"
#include "data/SkillBaseStat.h"
#include "data/SkillBaseTroop.h"
#include "data/SkillCategory.h"
#include "data/SkillEffectTarget.h"
#include "data/SkillTrait.h"
#include "data/SoundTrait.h"
#include "data/TalentCategoryTrait.h"
#include "data/ToastTrait.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"

namespace Tarnwick::Skarvo::Model {
namespace {

// Checks one enumeration in both directions against the list that EnumMembers yields. E{} is
// passed only so that the call can be chosen by type; its value is not otherwise used. The parser
// comes in as an argument because each parse function carries its enumeration's name and so cannot
// be reached from E alone. E cannot be deduced from a lambda, so each caller must name it.
template <class E> void ExpectRoundTrip(const std::function<std::optional<E>(std::string_view)>& parse) {
    // Starts at 0, so a list that is empty or holds only negative values still gives a usable
    // probe of 1000 below.
    int32_t highest = 0;
    for (const auto& member : EnumMembers(E{})) {
        // Failures in this template all report the same few lines, so the trace adds the name of
        // the member being checked.
        SCOPED_TRACE(std::string(member.name));
        EXPECT_EQ(ToString(member.value), member.name);
        EXPECT_EQ(parse(member.name), member.value);
        // The cast is needed because std::max wants both arguments of one type, and it lets scoped
        // enumerations through as well.
        highest = std::max(highest, static_cast<int32_t>(member.value));
    }
    // A number above the highest member cannot be in the list, even when the members leave gaps.
    // With a highest member of 7 the probe is 1007 and must print as "1007". The highest member
    // has to stay at or below INT32_MAX - 1000, or this sum overflows.
    EXPECT_EQ(ToString(static_cast<E>(highest + 1000)), std::to_string(highest + 1000));
    // The digits keep their sign. This holds only while no enumeration in the test has a member
    // with the value -7.
    EXPECT_EQ(ToString(static_cast<E>(-7)), "-7");
    // Unknown text gives an empty optional, not an exception or some default member.
    EXPECT_EQ(parse("NoSuchMember"), std::nullopt);
}

// The enumerations are listed by hand, so a new one is covered only once its header and a line
// here are added. Each lambda calls its parser with exactly one string_view, which keeps the call
// valid even for a parser that is overloaded or has defaulted parameters.
TEST(EnumTextTest, EveryMemberRoundTripsThroughItsName) {
    ExpectRoundTrip<AllianceBuildingTrait>([](std::string_view n) { return ParseAllianceBuildingTrait(n); });
    ExpectRoundTrip<BarterCurrency>([](std::string_view n) { return ParseBarterCurrency(n); });
    ExpectRoundTrip<BattleSide>([](std::string_view n) { return ParseBattleSide(n); });
    ExpectRoundTrip<BuildingSlotCategory>([](std::string_view n) { return ParseBuildingSlotCategory(n); });
    ExpectRoundTrip<BuildingTrait>([](std::string_view n) { return ParseBuildingTrait(n); });
    ExpectRoundTrip<CalculateUnit>([](std::string_view n) { return ParseCalculateUnit(n); });
    ExpectRoundTrip<ControlTrait>([](std::string_view n) { return ParseControlTrait(n); });
    ExpectRoundTrip<DivinePowerSkillTrait>([](std::string_view n) { return ParseDivinePowerSkillTrait(n); });
    ExpectRoundTrip<DivinePowerTrait>([](std::string_view n) { return ParseDivinePowerTrait(n); });
    ExpectRoundTrip<DungeonMonsterTrait>([](std::string_view n) { return ParseDungeonMonsterTrait(n); });
    ExpectRoundTrip<EquipmentSlot>([](std::string_view n) { return ParseEquipmentSlot(n); });
    ExpectRoundTrip<FunctionType>([](std::string_view n) { return ParseFunctionType(n); });
    ExpectRoundTrip<GachaCategory>([](std::string_view n) { return ParseGachaCategory(n); });
    ExpectRoundTrip<GoalTrait>([](std::string_view n) { return ParseGoalTrait(n); });
    ExpectRoundTrip<HandRankTrait>([](std::string_view n) { return ParseHandRankTrait(n); });
    ExpectRoundTrip<ItemCurrencyTrait>([](std::string_view n) { return ParseItemCurrencyTrait(n); });
    ExpectRoundTrip<ItemTrait>([](std::string_view n) { return ParseItemTrait(n); });
    // This enumeration and its parser sit in the nested Localization namespace, so both need the
    // qualifier.
    ExpectRoundTrip<Localization::LanguageCode>(
        [](std::string_view n) { return Localization::ParseLanguageCode(n); });
    ExpectRoundTrip<MembershipTrait>([](std::string_view n) { return ParseMembershipTrait(n); });
    ExpectRoundTrip<ModifierCategory>([](std::string_view n) { return ParseModifierCategory(n); });
    ExpectRoundTrip<ModifierTrait>([](std::string_view n) { return ParseModifierTrait(n); });
    ExpectRoundTrip<PlantationTrait>([](std::string_view n) { return ParsePlantationTrait(n); });
    ExpectRoundTrip<RankingTrait>([](std::string_view n) { return ParseRankingTrait(n); });
    ExpectRoundTrip<ResearchCategoryTrait>([](std::string_view n) { return ParseResearchCategoryTrait(n); });
    ExpectRoundTrip<ResourceType>([](std::string_view n) { return ParseResourceType(n); });
    ExpectRoundTrip<SettingGroupTrait>([](std::string_view n) { return ParseSettingGroupTrait(n); });
    ExpectRoundTrip<SkillBaseStat>([](std::string_view n) { return ParseSkillBaseStat(n); });
    ExpectRoundTrip<SkillBaseTroop>([](std::string_view n) { return ParseSkillBaseTroop(n); });
    ExpectRoundTrip<SkillCategory>([](std::string_view n) { return ParseSkillCategory(n); });
    ExpectRoundTrip<SkillEffectTarget>([](std::string_view n) { return ParseSkillEffectTarget(n); });
    ExpectRoundTrip<SkillTrait>([](std::string_view n) { return ParseSkillTrait(n); });
    ExpectRoundTrip<SoundTrait>([](std::string_view n) { return ParseSoundTrait(n); });
    ExpectRoundTrip<TalentCategoryTrait>([](std::string_view n) { return ParseTalentCategoryTrait(n); });
    ExpectRoundTrip<ToastTrait>([](std::string_view n) { return ParseToastTrait(n); });
    // The list of this enumeration includes its Count member, which therefore makes the round trip
    // too, under the text "_Count".
    ExpectRoundTrip<TroopCategory>([](std::string_view n) { return ParseTroopCategory(n); });
    ExpectRoundTrip<TroopTrait>([](std::string_view n) { return ParseTroopTrait(n); });
}

// The round trip compares ToString with the list's own text, so it would pass with whatever text
// the list holds. Literal strings are needed here to pin the names that differ from the C++
// identifier.
TEST(EnumTextTest, NamesThatDifferFromTheMemberComeFromTheList) {
    EXPECT_EQ(ToString(TroopCategory::Count), "_Count");
    EXPECT_EQ(ParseTroopCategory("_Count"), TroopCategory::Count);
    // The C++ identifier is not an accepted spelling; only the text from the list parses.
    EXPECT_EQ(ParseTroopCategory("Count"), std::nullopt);
    EXPECT_EQ(ToString(TalentCategoryTrait::Count), "_Count");
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
