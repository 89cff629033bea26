/*
 * Loads two packages from memory, one filled and one nearly bare, to check that absent parts stay
 * absent, and then checks how free gold is divided into instalments.
 */
#include "data/Package.h"

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(PackageTest, RowsKeepAbsentPartsApartFromEmptyOnes) {
    auto row = std::make_shared<Package>();
    row->id = 9001;
    row->name = TranslatedText::Of("package.starter.name", "package.starter.name");
    row->productID = "skarvo.package.starter";
    row->gold = Gold(300, 900);
    row->freeCount = 3;
    // The last two arguments are an item id and its count, read back below as Items()[1200001]
    // being 2.
    row->reward = std::make_shared<Reward>(10, 0, std::make_shared<Resource>(), 1200001, 2);
    row->markedItems = std::vector<int32_t>{1200001};
    auto bare = std::make_shared<Package>();
    bare->id = 9002;
    // An empty icon name is a set value. It must read back as an empty string, unlike the first
    // row, whose icon was never set.
    bare->hudIcon = "";

    ScopedMemoryLoader loader;
    loader->PutRows<Package>("Package", {row, bare});
    Package::LoadData("Package");

    const auto starter = Package::Get(9001);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->ProductID(), "skarvo.package.starter");
    EXPECT_EQ(starter->Gold(), Gold(300, 900));
    EXPECT_EQ(starter->Reward()->Items()[1200001], 2);
    EXPECT_FALSE(starter->BonusReward());
    EXPECT_FALSE(starter->HUDIcon()); // no shortcut on the main screen
    EXPECT_EQ(starter->MarkedItems(), std::vector<int32_t>{1200001});

    const auto other = Package::Get(9002);
    EXPECT_EQ(other->HUDIcon(), std::optional<std::string>(""));
    EXPECT_FALSE(other->MarkedItems());
}

TEST(PackageTest, FreeGoldInstalments) {
    struct Case {
        int32_t free;
        int32_t count;
        int32_t each;
    };
    // The division drops the remainder: 1000 / 3 gives 333. A count of zero or less gives 0
    // instead of dividing by it.
    for (const Case c :
         {Case{900, 3, 300}, Case{1000, 3, 333}, Case{1000, 0, 0}, Case{1000, -2, 0}, Case{0, 5, 0}}) {
        Package package;
        package.gold = Gold(0, c.free);
        package.freeCount = c.count;
        EXPECT_EQ(package.FreeGoldPerCount(), c.each) << c.free << " / " << c.count;
    }
}
