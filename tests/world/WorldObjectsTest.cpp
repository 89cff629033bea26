// The views of each kind of world object bound to sample tiles: the castle's art size, effects, caption,
// context rows and rebuild test; the monster's roaming tiles; the throne's and the posts' context rows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UserCastleModel;
using Model::World::Coordinate;
using State = Model::World::ThroneStateTrait;

class WorldObjectsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
    }
    template <class T> T* Make(const char* name) {
        return Motor::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST(CastleSizeTagTest, TheEffectSizeFollowsTheCastleLevelUnlessSkinnedOrKing) {
    struct Case {
        int32_t level;
        bool skin;
        bool king;
        const char* tag;
    };
    for (const Case c : {Case{9, false, false, "_Small"}, Case{10, false, false, "_Medium"},
                         Case{24, false, false, "_Medium"}, Case{25, false, false, "_Large"},
                         Case{1, true, false, "_Large"}, Case{1, false, true, "_Large"}})
        EXPECT_EQ(UserCastleModel::FxSizeTag(c.level, c.skin, c.king), c.tag) << c.level;
}

TEST_F(WorldObjectsTest, ACastleWithShieldAndFogShowsTheShieldOnlyAndBurnsBesides) {
    Hub().CurrentUser()->SetNow(Clock());
    auto tile = SampleWorld::City(Coordinate(40, 40), 7, 2);
    auto& owner = *tile->Settler();
    owner.ShieldEndTime = DateTime(Clock().Ticks() + 600'000'000);
    owner.FogEndTime = DateTime(Clock().Ticks() + 600'000'000);
    owner.bleedingEndTime = DateTime(Clock().Ticks() + 600'000'000);
    auto* castle = Make<UserCastleModel>("Castle");
    castle->InitializeTile(Coordinate(40, 40), tile);
    ASSERT_NE(castle->ShieldEffect(), nullptr);
    EXPECT_TRUE(castle->ShieldEffect()->activeSelf());
    EXPECT_EQ(castle->ShieldEffect()->name(), "CityShield_Small(Clone)");
    EXPECT_EQ(castle->FogEffect(), nullptr);
    ASSERT_NE(castle->BleedingEffect(), nullptr);
    EXPECT_TRUE(castle->BleedingEffect()->activeSelf());

    // The shield runs out: the watcher hides it within a second; the fog does not appear until a new binding.
    Hub().CurrentUser()->SetNow(DateTime(Clock().Ticks() + 601'0000000));
    Motor::Runtime::Tick(0.5f);
    EXPECT_TRUE(castle->ShieldEffect()->activeSelf());
    Motor::Runtime::Tick(0.6f);
    EXPECT_FALSE(castle->ShieldEffect()->activeSelf());
    EXPECT_EQ(castle->FogEffect(), nullptr);
}

TEST_F(WorldObjectsTest, TheCastleCaptionLevelAndRowsFollowItsOwner) {
    Model::User& player = *Hub().CurrentUser();
    player.World().SetCityLocation(Coordinate(40, 40));
    auto mine = SampleWorld::City(Coordinate(40, 40), player.ID(), 3, "Me");
    auto* castle = Make<UserCastleModel>("Castle");
    castle->InitializeTile(Coordinate(40, 40), mine);
    EXPECT_EQ(castle->Name(), "Me");
    EXPECT_EQ(castle->Level(), 3);
    EXPECT_EQ(castle->PrefabName(), "City_Castle_Lv3");
    EXPECT_EQ(castle->GetContextID(), 1320001);
    EXPECT_TRUE(castle->PossibleRally());
    EXPECT_FALSE(castle->CheckChangedAsset(mine));

    auto other = SampleWorld::City(Coordinate(50, 50), 99, 1, "Them");
    castle->InitializeTile(Coordinate(50, 50), other);
    EXPECT_EQ(castle->GetContextID(), 1320003);
    other->Settler()->SetThroneTitleID(3);
    EXPECT_EQ(castle->GetContextID(), 1321013);
    // A level-up of the shown castle asks for the new art.
    other->Settler()->castleLevel = 2;
    EXPECT_TRUE(castle->CheckChangedAsset(other));
}

TEST_F(WorldObjectsTest, AMonsterRoamsAmongTheTilesOfItsFootprintInRowOrder) {
    auto* monster = Make<Client::NormalMonsterModel>("Monster");
    // A two-tile footprint (a city's record stands in for a large monster's).
    monster->InitializeTile(Coordinate(10, 20), SampleWorld::City(Coordinate(10, 20), 1));
    EXPECT_EQ(monster->RoamingCoordinates(),
              (std::vector<Coordinate>{{10, 20}, {11, 20}, {10, 21}, {11, 21}}));
    const Motor::Vector3 target = monster->RoamingTargetPosition();
    bool onFootprint = false;
    for (const Coordinate& at : monster->RoamingCoordinates())
        onFootprint |= target == Client::TileModel::ConvertTileIndexToWorldPosition(at.X, at.Y);
    EXPECT_TRUE(onFootprint);
}

TEST(ThroneRowsTest, TheThroneAndItsPostsOpenTheRowOfTheWarState) {
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Preparation), 1320305);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Phase1), 1320306);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::CarryingFlag), 1320311);
    EXPECT_EQ(Client::ThroneModel::GetContextID(State::Phase2), 1320311);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase1, 5, 5), 1320308);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase1, 6, 5), 1320307);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Phase2, 0, 5), 1320312);
    EXPECT_EQ(Client::ThronePostModel::GetContextID(State::Preparation, 5, 5), 1320311);
}

TEST(WorldHudTextTest, TheLocationHidesOnlyWhenBothCoordinatesAreNegative) {
    EXPECT_EQ(Client::UIWorldHUD::LocationText(-1, 5), "X:-1 Y:5");
    EXPECT_EQ(Client::UIWorldHUD::LocationText(-1, -1), "X:? Y:?");
    EXPECT_EQ(Client::UIWorldHUD::LocationText(120, 340), "X:120 Y:340");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

class WorldHudTest : public ScreenFixture {};

TEST_F(WorldHudTest, AHudWithoutItsWorldGroupsHasNoMarchListAndItsCallsDoNothing) {
    AddTemplate("UI_Prefabs/HUD/HUD_Bare", R"({"name": "HUD_Bare", "ui": true, "rect": {"fill": true},
        "components": [{"type": "Canvas"}], "children": [{"name": "Group_Bottom", "ui": true}]})");
    auto* hud = Open<Client::UIWorldHUD>("UI_Prefabs/HUD/HUD_Bare");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->HasMarchQueueList());
    hud->UpdateMarch(7);
    hud->InstantReturnMarch(7);
    // Without a location panel or compass the setters do nothing either.
    hud->SetLocation(1, 2);
    hud->SetActiveCompass(true);
    hud->SetCompassAngle(30.0f);
    hud->SetOwnerCastelDistance(1234567);
    EXPECT_FALSE(hud->IsCompassActive());
}

TEST_F(WorldHudTest, TheCompassTurnsOnlyWhileShownAndTheDistanceHasSeparators) {
    SampleWorld::Install(SampleContentDir());
    auto* hud = Open<Client::UIWorldHUD>(Client::UIBaseHUD::AssetPath);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->HasMarchQueueList());
    hud->SetActiveCompass(false);
    hud->SetCompassAngle(30.0f);
    EXPECT_EQ(hud->CompassButton()->transform()->localRotation(), Motor::Quaternion::identity);
    hud->SetActiveCompass(true);
    hud->SetCompassAngle(30.0f);
    EXPECT_NEAR(hud->CompassButton()->transform()->localEulerAngles().z, 30.0f, 0.01f);
    hud->SetOwnerCastelDistance(1234567);
    EXPECT_EQ(hud->CityDistanceText()->Text(), "1,234,567");
    int searches = 0;
    hud->SetCoordinateSearch([&searches](void*, EventArgs<>&) { ++searches; });
    Tap("Group_Bottom/Group_World/World_Location/01_Btn");
    EXPECT_EQ(searches, 1);
}

TEST(SampleWorldAreasTest, TheCastlesAreaHoldsTheCastleItsNeighboursAndTheSites) {
    using Tools::LocalWorldAreas;
    Model::UserAppearance owner;
    owner.userID = 5;
    owner.name = "Me";
    const Coordinate castle(310, 430);
    auto area = LocalWorldAreas::Area(Model::World::WorldMap::GetAreaIndex(castle), 3, &owner, castle);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Version(), 3);
    ASSERT_NE(area->Whole(), nullptr);
    int cities = 0, sites = 0;
    bool home = false;
    for (const auto& tile : *area->Whole()) {
        ASSERT_NE(tile, nullptr);
        tile->Setup();
        EXPECT_EQ(Model::World::WorldMap::GetAreaIndex(tile->Coordinate()), area->AreaID());
        if (tile->Trait() == Model::TileTrait::UserCity) {
            ++cities;
            home |= tile->Coordinate() == castle && tile->Settler()->UserID() == 5;
        } else {
            ++sites;
        }
    }
    EXPECT_TRUE(home);
    EXPECT_EQ(cities, 2);
    EXPECT_EQ(sites, 4); // two farms, a monster and the hell gate
    auto other = LocalWorldAreas::Area(0, 1, &owner, castle);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Whole()->Count(), 3);
    EXPECT_EQ(LocalWorldAreas::Area(-1, 1, &owner, castle), nullptr);
    EXPECT_EQ(LocalWorldAreas::Area(Model::World::WorldMap::AreaMaxCount, 1, nullptr, castle), nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
