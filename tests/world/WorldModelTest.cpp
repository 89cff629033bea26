// The world model over a map of the test's own: the map geometry, the ring search that instantiates one
// object a frame, the window that releases objects 41 tiles off, the pools, the march views and the overlay
// of restricted tiles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SortedDictionary.h"
#include "core/TimeHelper.h"
#include "data/CityProperty.h"
#include "data/Gzip.h"
#include "data/Monster.h"
#include "data/WorldMapRestriction.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "hud/fx/FxDirection.h"
#include "model/user/User.h"
#include "model/world/MarchAppearance.h"
#include "model/world/WorldMap.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TileModel;
using Client::WorldModel;
using Model::World::Coordinate;
using Model::World::MarchAppearance;
using Model::World::MarchStatus;

// Records of the sample content. The farm's object comes from the asset World_Farm_1, whose pool
// is checked by path further down.
constexpr int32_t Farm = 6600001;
constexpr int32_t RichFarm = 6600002;
constexpr int32_t Monster = 6600101;

// Runs a WorldModel against a map, a march set and a clock that belong to the fixture. The model
// reaches them through callbacks, so a test changes the map or the marches first and then calls
// CentreAt or UpdateMarches to make the model take notice.
class WorldModelTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        // The restriction mask is static and shared by the tests, so it is put back to its
        // initial, empty state before the model exists.
        Model::WorldMapRestriction::Prepare();
        auto* object = Motor::GameObject::Create("[WorldModel]");
        model = object->AddComponent<WorldModel>();
        WorldModel::Sources sources;
        sources.Map = [this] { return &map; };
        sources.SetWorldCenter = [this](int32_t x, int32_t y) { centres.emplace_back(x, y); };
        // The model reads the marches through this callback and drops finished ones through the
        // next, both on the fixture's one set. That is why the tests can see a removal with
        // ContainsKey.
        sources.ShowingMarches = [this] { return WorldModel::Marches(marches); };
        sources.RemoveMarchApearance = [this](int64_t id) { marches->Remove(id); };
        // With the pinned clock as the model's time, a march ends when a test advances the clock
        // and not when real time passes.
        sources.Now = [this] { return Clock(); };
        model->SetSources(sources);
        // Records the objects in the order they are given back. The sender is cast without a
        // check, so the event must be raised with a TileModel as its sender.
        model->EnteredPool.Add(
            [this](void* sender, EventArgs<>&) { pooled.push_back(static_cast<TileModel*>(sender)); });
    }
    void TearDown() override {
        // One test loads a mask of its own; preparing again here keeps its restricted tiles from
        // reaching the tests that follow.
        Model::WorldMapRestriction::Prepare();
        ScreenFixture::TearDown();
    }

    // The centre at tile (x, y) (the world point whose index is that tile).
    void CentreAt(int32_t x, int32_t y) {
        // The map is 1200 tiles wide with the world's origin in its middle, so tile 50 is passed
        // as 50 - 600 = -550. The tile's centre, -549.5, would not do: it rounds up to tile 51.
        model->UpdateCurrentCenterCoordinate(static_cast<float>(x) - 600.0f, static_cast<float>(y) - 600.0f);
    }
    // Files the record under its own coordinate and replaces whatever stood there. The model
    // learns of it at its next update.
    void Place(const std::shared_ptr<Model::World::Tile>& tile) { map.Set(tile->Coordinate(), tile); }
    // Adds a march that was updated now and ends the given seconds from now, at 10,000,000 ticks
    // each. A negative value makes one that is already over: -2 puts the end 20,000,000 ticks
    // back.
    std::shared_ptr<MarchAppearance> March(int64_t id, MarchStatus status, double endInSeconds) {
        auto march = std::make_shared<MarchAppearance>();
        march->ID = id;
        march->Status = status;
        march->UpdateTime = Clock();
        march->EndTime = DateTime(Clock().Ticks() + static_cast<int64_t>(endInSeconds * 10'000'000));
        marches->Set(id, march);
        return march;
    }

    // The model holds a plain pointer to this map, so the map has to live as long as the model is
    // updated.
    Model::World::WorldMap map;
    std::shared_ptr<SortedDictionary<int64_t, std::shared_ptr<MarchAppearance>>> marches =
        std::make_shared<SortedDictionary<int64_t, std::shared_ptr<MarchAppearance>>>();
    WorldModel* model = nullptr;
    std::vector<Coordinate> centres;
    std::vector<TileModel*> pooled;
};

TEST(TileGeometryTest, TilesAndWorldPositionsConvertAsTheWholeSceneExpects) {
    // A footprint's centre is index - 600 + size / 2 on both axes. For (10, 20) with size 2 that
    // is 10 - 600 + 1 = -589 and 20 - 600 + 1 = -579; a size of 3 at 5 gives 5 - 600 + 1.5 =
    // -593.5.
    EXPECT_EQ(TileModel::ConvertTileIndexToWorldCenterPosition(0, 0, 1), Motor::Vector3(-599.5f, 0, -599.5f));
    EXPECT_EQ(TileModel::ConvertTileIndexToWorldCenterPosition(10, 20, 2), Motor::Vector3(-589, 0, -579));
    EXPECT_EQ(TileModel::ConvertTileIndexToWorldCenterPosition(5, 5, 3), Motor::Vector3(-593.5f, 0, -593.5f));
    // The form without a size uses half a tile, as for size 1: 1199 - 600 + 0.5 = 599.5, the last
    // tile of the row.
    EXPECT_EQ(TileModel::ConvertTileIndexToWorldPosition(1199, 0), Motor::Vector3(599.5f, 0, -599.5f));
    struct Case {
        float world;
        int32_t index;
    };
    // The results agree with adding 600.5 and cutting toward zero: -599.5 gives 1, -600 gives 0.5
    // and so 0, 599.4 gives 1199.9 and so 1199, and -601 gives -0.5, which is also 0.
    for (const Case c : {Case{-599.5f, 1}, Case{-600.0f, 0}, Case{599.4f, 1199}, Case{-601.0f, 0}})
        EXPECT_EQ(TileModel::ConvertTileIndexX(c.world), c.index) << c.world;
    // Far off or broken positions give a value the callers can clamp instead of an overflow.
    EXPECT_LT(TileModel::ConvertTileIndexX(-1.0e30f), 0);
    EXPECT_GT(TileModel::ConvertTileIndexX(1.0e30f), 1199);
    // NaN has no integer value and converting it directly is undefined, so it is given the fixed
    // index 0.
    EXPECT_EQ(TileModel::ConvertTileIndexX(std::numeric_limits<float>::quiet_NaN()), 0);

    // The trait picks the folder, and for monsters also the _world suffix. These full paths are
    // the keys under which the pools are asked for their size below.
    EXPECT_EQ(TileModel::GetFullPath("Wolf", Model::TileTrait::NormalMonster),
              "character_prefab/monster/Wolf_world");
    EXPECT_EQ(TileModel::GetFullPath("Farm", static_cast<Model::TileTrait>(10)),
              "Environments_prefab/world_object/Farm");
    EXPECT_EQ(TileModel::GetFullPath("Gate", Model::TileTrait::HellGate),
              "Building_Prefab/world_building/Gate");
    EXPECT_TRUE(Client::TileExtensions::NeedBubbleTag(Model::TileTrait::Dungeon));
    EXPECT_FALSE(Client::TileExtensions::NeedBubbleTag(Model::TileTrait::Throne));
    EXPECT_FALSE(Client::TileExtensions::NeedBubbleTag(Model::TileTrait::HellGate));
}

TEST_F(WorldModelTest, AnUnboundObjectIsNamedInvalidAndStandsOnATwoByTwoFootprint) {
    auto* object = Motor::GameObject::Create("Unbound");
    auto* tile = object->AddComponent<TileModel>();
    // The name is there as soon as the component is added, before any tile has been bound to it.
    EXPECT_EQ(object->name(), "Invalid(0,0)");
    // With index 0 and size 2 the centre lies at 0 - 600 + 1 = -599 on both axes.
    EXPECT_EQ(tile->Position(), Motor::Vector3(-599, 0, -599));
    EXPECT_EQ(tile->Size(), 2);
    EXPECT_EQ(tile->Trait(), Model::TileTrait::UserCity);
    EXPECT_EQ(tile->TileHudSize(), 100);
}

TEST_F(WorldModelTest, TheRingSearchInstantiatesOneObjectAFrameOutsideTheCentre) {
    Place(SampleWorld::Site(Coordinate(50, 50), Farm));
    Place(SampleWorld::Site(Coordinate(51, 50), RichFarm));
    Place(SampleWorld::Site(Coordinate(50, 49), Monster));
    int created = 0;
    // The listener is added before the first update, so the centre object is counted too.
    model->Created.Add([&](void*, EventArgs<>&) { ++created; });
    CentreAt(50, 50);
    // The centre tile besides the one new instance the budget allows.
    EXPECT_EQ(created, 2);
    // The first update shows the centre and one of the two neighbours. The other one has to wait
    // for the next call, although the centre has not moved.
    EXPECT_EQ(model->ShowingCount(), 2u);
    // Stays true after an update that made something, so the search goes on. It turns false only
    // after the third call, which finds nothing left to do.
    EXPECT_TRUE(model->IsUpdate());
    CentreAt(50, 50);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(model->ShowingCount(), 3u);
    EXPECT_EQ(centres.back(), Coordinate(50, 50));
    // A still frame changes nothing.
    EXPECT_TRUE(model->IsUpdate());
    CentreAt(50, 50);
    EXPECT_FALSE(model->IsUpdate());
    // The casts check that the record's kind selects the model class: the farm becomes a resource
    // object and the monster a monster object.
    auto* farm = dynamic_cast<Client::NormalResourceModel*>(model->GetShowingTile(Coordinate(50, 50)));
    ASSERT_NE(farm, nullptr);
    // A farm covers one tile, so its centre is 50 - 600 + 0.5 = -549.5.
    EXPECT_EQ(farm->Position(), Motor::Vector3(-549.5f, 0, -549.5f));
    EXPECT_NE(dynamic_cast<Client::NormalMonsterModel*>(model->GetShowingTile(Coordinate(50, 49))), nullptr);
}

TEST_F(WorldModelTest, AnObjectFortyOneTilesOffIsReleasedAndFortyStays) {
    Place(SampleWorld::Site(Coordinate(100, 100), Farm));
    CentreAt(100, 100);
    TileModel* farm = model->GetShowingTile(Coordinate(100, 100));
    ASSERT_NE(farm, nullptr);
    // The farm is 40 tiles off on both axes, about 57 in a straight line, and stays. The distance
    // is therefore taken per axis, and the window is a square.
    CentreAt(140, 60);
    EXPECT_EQ(model->GetShowingTile(Coordinate(100, 100)), farm);
    EXPECT_TRUE(pooled.empty());
    // 41 tiles off on one axis is enough for the release, even with the other axis at 0.
    CentreAt(141, 100);
    EXPECT_EQ(model->GetShowingTile(Coordinate(100, 100)), nullptr);
    // The object is switched off and kept, not destroyed, so the pointer can still be read and
    // compared afterwards.
    EXPECT_FALSE(farm->ActiveSelf());
    ASSERT_FALSE(pooled.empty());
    EXPECT_EQ(pooled.front(), farm);

    // Back again: the pooled object comes back for the same asset, nothing new is made.
    int created = 0;
    // The listener is added only now, so the count starts after the farm was first made and shows
    // what the return creates.
    model->Created.Add([&](void*, EventArgs<>&) { ++created; });
    CentreAt(100, 100);
    EXPECT_EQ(model->GetShowingTile(Coordinate(100, 100)), farm);
    EXPECT_TRUE(farm->ActiveSelf());
    EXPECT_EQ(created, 0);
    // The pool counts the objects made for an asset whether they are free or in use: the farm is
    // on the map here and the size is still 1.
    EXPECT_EQ(model->PoolSize(TileModel::GetFullPath("World_Farm_1", Model::TileTrait::NormalResource)), 1u);
}

TEST_F(WorldModelTest, WarmingTheMonsterPoolLeavesOneFreeObjectPerMonsterAssetForTheMapToTake) {
    ASSERT_GE(Model::Monster::All().size(), 2u);
    // Pools are kept by full asset path, so the names go through the same conversion the model
    // uses for monsters.
    const std::string goblin = TileModel::GetFullPath("Monster_6000001", Model::TileTrait::NormalMonster);
    const std::string wolf = TileModel::GetFullPath("Monster_6000002", Model::TileTrait::NormalMonster);
    model->CacheMonsterModel();
    // One object for each of the two assets, made without any tile on the map. Nothing is shown
    // yet.
    EXPECT_EQ(model->PoolSize(goblin), 1u);
    EXPECT_EQ(model->PoolSize(wolf), 1u);
    EXPECT_EQ(model->ShowingCount(), 0u) << "warmed objects are not shown";
    model->CacheMonsterModel();
    EXPECT_EQ(model->PoolSize(goblin), 1u) << "a second warming takes the free object back out";

    // A monster on the map takes its warmed object: nothing new is made.
    int created = 0;
    // Counting starts after the warming, so a 0 below means that the map took a warmed object.
    model->Created.Add([&](void*, EventArgs<>&) { ++created; });
    Place(SampleWorld::Site(Coordinate(100, 100), Monster));
    CentreAt(100, 100);
    TileModel* shown = model->GetShowingTile(Coordinate(100, 100));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(created, 0);
    // Still 1 with the monster on the map, so the shown object is the pool's own and no second one
    // was added.
    EXPECT_EQ(model->PoolSize(goblin), 1u);
}

TEST_F(WorldModelTest, TheWindowIsClampedAtTheMapCorners) {
    // Opposite corners, the lowest and the highest index of a map of 1200 by 1200 tiles, so that
    // both ends of the clamp are covered.
    Place(SampleWorld::Site(Coordinate(0, 0), Farm));
    Place(SampleWorld::Site(Coordinate(1199, 1199), RichFarm));
    // A centre off the map is clamped before the subscription and the search.
    model->UpdateCurrentCenterCoordinate(-5000.0f, -5000.0f);
    // The reported centre is the clamped one. A raw -5000 would lie 4400 tiles outside the map.
    EXPECT_EQ(centres.back(), Coordinate(0, 0));
    ASSERT_NE(model->GetShowingTile(Coordinate(0, 0)), nullptr);
    // 40 tiles from the corner on both axes is the last distance at which the object stays; 41 on
    // one axis releases it below.
    CentreAt(40, 40);
    EXPECT_NE(model->GetShowingTile(Coordinate(0, 0)), nullptr);
    CentreAt(41, 0);
    EXPECT_EQ(model->GetShowingTile(Coordinate(0, 0)), nullptr);

    CentreAt(1199, 1199);
    ASSERT_NE(model->GetShowingTile(Coordinate(1199, 1199)), nullptr);
    // The same limits seen from the far corner: 1199 - 40 = 1159 keeps the object and 1158 lets it
    // go.
    CentreAt(1159, 1159);
    EXPECT_NE(model->GetShowingTile(Coordinate(1199, 1199)), nullptr);
    CentreAt(1158, 1199);
    EXPECT_EQ(model->GetShowingTile(Coordinate(1199, 1199)), nullptr);
}

TEST_F(WorldModelTest, AReplacedRecordRebindsAndAVanishedOneReleases) {
    Place(SampleWorld::City(Coordinate(30, 30), 7, 2));
    CentreAt(30, 30);
    auto* castle = dynamic_cast<Client::UserCastleModel*>(model->GetShowingTile(Coordinate(30, 30)));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->Name(), "Ilse");
    // A new record of the same castle: announced, then bound again (the level's asset is the same).
    auto again = SampleWorld::City(Coordinate(30, 30), 7, 2, "Ilse II");
    // The coordinate and the level are unchanged; just the record object is a different one. That
    // alone has to make the model bind again.
    Place(again);
    // Emptied here so that the check after the update sees the release of the old record and
    // nothing from before.
    pooled.clear();
    CentreAt(30, 30);
    EXPECT_FALSE(pooled.empty());
    // Looked up again, because the object shown after the new binding need not be the one held
    // from before.
    auto* rebound = dynamic_cast<Client::UserCastleModel*>(model->GetShowingTile(Coordinate(30, 30)));
    ASSERT_NE(rebound, nullptr);
    // Compares the pointers, so a view that kept the old record would fail even if its visible
    // data were equal.
    EXPECT_EQ(rebound->Tile(), again);
    EXPECT_EQ(rebound->Name(), "Ilse II");
    // A null entry stands for an empty tile. The next update finds no record there and takes the
    // object off the map.
    map.Set(Coordinate(30, 30), nullptr);
    CentreAt(30, 30);
    EXPECT_EQ(model->GetShowingTile(Coordinate(30, 30)), nullptr);
    // The released object is inactive but still exists, which is why it can be asked here.
    EXPECT_FALSE(rebound->ActiveSelf());
}

TEST_F(WorldModelTest, EveryCastleLevelOfTheTablesIsDrawnInItsOwnLook) {
    LoadSampleAtlas("spriteatlas.world_map");
    // The user's time is pinned along with the model's, because whether an upgrade has ended is a
    // comparison with the present time.
    Hub().CurrentUser()->SetNow(Clock());
    const auto& levels = Model::CityProperty::All();
    ASSERT_GE(levels.size(), 5u);
    // The last row's ID serves as the highest level, which relies on the table being in ascending
    // order of level.
    const int32_t top = levels.back()->ID();
    struct Case {
        int32_t stored;
        bool upgraded; // the castle's upgrade has ended: one level more than stored
    };
    std::vector<Case> cases;
    for (const auto& row : levels)
        cases.push_back({row->ID(), false});
    // Starts one below the top so that the level after the upgrade still has a row. With a top of
    // 5, a castle stored as 4 has to appear as 5.
    cases.push_back({top - 1, true});
    int32_t x = 20;
    for (const Case& c : cases) {
        const int32_t level = c.stored + (c.upgraded ? 1 : 0);
        SCOPED_TRACE("castle level " + std::to_string(level) + (c.upgraded ? " (upgraded)" : ""));
        const auto row = Model::CityProperty::Get(level);
        ASSERT_NE(row, nullptr);
        auto tile = SampleWorld::City(Coordinate(x, 30), 7, c.stored);
        // The upgrade ended one minute ago, so the castle already counts as one level higher
        // although its record still holds the old level.
        if (c.upgraded)
            tile->Settler()->castleUpgradeFinishTime =
                TimeHelper::ToShort(DateTime(Clock().Ticks() - TimeSpan::TicksPerMinute));
        Place(tile);
        // The centre tile does not have to wait for the one-object budget, so a single update is
        // enough to show the castle.
        CentreAt(x, 30);
        auto* castle = dynamic_cast<Client::UserCastleModel*>(model->GetShowingTile(Coordinate(x, 30)));
        ASSERT_NE(castle, nullptr);
        EXPECT_EQ(castle->Level(), level);
        EXPECT_EQ(castle->PrefabName(), row->PrefabName());
        auto* look = castle->gameObject()->GetComponentInChildren<Motor::SpriteRenderer>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->sprite(), nullptr) << look->spriteName();
        // The sprite's name carries the level, so a look shared by two levels would be noticed.
        EXPECT_EQ(look->sprite()->name(), "Tile_Castle_Lv" + std::to_string(level));
        // Castles stand four tiles apart, so none is placed on the footprint of the one before it.
        x += 4;
    }
}

TEST_F(WorldModelTest, MarchViewsEndWithTheirMarchesAfterTheGraceUnlessWithdrawing) {
    // Both marches end at the same moment, so the status is the only difference that can explain
    // why one view goes earlier.
    March(1, MarchStatus::Marching, 10);
    March(2, MarchStatus::Withdrawing, 10);
    int finished = 0;
    model->FinishedMarch.Add([&](void*, EventArgs<>&) { ++finished; });
    model->UpdateMarches();
    ASSERT_EQ(model->MarchingCount(), 2u);
    ASSERT_NE(model->GetMarchAppearanceModel(1), nullptr);

    // Half a second past the end of 10 s, inside the grace of one second that a marching view is
    // given.
    Advance(10.5);
    model->UpdateMarches();
    // The withdrawing march goes in the frame it passes its end; the marching one has 0.5 s more.
    EXPECT_EQ(model->GetMarchAppearanceModel(2), nullptr);
    // Ending a view also takes the march out of the set, through the callback given in the
    // sources.
    EXPECT_FALSE(marches->ContainsKey(2));
    EXPECT_NE(model->GetMarchAppearanceModel(1), nullptr);
    EXPECT_EQ(finished, 1);
    // The clock is now 10.5 + 0.5 = 11 s on, exactly one second past the end, and that is enough
    // for the marching view to go.
    Advance(0.5);
    model->UpdateMarches();
    EXPECT_EQ(model->GetMarchAppearanceModel(1), nullptr);
    EXPECT_EQ(model->MarchingCount(), 0u);
    EXPECT_EQ(finished, 2);

    // A march that arrived after its end only leaves the set; one the set dropped keeps moving until its
    // end; ending an id without a view does nothing.
    March(3, MarchStatus::Marching, -2);
    March(4, MarchStatus::Marching, 5);
    model->UpdateMarches();
    EXPECT_FALSE(marches->ContainsKey(3));
    marches->Remove(4);
    // March 4 got its view in the update before it was dropped, and its end is still ahead.
    // Missing from the set is therefore no reason to remove a view.
    model->UpdateMarches();
    EXPECT_NE(model->GetMarchAppearanceModel(4), nullptr);
    model->FinishMarching(99, false);
    // Still 2: neither the march that was already over nor the unknown ID raised the event, since
    // neither had a view to end.
    EXPECT_EQ(finished, 2);
}

TEST_F(WorldModelTest, MarchViewsArrivingBetweenOthersAreFoundAndADroppedOneStillEnds) {
    March(20, MarchStatus::Marching, 30);
    March(40, MarchStatus::Marching, 30);
    model->UpdateMarches();
    // Newcomers below, between and above the views already made.
    March(10, MarchStatus::Marching, 30);
    // The short one sits in the middle on purpose, so that its later removal has neighbours on
    // both sides.
    March(30, MarchStatus::Marching, 2);
    March(50, MarchStatus::Marching, 30);
    model->UpdateMarches();
    ASSERT_EQ(model->MarchingCount(), 5u);
    // Asking the view for its own ID catches a lookup that returns a neighbour instead of the
    // march wanted.
    for (int64_t id : {10, 20, 30, 40, 50}) {
        ASSERT_NE(model->GetMarchAppearanceModel(id), nullptr) << id;
        EXPECT_EQ(model->GetMarchAppearanceModel(id)->MarchID(), id);
    }
    // Dropped from the set, the short march keeps its view until a second after its end, its neighbours
    // stay.
    marches->Remove(30);
    // Half a second past the end of 2 s, so the view is still within its grace. The next half
    // second brings the clock to 3 s and ends it.
    Advance(2.5);
    model->UpdateMarches();
    EXPECT_NE(model->GetMarchAppearanceModel(30), nullptr);
    Advance(0.5);
    model->UpdateMarches();
    EXPECT_EQ(model->GetMarchAppearanceModel(30), nullptr);
    EXPECT_EQ(model->MarchingCount(), 4u);
    EXPECT_NE(model->GetMarchAppearanceModel(20), nullptr);
    EXPECT_NE(model->GetMarchAppearanceModel(40), nullptr);
}

TEST_F(WorldModelTest, MarchFiguresFollowTheTroopCount) {
    auto march = March(5, MarchStatus::Marching, 30);
    // One below the step: 9999 infantry give one figure, 10000 give two.
    march->EvenInfantryCount = 9999;
    model->UpdateMarches();
    EXPECT_EQ(model->GetMarchAppearanceModel(5)->MarkerCount(), 1);
    // A copy is changed and put in the set under the same ID, the way a new state replaces an old
    // one. The view already made has to pick it up.
    auto grown = std::make_shared<MarchAppearance>(*march);
    grown->Status = MarchStatus::Battle;
    grown->EvenInfantryCount = 10000;
    // One tick later is the smallest difference that makes the copy newer than the record the view
    // was built from.
    grown->UpdateTime = DateTime(march->UpdateTime.Ticks() + 1);
    marches->Set(5, grown);
    model->UpdateMarches();
    EXPECT_EQ(model->GetMarchAppearanceModel(5)->MarkerCount(), 2);
}

TEST_F(WorldModelTest, TheOverlayPaintsEveryRestrictedTileAndAnEmptyMaskPaintsNothing) {
    model->UpdateReservedTilesMaskTexture();
    EXPECT_EQ(model->ReservedTileCount(), 0u);
    // Without restricted tiles no texture is made at all, so users of it have to allow for null.
    EXPECT_EQ(model->ReservedTilesTexture(), nullptr);
    ASSERT_NE(model->Ground(), nullptr);
    EXPECT_FALSE(model->Ground()->enabled) << "no restricted tile: the ground draws nothing";

    std::vector<uint8_t> mask(Model::WorldMapRestriction::ByteCount, 0);
    // A row of 1200 tiles takes 1200 / 8 = 150 bytes, and the highest bit is the leftmost tile.
    // Byte 0 with 0x80 is x 0 in row 0; byte 150 with 0x01 is x 7 in row 1.
    mask[0] = 0x80;   // (0, 0)
    mask[150] = 0x01; // (7, 1)
    // Load expects the mask compressed. The count and the textures change only with the update
    // call that follows.
    Model::WorldMapRestriction::Load(Model::Gzip::Compress(mask));
    model->UpdateReservedTilesMaskTexture();
    EXPECT_EQ(model->ReservedTileCount(), 2u);
    const auto& texture = model->ReservedTilesTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1200);
    // In the mask texture a low byte of 0 means restricted and 0xFF means free.
    EXPECT_EQ(texture->GetPixel(0, 0) & 0xFFu, 0u);
    EXPECT_EQ(texture->GetPixel(7, 1) & 0xFFu, 0u);
    EXPECT_EQ(texture->GetPixel(1, 0) & 0xFFu, 0xFFu);
    // The ground draws the restricted tiles shaded over the whole map, its bottom row the first row of
    // tiles, and pulses.
    Motor::SpriteRenderer* ground = model->Ground();
    ASSERT_TRUE(ground->enabled);
    EXPECT_EQ(ground->facing, Motor::SpriteRenderer::Facing::Lying);
    EXPECT_EQ(ground->size, Motor::Vector2(1200.0f, 1200.0f));
    ASSERT_NE(ground->sprite(), nullptr);
    const auto& shade = ground->sprite()->texture();
    ASSERT_NE(shade, nullptr);
    // The shade works the other way round: it is non-zero where a tile is restricted. Its rows are
    // also flipped, so tile row y is found at 1199 - y, and row 1 at 1198.
    EXPECT_NE(shade->GetPixel(0, 1199) & 0xFFu, 0u) << "tile (0, 0)";
    EXPECT_NE(shade->GetPixel(7, 1198) & 0xFFu, 0u) << "tile (7, 1)";
    EXPECT_EQ(shade->GetPixel(1, 1199) & 0xFFu, 0u) << "tile (1, 0) is free";
    EXPECT_EQ(ground->material()->GetTexture("_MaskTex"), texture);
    // The pulse sets the material's alpha. The test checks the range and not one value, since the
    // alpha depends on the moment; the exact values at 4 s and 8 s are checked on the function
    // itself.
    model->LateUpdate();
    EXPECT_GE(ground->material()->color.a, 0.3f);
    EXPECT_LE(ground->material()->color.a, 1.3f);
    EXPECT_FLOAT_EQ(Client::WorldModel::GroundPulseAlpha(4.0f), 1.3f);
    EXPECT_FLOAT_EQ(Client::WorldModel::GroundPulseAlpha(8.0f), 0.3f);
    // The selection frame pulses between 0.3 and 0.55 over two seconds.
    for (const auto& [seconds, alpha] :
         {std::pair{0.0f, 0.3f}, {0.5f, 0.425f}, {1.0f, 0.55f}, {1.5f, 0.425f}, {2.0f, 0.3f}})
        EXPECT_FLOAT_EQ(Client::SelectedTileModel::PulseAlpha(seconds), alpha) << seconds;

    // A restricted tile blocks a footprint on it.
    auto* object = Motor::GameObject::Create("Preview");
    auto* preview = object->AddComponent<Client::PutDownModel>();
    preview->Size = 2;
    // With size 2 at (6, 0) the footprint covers x 6 to 7 and y 0 to 1. Its far corner is the
    // restricted tile (7, 1), so a check of the origin alone would miss it.
    preview->Location = Coordinate(6, 0);
    EXPECT_FALSE(model->IsEmptyArea(preview, Motor::Rect()));
    // Covers (20, 20) to (21, 21), far from both restricted tiles.
    preview->Location = Coordinate(20, 20);
    EXPECT_TRUE(model->IsEmptyArea(preview, Motor::Rect()));
}

TEST_F(WorldModelTest, AMovedCastleLandsWithAThreeSecondEffect) {
    model->MoveCityDirection(Coordinate(10, 20));
    // The effect is searched for in the scene, as the call that starts it hands nothing back here.
    auto* fx = Motor::Object::FindObjectOfType<Client::FxDirection>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->FxTime, 3.0f);
    // The centre of a two by two footprint at (10, 20): 10 - 600 + 1 = -589 and 20 - 600 + 1 =
    // -579. The effect thus plays in the middle of the castle and not at its corner tile.
    EXPECT_EQ(fx->Position(), Motor::Vector3(-589, 0, -579));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
