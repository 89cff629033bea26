/*
 * Checks the reduced view of a march that is shown on the map: troop totals by category and tier
 * group, the owner's details, and the times that drive its movement and removal. An appearance is
 * built from a full March, which must have an owner, or by factories for a returning hero, a
 * throne flag and a removal dummy. Troop kinds are looked up in the data tables when the counts
 * are made, so a test that needs extra kinds adds them first. EndTime governs progress and
 * duration, while ExpireTime is set separately and may be later or earlier.
 */
#include "model/world/MarchAppearance.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "model/user/User.h"
#include "model/common/UserAppearance.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::UserBuilder;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t InfantryT2 = 4010102;
constexpr int32_t CavalryT2 = 4010202;
constexpr int32_t MagesT1 = 4010401;
const DateTime Now = UserBuilder::DefaultNow();

// Builds a march with the owner an appearance requires. The owner's user ID is taken out of the
// march ID, so the two agree. The march starts at Now and is due 100 s later, before any
// shortening.
std::shared_ptr<March> MarchOf(int64_t id,
                               std::initializer_list<std::pair<const int32_t, int32_t>> troopList) {
    auto march = std::make_shared<March>();
    march->SetID(id);
    march->SetStatus(MarchStatus::Marching);
    march->SetTrait(MarchTrait::AttackUser);
    auto owner = std::make_shared<UserAppearance>();
    owner->userID = March::GetUserID(id);
    owner->allianceID = 12;
    owner->name = "Brannoc";
    owner->lordIconIndex = 3;
    march->Setup(owner);
    for (const auto& [troop, count] : troopList)
        march->troops->Set(troop, count);
    march->SetUpdateTime(Now);
    march->SetOriginalEndTime(Now + TimeSpan::FromSeconds(100));
    return march;
}

TEST(MarchAppearanceTest, TroopsAreCountedByCategoryAndTierGroup) {
    // The first infantry and mage kinds land in the Even counts and the second kinds in the Odd
    // ones. Counts of one group add up, and the total is 100 + 50 + 4 + 9 = 163.
    const auto march =
        MarchOf(March::GetMarchID(7, 1), {{InfantryT1, 100}, {InfantryT2, 50}, {CavalryT2, 4}, {MagesT1, 9}});
    march->SetDestinationAllianceID(44);
    march->SetShortenTime(TimeSpan::FromSeconds(30));
    const MarchAppearance appearance(*march);
    EXPECT_EQ(appearance.EvenInfantryCount, 100);
    EXPECT_EQ(appearance.OddInfantryCount, 50);
    EXPECT_EQ(appearance.OddCavalryCount, 4);
    EXPECT_EQ(appearance.EvenMagesCount, 9);
    EXPECT_EQ(appearance.EvenCavalryCount, 0);
    EXPECT_EQ(appearance.TroopCount(), 163);
    EXPECT_EQ(appearance.UserID(), 7);
    EXPECT_EQ(appearance.AllianceID, 12);
    EXPECT_EQ(appearance.TargetAllianceID, 44);
    EXPECT_EQ(appearance.Name, "Brannoc");
    EXPECT_EQ(appearance.LordIconIndex, 3);
    // A shortened march ends before its appearance expires.
    EXPECT_EQ(appearance.EndTime, Now + TimeSpan::FromSeconds(70));
    EXPECT_EQ(appearance.ExpireTime, Now + TimeSpan::FromSeconds(100));
    EXPECT_EQ(appearance.DurationTick(), TimeSpan::FromSeconds(70).Ticks());

    // An appearance takes its name, icon and alliance from the owner, so a march without one is
    // refused.
    March ownerless;
    EXPECT_THROW(MarchAppearance{ownerless}, ArgumentException);
}

// A troop kind of one tier, beside the sample troops.
std::shared_ptr<TroopFamily> Kind(int32_t id, TroopCategory category, int32_t tier) {
    auto troop = std::make_shared<Troop>();
    // The ID is the family's plus the tier, for example 4050100 + 2 = 4050102, which is the ID the
    // march below uses.
    troop->id = id + tier;
    troop->tier = tier;
    troop->cost = std::make_shared<Cost>();
    auto family = std::make_shared<TroopFamily>();
    family->id = id;
    family->category = category;
    family->moveSpeed = 50;
    // The tier list starts out absent and has to be created before anything can be pushed into it.
    family->tierTroops.emplace();
    family->tierTroops->push_back(troop);
    return family;
}

TEST(MarchAppearanceTest, DragonsCountWhateverTheirTierAndGolemsNowhere) {
    Testing::ScopedTables tables;
    tables.Extend<TroopFamily, Troop>(
        "Troop", {Kind(4050100, TroopCategory::Dragon, 2), Kind(4060100, TroopCategory::Golem, 1)});
    // The dragon is of tier 2 but does not enter the Odd counts, and the 40 golems are left out
    // even of the total, which is 3 dragons + 1 infantry = 4.
    const auto march = MarchOf(March::GetMarchID(7, 1), {{4050102, 3}, {4060101, 40}, {InfantryT1, 1}});
    const MarchAppearance appearance(*march);
    EXPECT_EQ(appearance.DragonCount, 3);
    EXPECT_EQ(appearance.OddInfantryCount + appearance.OddCavalryCount + appearance.OddGunnerCount +
                  appearance.OddMagesCount,
              0);
    EXPECT_EQ(appearance.TroopCount(), 4);
}

TEST(MarchAppearanceTest, ARallyHostCountsEveryMembersTroops) {
    const auto host = MarchOf(March::GetMarchID(7, 1), {{InfantryT1, 10}});
    const auto member = MarchOf(March::GetMarchID(8, 1), {{InfantryT1, 5}, {InfantryT2, 3}});
    host->SetRallyHostMarchID(host->ID());
    member->SetRallyHostMarchID(host->ID());
    auto rally = std::make_shared<WarRally>();
    rally->SetHostMarchID(host->ID());
    rally->SetMarches(std::make_shared<WarRally::MarchMap>());
    // The map is keyed by user ID and contains the host's own march too. The host's total is
    // therefore the sum over the map, 10 + 5 = 15, and not its own troops plus the map.
    rally->Marches()->Set(7, host);
    rally->Marches()->Set(8, member);
    host->SetRally(rally);
    member->SetRally(rally);

    EXPECT_EQ(MarchAppearance(*host).EvenInfantryCount, 15);
    EXPECT_EQ(MarchAppearance(*host).OddInfantryCount, 3);
    // A member belongs to the same rally but shows only its own troops. Just the march whose ID is
    // the rally's host ID adds up the others.
    EXPECT_EQ(MarchAppearance(*member).EvenInfantryCount, 5);
    // A rally read from the server holds no march map: the host shows its own troops.
    host->SetRally(std::make_shared<WarRally>());
    EXPECT_EQ(MarchAppearance(*host).EvenInfantryCount, 10);
}

TEST(MarchAppearanceTest, MadeWithoutAFullMarch) {
    const auto capturer = UserBuilder().WithID(5).Build();
    const auto owner = UserBuilder().WithID(6).Build();
    capturer->World().SetCityLocation(Coordinate(0, 0));
    owner->World().SetCityLocation(Coordinate(600, 600));
    const auto hero = MarchAppearance::CreateReturningHero(*capturer, *owner);
    // The hero's march is filed under the capturer, with a negative object ID that keeps it apart
    // from marches numbered from 1 up. Making it advances the capturer's server object counter to
    // 1.
    EXPECT_EQ(hero->UserID(), 5);
    EXPECT_LT(March::GetObjectID(hero->ID), 0);
    EXPECT_EQ(capturer->ServerObjectID(), 1);
    EXPECT_EQ(hero->Trait, MarchTrait::ReturningHero);
    EXPECT_EQ(hero->Status, MarchStatus::Withdrawing);
    // The journey runs from the capturer's city to the owner's, so both locations must be set
    // beforehand.
    EXPECT_EQ(hero->EndTime, Now + March::CalculateMarchTime(Coordinate(0, 0), Coordinate(600, 600), 24.0f));
    // It expires after 10 seconds, whatever its travel time.
    EXPECT_EQ(hero->ExpireTime, Now + TimeSpan::FromSeconds(10));

    const auto flag =
        MarchAppearance::CreateThroneFlagMarch(Coordinate(600, 600), Coordinate(600, 630), Now, 30.0f);
    EXPECT_EQ(flag->ID, March::ThroneFlagID);
    EXPECT_EQ(flag->Trait, MarchTrait::CarryFlag);
    EXPECT_EQ(flag->EndTime, Now + TimeSpan::FromSeconds(41));
    EXPECT_EQ(flag->ExpireTime, flag->EndTime);

    const auto march = MarchOf(March::GetMarchID(7, 2), {{InfantryT1, 1}});
    // The dummy reuses the march's ID, so it can stand in for the appearance already shown. It
    // carries no troops and counts as arrived from the start.
    const auto dummy = MarchAppearance::CreateRemovalDummy(*march);
    EXPECT_EQ(dummy->ID, march->ID());
    EXPECT_EQ(dummy->ExpireTime, march->OriginalEndTime());
    EXPECT_DOUBLE_EQ(March::CalculateProgress(dummy->Progress, Now, dummy->UpdateTime, dummy->EndTime), 1.0);
    EXPECT_EQ(dummy->TroopCount(), 0);

    MarchAppearance ended(*march);
    // Invalidate ends the appearance on the spot: no duration remains, and one tick later the
    // progress is complete.
    ended.Invalidate();
    EXPECT_EQ(ended.DurationTick(), 0);
    EXPECT_DOUBLE_EQ(
        March::CalculateProgress(ended.Progress, Now.AddTicks(1), ended.UpdateTime, ended.EndTime), 1.0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
