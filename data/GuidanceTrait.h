/*
 * Defines three enums, each from one macro list that is expanded twice, for the enumerators and
 * for their names, so a name and its number are written in one place. The numbers matter outside
 * the enum: a scenario's number is the key of its row in the guidance table. The names matter too:
 * they tie scenarios to goals of the same spelling and form the first part of tracker names.
 * Changing either can therefore alter behaviour without a compile error.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The kinds of quest guidance scenario (the "Guidance" table's ids). Most carry the name of the quest goal
// (GoalTrait) they guide to; the four Exception kinds are the scenarios that replace another one.
#define SKARVO_GUIDANCE_SCENARIO_TRAIT_MEMBERS(X)                                                            \
    X(Invalid, 0)                                                                                            \
    X(HourlyProductionRss, 1)                                                                                \
    X(HarvestRss, 2)                                                                                         \
    X(GatherPlantation, 3)                                                                                   \
    X(PlunderRss, 4)                                                                                         \
    X(IncreasedPower, 5)                                                                                     \
    X(Power, 6)                                                                                              \
    X(HuntMonster, 7)                                                                                        \
    X(HuntMonsterID, 8)                                                                                      \
    X(ResearchID, 9)                                                                                         \
    X(UpgradeBuilding, 10)                                                                                   \
    X(BuildingCount, 11)                                                                                     \
    X(TrainTroop, 12)                                                                                        \
    X(TrainTroopID, 13)                                                                                      \
    X(HeroCount, 14)                                                                                         \
    X(RankupHeroID, 15)                                                                                      \
    X(LevelupHeroCount, 16)                                                                                  \
    X(EquipGem, 17)                                                                                          \
    X(ForgeEquipment, 18)                                                                                    \
    X(EnhanceEquipment, 19)                                                                                  \
    X(TryEnhanceEquipment, 20)                                                                               \
    X(PlayCardgame, 21)                                                                                      \
    X(MathCardGame, 22)                                                                                      \
    X(CapturePrisoner, 23)                                                                                   \
    X(ReleasePrisoner, 24)                                                                                   \
    X(ExecutePrisoner, 25)                                                                                   \
    X(ExtractGem, 26)                                                                                        \
    X(TryExtractGem, 27)                                                                                     \
    X(PlayerLevel, 28)                                                                                       \
    X(SuccessScoutCity, 29)                                                                                  \
    X(WinPvPAttack, 30)                                                                                      \
    X(WinPvPDefense, 31)                                                                                     \
    X(KillPvPTroop, 32)                                                                                      \
    X(DeadPvPTroop, 33)                                                                                      \
    X(TreatmentTroop, 34)                                                                                    \
    X(DepartureHostRally, 35)                                                                                \
    X(DepartureJoinRally, 36)                                                                                \
    X(ParticipateBidding, 37)                                                                                \
    X(SucceedTrading, 38)                                                                                    \
    X(HuntHellgate, 39)                                                                                      \
    X(DonateAlliance, 40)                                                                                    \
    X(UseActiveTalent, 41)                                                                                   \
    X(TradeBuy, 42)                                                                                          \
    X(SucceedBarter, 43)                                                                                     \
    X(ExceptionNothingBuilding, 44)                                                                          \
    X(ExceptionNothingCollector, 45)                                                                         \
    X(ExceptionBuildingQueueing, 46)                                                                         \
    X(HuntDungeonMonster, 47)                                                                                \
    X(JoinOrCreateAlliance, 48)                                                                              \
    X(StartConstruction, 49)                                                                                 \
    X(StartResearch, 50)                                                                                     \
    X(StartHuntMonsterID, 51)                                                                                \
    X(StartRankupHeroID, 52)                                                                                 \
    X(ExceptionSlotFull, 53)

// An entry such as X(HuntMonster, 7) becomes the enumerator HuntMonster with the value 7. The
// fixed int32_t base makes the cast to the table key in Guidance exact, and lets the type hold a
// number that is not in the list, which ToString then gives as digits. Invalid is 0, so a
// value-initialised scenario is Invalid, the value Guidance also uses for a goal that has no
// scenario.
enum class GuidanceScenarioTrait : int32_t { SKARVO_GUIDANCE_SCENARIO_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
// Expands the same list again for the names, so a member added there reaches both the enum and its
// texts. EnumMembers(GuidanceScenarioTrait{}) gives access to them; the argument picks the enum by
// its type. MatchGoalTrait compares such a name with the goal names, so scenario 7 links to a goal
// called HuntMonster whatever number that goal has.
SKARVO_ENUM_NAMES(GuidanceScenarioTrait, SKARVO_GUIDANCE_SCENARIO_TRAIT_MEMBERS)

// What a guidance target points at; the name of a tracker is this kind's name followed by a value.
#define SKARVO_GUIDANCE_TARGET_TRAIT_MEMBERS(X)                                                              \
    X(Invalid, 0)                                                                                            \
    X(Building, 1)                                                                                           \
    X(Slot, 2)                                                                                               \
    X(Context, 3)                                                                                            \
    X(Button, 4)                                                                                             \
    X(HeroPannel, 5)                                                                                         \
    X(ResearchPannel, 6)                                                                                     \
    X(ResearchFamilyIcon, 7)                                                                                 \
    X(Collector, 8)                                                                                          \
    X(TreatmentTroop, 9)                                                                                     \
    X(FinderObject, 10)                                                                                      \
    X(LandingBuildingCategory, 11)                                                                           \
    X(LandingTroopMax, 12)                                                                                   \
    X(LandingTroopTier, 13)                                                                                  \
    X(ShowToast, 14)

enum class GuidanceTargetTrait : int32_t { SKARVO_GUIDANCE_TARGET_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
// These names start the tracker names, and the comparison is exact, so the spelling here has to
// agree with the trackers' letter for letter: HeroPannel with the value "3" gives "HeroPannel3".
// Nothing separates kind from value, so it matters that no name in the list is the beginning of
// another. A kind called Landing with the value "TroopMax1" would read the same as LandingTroopMax
// with "1".
SKARVO_ENUM_NAMES(GuidanceTargetTrait, SKARVO_GUIDANCE_TARGET_TRAIT_MEMBERS)

// The scene a guidance scenario begins in.
#define SKARVO_GUIDANCE_START_SCENE_MEMBERS(X)                                                               \
    X(City, 0)                                                                                               \
    X(World, 1)

enum class StartScene : int32_t { SKARVO_GUIDANCE_START_SCENE_MEMBERS(SKARVO_ENUM_MEMBER) };
// City is 0, so a value-initialised StartScene means City, which is also the default that Guidance
// gives its startScene. Renumbering the list would break that agreement.
SKARVO_ENUM_NAMES(StartScene, SKARVO_GUIDANCE_START_SCENE_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(GuidanceScenarioTrait value);
// The argument's type chooses the list, and the scoped enums keep equal names apart:
// TreatmentTroop is 34 as a scenario and 9 as a target, yet both give the text "TreatmentTroop".
// Passing a bare number does not compile; it has to be cast to one of the enums first.
std::string ToString(GuidanceTargetTrait value);
// The way back from text for scenarios: "Power" gives the member with the value 6. The optional
// keeps a failed parse apart from Invalid, which is itself a member of the list, so callers should
// test the optional before they use the value.
std::optional<GuidanceScenarioTrait> ParseGuidanceScenarioTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
