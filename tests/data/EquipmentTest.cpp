/*
 * Loads a table with one row and checks that ids without a row give one shared, read-only blank
 * row instead of null, so callers can use the result of Get without a null check.
 */
#include "data/Equipment.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

TEST(EquipmentTest, UnknownIdsGiveTheSharedBlankRow) {
    static_assert(std::is_const_v<std::remove_reference_t<decltype(*Equipment::Empty())>>,
                  "the shared blank row must not be writable");
    ScopedMemoryLoader loader;
    auto helmet = std::make_shared<Equipment>();
    helmet->id = 2510101;
    helmet->name = TranslatedText::Of("equipment.helmet", "equipment.helmet");
    helmet->slot = EquipmentSlot::Helmet;
    loader->PutRows<Equipment>("Equipment", {helmet});
    Equipment::LoadData("Equipment");

    EXPECT_EQ(Equipment::Get(2510101)->Slot(), EquipmentSlot::Helmet);
    EXPECT_FALSE(Equipment::Get(2510101)->ImageKey()); // the slot's default icon

    for (const int32_t id : {0, 2510102, -1}) {
        const auto row = Equipment::Get(id);
        ASSERT_TRUE(row) << id;
        // Pointer equality shows that the same object is returned each time, not a fresh blank
        // row.
        EXPECT_EQ(row, Equipment::Empty());
    }
    EXPECT_EQ(Equipment::Empty()->ID(), 0);
    EXPECT_EQ(Equipment::Empty()->Slot(), EquipmentSlot::Weapon);
    EXPECT_EQ(Equipment::Empty()->Name(), "");
    // The blank row is not part of the table, and failed lookups add nothing to it.
    EXPECT_EQ(Equipment::All().size(), 1u);
}
