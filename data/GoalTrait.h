/*
 * Defines the numbered kinds of progress that a goal can count and declares the conversions
 * between a kind and its name. One macro lists each name with its number and is expanded twice,
 * into the enum's members and into the names used for text, so an entry added there reaches both.
 * The numbers are written out and run from 0 to 64 without a gap, but related kinds are not always
 * neighbours: TrainTroop is 15 and TrainTroopID 16, while TrainTroopTier is 57. Code should
 * therefore test for single members and not for ranges of numbers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// What a quest, daily quest, achievement, mission or competition goal counts. The goal's key names its
// subject where the trait needs one (a building family, a monster, a troop, a hero, a research).
#define SKARVO_GOAL_TRAIT_MEMBERS(X)                                                                         \
    X(Invalid, 0)                                                                                            \
    X(HourlyProductionRss, 1)                                                                                \
    X(HarvestRss, 2)                                                                                         \
    X(GatherPlantation, 3)                                                                                   \
    X(GatherSuperPlantation, 4)                                                                              \
    X(PlunderRss, 5)                                                                                         \
    X(IncreasedPower, 6)                                                                                     \
    X(Power, 7)                                                                                              \
    X(HuntMonster, 8)                                                                                        \
    X(HuntMonsterID, 9)                                                                                      \
    X(HuntDungeonMonster, 10)                                                                                \
    X(HuntDungeonBoss, 11)                                                                                   \
    X(ResearchID, 12)                                                                                        \
    X(UpgradeBuilding, 13)                                                                                   \
    X(BuildingCount, 14)                                                                                     \
    X(TrainTroop, 15)                                                                                        \
    X(TrainTroopID, 16)                                                                                      \
    X(HeroCount, 17)                                                                                         \
    X(RankupHero, 18)                                                                                        \
    X(RankupHeroID, 19)                                                                                      \
    X(LevelupHeroCount, 20)                                                                                  \
    X(EquipGem, 21)                                                                                          \
    X(ForgeEquipment, 22)                                                                                    \
    X(EnhanceEquipment, 23)                                                                                  \
    X(TryEnhanceEquipment, 24)                                                                               \
    X(PlayCardGame, 25)                                                                                      \
    X(MathCardGame, 26)                                                                                      \
    X(CapturePrisoner, 27)                                                                                   \
    X(ReleasePrisoner, 28)                                                                                   \
    X(ExecutePrisoner, 29)                                                                                   \
    X(ExtractGem, 30)                                                                                        \
    X(TryExtractGem, 31)                                                                                     \
    X(PlayerLevel, 32)                                                                                       \
    X(SuccessScoutCity, 33)                                                                                  \
    X(WinPvPAttack, 34)                                                                                      \
    X(WinPvPDefense, 35)                                                                                     \
    X(KillPvPTroop, 36)                                                                                      \
    X(KillPvPTroopTier, 37)                                                                                  \
    X(DeadPvPTroop, 38)                                                                                      \
    X(TreatmentTroop, 39)                                                                                    \
    X(DepartureHostRally, 40)                                                                                \
    X(DepartureJoinRally, 41)                                                                                \
    X(ParticipateBidding, 42)                                                                                \
    X(SucceedBidding, 43)                                                                                    \
    X(SucceedTrading, 44)                                                                                    \
    X(HuntHellgate, 45)                                                                                      \
    X(JoinOrCreateAlliance, 46)                                                                              \
    X(AssistAllianceMember, 47)                                                                              \
    X(DonateAllianceResearch, 48)                                                                            \
    X(DonateAllianceBuilding, 49)                                                                            \
    X(UseActiveTalent, 50)                                                                                   \
    X(TradeBuy, 51)                                                                                          \
    X(SucceedBarter, 52)                                                                                     \
    X(StartConstruction, 53)                                                                                 \
    X(StartResearch, 54)                                                                                     \
    X(StartHuntMonsterID, 55)                                                                                \
    X(StartRankupHeroID, 56)                                                                                 \
    X(TrainTroopTier, 57)                                                                                    \
    X(LevelUpHero, 58)                                                                                       \
    X(DestroyHellgate, 59)                                                                                   \
    X(UseGold, 60)                                                                                           \
    X(ExceptionNothingBuilding, 61)                                                                          \
    X(ExceptionSlotFull, 62)                                                                                 \
    X(ExceptionNothingCollector, 63)                                                                         \
    X(ExceptionBuildingQueueing, 64)

// Value-initialising a GoalTrait gives Invalid, because Invalid is 0. The fixed int32_t base lets
// the type hold numbers beyond the list, such as 65, so a switch needs a path for values it does
// not name. There is no closing member that marks the end: an array indexed by the value needs 65
// slots, and that size has to grow when a trait is added after ExceptionBuildingQueueing. A new
// trait should take a number that is not in use, as giving an existing one a new number changes
// the meaning of numbers already stored.
enum class GoalTrait : int32_t { SKARVO_GOAL_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
// Uses the same list as the enum, so names are matched as the macro spells them: "MathCardGame"
// parses to 26, and another spelling gives nothing. Renaming an entry changes both the text that
// is printed and the text that is accepted, but not the number. The enum has to be declared before
// this line, which names its type.
SKARVO_ENUM_NAMES(GoalTrait, SKARVO_GOAL_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(GoalTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<GoalTrait> ParseGoalTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
