#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// What a quest, daily quest, achievement, mission or competition goal counts. The goal's key names its
// subject where the trait needs one (a building family, a monster, a troop, a hero, a research).
enum class GoalTrait : int32_t {
    Invalid = 0,
    HourlyProductionRss = 1,
    HarvestRss = 2,
    GatherPlantation = 3,
    GatherSuperPlantation = 4,
    PlunderRss = 5,
    IncreasedPower = 6,
    Power = 7,
    HuntMonster = 8,
    HuntMonsterID = 9,
    HuntDungeonMonster = 10,
    HuntDungeonBoss = 11,
    ResearchID = 12,
    UpgradeBuilding = 13,
    BuildingCount = 14,
    TrainTroop = 15,
    TrainTroopID = 16,
    HeroCount = 17,
    RankupHero = 18,
    RankupHeroID = 19,
    LevelupHeroCount = 20,
    EquipGem = 21,
    ForgeEquipment = 22,
    EnhanceEquipment = 23,
    TryEnhanceEquipment = 24,
    PlayCardGame = 25,
    MathCardGame = 26,
    CapturePrisoner = 27,
    ReleasePrisoner = 28,
    ExecutePrisoner = 29,
    ExtractGem = 30,
    TryExtractGem = 31,
    PlayerLevel = 32,
    SuccessScoutCity = 33,
    WinPvPAttack = 34,
    WinPvPDefense = 35,
    KillPvPTroop = 36,
    KillPvPTroopTier = 37,
    DeadPvPTroop = 38,
    TreatmentTroop = 39,
    DepartureHostRally = 40,
    DepartureJoinRally = 41,
    ParticipateBidding = 42,
    SucceedBidding = 43,
    SucceedTrading = 44,
    HuntHellgate = 45,
    JoinOrCreateAlliance = 46,
    AssistAllianceMember = 47,
    DonateAllianceResearch = 48,
    DonateAllianceBuilding = 49,
    UseActiveTalent = 50,
    TradeBuy = 51,
    SucceedBarter = 52,
    StartConstruction = 53,
    StartResearch = 54,
    StartHuntMonsterID = 55,
    StartRankupHeroID = 56,
    TrainTroopTier = 57,
    LevelUpHero = 58,
    DestroyHellgate = 59,
    UseGold = 60,
    ExceptionNothingBuilding = 61,
    ExceptionSlotFull = 62,
    ExceptionNothingCollector = 63,
    ExceptionBuildingQueueing = 64,
};

// The value's name, or its number when it has none.
std::string ToString(GoalTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<GoalTrait> ParseGoalTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
