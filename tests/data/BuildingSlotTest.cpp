/*
 * Puts slot rows into an in-memory table, loads them and queries them by id, by category, by fixed
 * family and for whether a given building may stand there. The fixture loads three building
 * families first, because the constructible checks are made with real building rows. Each test
 * then loads its own slots, and a load that throws must leave the earlier slots in place.
 */
#include "data/BuildingSlot.h"

#include <gtest/gtest.h>

#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<BuildingSlot> Slot(int32_t id, BuildingSlotCategory category, int32_t familyID = 0) {
    auto slot = std::make_shared<BuildingSlot>();
    slot->id = id;
    slot->category = category;
    slot->buildingFamilyID = familyID;
    slot->angle = 12.5f;
    return slot;
}

// One level is enough: its id is the family id plus 1, so family 1100100 gets the level row
// 1100101. The row with the bare family id comes from the load itself, which is how 1120100 can be
// fetched as a building below.
std::shared_ptr<BuildingFamily> SlotFamily(int32_t id, BuildingSlotCategory category) {
    auto family = std::make_shared<BuildingFamily>();
    family->id = id;
    family->slotCategory = category;
    auto level = std::make_shared<Building>();
    level->id = id + 1;
    level->level = 1;
    family->levelInfo = std::vector<std::shared_ptr<const Building>>{level};
    return family;
}

class BuildingSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader->PutRows<BuildingFamily>("Building", {SlotFamily(1100100, BuildingSlotCategory::Default),
                                                     SlotFamily(1101300, BuildingSlotCategory::City),
                                                     SlotFamily(1120100, BuildingSlotCategory::Resource)});
        Building::LoadData("Building");
    }
    void Load(const std::vector<std::shared_ptr<BuildingSlot>>& slots) {
        loader->PutRows<BuildingSlot>("BuildingSlot", slots);
        BuildingSlot::LoadData("BuildingSlot");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(BuildingSlotTest, LookupsByIdCategoryAndFixedFamily) {
    Load({Slot(1, BuildingSlotCategory::Default, 1100100), Slot(2, BuildingSlotCategory::City),
          Slot(3, BuildingSlotCategory::City), Slot(4, BuildingSlotCategory::Default, 1030100)});
    EXPECT_FLOAT_EQ(BuildingSlot::Get(2)->Angle(), 12.5f);
    EXPECT_FALSE(BuildingSlot::Get(9));
    // Slots 2 and 3 share this category; the first one in the table is returned.
    EXPECT_EQ(BuildingSlot::Get(BuildingSlotCategory::City)->ID(), 2);
    EXPECT_FALSE(BuildingSlot::Get(BuildingSlotCategory::Resource));
    ASSERT_EQ(BuildingSlot::DefaultSlots().size(), 2u);
    EXPECT_EQ(BuildingSlot::DefaultSlots()[1]->ID(), 4);
    // Any level of the family finds its fixed slot.
    EXPECT_EQ(BuildingSlot::FindByBuildingID(1100107)->ID(), 1);
    // 1101301 belongs to family 1101300, which no slot names, so a City slot is not found this
    // way.
    EXPECT_FALSE(BuildingSlot::FindByBuildingID(1101301));

    const auto castle = Building::Get(1100101);
    const auto academy = Building::Get(1101301);
    const auto farm = Building::Get(1120100);
    // A Default slot takes its own family alone: the castle's 1100100 matches slot 1 but not slot
    // 4 with 1030100. A City slot goes by category, so it takes the academy and refuses the farm
    // and the castle.
    EXPECT_TRUE(BuildingSlot::Get(1)->Constructible(*castle));
    EXPECT_FALSE(BuildingSlot::Get(4)->Constructible(*castle));
    EXPECT_TRUE(BuildingSlot::Get(2)->Constructible(*academy));
    EXPECT_FALSE(BuildingSlot::Get(2)->Constructible(*farm));
    EXPECT_FALSE(BuildingSlot::Get(2)->Constructible(*castle));
}

TEST_F(BuildingSlotTest, TwoSlotsForOneFamilyFailAsADuplicate) {
    Load({Slot(1, BuildingSlotCategory::Default, 1100100)});
    try {
        Load({Slot(1, BuildingSlotCategory::Default, 1100100),
              Slot(2, BuildingSlotCategory::Default, 1100100)});
        ADD_FAILURE() << "two slots for one family";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Data id 1100100 in type BuildingSlot duplicated!");
    }
    EXPECT_FALSE(BuildingSlot::Get(2)); // the previous table stays
    EXPECT_EQ(BuildingSlot::FindByBuildingID(1100100)->ID(), 1);
}
