#include "model/user/UserCompetitionComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DateTime.h"
#include "data/Competition.h"
#include "data/GoalTrait.h"
#include "model/user/CompetitionProgress.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

constexpr int32_t CompetitionRow = 9000;

// Cards played: 3 points for every full 10 games.
std::shared_ptr<const CompetitionCondition> CardGames(int32_t order) {
    auto condition = std::make_shared<CompetitionCondition>();
    condition->order = order;
    condition->goalTrait = GoalTrait::PlayCardGame;
    condition->value = 10;
    condition->point = 3;
    return condition;
}

std::shared_ptr<const CompetitionPhase> Phase(int32_t order, std::vector<int32_t> bandLevels) {
    auto phase = std::make_shared<CompetitionPhase>();
    phase->order = order;
    phase->conditions = CompetitionPhase::ConditionList{CardGames(1)};
    phase->basicRewards.emplace();
    for (const int32_t level : bandLevels) {
        auto band = std::make_shared<CompetitionBasicReward>();
        band->minCastleLevel = level;
        phase->basicRewards->push_back(band);
    }
    return phase;
}

std::shared_ptr<CompetitionStatus> Status(int32_t id, int32_t phaseIndex,
                                          int32_t competitionID = CompetitionRow) {
    auto status = std::make_shared<CompetitionStatus>(id, competitionID, DateTime());
    status->SetCurrentPhaseIndex(phaseIndex);
    return status;
}

class UserCompetitionComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto row = std::make_shared<Competition>();
        row->id = CompetitionRow;
        // Listed out of order: the load sorts the phases by Order.
        row->phases = Competition::PhaseList{Phase(2, {5}), Phase(1, {1, 10, 20})};
        Competition::LoadRows({row});
        user = Testing::UserBuilder().Build();
    }
    void TearDown() override { Competition::LoadRows({}); }

    UserCompetitionComponent& Competitions() { return user->Competition(); }
    void PlayCards(int64_t games) { user->Statistics().Increase(GameStatistics::PlayCardGame, games); }
    // Stored progress under the given ids, as the server record would bring them.
    void Store(std::vector<int32_t> keys) {
        for (const int32_t key : keys)
            Competitions().progresses->Add(key, std::make_shared<CompetitionProgress>());
    }
    std::vector<int32_t> Keys() {
        std::vector<int32_t> keys;
        for (const auto& [key, progress] : Competitions().Progresses())
            keys.push_back(key);
        return keys;
    }

    std::shared_ptr<User> user;
};

TEST_F(UserCompetitionComponentTest, PreparingStartsThePhaseAndCountsPointsFromThePhaseStart) {
    PlayCards(40); // games before the phase do not count
    Competitions().Prepare({Status(5, 0)});
    ASSERT_TRUE(Competitions().Progresses().ContainsKey(5));
    const auto& progress = *Competitions().Progresses()[5];
    EXPECT_EQ(progress.CompetitionID(), CompetitionRow);
    EXPECT_EQ(progress.PhaseIndex(), 0);
    EXPECT_EQ(progress.PhasePoints(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(progress.PhaseRanks(), (std::vector<int32_t>{-1, -1}));
    ASSERT_EQ(user->City().CastleLevel(), 1);
    EXPECT_EQ(Competitions().GetPhaseCastleIndex(5), 0); // bands 1, 10, 20 at castle level 1

    struct Case {
        int64_t games;
        int32_t points;
    };
    for (const Case c : {Case{9, 0}, Case{1, 3}, Case{15, 6}}) {
        PlayCards(c.games);
        EXPECT_EQ(Competitions().GetPhasePoint(5), c.points);
        EXPECT_EQ(Competitions().GetTotalPoint(5), c.points);
    }

    // The same phase again changes nothing: the starting counters are not taken afresh.
    Competitions().Prepare({Status(5, 0)});
    EXPECT_EQ(Competitions().GetPhasePoint(5), 6);
}

TEST_F(UserCompetitionComponentTest, ALaterPhaseClosesTheCurrentOne) {
    Competitions().Prepare({Status(5, 0)});
    PlayCards(25);
    Competitions().Prepare({Status(5, 1)});

    EXPECT_EQ(Competitions().GetPrevPoint(5), 6);
    EXPECT_EQ(Competitions().GetPrevPhasePoint(5, 0), 6);
    EXPECT_EQ(Competitions().GetPrevPhasePoint(5, 1), 0);
    EXPECT_EQ(Competitions().GetPhasePoint(5), 0);
    EXPECT_EQ(Competitions().GetRewardedIndex(5), 0);
    EXPECT_EQ(Competitions().GetPhaseCastleIndex(5), -1); // the only band starts at castle level 5
    PlayCards(10);
    EXPECT_EQ(Competitions().GetTotalPoint(5), 9);

    // An earlier phase never reopens.
    Competitions().Prepare({Status(5, 0)});
    EXPECT_EQ(Competitions().Progresses()[5]->PhaseIndex(), 1);
    EXPECT_EQ(Competitions().GetPrevPoint(5), 6);
    EXPECT_EQ(Competitions().GetPrevPhaseRank(5, 0), -1);
    EXPECT_THROW(Competitions().GetPrevPhasePoint(5, 2), std::out_of_range);
    EXPECT_THROW(Competitions().GetPrevPhaseRank(5, -1), std::out_of_range);
}

TEST_F(UserCompetitionComponentTest, TheRewardBandIsTheLastOneTheCastleLevelReachedInListOrder) {
    ASSERT_EQ(user->City().CastleLevel(), 1);
    struct Case {
        std::vector<int32_t> bands;
        int32_t index;
    };
    const std::vector<Case> cases = {{{1, 10, 20}, 0}, {{0, 1, 2}, 1}, {{0, 1, 1}, 2},
                                     {{5}, -1},        {{}, -1},       {{0, 3, 1}, 0}};
    std::vector<std::shared_ptr<Competition>> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto row = std::make_shared<Competition>();
        row->id = CompetitionRow + 1 + static_cast<int32_t>(i);
        row->phases = Competition::PhaseList{Phase(1, cases[i].bands)};
        rows.push_back(row);
    }
    Competition::LoadRows(rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int32_t id = 100 + static_cast<int32_t>(i);
        Competitions().Prepare({Status(id, 0, CompetitionRow + 1 + static_cast<int32_t>(i))});
        EXPECT_EQ(Competitions().GetPhaseCastleIndex(id), cases[i].index) << "case " << i;
    }
}

TEST_F(UserCompetitionComponentTest, AFallenCounterOrAZeroStepEarnsNothing) {
    auto row = std::make_shared<Competition>();
    row->id = CompetitionRow;
    auto phase = std::make_shared<CompetitionPhase>(*Phase(1, {}));
    auto zeroStep = std::make_shared<CompetitionCondition>(*CardGames(2));
    zeroStep->value = 0; // no defined gain: must not divide by zero
    phase->conditions->push_back(zeroStep);
    row->phases = Competition::PhaseList{phase};
    Competition::LoadRows({row});
    Competitions().Prepare({Status(5, 0)});
    PlayCards(20);
    EXPECT_EQ(Competitions().GetPhasePoint(5), 6); // only the first condition counts

    Competitions().progresses->TryGet(5)->get()->phaseStartingPoint->Set(1, 1000);
    EXPECT_EQ(Competitions().GetPhasePoint(5), 0);
}

TEST_F(UserCompetitionComponentTest, EveryGetterAnswersZeroWithoutProgress) {
    auto& competitions = Competitions();
    // A status whose row is unknown makes no progress.
    competitions.Prepare({Status(6, 0, CompetitionRow + 1)});
    for (const int32_t id : {6, 7}) {
        EXPECT_EQ(competitions.GetTotalPoint(id), 0);
        EXPECT_EQ(competitions.GetPhasePoint(id), 0);
        EXPECT_EQ(competitions.GetPrevPoint(id), 0);
        EXPECT_EQ(competitions.GetPrevPhasePoint(id, 0), 0);
        EXPECT_EQ(competitions.GetPrevPhaseRank(id, 0), 0);
        EXPECT_EQ(competitions.GetPhaseCastleIndex(id), 0);
        EXPECT_EQ(competitions.GetRewardedIndex(id), 0);
    }
    EXPECT_EQ(competitions.Progresses().Count(), 0);
}

TEST_F(UserCompetitionComponentTest, CleanUpKeepsExactlyTheRunningCompetitionsWhateverTheListOrder) {
    struct Case {
        std::vector<int32_t> stored;
        std::vector<int32_t> running;
        std::vector<int32_t> kept;
    };
    const std::vector<Case> cases = {
        {{3, 5, 6, 7, 9}, {5, 7}, {5, 7}},
        {{6, 7}, {5, 7}, {7}},    // 6 is not running, though it lies between running ids
        {{5, 7}, {7, 5}, {5, 7}}, // a list in descending order keeps both
        {{2, 5, 8}, {8, 1, 5}, {5, 8}},
        {{5, 7}, {}, {}},
    };
    for (const auto& c : cases) {
        Competitions().progresses->Clear();
        Store(c.stored);
        std::vector<std::shared_ptr<CompetitionStatus>> running;
        for (const int32_t id : c.running)
            running.push_back(Status(id, 0));
        Competitions().CleanUp(running);
        EXPECT_EQ(Keys(), c.kept);
    }
}

TEST_F(UserCompetitionComponentTest, ClearingTheServerFeatureForgetsEverything) {
    Competitions().SetProcessedEventTime(Testing::UserBuilder::DefaultNow());
    Competitions().Prepare({Status(5, 0), Status(8, 1)});
    ASSERT_EQ(Keys(), (std::vector<int32_t>{5, 8}));
    Competitions().ClearServerFeature();
    EXPECT_EQ(Competitions().ProcessedEventTime(), DateTime::MinValue);
    EXPECT_EQ(Competitions().Progresses().Count(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
