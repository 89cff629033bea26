/*
 * Loads one row for each castle level and checks the building limits it sets, as well as the
 * search for the castle level that raises a limit.
 */
#include "data/CityProperty.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

constexpr int32_t Farm = 1120100;
constexpr int32_t Barracks = 1030100;

// The limits are pairs of family id and maximum, kept in the given order, which decides the count
// when a family appears twice.
std::shared_ptr<CityProperty> Row(int32_t level, std::vector<std::pair<int32_t, int32_t>> limits) {
    auto row = std::make_shared<CityProperty>();
    row->id = level;
    row->resourceSlot = level;
    for (const auto& [family, maxNum] : limits) {
        auto limit = std::make_shared<CityLevelLimit>();
        limit->buildingID = family;
        limit->maxNum = maxNum;
        row->cityLevelLimit.push_back(limit);
    }
    return row;
}

} // namespace

TEST(CityPropertyTest, LimitsAndTheNextCastleLevelThatRaisesThem) {
    ScopedMemoryLoader loader;
    loader->PutRows<CityProperty>("City", {Row(1, {{Farm, 2}}), Row(2, {{Barracks, 1}, {Farm, 2}}),
                                           Row(3, {{Farm, 3}, {Farm, 9}}), Row(4, {})});
    CityProperty::LoadData("City");

    EXPECT_EQ(CityProperty::Get(2)->ResourceSlot(), 2);
    EXPECT_FALSE(CityProperty::Get(5));
    EXPECT_EQ(CityProperty::Get(3)->GetLimitCount(Farm), 3); // the first limit of the family
    EXPECT_EQ(CityProperty::Get(4)->GetLimitCount(Farm), 0);
    EXPECT_EQ(CityProperty::Get(1)->GetLimitCount(Barracks), 0);

    // Limited to 2 here: the first row that allows 3 or more.
    EXPECT_EQ(CityProperty::Get(1)->GetNextLimitCastle(Farm), 3);
    // The search looks at every limit of a row, not just the first, and includes the row it starts
    // from.
    EXPECT_EQ(CityProperty::Get(3)->GetNextLimitCastle(Farm), 3); // its second limit (9) is above 3
    // Row 1 does not list the family, which counts as 0, so the 1 in row 2 already raises it.
    EXPECT_EQ(CityProperty::Get(1)->GetNextLimitCastle(Barracks), 2);
    EXPECT_EQ(CityProperty::Get(2)->GetNextLimitCastle(Barracks), 0); // no row raises it
}
