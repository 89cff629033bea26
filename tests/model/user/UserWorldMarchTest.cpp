/*
 * Follows marches from a single object up to the player's totals and shield rules. The first tests
 * cover a march's troop counts and power; the next adds marches to the world component and checks
 * that their power joins the army's in the total. The last two put marches of different status,
 * trait and target on the map and ask the army component whether a city shield may be used.
 * Marches are stored directly in the map, so none of the checks made when sending one apply here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "data/InvalidDataException.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using World::Coordinate;
using World::March;
using World::MarchStatus;
using World::MarchTrait;

// Sample troops and their power; sample tile families.
constexpr int32_t InfantryT1 = 4010101; // power 1
constexpr int32_t InfantryT2 = 4010102; // power 3
constexpr int32_t CavalryT2 = 4010202;  // power 3
constexpr int32_t FoodSite = 6600001;
constexpr int32_t HellGateTile = 6600201;
constexpr int32_t MonsterTile = 6600101;
constexpr int32_t NoSuchTile = 6699999;

// Builds a march without troops. A tile family of 0 stands for a target that has none, such as
// another player's city.
std::shared_ptr<March> MakeMarch(int64_t id, MarchStatus status, MarchTrait trait, int32_t tileFamilyID = 0) {
    auto march = std::make_shared<March>();
    march->SetID(id);
    march->SetStatus(status);
    march->SetTrait(trait);
    march->SetTileFamilyID(tileFamilyID);
    return march;
}

TEST(MarchTest, StartsEmptyWithAnEmptyLoad) {
    const March march;
    EXPECT_EQ(march.ID(), 0);
    EXPECT_EQ(march.Status(), MarchStatus::Invalid);
    EXPECT_EQ(march.Trait(), MarchTrait::Invalid);
    EXPECT_EQ(march.Troops().Count(), 0);
    EXPECT_EQ(march.TotalTroopCount(), 0);
    EXPECT_EQ(march.Power(), 0);
    // The load is an empty object and not null, so callers can read or fill it at once; the
    // appearance, in contrast, starts as null.
    ASSERT_TRUE(march.Resource());
    EXPECT_TRUE(march.Resource()->IsEmpty());
    EXPECT_EQ(march.UserAppearance(), nullptr);
    EXPECT_TRUE(march.DivinePowerAbilities()->IsEmpty());
}

TEST(MarchTest, PowerAndCountsOverTheTroops) {
    March march;
    march.troops->Set(InfantryT1, 100);
    march.troops->Set(InfantryT2, 20);
    // A kind stored with a count of 0 adds nothing to either total.
    march.troops->Set(CavalryT2, 0);
    EXPECT_EQ(march.TotalTroopCount(), 120);
    EXPECT_EQ(march.Power(), 100 * 1 + 20 * 3);
    EXPECT_EQ(march.GetTroopCount(InfantryT2), 20);
    EXPECT_EQ(march.GetTroopCount(CavalryT2), 0);
    // Counting a kind the march does not carry gives 0 and needs no troop row, while Power has to
    // find a row for each kind.
    EXPECT_EQ(march.GetTroopCount(1), 0);

    // Beyond 32 bits: the power is 64-bit and the count stops at its range.
    march.troops->Set(InfantryT2, INT32_MAX);
    // 100 + 3 * 2,147,483,647 = 6,442,451,041, which needs 64 bits. The count would be
    // 2,147,483,747 and is held at INT32_MAX.
    EXPECT_EQ(march.Power(), 100 + 3LL * INT32_MAX);
    EXPECT_EQ(march.TotalTroopCount(), INT32_MAX);

    // A troop without a row is a broken table, not a troop worth nothing.
    march.troops->Set(999, 1);
    EXPECT_THROW(march.Power(), InvalidDataException);
}

TEST(UserWorldMarchTest, WorldPowerSumsTheMarchesAndCountsInTotalPower) {
    const auto user = Testing::UserBuilder().Build();
    auto& world = user->World();
    // These parts enter the total whole; only army and marching power are divided.
    const auto others = [&] {
        return user->Research().Power() + user->City().Power() + user->Hero().Power() +
               user->Equipment().Power();
    };
    user->Army().troops->Set(InfantryT1, 5); // army power 5
    const int64_t base = others();
    // 5 / 10 truncates to 0, so the army alone adds nothing yet. Its remainder matters below, once
    // marches join it.
    EXPECT_EQ(user->TotalPower(), base + 5 / 10);

    auto first = MakeMarch(1, MarchStatus::Marching, MarchTrait::AttackMonster);
    first->troops->Set(InfantryT2, 1000); // 3000
    auto second = MakeMarch(2, MarchStatus::Gathering, MarchTrait::Gathering, FoodSite);
    second->troops->Set(InfantryT1, 7);  // 7
    second->troops->Set(CavalryT2, 100); // 300
    world.marches->Set(1, first);
    world.marches->Set(2, second);
    // 3000 + 7 + 300. With the army's 5 this makes 3312, which gives 331; dividing the two parts
    // separately would give 0 + 330.
    EXPECT_EQ(world.Power(), 3307);
    // Army and marches are summed before the division: (5 + 3307) / 10.
    EXPECT_EQ(user->TotalPower(), base + 331);

    // Large accounts: no 32-bit wrap on the way.
    first->troops->Set(InfantryT2, INT32_MAX);
    // The 307 is what the second march still brings: 7 + 300.
    EXPECT_EQ(world.Power(), 3LL * INT32_MAX + 307);
    EXPECT_EQ(user->TotalPower(), base + (5 + 3LL * INT32_MAX + 307) / 10);
}

// A marching attack or scout blocks the shield, but the same attack on its way home does not. A
// preparing rally blocks it unless its tile family is known to be a hell gate. A battle or a
// queued march blocks it even with a peaceful trait.
TEST(UserWorldMarchTest, CityShieldsWaitForAttacksScoutsAndBattles) {
    struct Case {
        const char* name;
        MarchStatus status;
        MarchTrait trait;
        int32_t tileFamilyID;
        bool applicable;
    };
    // The rally rows show that the tile family decides and not the trait: AttackHellGate with an
    // unknown family is refused.
    const Case cases[] = {
        {"attack marching", MarchStatus::Marching, MarchTrait::AttackUser, 0, false},
        {"scout marching", MarchStatus::Marching, MarchTrait::ScoutUser, 0, false},
        {"monster hunt marching", MarchStatus::Marching, MarchTrait::AttackMonster, 0, true},
        {"reinforcement marching", MarchStatus::Marching, MarchTrait::SupportUser, 0, true},
        {"gathering out", MarchStatus::Gathering, MarchTrait::Gathering, FoodSite, true},
        {"attack coming home", MarchStatus::Withdrawing, MarchTrait::AttackUser, 0, true},
        {"attack reinforcing", MarchStatus::Reinforcing, MarchTrait::AttackUser, 0, true},
        {"rally against a hell gate", MarchStatus::Preparing, MarchTrait::AttackHellGate, HellGateTile, true},
        {"rally against a monster tile", MarchStatus::Preparing, MarchTrait::AttackUser, MonsterTile, false},
        {"rally against a player (no family)", MarchStatus::Preparing, MarchTrait::AttackUser, 0, false},
        {"rally whose family is unknown", MarchStatus::Preparing, MarchTrait::AttackHellGate, NoSuchTile,
         false},
        {"battle", MarchStatus::Battle, MarchTrait::AttackMonster, 0, false},
        {"queued", MarchStatus::Queued, MarchTrait::Gathering, 0, false},
        {"invalid status", MarchStatus::Invalid, MarchTrait::AttackUser, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own user, so a march from an earlier row cannot decide the answer.
        const auto user = Testing::UserBuilder().Build();
        auto& army = user->Army();
        user->World().marches->Set(5, MakeMarch(5, c.status, c.trait, c.tileFamilyID));
        EXPECT_EQ(army.ApplicableItemBuff(ModifierTrait::ProtectCity), c.applicable);
        EXPECT_EQ(army.ApplicableItemBuff(ModifierTrait::BeginnerProtectCity), c.applicable);
        // Other buffs never look at the marches.
        EXPECT_TRUE(army.ApplicableItemBuff(ModifierTrait::FogOfWar));
    }
}

TEST(UserWorldMarchTest, OneBusyMarchAmongSeveralRefusesTheShield) {
    const auto user = Testing::UserBuilder().Build();
    auto& marches = *user->World().marches;
    EXPECT_TRUE(user->Army().ApplicableItemBuff(ModifierTrait::ProtectCity)); // no marches at all
    marches.Set(1, MakeMarch(1, MarchStatus::Gathering, MarchTrait::Gathering, FoodSite));
    // Neither a gathering march nor a rally against a hell gate blocks the shield, so the scout
    // added below is the sole cause of the refusal.
    marches.Set(2, MakeMarch(2, MarchStatus::Preparing, MarchTrait::AttackHellGate, HellGateTile));
    EXPECT_TRUE(user->Army().ApplicableItemBuff(ModifierTrait::ProtectCity));
    marches.Set(9, MakeMarch(9, MarchStatus::Marching, MarchTrait::ScoutUser));
    EXPECT_FALSE(user->Army().ApplicableItemBuff(ModifierTrait::ProtectCity));
    // The overload that takes a plain number has to agree with the enum one, even while the scout
    // is out.
    EXPECT_TRUE(user->Army().ApplicableItemBuff(static_cast<int32_t>(ModifierTrait::FogOfWar)));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
