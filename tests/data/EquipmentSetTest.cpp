/*
 * Exercises a map from equipment slot to item id in which an empty slot reads as 0. Items go in by
 * slot and come out by slot or by item id, and Slots gives a view over the same storage that
 * callers can read but not change.
 */
#include "data/EquipmentSet.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

TEST(EquipmentSetTest, SlotsHoldOneItemEach) {
    EquipmentSet set;
    EXPECT_EQ(set[EquipmentSlot::Helmet], 0);
    set.Set(EquipmentSlot::Helmet, 7);
    set.Set(EquipmentSlot::Helmet, 9);
    EXPECT_EQ(set[EquipmentSlot::Helmet], 9);
    set.RemoveEquipment(EquipmentSlot::Helmet);
    // Emptying a slot that is already empty does nothing.
    set.RemoveEquipment(EquipmentSlot::Helmet);
    EXPECT_EQ(set[EquipmentSlot::Helmet], 0);
    EXPECT_EQ(set.Slots().Count(), 0);
}

TEST(EquipmentSetTest, RemovingAnItemEmptiesItsFirstSlotOnly) {
    EquipmentSet set;
    set.Set(EquipmentSlot::Cape, 9);
    set.Set(EquipmentSlot::Weapon, 9);
    set.Set(EquipmentSlot::Tome, 4);
    // The integer picks the overload that searches by item id. Weapon is emptied although Cape was
    // filled first, because slots are searched in their own order.
    set.RemoveEquipment(9);
    EXPECT_EQ(set[EquipmentSlot::Weapon], 0);
    EXPECT_EQ(set[EquipmentSlot::Cape], 9);
    // InvalidItem is true for an id that some slot still holds, here Cape, and false for 7, which
    // no slot holds.
    EXPECT_TRUE(set.InvalidItem(9));
    EXPECT_FALSE(set.InvalidItem(7));
    set.RemoveEquipment(7);
    EXPECT_EQ(set.Slots().Count(), 2);
}

TEST(EquipmentSetTest, SlotsViewIsLiveReadOnlyAndAscending) {
    EquipmentSet set;
    // Taken while the set is still empty, so the entries seen later prove that the view follows
    // the set.
    const auto view = set.Slots();
    set.Set(EquipmentSlot::Tome, 3);
    set.Set(EquipmentSlot::Weapon, 1);
    set.Set(EquipmentSlot::Armor, 2);
    std::vector<EquipmentSlot> order;
    for (const auto& [slot, id] : view)
        order.push_back(slot);
    EXPECT_EQ(order,
              (std::vector<EquipmentSlot>{EquipmentSlot::Weapon, EquipmentSlot::Armor, EquipmentSlot::Tome}));
    EXPECT_THROW(view.Clear(), NotSupportedException);

    // A copy owns its own slots.
    EquipmentSet copy = set;
    copy.RemoveEquipment(EquipmentSlot::Tome);
    EXPECT_EQ(set[EquipmentSlot::Tome], 3);
}
