/*
 * Loads prizes keyed by item id and checks that a table holding the same item twice is refused
 * with a message naming that id.
 */
#include "data/CardgameReward.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<CardgameReward> Prize(int32_t itemID, int32_t rate) {
    auto row = std::make_shared<CardgameReward>();
    row->itemID = itemID;
    row->rate = rate;
    return row;
}

} // namespace

TEST(CardgameRewardTest, ARepeatedItemFailsTheLoad) {
    ScopedMemoryLoader loader;
    loader->PutRows<CardgameReward>("CardgameReward", {Prize(7000001, 10), Prize(7000002, 30)});
    CardgameReward::LoadData("CardgameReward");
    EXPECT_EQ(CardgameReward::All().size(), 2u);
    EXPECT_EQ(CardgameReward::Get(7000002)->Rate(), 30);

    // The rates differ, 10 and 30, so the item id alone makes the second row a duplicate.
    loader->PutRows<CardgameReward>("CardgameReward", {Prize(7000001, 10), Prize(7000001, 30)});
    try {
        CardgameReward::LoadData("CardgameReward");
        ADD_FAILURE() << "a repeated item id";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Data id 7000001 in type CardgameReward duplicated!");
    }
}
