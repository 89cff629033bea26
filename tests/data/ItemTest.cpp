/*
 * Checks the item table and the indexes built from it at load: by id, by modifier trait and by
 * currency kind. The fixture replaces the rows named "Item" and reloads them, so each Load swaps
 * the static table that the lookups read. The failure test relies on this: after a series of
 * refused tables the first one must still answer.
 */
#include "data/Item.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The item trait becomes Currency only together with a real currency kind; without one, both
// fields keep their defaults and the item fills no currency slot.
std::shared_ptr<Item> MakeItem(int32_t id, ModifierTrait trait,
                               ItemCurrencyTrait currency = ItemCurrencyTrait::Invalid) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->modifierTrait = trait;
    if (currency != ItemCurrencyTrait::Invalid) {
        item->trait = ItemTrait::Currency;
        item->currencyTrait = currency;
    }
    return item;
}

// A null entry is written as 0, so an unexpected hole in a list shows up as a readable mismatch
// instead of a crash.
std::vector<int32_t> IdsOf(const std::vector<std::shared_ptr<const Item>>& items) {
    std::vector<int32_t> ids;
    for (const auto& item : items)
        ids.push_back(item ? item->ID() : 0);
    return ids;
}

class ItemTest : public testing::Test {
protected:
    // Exceptions from LoadData pass through to the caller, which is what the failure test catches.
    void Load(std::vector<std::shared_ptr<Item>> items) {
        loader_->PutRows("Item", items);
        Item::LoadData("Item");
    }
    // The item table is static and outlives the fixture, so it is emptied here while loader_ still
    // exists.
    void TearDown() override { Load({}); }
    ScopedMemoryLoader loader_;
};

} // namespace

TEST_F(ItemTest, IndexesByIdTraitAndCurrency) {
    Load({MakeItem(30, ModifierTrait::SpeedupHealRate),
          MakeItem(10, ModifierTrait::None, ItemCurrencyTrait::Medal),
          MakeItem(20, ModifierTrait::SpeedupHealRate),
          MakeItem(40, ModifierTrait::None, ItemCurrencyTrait::Spirit),
          MakeItem(50, ModifierTrait::AddFoodValue)});
    EXPECT_EQ(Item::Get(20)->ID(), 20);
    EXPECT_FALSE(Item::Get(21));
    EXPECT_TRUE(Item::Exist(50));
    EXPECT_FALSE(Item::Exist(51));
    EXPECT_EQ(IdsOf(Item::All()), (std::vector<int32_t>{30, 10, 20, 40, 50}));

    ASSERT_TRUE(Item::Get(ModifierTrait::SpeedupHealRate));
    // Items 30 and 20 share the trait and come back in load order, not in id order.
    EXPECT_EQ(IdsOf(*Item::Get(ModifierTrait::SpeedupHealRate)), (std::vector<int32_t>{30, 20}));
    EXPECT_EQ(IdsOf(*Item::Get(ModifierTrait::None)), (std::vector<int32_t>{10, 40})); // None is a group too
    EXPECT_FALSE(Item::Get(ModifierTrait::AddWoodValue));

    // Kinds 2 and 4: five slots, 0, 1 and 3 empty.
    EXPECT_EQ(IdsOf(Item::GetAllCurrencyItem()), (std::vector<int32_t>{40, 10}));
    EXPECT_EQ(Item::GetCurrency(ItemCurrencyTrait::Medal)->ID(), 10);
    // The slots reach only to the highest kind loaded. A kind inside that range without an item
    // gives an empty result; one past the end, or below zero, throws.
    EXPECT_FALSE(Item::GetCurrency(ItemCurrencyTrait::Chip));
    EXPECT_FALSE(Item::GetCurrency(ItemCurrencyTrait::Invalid));
    EXPECT_THROW(Item::GetCurrency(ItemCurrencyTrait::Torch), ArgumentOutOfRangeException);
    EXPECT_THROW(Item::GetCurrency(static_cast<ItemCurrencyTrait>(-1)), ArgumentOutOfRangeException);
}

TEST_F(ItemTest, BrokenItemTablesFailAndKeepThePreviousOne) {
    Load({MakeItem(1, ModifierTrait::None, ItemCurrencyTrait::Chip)});
    // Caught by hand rather than with EXPECT_THROW because the message must name the currency. The
    // ids 2 and 3 differ, so only the shared currency can be the cause.
    try {
        Load({MakeItem(2, ModifierTrait::None, ItemCurrencyTrait::Medal),
              MakeItem(3, ModifierTrait::None, ItemCurrencyTrait::Medal)});
        ADD_FAILURE() << "no failure";
    } catch (const ApplicationException& error) {
        EXPECT_STREQ(error.what(), "Invalid currency data - duplicate item id for currency [Medal]!");
    }
    // Here neither item has a currency, so the repeated id alone must fail the load.
    EXPECT_THROW(Load({MakeItem(2, ModifierTrait::None), MakeItem(2, ModifierTrait::None)}),
                 ApplicationException);
    // A damaged currency kind is refused before any slot is made for it, also the largest 32-bit value.
    for (const int32_t kind : {Item::MaxCurrencyKind + 1, 1000000000, INT32_MAX}) {
        try {
            Load({MakeItem(2, ModifierTrait::None, static_cast<ItemCurrencyTrait>(kind))});
            ADD_FAILURE() << "kind " << kind << " loaded";
        } catch (const InvalidDataException& error) {
            EXPECT_NE(std::string(error.what()).find("currency kind " + std::to_string(kind)),
                      std::string::npos)
                << error.what();
        }
    }
    // Item 1 is still the whole table after five failed loads.
    EXPECT_EQ(IdsOf(Item::All()), (std::vector<int32_t>{1}));
    EXPECT_EQ(Item::GetCurrency(ItemCurrencyTrait::Chip)->ID(), 1);
}
