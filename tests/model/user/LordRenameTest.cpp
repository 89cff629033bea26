/*
 * Checks what a lord rename costs and that paying takes just that. RenamePriceOf looks up the
 * rename item and reports the held count or, with none held, its gold price; PayRename then takes
 * one item or the gold, or throws and leaves both as they were. Hold and SetGold first bring a
 * fresh user to exact amounts, so that the amounts afterwards can be compared directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ExceptionCode.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "model/user/LordRename.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

// The sample rename item: the Rename token, 300 gold when none is held.
constexpr int32_t Token = 1600002;

// Empties the stock first, so the user ends with exactly count items whatever a new user starts
// with. A zero amount is passed neither to RemoveItem nor to AddItem.
void Hold(User& user, int32_t item, int32_t count) {
    const int32_t held = user.Inventory().GetItemCount(item);
    if (held > 0) user.Inventory().RemoveItem(item, held);
    if (count > 0) user.Inventory().AddItem(item, count);
}

void SetGold(User& user, int32_t gold) {
    const int32_t held = user.Inventory().Gold();
    if (held > 0) user.Inventory().PayGold(held, false, false);
    if (gold > 0) user.Inventory().DepositGold(gold, 0);
}

TEST(LordRenameTest, ARenameSpendsAHeldRenameItemElseItsGoldPrice) {
    const struct {
        const char* what;
        int32_t tokens, gold;
        // priceOwned is the number held, not the number spent: two tokens report 2, and paying
        // leaves 1.
        int32_t priceOwned, priceGold;
        // Unknown stands for no failure in this table.
        ExceptionCode failure;
        int32_t tokensAfter, goldAfter;
    } cases[] = {
        {"one token", 1, 500, 1, 0, ExceptionCode::Unknown, 0, 500},
        {"two tokens", 2, 0, 2, 0, ExceptionCode::Unknown, 1, 0},
        {"none: the token's price in gold", 0, 300, 0, 300, ExceptionCode::Unknown, 0, 0},
        {"none and a gold short", 0, 299, 0, 300, ExceptionCode::ItemCashInsufficient, 0, 299},
    };
    for (const auto& c : cases) {
        auto user = Testing::UserBuilder().Build();
        Hold(*user, Token, c.tokens);
        SetGold(*user, c.gold);
        const RenamePrice price = RenamePriceOf(*user);
        ASSERT_TRUE(price.item) << c.what;
        EXPECT_EQ(Token, price.item->ID()) << c.what;
        EXPECT_EQ(c.priceOwned, price.owned) << c.what;
        EXPECT_EQ(c.priceGold, price.gold) << c.what;
        if (c.failure != ExceptionCode::Unknown)
            Testing::ExpectCode(c.failure, [&] { PayRename(*user); });
        else
            PayRename(*user);
        EXPECT_EQ(c.tokensAfter, user->Inventory().GetItemCount(Token)) << c.what;
        EXPECT_EQ(c.goldAfter, user->Inventory().Gold()) << c.what;
    }
}

// Only the table's first rename item renames: a later one held is neither counted nor spent, and the rename
// asks the first one's price.
TEST(LordRenameTest, OnlyTheTablesFirstRenameItemIsTheRenameItem) {
    Testing::ScopedTables tables;
    auto first = std::make_shared<Item>();
    first->id = 1600002;
    first->cash = 300;
    first->stackable = 99;
    first->modifierTrait = ModifierTrait::RenamePlayer;
    // The copy keeps the trait, so both rows qualify as rename items and the table order has to
    // decide. If this one were taken, its price of 0 would leave 1000 gold instead of 700.
    auto later = std::make_shared<Item>(*first);
    later->id = 1650099;
    later->cash = 0;
    tables.Replace<Item>("Item", {first, later});
    auto user = Testing::UserBuilder().Build();
    Hold(*user, later->id, 1);
    SetGold(*user, 1'000);
    const RenamePrice price = RenamePriceOf(*user);
    ASSERT_TRUE(price.item);
    EXPECT_EQ(first->id, price.item->ID());
    EXPECT_FALSE(price.PaidWithItem());
    EXPECT_EQ(300, price.gold);
    PayRename(*user);
    EXPECT_EQ(1, user->Inventory().GetItemCount(later->id));
    EXPECT_EQ(700, user->Inventory().Gold());
}

// With no RenamePlayer row the price has no item, which a caller has to test before reading it,
// and paying throws before any gold is taken.
TEST(LordRenameTest, WithoutARenameItemInTheTablesNothingIsPaid) {
    Testing::ScopedTables tables;
    auto other = std::make_shared<Item>();
    other->id = 1500001;
    other->modifierTrait = ModifierTrait::ShortenAllValue;
    tables.Replace<Item>("Item", {other});
    auto user = Testing::UserBuilder().Build();
    SetGold(*user, 1'000);
    EXPECT_FALSE(RenamePriceOf(*user).item);
    Testing::ExpectCode(ExceptionCode::ItemInvalidData, [&] { PayRename(*user); });
    EXPECT_EQ(1'000, user->Inventory().Gold());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
