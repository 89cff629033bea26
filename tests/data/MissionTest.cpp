/*
 * Loads one mission from memory and checks that its reward steps come back in file order, with an
 * absent reward left absent and the mail key left as it is.
 */
#include "data/Mission.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(MissionTest, RewardStepsKeepFileOrderAndAreNotFilled) {
    auto mission = std::make_shared<Mission>();
    mission->id = 5001;
    mission->goalTrait = GoalTrait::HuntMonster;
    mission->mailDesc = "mail.key";
    // The values are deliberately out of order, so any sorting at load would be noticed. Only the
    // step with value 10 gets no reward.
    for (int32_t value : {30, 10, 20}) {
        auto step = std::make_shared<MissionReward>();
        step->value = value;
        if (value != 10) step->reward = std::make_shared<Reward>(value, 0, nullptr, 0, 0);
        mission->reward.push_back(step);
    }
    ScopedMemoryLoader loader;
    loader->PutRows<Mission>("Mission", {mission});
    Mission::LoadData("Mission");

    const auto row = Mission::Get(5001);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Reward().size(), 3u);
    EXPECT_EQ(row->Reward()[0]->Value(), 30);
    EXPECT_EQ(row->Reward()[1]->Value(), 10);
    // The step itself exists, but its reward stays null; callers have to test it before reading
    // from it.
    EXPECT_FALSE(row->Reward()[1]->Reward());
    EXPECT_EQ(row->Reward()[2]->Reward()->LordXP(), 20);
    EXPECT_EQ(row->MailDesc(), "mail.key"); // untranslated
    EXPECT_FALSE(Mission::Get(5002));
}
