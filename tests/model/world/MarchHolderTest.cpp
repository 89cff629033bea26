/*
 * Checks the store that files march appearances by map area, so that a client can be told what
 * changed in the part of the map it looks at. The map is 1200 x 1200, cut into areas of 20 x 20,
 * and a point belongs to area x / 20 + 60 * (y / 20). AddMarch files an appearance under the areas
 * its path crosses and raises their versions; GetHistory answers with what a reader missed since
 * its version; Apply writes such an answer into another holder. GetMarches and UpdateMarches then
 * turn areas into the set of marches shown.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchHolder.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

const DateTime Now = Testing::UserBuilder::DefaultNow();

// By default an appearance never expires, so only tests that pass an expiry can lose one to a
// sweep.
std::shared_ptr<MarchAppearance> Appearance(int64_t id, Coordinate from, Coordinate to,
                                            DateTime expire = DateTime::MaxValue, DateTime update = Now) {
    auto march = std::make_shared<MarchAppearance>();
    march->ID = id;
    march->Trait = MarchTrait::AttackUser;
    march->Origin = from;
    march->Destination = to;
    march->UpdateTime = update;
    march->ExpireTime = expire;
    return march;
}

TEST(MarchHolderTest, AMarchIsFiledUnderTheAreasItsPathCrossesInPathOrder) {
    struct Route {
        Coordinate from;
        Coordinate to;
        std::vector<int32_t> areas;
    };
    const Route routes[] = {
        {Coordinate(5, 5), Coordinate(45, 5), {0, 1, 2}},
        {Coordinate(45, 5), Coordinate(5, 5), {2, 1, 0}},
        // Through the corner at (20, 20): the two areas beside it are skipped.
        {Coordinate(10, 10), Coordinate(30, 30), {0, 61}},
        // x = 20 is crossed at 5 x 40 = 200, y = 20 at 15 x 10 = 150, y = 40 at 35 x 10 = 350.
        {Coordinate(15, 5), Coordinate(25, 45), {0, 60, 61, 121}},
        {Coordinate(25, 45), Coordinate(15, 5), {121, 61, 60, 0}},
        {Coordinate(7, 7), Coordinate(7, 7), {0}},
        {Coordinate(1199, 1199), Coordinate(1180, 1199), {3599}},
    };
    for (const auto& route : routes) {
        MarchHolder holder;
        const auto areas = holder.AddMarch(Appearance(1, route.from, route.to), Now);
        EXPECT_EQ(areas, route.areas)
            << route.from.X << "," << route.from.Y << " -> " << route.to.X << "," << route.to.Y;
        // One addition raises the version of each crossed area by exactly one.
        for (const int32_t area : route.areas)
            EXPECT_EQ(holder.GetVersion(area), 1);
    }
}

TEST(MarchHolderTest, AReturningHeroGoesToItsOriginsAreaAloneAndBadRoutesFileNothing) {
    MarchHolder holder;
    auto hero = Appearance(1, Coordinate(45, 45), Coordinate(500, 700));
    hero->Trait = MarchTrait::ReturningHero;
    // The origin (45, 45) lies in column 2 and row 2, hence 122. The far destination adds no area.
    EXPECT_EQ(holder.AddMarch(hero, Now), std::vector<int32_t>{2 + 60 * 2});
    EXPECT_EQ(holder.GetVersion(122), 1);

    EXPECT_THROW(holder.AddMarch(Appearance(2, Coordinate(5, 5), Coordinate(1200, 5)), Now),
                 std::out_of_range);
    // The coordinate itself has to be checked: integer division turns -1 / 20 into 0, which would
    // look like a valid column.
    EXPECT_THROW(holder.AddMarch(Appearance(2, Coordinate(-1, 5), Coordinate(5, 5)), Now), std::out_of_range);
    EXPECT_THROW(holder.AddMarch(nullptr, Now), std::invalid_argument);
    // Both refused routes touch area 0, so its version of 0 shows that a route is checked before
    // anything is filed.
    EXPECT_EQ(holder.GetVersion(0), 0);
}

TEST(MarchHolderTest, TheRingGivesTheMissedAdditionsUntilItOverflows) {
    MarchHolder holder;
    // Forty additions of only 20 marches: each ID is filed twice, which tells the log of additions
    // apart from the set of marches.
    for (int64_t id = 0; id < 40; ++id)
        holder.AddMarch(Appearance(id % 20, Coordinate(1, 1), Coordinate(2, 2)), Now);
    ASSERT_EQ(holder.GetVersion(0), 40);

    // A reader at version 8 missed 40 - 8 = 32 additions, exactly what the ring holds. They come
    // in order with repeats kept, so the entry made at version v has ID v % 20.
    const auto recent = holder.GetHistory(0, 8);
    ASSERT_TRUE(recent.has_value());
    EXPECT_FALSE(recent->Overwrite);
    EXPECT_EQ(recent->Version, 40);
    EXPECT_EQ(recent->AreaID, 0);
    ASSERT_EQ(recent->Marches.size(), 32u);
    for (int32_t v = 8; v < 40; ++v)
        EXPECT_EQ(recent->Marches[static_cast<std::size_t>(v - 8)]->ID, v % 20)
            << "addition of version " << v;

    // One version further back would need 33 additions. The answer becomes the area's whole
    // content, which the reader must put in place of its own.
    const auto whole = holder.GetHistory(0, 7);
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(whole->Overwrite);
    EXPECT_EQ(whole->Marches.size(), 20u) << "one appearance per march";
    EXPECT_TRUE(holder.GetHistory(0, -3)->Overwrite) << "a version the ring never held";

    // A reader who is level with the area, or ahead of it, has missed nothing and gets no history.
    EXPECT_FALSE(holder.GetHistory(0, 40).has_value());
    EXPECT_FALSE(holder.GetHistory(0, 41).has_value());
    EXPECT_THROW(holder.GetHistory(3600, 0), std::out_of_range);
    EXPECT_THROW(holder.GetVersion(-1), std::out_of_range);
}

TEST(MarchHolderTest, ApplyingAHistoryReplacesOrAddsAndTakesItsVersion) {
    MarchHolder holder;
    MarchHistory additions{
        5, 12, false, {Appearance(1, {100, 0}, {101, 0}), Appearance(2, {100, 0}, {101, 0})}};
    // The version is copied from the history and not counted up: two entries take the area from 0
    // to 12.
    holder.Apply(additions, Now);
    EXPECT_EQ(holder.GetVersion(5), 12);
    EXPECT_EQ(holder.Area(5).Marches().Count(), 2);

    // Later entries of one march win.
    auto late = Appearance(1, {100, 0}, {110, 0});
    MarchHistory more{5, 14, false, {Appearance(1, {100, 0}, {105, 0}), late}};
    holder.Apply(more, Now);
    EXPECT_EQ(holder.Area(5).Marches()[1], late);

    // With the overwrite flag set, the area is emptied first, so marches 1 and 2 go although the
    // history does not mention them.
    MarchHistory overwrite{5, 20, true, {Appearance(3, {100, 0}, {101, 0})}};
    holder.Apply(overwrite, Now);
    EXPECT_EQ(holder.GetVersion(5), 20);
    EXPECT_EQ(holder.Area(5).Marches().Count(), 1);
    EXPECT_TRUE(holder.Area(5).Marches().ContainsKey(3));

    // Refused whole.
    MarchHistory offMap{3600, 30, true, {}};
    EXPECT_THROW(holder.Apply(offMap, Now), std::out_of_range);
    // The valid march comes before the null one, so the entries must be checked before the area is
    // emptied or written. Otherwise half of the history would stay behind.
    MarchHistory holed{5, 30, true, {Appearance(4, {100, 0}, {101, 0}), nullptr}};
    EXPECT_THROW(holder.Apply(holed, Now), std::invalid_argument);
    EXPECT_EQ(holder.GetVersion(5), 20);
    EXPECT_TRUE(holder.Area(5).Marches().ContainsKey(3));
}

TEST(MarchHolderTest, TheExpirySweepRunsAtMostOncePerTenSecondsPerArea) {
    MarchHolder holder;
    const DateTime soon = Now + TimeSpan::FromSeconds(3);
    holder.AddMarch(Appearance(1, {1, 1}, {2, 2}, soon), Now); // sweeps; next sweep at Now + 10 s
    holder.AddMarch(Appearance(2, {1, 1}, {2, 2}), Now + TimeSpan::FromSeconds(5));
    EXPECT_TRUE(holder.Area(0).Marches().ContainsKey(1)) << "expired, but the area swept less than 10 s ago";
    // The sweep runs as part of adding a march, and exactly 10 s after the last one is late
    // enough. It moves the next check to 20 s.
    holder.AddMarch(Appearance(3, {1, 1}, {2, 2}), Now + TimeSpan::FromSeconds(10));
    EXPECT_FALSE(holder.Area(0).Marches().ContainsKey(1));
    EXPECT_TRUE(holder.Area(0).Marches().ContainsKey(2));
    EXPECT_EQ(holder.Area(0).NextCheckTime(), Now + TimeSpan::FromSeconds(20));

    // Expiring at the sweep instant counts as expired; another area is not swept.
    holder.AddMarch(Appearance(4, {1, 1}, {2, 2}, Now + TimeSpan::FromSeconds(20)),
                    Now + TimeSpan::FromSeconds(15));
    // Times are kept per area, so adding here at an earlier instant does no harm. March 5 has long
    // expired by the last call but stays, since nothing more is added to area 1.
    holder.AddMarch(Appearance(5, {30, 1}, {31, 2}, Now + TimeSpan::FromSeconds(1)), Now);
    holder.AddMarch(Appearance(6, {1, 1}, {2, 2}), Now + TimeSpan::FromSeconds(20));
    EXPECT_FALSE(holder.Area(0).Marches().ContainsKey(4));
    EXPECT_TRUE(holder.Area(1).Marches().ContainsKey(5));
}

TEST(MarchHolderTest, TheBlockKeepsTheLatestCopyOfEachMarch) {
    const DateTime early = Now;
    const DateTime later = Now + TimeSpan::FromMinutes(5);
    // The same march sits in areas 0 and 61 with different update times, and the loop swaps which
    // of them holds the later copy. The outcome must depend on the update time and not on the
    // order in which areas are visited.
    for (const bool laterFirst : {false, true}) {
        MarchHolder holder;
        // Area 61 comes after area 0 in the block's order.
        MarchHistory first{
            laterFirst ? 0 : 61, 1, false, {Appearance(9, {0, 0}, {1, 1}, DateTime::MaxValue, later)}};
        MarchHistory second{
            laterFirst ? 61 : 0, 1, false, {Appearance(9, {0, 0}, {1, 1}, DateTime::MaxValue, early)}};
        // Apply files under the area named by the history and does not look at the path, so a
        // march from (0, 0) to (1, 1) can be put into area 61.
        holder.Apply(first, Now);
        holder.Apply(second, Now);
        holder.Apply(MarchHistory{1, 1, false, {Appearance(4, {0, 0}, {1, 1})}}, Now);
        holder.Apply(MarchHistory{2, 1, false, {Appearance(5, {0, 0}, {1, 1})}}, Now); // outside the block
        // The block is 2 x 2 with the given area as its lowest corner: 0, 1, 60 and 61.
        const auto shown = holder.GetMarches(0);
        ASSERT_EQ(shown.Count(), 2);
        EXPECT_EQ(shown[9]->UpdateTime, later) << laterFirst;
        EXPECT_TRUE(shown.ContainsKey(4));
    }
    MarchHolder holder;
    EXPECT_THROW(holder.GetMarches(59), std::out_of_range) << "the block would wrap to the next row";
    EXPECT_THROW(holder.GetMarches(60 * 59), std::out_of_range) << "the block would leave the map";
    // The last valid corner is column 58, row 58, whose block reaches the map's final area, 3599.
    EXPECT_NO_THROW(holder.GetMarches(58 + 60 * 58));
}

TEST(MarchHolderTest, UpdatingTheShownMarchesMergesOneArea) {
    MarchHolder holder;
    const DateTime later = Now + TimeSpan::FromMinutes(1);
    const auto newer = Appearance(1, {0, 0}, {1, 1}, DateTime::MaxValue, later);
    const auto fresh = Appearance(2, {0, 0}, {1, 1});
    const auto expired = Appearance(3, {0, 0}, {1, 1}, Now - TimeSpan::FromSeconds(1));
    const auto same = Appearance(4, {0, 0}, {1, 1}, DateTime::MaxValue, Now);
    // Applied as of one minute earlier, when march 3 had not yet expired, so that UpdateMarches is
    // what has to leave it out.
    holder.Apply(MarchHistory{0, 4, true, {newer, fresh, expired, same}}, Now - TimeSpan::FromMinutes(1));

    MarchHolder::ShownMarches shown;
    shown.Set(1, Appearance(1, {0, 0}, {1, 1}, DateTime::MaxValue, Now));
    // This copy has the same update time as the one in the area, so it is not replaced. It expired
    // 2 s ago and is removed, even though the area's own copy never expires.
    const auto staleShown = Appearance(4, {0, 0}, {1, 1}, Now - TimeSpan::FromSeconds(2), Now);
    shown.Set(4, staleShown);
    const auto other = Appearance(7, {0, 0}, {1, 1}, Now - TimeSpan::FromSeconds(2));
    shown.Set(7, other);

    holder.UpdateMarches(0, shown, Now);
    EXPECT_EQ(shown[1], newer) << "a later copy replaces the shown one";
    EXPECT_EQ(shown[2], fresh) << "a new march is added";
    EXPECT_FALSE(shown.ContainsKey(3)) << "an expired appearance is not taken";
    EXPECT_FALSE(shown.ContainsKey(4)) << "a shown copy that expired goes when the area holds the march";
    EXPECT_EQ(shown[7], other) << "marches the area does not hold are left alone";
}

TEST(MarchHolderTest, AnAreaNeverWrittenAnswersAsAnEmptyOne) {
    MarchHolder holder;
    holder.AddMarch(Appearance(1, {5, 5}, {6, 6}), Now);
    // Area 1 is never written; area 2 is made only by being looked at.
    EXPECT_EQ(holder.Area(2).ID(), 2);
    for (const int32_t area : {1, 2}) {
        // Version 0 means that nothing was ever filed. A reader at 0 is up to date, while one at
        // -1 gets an overwrite with no marches, which clears whatever it held.
        EXPECT_EQ(holder.GetVersion(area), 0) << area;
        EXPECT_FALSE(holder.GetHistory(area, 0).has_value()) << area;
        const auto whole = holder.GetHistory(area, -1);
        ASSERT_TRUE(whole.has_value()) << area;
        EXPECT_TRUE(whole->Overwrite);
        EXPECT_EQ(whole->AreaID, area);
        EXPECT_TRUE(whole->Marches.empty());
        MarchHolder::ShownMarches shown;
        // The shown march has expired, yet an empty area gives no reason to touch it.
        const auto kept = Appearance(7, {0, 0}, {1, 1}, Now - TimeSpan::FromSeconds(2));
        shown.Set(7, kept);
        holder.UpdateMarches(area, shown, Now);
        ASSERT_EQ(shown.Count(), 1) << area;
        EXPECT_EQ(shown[7], kept);
    }
    const auto block = holder.GetMarches(0);
    ASSERT_EQ(block.Count(), 1) << "areas 1, 60 and 61 add nothing";
    EXPECT_TRUE(block.ContainsKey(1));
    EXPECT_TRUE(holder.GetMarches(58 + 60 * 58).IsEmpty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
