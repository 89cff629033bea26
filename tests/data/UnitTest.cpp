#include "data/Unit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/StandardExceptions.h"
#include "data/MinionUnit.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "data/UserUnit.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<Troop> Row(int32_t id, int32_t tier) {
    auto troop = std::make_shared<Troop>();
    troop->id = id;
    troop->tier = tier;
    return troop;
}

std::shared_ptr<TroopFamily> Family(int32_t id, TroopCategory category,
                                    std::vector<std::shared_ptr<const Troop>> troops) {
    auto family = std::make_shared<TroopFamily>();
    family->id = id;
    family->category = category;
    family->trait = TroopTrait::Soldier;
    family->tierTroops = std::move(troops);
    return family;
}

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader->PutRows<TroopFamily>(
            "Troop", std::vector<std::shared_ptr<TroopFamily>>{
                         Family(1100, TroopCategory::Infantry, {Row(1101, 1), Row(1102, 2), Row(1103, 3)}),
                         Family(3100, TroopCategory::Gunner, {Row(3101, 1)})});
        Troop::LoadData("Troop");
    }
    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(UnitTest, KeyCountAndTierData) {
    MinionUnit unit(1101, 3, 50);
    EXPECT_EQ(unit.GetKey(), "1101_3");
    unit.IncreaseCount(-20);
    EXPECT_EQ(unit.count, 30);
    ASSERT_NE(unit.GetTierData(), nullptr);
    EXPECT_EQ(unit.GetTierData()->ID(), 1103);
    EXPECT_EQ(MinionUnit(1101, 4, 1).GetTierData(), nullptr); // past the top tier
    EXPECT_EQ(MinionUnit(9999, 1, 1).GetTierData(), nullptr); // not a troop

    Unit byText("archer", 2, 5); // the text-keyed fields only
    EXPECT_EQ(byText._id, "archer");
    EXPECT_EQ(byText._count, 5);
    EXPECT_EQ(byText.GetKey(), "0_0");
}

TEST_F(UnitTest, UserUnitKeepsOneEntryPerTierOfTheCategory) {
    UserUnit user;
    user.AddUnit(nullptr);
    user.AddUnit(std::make_shared<MinionUnit>(1101, 2, 7));
    user.AddUnit(std::make_shared<MinionUnit>(1101, 2, 3));
    user.AddUnit(std::make_shared<MinionUnit>(1101, 3, 1));
    ASSERT_TRUE(user.units.ContainsKey(1101));
    const auto& list = user.units[1101];
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0]->count, 0);
    EXPECT_EQ(list[1]->count, 10);
    EXPECT_EQ(list[2]->tier, 3);
    EXPECT_EQ(user.GetCount(1101), 11);
    EXPECT_EQ(user.GetCount(3101), 0);

    EXPECT_THROW(user.AddUnit(std::make_shared<MinionUnit>(9999, 1, 1)), ArgumentException);
    EXPECT_THROW(user.AddUnit(std::make_shared<MinionUnit>(3101, 2, 1)), ArgumentOutOfRangeException);
    EXPECT_EQ(user.GetCount(3101), 0);
}
