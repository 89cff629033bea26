/*
 * Checks how rewards are built, added, copied and read from table bytes, together with the
 * prerequisite type that is stored in the same manner. The order of items matters throughout: the
 * item map keeps insertion order, and sums and reads must preserve it. Missing parts are not all
 * treated alike, since an absent item map is read as an empty one while an absent resource stays
 * null.
 */
#include "data/Reward.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "core/StandardExceptions.h"
#include "data/Prerequisite.h"
#include "data/TableFile.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Lists the pairs in the map's own iteration order, so a comparison also fails when the items are
// right but their order is not.
std::vector<std::pair<int32_t, int32_t>> ItemsOf(const Reward& reward) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& [id, count] : reward.Items())
        items.emplace_back(id, count);
    return items;
}

} // namespace

TEST(RewardTest, ConstructionWithOneItem) {
    // An item is taken only with both an id and a count: id 0 with count 5 and id 7 with count 0
    // each leave the map empty.
    EXPECT_TRUE(ItemsOf(Reward(1, 2, std::make_shared<Resource>(), 0, 5)).empty());
    EXPECT_TRUE(ItemsOf(Reward(1, 2, std::make_shared<Resource>(), 7, 0)).empty());
    const Reward reward(10, 20, std::make_shared<Resource>(1, 0, 0, 0), 7, 3);
    EXPECT_EQ(ItemsOf(reward), (std::vector<std::pair<int32_t, int32_t>>{{7, 3}}));
    EXPECT_EQ(reward.LordXP(), 10);
    EXPECT_EQ(reward.Gold(), 20);
    EXPECT_EQ(reward.Resource()->Food(), 1);
    // Id 9 stays in front of id 2 because the map does not sort by key.
    EXPECT_EQ(ItemsOf(Reward(Reward::ItemMap{{9, 1}, {2, 2}})),
              (std::vector<std::pair<int32_t, int32_t>>{{9, 1}, {2, 2}}));
}

TEST(RewardTest, AdditionSumsEveryPart) {
    Reward left(Reward::ItemMap{{5, 1}, {7, 1}});
    left.lordXP = 3;
    left.gold = 4;
    left.medal = 1;
    left.resource = std::make_shared<Resource>(1, 2, 3, 4);
    Reward right(Reward::ItemMap{{8, 9}, {5, 2}});
    right.lordXP = 10;
    right.medal = 2;
    right.resource = std::make_shared<Resource>(10, 0, 0, 0);

    const auto sum = left + right;
    // Item 5 is on both sides, so its counts add up to 1 + 2 = 3 at the place it has in left. Item
    // 8 is new and goes to the end.
    EXPECT_EQ(ItemsOf(*sum), (std::vector<std::pair<int32_t, int32_t>>{{5, 3}, {7, 1}, {8, 9}}));
    EXPECT_EQ(sum->LordXP(), 13);
    EXPECT_EQ(sum->Gold(), 4);
    EXPECT_EQ(sum->Medal(), 3);
    EXPECT_EQ(sum->Resource()->Food(), 11);
    EXPECT_EQ(ItemsOf(left).size(), 2u); // the operands are unchanged

    Reward noResource;
    // A null resource on the right is not taken as zero amounts; the addition throws. A reward
    // read from a table can be in this state, as the encoding test shows.
    noResource.resource = nullptr;
    EXPECT_THROW(left + noResource, NullReferenceException);
}

TEST(RewardTest, SharedEmptyValuesAreImmutable) {
    // The constness is checked at compile time, because one write through such a shared object
    // would change it for everyone who holds it.
    static_assert(std::is_same_v<decltype(Reward::Empty()), const std::shared_ptr<const Reward>&>);
    static_assert(std::is_same_v<decltype(Prerequisite::None()), const std::shared_ptr<const Prerequisite>&>);
    // Comparing shared pointers compares addresses, so this demands one and the same object from
    // both calls.
    EXPECT_EQ(Reward::Empty(), Reward::Empty());
    EXPECT_EQ(Reward::Empty()->Items().Count(), 0);
    EXPECT_TRUE(Reward::Empty()->Resource()->IsEmpty());
    EXPECT_TRUE(Prerequisite::None()->Buildings().empty());

    // Rules that need to change one work on a copy.
    auto copy = Reward::Empty()->Clone();
    // The clone needs an item map and a resource of its own. If it merely copied the pointers,
    // these two writes would show up in the shared empty reward.
    copy->items->Add(1, 1);
    copy->resource->food = 5;
    EXPECT_EQ(Reward::Empty()->Items().Count(), 0);
    EXPECT_EQ(Reward::Empty()->Resource()->Food(), 0);
}

TEST(RewardTest, TableEncoding) {
    BinaryWriter writer;
    // Reward: lordXP 5, gold 6, resource absent, medal 7, items {3: 4, 1: 2} in that order.
    writer.WriteByte(1);
    writer.WriteInt32(5);
    writer.WriteInt32(6);
    // A byte of 0 marks an absent object and nothing follows it; a byte of 1 is followed by the
    // content.
    writer.WriteByte(0);
    writer.WriteInt32(7);
    writer.WriteByte(1);
    // The number of pairs comes first, then each key directly followed by its value.
    writer.WriteInt32(2);
    for (int32_t v : {3, 4, 1, 2})
        writer.WriteInt32(v);
    // Prerequisite: buildings absent, then 1 .. 5.
    writer.WriteByte(1);
    writer.WriteByte(0);
    // The five values all differ, so two fields read in the wrong order would show up below.
    for (int32_t v : {1, 2, 3, 4, 5})
        writer.WriteInt32(v);

    BinaryReader reader(writer.Bytes());
    const auto reward = Reward::DeserializeFrom(reader);
    EXPECT_FALSE(reward->Resource());
    EXPECT_EQ(reward->Medal(), 7);
    EXPECT_EQ(ItemsOf(*reward), (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {1, 2}}));
    // Continues where the reward stopped, so it comes out right only if the reward consumed
    // exactly its own bytes.
    const auto prerequisite = Prerequisite::DeserializeFrom(reader);
    EXPECT_TRUE(prerequisite->Buildings().empty());
    EXPECT_EQ(prerequisite->TargetID(), 1);
    EXPECT_EQ(prerequisite->Count(), 2);
    EXPECT_EQ(prerequisite->LordXP(), 3);
    EXPECT_EQ(prerequisite->AllianceBuildingID(), 4);
    EXPECT_EQ(prerequisite->PackageID(), 5);
    EXPECT_EQ(reader.Remaining(), 0u);

    Prerequisite changed({1120101});
    // Replaces target and count together and leaves the building list alone.
    changed.SetTargetCount(9, 3);
    EXPECT_EQ(changed.TargetID(), 9);
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(changed.Buildings(), (std::vector<int32_t>{1120101}));

    // A reward whose file leaves the item map absent reads with an empty one, as a made reward has.
    BinaryWriter noItems;
    noItems.WriteByte(1);
    for (int32_t v : {1, 2})
        noItems.WriteInt32(v);
    // An absent resource, then the medal count, then the absent item map.
    noItems.WriteByte(0);
    noItems.WriteInt32(3);
    noItems.WriteByte(0);
    BinaryReader noItemsReader(noItems.Bytes());
    const auto bare = Reward::DeserializeFrom(noItemsReader);
    ASSERT_TRUE(bare && bare->items);
    EXPECT_EQ(bare->Items().Count(), 0);
    EXPECT_EQ(bare->Medal(), 3);
}
