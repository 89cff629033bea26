/*
 * Checks three kinds of tile detail one by one: a city's, a monster's and a hell gate's. Monster
 * and gate are built on a tile, through whose family row they find their times, drops or data;
 * default-built ones show what a detail answers without a tile or owner. Missing times are
 * expressed by the smallest or largest DateTime, so callers can compare them without a separate
 * flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/TimeSpan.h"
#include "data/Gacha.h"
#include "data/Monster.h"
#include "data/TileFamily.h"
#include "model/common/UserAppearance.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/UserCityTileDetail.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {
namespace {

constexpr int32_t MonsterFamily = 6600101;
constexpr int32_t HellGateFamily = 6600201;
const DateTime Now = Testing::UserBuilder::DefaultNow();

// Copies the row before changing it, so the loaded table's own row keeps its cooltime. The id must
// exist in the table, as the result of Get is read at once.
std::shared_ptr<TileFamily> FamilyLike(int32_t id, int32_t resetCooltime) {
    auto row = std::make_shared<TileFamily>(*TileFamily::Get(id));
    row->resetCooltime = resetCooltime;
    return row;
}

TEST(TileDetailTest, ACityWithoutAnAppearanceIsNeverBanishedAndWearsNoSkin) {
    UserCityTileDetail city;
    // With no owner the banishment lies at the largest time and the skin's end at the smallest, so
    // the first never comes due and the second is already over.
    EXPECT_EQ(city.BanishTime(), DateTime::MaxValue);
    EXPECT_EQ(city.CastleSkinEndTime(), DateTime::MinValue);
    EXPECT_EQ(city.CastleSkinID(), 0);

    auto owner = std::make_shared<UserAppearance>();
    owner->castleSkinID = 5;
    owner->banishTime = Now;
    city.SetUserAppearance(owner);
    EXPECT_EQ(city.CastleSkinID(), 5);
    EXPECT_EQ(city.BanishTime(), Now);
    // The clone shares the owner's appearance: the pointers themselves are compared.
    EXPECT_EQ(city.Clone()->UserAppearance(), owner);
}

TEST(TileDetailTest, AMonsterVanishesAfterItsFamilysTimeOrNever) {
    // A reset cooltime of 0 means the monster stays for good and is reported as -1, not as 0
    // seconds left.
    for (const auto& [cooltime, expected] : {std::pair{0, -1}, std::pair{3600, 3600}}) {
        // Opened inside the loop, so the changed row of one round is gone before the next.
        Testing::ScopedTables tables;
        tables.Extend<TileFamily>("Tile", {FamilyLike(MonsterFamily, cooltime)});
        Testing::ScriptedRandom random{0, 1}; // the gacha's first entry, one of it
        Tile tile(Coordinate(5, 5), MonsterFamily);
        const MonsterTileDetail monster(&tile, Now, random);
        EXPECT_EQ(monster.RemainVanishTime(), expected) << cooltime;
        EXPECT_EQ(monster.UpdateTime(), Now);
        // The remaining time is set, yet the vanish time stays at its maximum: creation fills in
        // only the duration.
        EXPECT_EQ(monster.VanishTime(), DateTime::MaxValue);
        EXPECT_EQ(monster.FixedItems().Count(), 1) << "one fixed drop from the monster's gacha";
        // Falls back to 0 for a missing drop, so the check fails instead of reading through null.
        EXPECT_EQ(monster.FixedItems().TryGet(1400001) ? *monster.FixedItems().TryGet(1400001) : 0, 1);
        EXPECT_EQ(monster.Tile(), &tile);
    }

    MonsterTileDetail decoded;
    decoded.fixedItems->Set(1400001, 2);
    const auto copy = decoded.Clone();
    // Changing the copy to 5 must leave the original at 2; a shared map would show 5 in both.
    copy->fixedItems->Set(1400001, 5);
    EXPECT_EQ(*decoded.FixedItems().TryGet(1400001), 2) << "a clone's drops are its own";

    // Seven ticks are far less than a second, so any rounding in the setter or the stored tick
    // number would show.
    decoded.SetUpdateTime(Now.AddTicks(7));
    EXPECT_EQ(decoded.UpdateTime(), Now.AddTicks(7));
    EXPECT_EQ(decoded.updateTime, Now.Ticks() + 7);
}

TEST(TileDetailTest, AHellGateRecoversAfterItIsBroken) {
    Tile tile(Coordinate(8, 8), HellGateFamily);
    HellGateTileDetail gate(&tile, Now);
    // An unbroken gate has no recovery behind it and no event ahead.
    EXPECT_EQ(gate.ResetEndTime(), DateTime::MinValue);
    EXPECT_EQ(gate.NextEventTime(), DateTime::MaxValue);
    ASSERT_NE(gate.Data(), nullptr);
    EXPECT_EQ(gate.Data()->ID(), 6700001);

    const DateTime broken = Now + TimeSpan::FromMinutes(3);
    gate.Break(broken);
    EXPECT_EQ(gate.UpdateTime(), broken);
    // The recovery runs from the moment of breaking, not from creation: broken at minute 3, the
    // gate is back 30 minutes later, at minute 33.
    EXPECT_EQ(gate.ResetEndTime(), broken + TimeSpan::FromSeconds(1800));
    EXPECT_EQ(gate.NextEventTime(), gate.ResetEndTime());

    auto attacker = std::make_shared<UserAppearance>();
    attacker->userID = 31;
    gate.SetAttacker(attacker);
    EXPECT_EQ(gate.AttackerID(), 31);
    // The same user with a new object: the gate must take the newer appearance although the id is
    // unchanged.
    auto again = std::make_shared<UserAppearance>(*attacker);
    gate.SetAttacker(again);
    EXPECT_EQ(gate.AttackerAppearance(), again);
    EXPECT_EQ(gate.AttackerID(), 31);

    HellGateTileDetail detached;
    // Without a tile there is no family to look up, and the answer is null, not an exception.
    EXPECT_EQ(detached.Data(), nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World::TileDetails
