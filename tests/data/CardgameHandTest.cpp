/*
 * Loads a small table of hands and looks them up by rank. The row with the asked rank must be
 * found wherever it stands, and a rank without a row gives nothing.
 */
#include "data/CardgameHand.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<CardgameHand> Hand(HandRankTrait trait, bool isMultiply, int32_t factor) {
    auto row = std::make_shared<CardgameHand>();
    row->trait = trait;
    row->isMultiply = isMultiply;
    row->factor = factor;
    return row;
}

} // namespace

TEST(CardgameHandTest, HandsAreFoundByRankWhereverTheyStand) {
    ScopedMemoryLoader loader;
    loader->PutRows<CardgameHand>("CardgameHand", {Hand(HandRankTrait::NoPair, false, 0),
                                                   Hand(HandRankTrait::FullHouse, true, 9),
                                                   Hand(HandRankTrait::RoyalFlush, true, 250)});
    CardgameHand::LoadData("CardgameHand");
    ASSERT_TRUE(CardgameHand::Get(HandRankTrait::FullHouse));
    EXPECT_EQ(CardgameHand::Get(HandRankTrait::FullHouse)->Factor(), 9);
    // The rank is 3 as a number while its row stands at index 1, so the lookup cannot be using the
    // rank as a position.
    EXPECT_EQ(static_cast<int32_t>(CardgameHand::Get(HandRankTrait::FullHouse)->Trait()), 3);
    EXPECT_FALSE(CardgameHand::Get(HandRankTrait::Flush));
    EXPECT_EQ(CardgameHand::All().front()->Trait(), HandRankTrait::NoPair);
}
