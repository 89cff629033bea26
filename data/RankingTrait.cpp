#include "data/RankingTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<RankingTrait>;
constexpr Entry Names[] = {
    Entry{RankingTrait::TotalPower, "TotalPower"},
    Entry{RankingTrait::AllianceTotalPower, "AllianceTotalPower"},
    Entry{RankingTrait::KilledTroopCount, "KilledTroopCount"},
    Entry{RankingTrait::AllianceKilledTroopCount, "AllianceKilledTroopCount"},
    Entry{RankingTrait::AcquiredCaptiveCount, "AcquiredCaptiveCount"},
    Entry{RankingTrait::AllianceAcquiredCaptiveCount, "AllianceAcquiredCaptiveCount"},
    Entry{RankingTrait::ExecutedCaptiveCount, "ExecutedCaptiveCount"},
    Entry{RankingTrait::AllianceExecutedCaptiveCount, "AllianceExecutedCaptiveCount"},
    Entry{RankingTrait::HeroLevel, "HeroLevel"},
    Entry{RankingTrait::ResearchTotalLevel, "ResearchTotalLevel"},
    Entry{RankingTrait::LordLevel, "LordLevel"},
    Entry{RankingTrait::CastleLevel, "CastleLevel"},
    Entry{RankingTrait::HellGatePointCount, "HellGatePointCount"},
    Entry{RankingTrait::AllianceHellGatePointCount, "AllianceHellGatePointCount"},
    Entry{RankingTrait::AlliancePvPReportList, "AlliancePvPReportList"},
    Entry{RankingTrait::AllianceEquipmentList, "AllianceEquipmentList"},
};

} // namespace

std::string ToString(RankingTrait value) {
    return Detail::EnumToString<RankingTrait>(Names, value);
}

std::optional<RankingTrait> ParseRankingTrait(std::string_view name) {
    return Detail::EnumParse<RankingTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
