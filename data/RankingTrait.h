/*
 * Defines the rankings from a single member list that is expanded twice, once for the enum and
 * once for its names, so a ranking added to the list reaches both. RankingData uses the numbers as
 * index keys, so they have to agree with the table data: AllianceTotalPower is 1 and its row is
 * found under 1. The text conversions accept input outside the list, giving a number for an
 * unnamed value and nothing for an unknown name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The rankings of the ranking screens.
#define SKARVO_RANKING_TRAIT_MEMBERS(X)                                                                      \
    X(TotalPower, 0)                                                                                         \
    X(AllianceTotalPower, 1)                                                                                 \
    X(KilledTroopCount, 2)                                                                                   \
    X(AllianceKilledTroopCount, 3)                                                                           \
    X(AcquiredCaptiveCount, 4)                                                                               \
    X(AllianceAcquiredCaptiveCount, 5)                                                                       \
    X(ExecutedCaptiveCount, 6)                                                                               \
    X(AllianceExecutedCaptiveCount, 7)                                                                       \
    X(HeroLevel, 8)                                                                                          \
    X(ResearchTotalLevel, 9)                                                                                 \
    X(LordLevel, 10)                                                                                         \
    X(CastleLevel, 11)                                                                                       \
    X(HellGatePointCount, 12)                                                                                \
    X(AllianceHellGatePointCount, 13)                                                                        \
    X(AlliancePvPReportList, 14)                                                                             \
    X(AllianceEquipmentList, 15)

// The fixed int32_t type lets the enum hold a number outside the list, such as 16, which ToString
// then shows as a number. Because each number is written out, a member inserted in the middle does
// not shift the others.
enum class RankingTrait : int32_t { SKARVO_RANKING_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(RankingTrait, SKARVO_RANKING_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(RankingTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<RankingTrait> ParseRankingTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
