/*
 * Checks how the world controller subscribes to areas, keeps their tiles and versions, decodes the
 * fixed tiles and asks the finder. Tests move the world centre and the clock, or feed notices and
 * replies and run a frame, then read the calls recorded by front and the state of World(). The map
 * has 1200 by 1200 cells in 60 by 60 areas, so area = x / 20 + 60 * (y / 20). Versions link the
 * two directions: notices move them and the next join reports them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/TileFamily.h"
#include "model/common/UserAppearance.h"
#include "model/user/UserVipComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/Tile.h"
#include "model/world/UserCityTileDetail.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/controllers/GzipInts.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::AreaHistory;
using Model::World::AreaSubscription;
using Model::World::Coordinate;
using Model::World::Tile;
using Model::World::WorldMap;
using Subscriptions = std::vector<std::shared_ptr<AreaSubscription>>;

constexpr int32_t FoodSite = 6600001;      // sample resource tile family
constexpr int32_t MonsterFamily = 6600101; // sample monster tile family

// Sets the trait together with its matching detail, owner included. A history holding a UserCity
// tile without userCity is refused, so tiles meant to be placed come from here.
std::shared_ptr<Tile> City(int32_t x, int32_t y) {
    auto owner = std::make_shared<Model::UserAppearance>();
    owner->userID = 7;
    auto tile = std::make_shared<Tile>(Coordinate(x, y), Model::TileTrait::UserCity);
    tile->userCity = std::make_shared<Model::World::TileDetails::UserCityTileDetail>(nullptr, owner);
    return tile;
}

class WorldSyncTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        Login();
    }
    Client::Controller::WorldController& World() { return game->World(); }
};

// The call at 0.5 s sends nothing, the one at 0.8 s sends the join. The centre moves by one cell
// in between, to (101, 100) and (100, 101), so the wait belongs to the block and not to the exact
// cell.
TEST_F(WorldSyncTest, ABlockIsJoinedOnlyByACallForItThreeQuartersOfASecondAfterTheFirst) {
    World().SetWorldCenter(100, 100);
    Advance(0.5);
    World().SetWorldCenter(101, 100);
    EXPECT_TRUE(front->To(Routes::World::JoinArea).empty());
    EXPECT_EQ(World().SubscriptionAreaID(), -1);
    Advance(0.3);
    World().SetWorldCenter(100, 101);
    const auto joins = front->To(Routes::World::JoinArea);
    ASSERT_EQ(joins.size(), 1u);
    const int32_t block = WorldMap::GetSubscriptionAreaID(100, 100);
    EXPECT_EQ(World().SubscriptionAreaID(), block);
    const auto sent = joins[0].Arg<Subscriptions>(0);
    ASSERT_EQ(sent.size(), 4u);
    // The block's four areas in the order sent: the first, its right neighbour, then the same pair
    // one row of 60 areas further on.
    const int32_t order[] = {block, block + 1, block + 60, block + 61};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[i]->ID(), order[i]);
        EXPECT_EQ(sent[i]->TileVersion(), 0);
        EXPECT_EQ(sent[i]->MarchVersion(), 0);
    }
    // The same block again sends nothing; no leave goes with a join.
    World().SetWorldCenter(100, 100);
    EXPECT_EQ(front->To(Routes::World::JoinArea).size(), 1u);
    EXPECT_TRUE(front->To(Routes::World::LeaveArea).empty());
}

// The calls come at 0, 0.5, 1.0, 1.5 and 1.8 s. The return to the first block at 1.0 starts its
// wait anew, so the call at 1.5 is only 0.5 s into it and the one at 1.8 is the first late enough.
TEST_F(WorldSyncTest, ACallForAnotherBlockRestartsTheWait) {
    World().SetWorldCenter(100, 100);
    Advance(0.5);
    World().SetWorldCenter(500, 500); // another block: a new candidate
    Advance(0.5);
    World().SetWorldCenter(100, 100); // the first again: a new candidate too
    EXPECT_TRUE(front->To(Routes::World::JoinArea).empty());
    Advance(0.5);
    World().SetWorldCenter(100, 100);
    EXPECT_TRUE(front->To(Routes::World::JoinArea).empty());
    Advance(0.3);
    World().SetWorldCenter(100, 100);
    EXPECT_EQ(front->To(Routes::World::JoinArea).size(), 1u);
}

TEST_F(WorldSyncTest, TheBlockStaysInsideTheGridAtTheCorners) {
    EXPECT_EQ(WorldMap::GetSubscriptionAreaID(0, 0), 0);
    // 3538 is 58 + 60 * 58, one column and one row before the last area, so the block's fourth
    // area, 3538 + 61 = 3599, is still on the grid.
    EXPECT_EQ(WorldMap::GetSubscriptionAreaID(1199, 1199), 3538);
    for (const auto& [x, y] : {std::pair{1199, 1199}, std::pair{0, 0}}) {
        World().SetWorldCenter(x, y);
        Advance(1);
        World().SetWorldCenter(x, y);
        for (const auto& s : front->Last().Arg<Subscriptions>(0))
            EXPECT_TRUE(WorldMap::ValidArea(s->ID())) << s->ID();
    }
    EXPECT_TRUE(World().GetSubscriptions(-1).empty());
}

TEST_F(WorldSyncTest, SubscribedAreasAndStopping) {
    for (int32_t area : {0, 59, 60})
        EXPECT_FALSE(World().IsSubscribed(area));
    World().SetWorldCenter(0, 0);
    Advance(1);
    World().SetWorldCenter(0, 0);
    for (int32_t area : {0, 1, 60, 61})
        EXPECT_TRUE(World().IsSubscribed(area));
    // Areas just outside the block {0, 1, 60, 61}: 2 is right of it, 59 ends the first row, 120
    // starts the third.
    for (int32_t area : {2, 59, 120})
        EXPECT_FALSE(World().IsSubscribed(area));
    World().StopSynchronize();
    EXPECT_EQ(front->To(Routes::World::LeaveArea).size(), 1u);
    EXPECT_FALSE(World().IsSubscribed(0));
    // Stopping drops the waiting candidate as well as the joined block; -1 stands for none.
    EXPECT_EQ(World().NextSubscriptionAreaID(), -1);
}

TEST_F(WorldSyncTest, TileNoticesMoveTheVersionsTheNextJoinReports) {
    // A whole history sets the area's version; a single tile adds one to it.
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(City(3, 4));
    front->Notice(Notices::World::UpdateArea, std::make_shared<AreaHistory>(0, 9, whole));
    Frame();
    EXPECT_EQ(World().AreaVersion(0), 9);
    EXPECT_TRUE(World().Map()[Coordinate(3, 4)]);

    std::vector<Coordinate> changed;
    game->Presenter().UpdateAfterTileChanged = [&](Coordinate c, const auto&) { changed.push_back(c); };
    front->Notice(Notices::World::UpdateTile, Coordinate(5, 5), City(5, 5));
    front->Notice(Notices::World::UpdateTile, Coordinate(3, 4), std::shared_ptr<Tile>());
    front->Notice(Notices::World::UpdateTile, Coordinate(25, 5), City(25, 5));
    Frame();
    EXPECT_EQ(changed, (std::vector<Coordinate>{Coordinate(5, 5), Coordinate(3, 4), Coordinate(25, 5)}));
    EXPECT_FALSE(World().Map()[Coordinate(3, 4)]);
    // Two of the three notices fall in area 0, so 9 + 1 + 1 = 11; the null tile that emptied (3,
    // 4) counts like a placed one. Cell (25, 5) lies in area 25 / 20 = 1, which goes from 0 to 1.
    EXPECT_EQ(World().AreaVersion(0), 11);
    EXPECT_EQ(World().AreaVersion(1), 1);
    World().SetWorldCenter(0, 0);
    Advance(1);
    World().SetWorldCenter(0, 0);
    const auto sent = front->Last().Arg<Subscriptions>(0);
    EXPECT_EQ(sent[0]->TileVersion(), 11);
    EXPECT_EQ(sent[1]->TileVersion(), 1);

    // A diff empties and places cells.
    auto diff = std::make_shared<AreaHistory::TileDiff>();
    // A null entry empties its cell, here one a notice filled. The history's version 12 replaces
    // 11 and is not added to it.
    diff->Set(Coordinate(5, 5), nullptr);
    diff->Set(Coordinate(6, 6), City(6, 6));
    World().UpdateArea(std::make_shared<AreaHistory>(0, 12, diff));
    EXPECT_FALSE(World().Map()[Coordinate(5, 5)]);
    EXPECT_TRUE(World().Map()[Coordinate(6, 6)]);
    EXPECT_EQ(World().AreaVersion(0), 12);
}

TEST_F(WorldSyncTest, ARefusedHistoryOrTileOffTheMapChangesNothing) {
    // A history with a tile that lacks its detail is refused whole; the version stays where it was.
    auto whole = std::make_shared<AreaHistory::TileList>();
    // The complete tile stands before the one without detail: if tiles were placed while the list
    // was being checked, (3, 4) would stay on the map.
    whole->Add(City(3, 4));
    whole->Add(std::make_shared<Tile>(Coordinate(5, 4), Model::TileTrait::UserCity));
    EXPECT_ANY_THROW(World().UpdateArea(std::make_shared<AreaHistory>(0, 4, whole)));
    EXPECT_EQ(World().AreaVersion(0), 0);
    EXPECT_FALSE(World().Map()[Coordinate(3, 4)]);
    // Areas end at 3599 and cells at 1199, so 3600 and 1200 are one too far. The position is
    // checked for a removal too, as the null tile at x = -1 shows.
    EXPECT_ANY_THROW(World().UpdateArea(std::make_shared<AreaHistory>(3600, 1, whole)));
    EXPECT_ANY_THROW(World().UpdateTile(Coordinate(1200, 0), City(0, 0)));
    EXPECT_ANY_THROW(World().UpdateTile(Coordinate(-1, 0), nullptr));
}

TEST_F(WorldSyncTest, FixedTilesAreDecodedAndSortedByRowThenColumn) {
    World().GetFixedWorldTiles("skarvo-7");
    const auto requests = front->To(Routes::World::GetFixedWorldTile);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].values.empty());
    constexpr int32_t unknown = 6699999;
    // The stream repeats family, count and that many tile ids until a family of 0 closes it. An id
    // is x + 1200 * y: 5 + 1200 * 9 = 10805 is (5, 9), and 7 + 1200 * 2 = 2407 is (7, 2).
    front->Reply(requests[0],
                 std::any(Gzip({FoodSite, 2, 5 + 1200 * 9, 7 + 1200 * 2, unknown, 1, 3 + 1200 * 9, 0})));
    Frame();
    const auto& tiles = World().FixedTiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].first, Coordinate(7, 2));
    EXPECT_EQ(tiles[1].first, Coordinate(3, 9));
    EXPECT_EQ(tiles[2].first, Coordinate(5, 9));
    ASSERT_TRUE(tiles[0].second);
    EXPECT_EQ(tiles[0].second->ID(), FoodSite);
    EXPECT_EQ(tiles[1].second, nullptr); // a family the table lacks still adds its tiles

    // The next login starts the list again; a stream that ends at once gives an empty list.
    World().GetFixedWorldTiles("skarvo-7");
    EXPECT_TRUE(World().FixedTiles().empty());
    World().ProcessWorldTiles("", Gzip({0}));
    EXPECT_TRUE(World().FixedTiles().empty());
}

TEST_F(WorldSyncTest, ABrokenFixedTilesStreamStopsWithAnErrorAndKeepsWhatWasRead) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        std::size_t kept;
    };
    auto garbage = std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8};
    // One tile of the first family and one of the three promised for the second are read before
    // the data ends, so two are kept.
    auto cut = Gzip({FoodSite, 1, 1 + 1200 * 5, MonsterFamily, 3, 10});
    auto damaged = Gzip({FoodSite, 2, 8, 9, 0});
    damaged[damaged.size() / 2] ^= 0x5a;
    const Case cases[] = {
        {"not gzip", garbage, 0},
        {"ends before its terminating 0", cut, 2},
        {"empty", {}, 0},
        {"negative count", Gzip({FoodSite, -1, 0}), 0},
        {"count beyond the map", Gzip({FoodSite, 1200 * 1200 + 1, 0}), 0},
        {"tile id off the map", Gzip({FoodSite, 2, 4, 1200 * 1200, 0}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request empties the list, so kept counts this stream alone. In the last case id 4 is
        // kept and 1200 * 1200, one past the last id 1,439,999, ends the reading.
        World().GetFixedWorldTiles("");
        EXPECT_ANY_THROW(World().ProcessWorldTiles("", c.data));
        EXPECT_EQ(World().FixedTiles().size(), c.kept);
    }
    // Unsorted: the pairs stay in the order read.
    World().GetFixedWorldTiles("");
    // Ids 10800 for (0, 9) and 1200 for (0, 1) are both read, but no 0 closes the stream. Sorting
    // waits for a complete stream, so (0, 9) stays first.
    EXPECT_ANY_THROW(World().ProcessWorldTiles("", Gzip({FoodSite, 2, 1200 * 9, 1200 * 1})));
    ASSERT_EQ(World().FixedTiles().size(), 2u);
    EXPECT_EQ(World().FixedTiles()[0].first, Coordinate(0, 9));
}

TEST_F(WorldSyncTest, TheFinderChecksLocallyBeforeItSends) {
    std::vector<Coordinate> found;
    auto keep = [&](Coordinate c) { found.push_back(c); };
    // No membership: 1605 before anything is sent.
    ExpectCode(ExceptionCode::CityBuffTimeOut, [&] { World().FindWorldObject(MonsterFamily, {}, keep); });
    ExpectCode(ExceptionCode::WorldInvalidTileFamilyID, [&] { World().FindTile(6699999, {}, keep); });
    ExpectCode(ExceptionCode::WorldInvalidItemID, [&] { World().FindMonsterReward(-5, {}, keep); });
    EXPECT_TRUE(front->Calls().empty());

    World().FindTile(MonsterFamily, {4, 5}, keep);
    const auto sent = front->Last();
    EXPECT_EQ(sent.route, Routes::World::FindTile.Name);
    EXPECT_EQ(sent.Arg<int32_t>(0), MonsterFamily);
    // The history may be absent on the wire (the auto-hunt sends none); here it is present.
    EXPECT_EQ(sent.Arg<std::optional<std::vector<int32_t>>>(1), (std::vector<int32_t>{4, 5}));
    // An invalid coordinate reaches the callback like any other answer, so the callback must
    // recognise it itself.
    front->Reply(sent, std::any(Coordinate::Invalid()));
    Frame();
    EXPECT_EQ(found, (std::vector<Coordinate>{Coordinate::Invalid()}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
