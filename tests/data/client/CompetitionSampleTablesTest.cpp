// The sample competition table, loaded as the client loads it: phases in Order with their accumulated
// durations, translated texts, rewards that name existing items, and the regular group.

#include <gtest/gtest.h>

#include <string>

#include "data/Competition.h"
#include "data/Item.h"
#include "tests/support/SampleTablesTest.h"
#include "tests/support/ScriptedRandom.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

class CompetitionSampleTablesTest : public Testing::SampleTablesTest {};

void ExpectItems(const std::shared_ptr<const Reward>& reward, const std::string& where) {
    ASSERT_TRUE(reward) << where;
    for (const auto& [item, count] : reward->Items())
        EXPECT_TRUE(Item::Get(item)) << where << " names item " << item;
}

} // namespace

TEST_F(CompetitionSampleTablesTest, PhasesRewardsAndTextsAreComplete) {
    const auto contest = Competition::Get(9100001);
    ASSERT_TRUE(contest);
    EXPECT_TRUE(contest->IsRegular());
    EXPECT_EQ(contest->Name(), "Lords' contest");
    EXPECT_EQ(contest->CoolTime(), TimeSpan::FromDays(1));
    // Listed as phase 2 then phase 1: the load puts them in Order and sums their lengths.
    ASSERT_EQ(contest->Phases().size(), 2u);
    EXPECT_EQ(contest->Phases()[0]->ID(), 9110001);
    EXPECT_EQ(contest->Phases()[0]->AccumulatedDuration(), TimeSpan::FromDays(2));
    EXPECT_EQ(contest->Phases()[1]->AccumulatedDuration(), TimeSpan::FromDays(3));
    EXPECT_EQ(contest->TotalDuration(), TimeSpan::FromDays(3));
    for (const auto& rank : contest->RankingRewards())
        ExpectItems(rank->Reward(), "final ranking");
    for (const auto& phase : contest->Phases()) {
        const std::string where = "phase " + std::to_string(phase->ID());
        EXPECT_EQ(phase->Name().find('_'), std::string::npos) << where;
        for (const auto& condition : phase->Conditions()) {
            EXPECT_GE(condition->Value(), 1) << where;
            EXPECT_EQ(condition->Desc().find('_'), std::string::npos) << where;
        }
        ASSERT_FALSE(phase->BasicRewards().empty()) << where;
        for (const auto& band : phase->BasicRewards())
            for (const auto& step : band->PointRewards())
                ExpectItems(step->Reward(), where);
    }

    // The one-off competition keeps its absent texts and lists absent.
    const auto trial = Competition::Get(9100002);
    ASSERT_TRUE(trial);
    EXPECT_FALSE(trial->IsRegular());
    EXPECT_EQ(trial->Icon(), "");
    EXPECT_TRUE(trial->RankingRewards().empty());
    EXPECT_TRUE(trial->Phases()[0]->Conditions().empty());

    Testing::ScriptedRandom random({0});
    EXPECT_EQ(Competition::PickRegularCompetition(0, random), contest);
}
