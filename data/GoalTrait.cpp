#include "data/GoalTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<GoalTrait>;
constexpr std::array Names{
    Entry{GoalTrait::Invalid, "Invalid"},
    Entry{GoalTrait::HourlyProductionRss, "HourlyProductionRss"},
    Entry{GoalTrait::HarvestRss, "HarvestRss"},
    Entry{GoalTrait::GatherPlantation, "GatherPlantation"},
    Entry{GoalTrait::GatherSuperPlantation, "GatherSuperPlantation"},
    Entry{GoalTrait::PlunderRss, "PlunderRss"},
    Entry{GoalTrait::IncreasedPower, "IncreasedPower"},
    Entry{GoalTrait::Power, "Power"},
    Entry{GoalTrait::HuntMonster, "HuntMonster"},
    Entry{GoalTrait::HuntMonsterID, "HuntMonsterID"},
    Entry{GoalTrait::HuntDungeonMonster, "HuntDungeonMonster"},
    Entry{GoalTrait::HuntDungeonBoss, "HuntDungeonBoss"},
    Entry{GoalTrait::ResearchID, "ResearchID"},
    Entry{GoalTrait::UpgradeBuilding, "UpgradeBuilding"},
    Entry{GoalTrait::BuildingCount, "BuildingCount"},
    Entry{GoalTrait::TrainTroop, "TrainTroop"},
    Entry{GoalTrait::TrainTroopID, "TrainTroopID"},
    Entry{GoalTrait::HeroCount, "HeroCount"},
    Entry{GoalTrait::RankupHero, "RankupHero"},
    Entry{GoalTrait::RankupHeroID, "RankupHeroID"},
    Entry{GoalTrait::LevelupHeroCount, "LevelupHeroCount"},
    Entry{GoalTrait::EquipGem, "EquipGem"},
    Entry{GoalTrait::ForgeEquipment, "ForgeEquipment"},
    Entry{GoalTrait::EnhanceEquipment, "EnhanceEquipment"},
    Entry{GoalTrait::TryEnhanceEquipment, "TryEnhanceEquipment"},
    Entry{GoalTrait::PlayCardGame, "PlayCardGame"},
    Entry{GoalTrait::MathCardGame, "MathCardGame"},
    Entry{GoalTrait::CapturePrisoner, "CapturePrisoner"},
    Entry{GoalTrait::ReleasePrisoner, "ReleasePrisoner"},
    Entry{GoalTrait::ExecutePrisoner, "ExecutePrisoner"},
    Entry{GoalTrait::ExtractGem, "ExtractGem"},
    Entry{GoalTrait::TryExtractGem, "TryExtractGem"},
    Entry{GoalTrait::PlayerLevel, "PlayerLevel"},
    Entry{GoalTrait::SuccessScoutCity, "SuccessScoutCity"},
    Entry{GoalTrait::WinPvPAttack, "WinPvPAttack"},
    Entry{GoalTrait::WinPvPDefense, "WinPvPDefense"},
    Entry{GoalTrait::KillPvPTroop, "KillPvPTroop"},
    Entry{GoalTrait::KillPvPTroopTier, "KillPvPTroopTier"},
    Entry{GoalTrait::DeadPvPTroop, "DeadPvPTroop"},
    Entry{GoalTrait::TreatmentTroop, "TreatmentTroop"},
    Entry{GoalTrait::DepartureHostRally, "DepartureHostRally"},
    Entry{GoalTrait::DepartureJoinRally, "DepartureJoinRally"},
    Entry{GoalTrait::ParticipateBidding, "ParticipateBidding"},
    Entry{GoalTrait::SucceedBidding, "SucceedBidding"},
    Entry{GoalTrait::SucceedTrading, "SucceedTrading"},
    Entry{GoalTrait::HuntHellgate, "HuntHellgate"},
    Entry{GoalTrait::JoinOrCreateAlliance, "JoinOrCreateAlliance"},
    Entry{GoalTrait::AssistAllianceMember, "AssistAllianceMember"},
    Entry{GoalTrait::DonateAllianceResearch, "DonateAllianceResearch"},
    Entry{GoalTrait::DonateAllianceBuilding, "DonateAllianceBuilding"},
    Entry{GoalTrait::UseActiveTalent, "UseActiveTalent"},
    Entry{GoalTrait::TradeBuy, "TradeBuy"},
    Entry{GoalTrait::SucceedBarter, "SucceedBarter"},
    Entry{GoalTrait::StartConstruction, "StartConstruction"},
    Entry{GoalTrait::StartResearch, "StartResearch"},
    Entry{GoalTrait::StartHuntMonsterID, "StartHuntMonsterID"},
    Entry{GoalTrait::StartRankupHeroID, "StartRankupHeroID"},
    Entry{GoalTrait::TrainTroopTier, "TrainTroopTier"},
    Entry{GoalTrait::LevelUpHero, "LevelUpHero"},
    Entry{GoalTrait::DestroyHellgate, "DestroyHellgate"},
    Entry{GoalTrait::UseGold, "UseGold"},
    Entry{GoalTrait::ExceptionNothingBuilding, "ExceptionNothingBuilding"},
    Entry{GoalTrait::ExceptionSlotFull, "ExceptionSlotFull"},
    Entry{GoalTrait::ExceptionNothingCollector, "ExceptionNothingCollector"},
    Entry{GoalTrait::ExceptionBuildingQueueing, "ExceptionBuildingQueueing"},
};

} // namespace

std::string ToString(GoalTrait value) {
    return Detail::EnumToString<GoalTrait>(Names, value);
}

std::optional<GoalTrait> ParseGoalTrait(std::string_view name) {
    return Detail::EnumParse<GoalTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
