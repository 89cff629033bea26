/*
 * Checks how wounded troops and their healing job are stored together: SetData replaces both, and
 * ClearAll empties both. The troops are handed over by value, from either an unsorted Dictionary
 * or a std::map, while the job is shared with the caller.
 */
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "core/Dictionary.h"
#include "data/Cost.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserTreatmentComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

TEST(UserTreatmentComponentTest, SetDataKeepsASortedCopyAndClearAllEmptiesBoth) {
    const auto user = Testing::UserBuilder().Build();
    auto& treatment = user->Treatment();
    EXPECT_EQ(0, treatment.Troops().Count());
    EXPECT_EQ(nullptr, treatment.Queue());

    Dictionary<int32_t, int32_t> wounded; // insertion order, not sorted
    wounded.Add(2010203, 40);
    wounded.Add(2010101, 15);
    const auto job =
        std::make_shared<CityQueue>(5, 0, user->Time(), std::make_shared<Cost>(900, 0, 0, 0, 0), 0);
    treatment.SetData(wounded, job);
    // Changing the source after the call must not show through: the component still has to report
    // 15 and only two kinds.
    wounded.Set(2010101, 999);
    wounded.Add(2010301, 1);

    const auto troops = treatment.Troops();
    ASSERT_EQ(2, troops.Count());
    // 2010203 was inserted first, so finding 2010101 at the front proves the order is by id.
    EXPECT_EQ(2010101, troops.begin()->first);
    EXPECT_EQ(15, troops[2010101]);
    EXPECT_EQ(40, troops[2010203]);
    EXPECT_EQ(job, treatment.Queue());

    // A second treatment replaces the first entirely.
    treatment.SetData(std::map<int32_t, int32_t>{{2010301, 3}}, job);
    EXPECT_EQ(1, treatment.Troops().Count());

    treatment.ClearAll();
    EXPECT_EQ(0, treatment.Troops().Count());
    EXPECT_EQ(nullptr, treatment.Queue());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
