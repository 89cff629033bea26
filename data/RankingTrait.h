#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The rankings of the ranking screens.
enum class RankingTrait : int32_t {
    TotalPower = 0,
    AllianceTotalPower = 1,
    KilledTroopCount = 2,
    AllianceKilledTroopCount = 3,
    AcquiredCaptiveCount = 4,
    AllianceAcquiredCaptiveCount = 5,
    ExecutedCaptiveCount = 6,
    AllianceExecutedCaptiveCount = 7,
    HeroLevel = 8,
    ResearchTotalLevel = 9,
    LordLevel = 10,
    CastleLevel = 11,
    HellGatePointCount = 12,
    AllianceHellGatePointCount = 13,
    AlliancePvPReportList = 14,
    AllianceEquipmentList = 15,
};

// The value's name, or its number when it has none.
std::string ToString(RankingTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<RankingTrait> ParseRankingTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
