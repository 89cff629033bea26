/*
 * Turns a goal and its key into one number read from the player. GetAccumulatedProgress uses the
 * goal's number as an index into a table of functions, built from Rows on first use, and calls the
 * one it finds. Some of these functions read a lifetime counter, often found by adding the key to
 * a base number; others measure the live city, research, heroes or monster kills. The user is
 * taken as const throughout, and the function table is the one piece of shared state.
 */
#include "model/user/QuestHelper.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/Logger.h"
#include "data/LevelledId.h"
#include "data/Monster.h"
#include "data/Troop.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Measure = int64_t (*)(const User&, int32_t);

// Takes the counter number in 64 bits, so the range test sees the true sum before the cast narrows
// it.
int64_t Counter(const User& user, int64_t item) {
    // Key 0 is never written; a key outside the 32-bit range names no counter.
    if (item == 0 || item < std::numeric_limits<int32_t>::min() || item > std::numeric_limits<int32_t>::max())
        return 0;
    return user.Statistics().Get(static_cast<int32_t>(item));
}

// The base is widened before the key is added, so a huge key cannot wrap round onto another
// counter. With base 140 and key 2147483647 the sum is 2147483787, which the other overload
// answers with 0.
int64_t Counter(const User& user, GameStatistics base, int32_t key) {
    return Counter(user, int64_t{ToKey(base)} + key);
}

// For goals with a single counter. The key is left unnamed and ignored, but has to be in the
// signature for the function to fit Measure.
template <GameStatistics Base> int64_t Plain(const User& user, int32_t) {
    return Counter(user, ToKey(Base));
}
// For goals with a family of counters numbered from Base. Key 0 reads the counter of Base itself,
// key 3 the one three numbers further on.
template <GameStatistics Base> int64_t Keyed(const User& user, int32_t key) {
    return Counter(user, Base, key);
}
// Goals 1 to 5 go through the statistics' own key conversions: no type gives 0, a key that is no resource
// type (or site kind) is an argument error.
int64_t MaxProduction(const User& user, int32_t key) {
    return user.Statistics().GetMaxProductionResource(QuestHelper::GetResourceType(key));
}
int64_t Collected(const User& user, int32_t key) {
    return user.Statistics().GetCollectedResource(QuestHelper::GetResourceType(key));
}
int64_t Gathered(const User& user, int32_t key) {
    return user.Statistics().GetGatherdPlantation(QuestHelper::GetPlantationTrait(key));
}
int64_t EliteGathered(const User& user, int32_t key) {
    return user.Statistics().GetGatherdElitePlantation(QuestHelper::GetPlantationTrait(key));
}
int64_t Plundered(const User& user, int32_t key) {
    return user.Statistics().GetPlunderedResource(QuestHelper::GetResourceType(key));
}

// The key passes through the checked conversion instead of being added directly, so key 2 reads
// counter 142 and key 4 becomes Invalid instead of running on into the numbers that follow.
int64_t IncreasedPower(const User& user, int32_t key) {
    return Counter(user, ToKey(QuestHelper::GetIncreasedPowerStatistics(key)));
}
int64_t MaxPower(const User& user, int32_t key) {
    return Counter(user, ToKey(QuestHelper::GetMaxPowerStatistics(key)));
}
// Key 2 reads the cavalry counter. The key is a position in the list inside GetTroopType, not a
// troop id; TrainTroopID handles those.
int64_t TrainTroop(const User& user, int32_t key) {
    return Counter(user, ToKey(QuestHelper::GetTroopType(key)));
}
// Here the key is the id of a Troop row. An id without a row counts as 0, since the statistics
// need the row itself.
int64_t TrainTroopID(const User& user, int32_t key) {
    const auto troop = Troop::Get(key);
    return troop ? user.Statistics().GetTrainCount(*troop) : 0;
}
// Asks the city as it stands now, not a lifetime counter.
int64_t BuildingCount(const User& user, int32_t key) {
    return user.City().GetTotalCount(key);
}
int64_t StartConstruction(const User& user, int32_t key) {
    // Drops the last two digits of the key and keeps the next three: 2101007 / 100 is 21010, and %
    // 1000 leaves 10. A key below 100 also ends up as class 0.
    const int32_t buildingClass = key / 100 % 1000;
    // No building class is 0: key 0 asks for every construction started, which the base's own counter
    // counts one by one.
    return Counter(user, GameStatistics::StartConstruction, buildingClass);
}
int64_t StartResearch(const User& user, int32_t key) {
    // Works as in StartConstruction but keeps five digits: 12345678 / 100 is 123456, and % 100000
    // leaves 23456. A result of 0 goes on to the search below.
    const int32_t researchClass = key / 100 % 100000;
    if (researchClass != 0) return Counter(user, GameStatistics::StartResearch, researchClass);
    // No research class is 0: key 0 asks for any research, the highest level started in any class.
    int64_t highest = 0;
    // Both bounds are exclusive, so the base counter and the reservation counters' base stay out
    // of the search. The largest value is taken, not the sum: levels 4, 9 and 6 give 9, and no
    // started research gives 0.
    for (const auto& [item, value] : user.Statistics().GetValues()) {
        const int32_t number = ToKey(item);
        if (number > ToKey(GameStatistics::StartResearch) &&
            number < ToKey(GameStatistics::StartResearchReservation))
            highest = std::max(highest, value);
    }
    return highest;
}
// The counter is chosen by the monster's level, not its id, so monsters of the same level share
// one count. An unknown id gives 0.
int64_t StartHuntMonsterID(const User& user, int32_t key) {
    const auto monster = Monster::Get(key);
    return monster ? Counter(user, GameStatistics::StartHuntMonsterID, monster->Level()) : 0;
}
// The last four digits of the key choose the counter: 1230045 reads the base plus 45. A multiple
// of 10000, 0 included, reads the base counter.
int64_t StartRankupHeroID(const User& user, int32_t key) {
    return Counter(user, GameStatistics::StartRankupHeroID, key % 10000);
}
int64_t ResearchID(const User& user, int32_t key) {
    return QuestHelper::GetResearch(user, key);
}
int64_t UpgradeBuilding(const User& user, int32_t key) {
    return QuestHelper::GetBuildingLevel(user, key);
}
int64_t RankupHeroID(const User& user, int32_t key) {
    return QuestHelper::GetHeroRank(user, key);
}

// Kills are held per monster id in a map that may be null. A null map and a monster not in it both
// count as 0 kills.
int64_t HuntMonsterID(const User& user, int32_t key) {
    const auto& kills = user.World().monsterKillCount;
    const int32_t* count = kills ? kills->TryGet(key) : nullptr;
    return count ? *count : 0;
}
int64_t HeroCount(const User& user, int32_t) {
    return user.Hero().Heroes().Count();
}
// Adds up hero levels and does not count heroes: levels 5, 8 and 12 give 25. Null entries are
// skipped.
int64_t LevelupHeroCount(const User& user, int32_t) {
    int64_t total = 0;
    for (const auto& [heroID, hero] : user.Hero().Heroes()) {
        if (hero) total += hero->Level();
    }
    return total;
}
int64_t PlayerLevel(const User& user, int32_t) {
    return user.General().Level();
}

// Ties a goal to the function that measures it. A new goal needs a row in the table below, or
// GetAccumulatedProgress warns and answers 0.
struct Row {
    GoalTrait goal;
    Measure measure;
};

// The goal table. Goals not listed (Invalid, TradeBuy, SucceedBarter, the Exception* hints and unknown
// numbers) have no counter.
constexpr Row Rows[] = {
    {GoalTrait::HourlyProductionRss, MaxProduction},
    {GoalTrait::HarvestRss, Collected},
    {GoalTrait::GatherPlantation, Gathered},
    {GoalTrait::GatherSuperPlantation, EliteGathered},
    {GoalTrait::PlunderRss, Plundered},
    {GoalTrait::IncreasedPower, IncreasedPower},
    {GoalTrait::Power, MaxPower},
    {GoalTrait::HuntMonster, Keyed<GameStatistics::DefeatedMonster>},
    {GoalTrait::HuntMonsterID, HuntMonsterID},
    {GoalTrait::HuntDungeonMonster, Plain<GameStatistics::HuntDungeonMonster>},
    {GoalTrait::HuntDungeonBoss, Plain<GameStatistics::HuntDungeonBoss>},
    {GoalTrait::ResearchID, ResearchID},
    {GoalTrait::UpgradeBuilding, UpgradeBuilding},
    {GoalTrait::BuildingCount, BuildingCount},
    {GoalTrait::TrainTroop, TrainTroop},
    {GoalTrait::TrainTroopID, TrainTroopID},
    {GoalTrait::HeroCount, HeroCount},
    {GoalTrait::RankupHero, Keyed<GameStatistics::HeroRankUp>},
    {GoalTrait::RankupHeroID, RankupHeroID},
    {GoalTrait::LevelupHeroCount, LevelupHeroCount},
    {GoalTrait::EquipGem, Keyed<GameStatistics::EquippedGem>},
    {GoalTrait::ForgeEquipment, Keyed<GameStatistics::CraftedEquipment>},
    {GoalTrait::EnhanceEquipment, Keyed<GameStatistics::SucceedUpgradeEquipment>},
    {GoalTrait::TryEnhanceEquipment, Keyed<GameStatistics::TriedUpgradeEquipment>},
    {GoalTrait::PlayCardGame, Plain<GameStatistics::PlayCardGame>},
    {GoalTrait::MathCardGame, Keyed<GameStatistics::HandCardGame>},
    {GoalTrait::CapturePrisoner, Keyed<GameStatistics::CapturedCaptive>},
    {GoalTrait::ReleasePrisoner, Keyed<GameStatistics::ReleasedCaptive>},
    {GoalTrait::ExecutePrisoner, Keyed<GameStatistics::ExecutedCaptive>},
    {GoalTrait::ExtractGem, Plain<GameStatistics::SucceedExtractCaptiveGem>},
    {GoalTrait::TryExtractGem, Plain<GameStatistics::TriedExtractCaptiveGem>},
    {GoalTrait::PlayerLevel, PlayerLevel},
    {GoalTrait::SuccessScoutCity, Plain<GameStatistics::Scouted>},
    {GoalTrait::WinPvPAttack, Plain<GameStatistics::PVPAttackWin>},
    {GoalTrait::WinPvPDefense, Plain<GameStatistics::PVPDefenseWin>},
    {GoalTrait::KillPvPTroop, Plain<GameStatistics::PVPKilledTroopCount>},
    {GoalTrait::KillPvPTroopTier, Keyed<GameStatistics::PVPKilledTroopTierCount>},
    {GoalTrait::DeadPvPTroop, Plain<GameStatistics::PVPDiedTroopCount>},
    {GoalTrait::TreatmentTroop, Plain<GameStatistics::TreatedTroopCount>},
    {GoalTrait::DepartureHostRally, Plain<GameStatistics::DeclareRally>},
    {GoalTrait::DepartureJoinRally, Plain<GameStatistics::JoinRally>},
    {GoalTrait::ParticipateBidding, Plain<GameStatistics::ParticipateBidding>},
    {GoalTrait::SucceedBidding, Plain<GameStatistics::SucceedBidding>},
    {GoalTrait::SucceedTrading, Plain<GameStatistics::SucceedTrading>},
    {GoalTrait::HuntHellgate, Plain<GameStatistics::HuntHellgate>},
    {GoalTrait::JoinOrCreateAlliance, Plain<GameStatistics::JoinOrCreateAlliance>},
    {GoalTrait::AssistAllianceMember, Plain<GameStatistics::AssistAllianceMember>},
    {GoalTrait::DonateAllianceResearch, Plain<GameStatistics::DonateAllianceResearch>},
    {GoalTrait::DonateAllianceBuilding, Plain<GameStatistics::DonateAllianceBuilding>},
    {GoalTrait::UseActiveTalent, Plain<GameStatistics::UsedActiveSkill>},
    {GoalTrait::StartConstruction, StartConstruction},
    {GoalTrait::StartResearch, StartResearch},
    {GoalTrait::StartHuntMonsterID, StartHuntMonsterID},
    {GoalTrait::StartRankupHeroID, StartRankupHeroID},
    {GoalTrait::TrainTroopTier, Keyed<GameStatistics::Trained>},
    {GoalTrait::LevelUpHero, Keyed<GameStatistics::HeroLevelUp>},
    {GoalTrait::DestroyHellgate, Keyed<GameStatistics::HellGate>},
    {GoalTrait::UseGold, Plain<GameStatistics::UsedGold>},
};

// The size of the lookup table. Each goal used in Rows must have a number below this, because
// Measures writes to the array without a bounds check; a goal added to the enum beyond
// ExceptionBuildingQueueing needs this constant moved along.
constexpr int32_t GoalSlots = static_cast<int32_t>(GoalTrait::ExceptionBuildingQueueing) + 1;

// The measures indexed by goal number, built once from Rows.
const std::array<Measure, GoalSlots>& Measures() {
    // A local static is initialised once, on the first call, even when several threads arrive
    // together. The braces start every slot as null, and that null is how GetAccumulatedProgress
    // recognises a goal without a measure.
    static const std::array<Measure, GoalSlots> measures = [] {
        std::array<Measure, GoalSlots> table{};
        // Rows are written in order, so if a goal were listed twice the later row would win.
        for (const Row& row : Rows)
            table[static_cast<std::size_t>(row.goal)] = row.measure;
        return table;
    }();
    return measures;
}

} // namespace

int64_t QuestHelper::GetAccumulatedProgress(const User& user, GoalTrait condition, int32_t key) {
    const int32_t goal = static_cast<int32_t>(condition);
    // The range is tested before indexing, so a negative or too large goal number gets the same
    // null as a goal without a row.
    const Measure measure =
        goal >= 0 && goal < GoalSlots ? Measures()[static_cast<std::size_t>(goal)] : nullptr;
    // A missing measure is reported as no progress, not as an error. Exceptions thrown inside a
    // measure, such as those for a bad resource key, do pass through to the caller.
    if (!measure) {
        Logger::Warning("There's no statistical value for {0}", {ToString(condition)});
        return 0;
    }
    return measure(user, key);
}

// With a key, gives the level held in that one research family; with key 0, the sum of the levels
// of every research held, so levels 3 and 5 give 8.
int64_t QuestHelper::GetResearch(const User& user, int32_t questKey) {
    const auto& research = user.Research();
    // A key with level digits still names its family: the level held, not the level in the key.
    if (questKey != 0) return LevelledId::LevelOf(research.GetResearch(LevelledId::FamilyOf(questKey)));
    int64_t total = 0;
    for (const auto& [family, researchID] : research.Researches())
        total += LevelledId::LevelOf(researchID);
    return total;
}

// Follows the same pattern as GetResearch, except that the key goes to the city unchanged instead
// of being reduced to its family first. Key 0 sums the levels of every building.
int64_t QuestHelper::GetBuildingLevel(const User& user, int32_t questKey) {
    const auto& city = user.City();
    if (questKey != 0) return city.GetCurrentLevel(questKey);
    int64_t total = 0;
    for (const auto& [key, buildingID] : city.Buildings())
        total += LevelledId::LevelOf(buildingID);
    return total;
}

// Key 0 gives the best rank among the heroes, not a sum as in the two methods above: ranks 2, 5
// and 3 give 5. A hero the player does not have, or an empty roster, gives 0.
int64_t QuestHelper::GetHeroRank(const User& user, int32_t questKey) {
    const auto& heroes = user.Hero();
    if (questKey != 0) {
        const auto hero = heroes.Get(questKey);
        return hero ? hero->Rank() : 0;
    }
    int32_t highest = 0;
    for (const auto& [heroID, hero] : heroes.Heroes()) {
        if (hero) highest = std::max(highest, hero->Rank());
    }
    return highest;
}

// The result is computed by adding, so the four enumerators from IncreasedPower on must keep
// consecutive numbers in the order of the keys. The range test keeps other keys from reaching
// unrelated counters.
GameStatistics QuestHelper::GetIncreasedPowerStatistics(int32_t questKey) {
    return questKey >= 0 && questKey <= 3
               ? static_cast<GameStatistics>(ToKey(GameStatistics::IncreasedPower) + questKey)
               : GameStatistics::Invalid;
}

// Relies on the same consecutive numbering, counted from MaxPower: key 3 gives 153.
GameStatistics QuestHelper::GetMaxPowerStatistics(int32_t questKey) {
    return questKey >= 0 && questKey <= 3
               ? static_cast<GameStatistics>(ToKey(GameStatistics::MaxPower) + questKey)
               : GameStatistics::Invalid;
}

// The key is an index into this array, so reordering the entries would change what existing quest
// keys mean. Key 3 gives TrainedGunner; key 8 is past the eight entries and gives Invalid.
GameStatistics QuestHelper::GetTroopType(int32_t questKey) {
    static constexpr GameStatistics Types[] = {
        GameStatistics::Trained,       GameStatistics::TrainedInfantry, GameStatistics::TrainedCavalry,
        GameStatistics::TrainedGunner, GameStatistics::TrainedMages,    GameStatistics::TrainedGolem,
        GameStatistics::TrainedDragon, GameStatistics::TrainedSoldier,
    };
    return questKey >= 0 && questKey < static_cast<int32_t>(std::size(Types)) ? Types[questKey]
                                                                              : GameStatistics::Invalid;
}

} // namespace Tarnwick::Skarvo::Model
