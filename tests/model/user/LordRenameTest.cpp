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

// The sample rename items: the bought Rename token (300 gold without one) and the starter kit's free rename.
constexpr int32_t Token = 1600002;
constexpr int32_t FreeRename = 1650012;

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

TEST(LordRenameTest, ARenameSpendsAHeldRenameItemBeforeGold) {
    const struct {
        const char* what;
        int32_t tokens, free, gold;
        int32_t priceItem, priceOwned, priceGold;
        ExceptionCode failure;
        int32_t tokensAfter, freeAfter, goldAfter;
    } cases[] = {
        {"the free rename alone", 0, 1, 0, FreeRename, 1, 0, ExceptionCode::Unknown, 0, 0, 0},
        {"a token alone", 2, 0, 0, Token, 2, 0, ExceptionCode::Unknown, 1, 0, 0},
        {"both: the first in table order", 1, 1, 500, Token, 1, 0, ExceptionCode::Unknown, 0, 1, 500},
        {"none: the token's price in gold", 0, 0, 300, Token, 0, 300, ExceptionCode::Unknown, 0, 0, 0},
        {"none and a gold short", 0, 0, 299, Token, 0, 300, ExceptionCode::ItemCashInsufficient, 0, 0, 299},
    };
    for (const auto& c : cases) {
        auto user = Testing::UserBuilder().Build();
        Hold(*user, Token, c.tokens);
        Hold(*user, FreeRename, c.free);
        SetGold(*user, c.gold);
        const RenamePrice price = RenamePriceOf(*user);
        ASSERT_TRUE(price.item) << c.what;
        EXPECT_EQ(c.priceItem, price.item->ID()) << c.what;
        EXPECT_EQ(c.priceOwned, price.owned) << c.what;
        EXPECT_EQ(c.priceGold, price.gold) << c.what;
        if (c.failure != ExceptionCode::Unknown)
            Testing::ExpectCode(c.failure, [&] { PayRename(*user); });
        else
            PayRename(*user);
        EXPECT_EQ(c.tokensAfter, user->Inventory().GetItemCount(Token)) << c.what;
        EXPECT_EQ(c.freeAfter, user->Inventory().GetItemCount(FreeRename)) << c.what;
        EXPECT_EQ(c.goldAfter, user->Inventory().Gold()) << c.what;
    }
}

// A new player's kit holds a free rename: his first rename costs no gold.
TEST(LordRenameTest, TheStarterKitsFreeRenameIsARenameItem) {
    auto user = Testing::UserBuilder().Build();
    user->Inventory().SetStartingValues();
    const int32_t gold = user->Inventory().Gold();
    ASSERT_EQ(1, user->Inventory().GetItemCount(FreeRename));
    EXPECT_TRUE(RenamePriceOf(*user).PaidWithItem());
    PayRename(*user);
    EXPECT_EQ(0, user->Inventory().GetItemCount(FreeRename));
    EXPECT_EQ(gold, user->Inventory().Gold());
    EXPECT_FALSE(RenamePriceOf(*user).PaidWithItem()) << "the next rename is paid in gold";
}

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
