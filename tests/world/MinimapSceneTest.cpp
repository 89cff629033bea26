// The minimap over the world scene on the sample content: opened from the world HUD centred on the tile in
// view, its markers and territory squares, the switches, and the taps that jump the world view there (a
// marker's own tile, the ground's tile) or do nothing (a drag).
#include <cmath>
#include <memory>
#include <string>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/records/GameStates.h"
#include "model/records/ProtobufDummy.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/Throne.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/WorldFixtures.h"
#include "tests/world/SampleWorld.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/TileModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MinimapScene;
using Client::WorldScene;
using Model::World::Coordinate;

std::shared_ptr<Model::AllianceMember> Member(int32_t userID, Coordinate city) {
    auto member = std::make_shared<Model::AllianceMember>();
    member->SetUserID(userID);
    member->SetCityLocation(city);
    return member;
}

// Puts a site into an alliance's territory as the login's record would.
struct SitesField {
    int32_t key = 0;
    std::shared_ptr<Model::World::AllianceSite> site;
    template <class F> void operator()(const char* name, F& field) {
        if constexpr (requires { field->Set(key, site); })
            if (std::string_view(name) == "sites") field->Set(key, site);
    }
};

void AddSite(Model::Alliance& alliance, int32_t key, int32_t buildingID, Coordinate at) {
    SitesField field{key, std::make_shared<Model::World::AllianceSite>(buildingID, at, 1000)};
    Model::AllianceComponents::AllianceTerritoryComponent::Fields(alliance.Territory(), field);
}

class MinimapSceneTest : public SampleWorldFixture<ScreenFixture> {
protected:
    void SetUp() override {
        SampleWorldFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::InstallMinimap(SampleContentDir());
        if (HasFatalFailure()) return;
        world = SampleWorld::Start([this] { Frame(); });
    }
    void TearDown() override {
        Hub().Alliance().SetAlliance(nullptr);
        SampleWorldFixture::TearDown();
    }
    // Opens the minimap from the world HUD and runs frames until it is ready (an earlier one still
    // unloading makes it wait for that first).
    MinimapScene* Open() {
        world->OpenMinimap();
        MinimapScene* minimap = nullptr;
        for (int i = 0; i < 100; ++i) {
            minimap = dynamic_cast<MinimapScene*>(Client::SceneManager::Instance()->CurrentScene());
            if (minimap != nullptr && minimap->ReadyToHandler) break;
            Frame();
        }
        EXPECT_NE(minimap, nullptr);
        EXPECT_TRUE(minimap == nullptr || minimap->ReadyToHandler);
        return minimap;
    }
    // A finger down and up at the screen point of a minimap point, moved by `drag` pixels on the way.
    void TapMinimap(MinimapScene& minimap, Motor::Vector3 point, float drag = 0.0f) {
        Motor::Camera* camera = minimap.Camera->CachedCamera();
        const Motor::Vector3 screen = camera->WorldToScreenPoint(point);
        finger.TouchBegin(0, Motor::Vector2(screen.x, screen.y));
        Frame();
        if (drag != 0.0f) {
            finger.TouchMove(0, Motor::Vector2(screen.x + drag, screen.y));
            Frame();
        }
        finger.TouchEnd(0);
        Frame();
    }
    bool WorldIsCurrent() const { return Client::SceneManager::Instance()->CurrentScene() == world; }
    void ExpectWorldOver(Coordinate tile) {
        const Motor::Vector3 at = world->Camera->CameraPosition();
        const Motor::Vector3 expected = Client::TileModel::ConvertTileIndexToWorldPosition(tile.X, tile.Y);
        EXPECT_FLOAT_EQ(at.x, expected.x);
        EXPECT_FLOAT_EQ(at.z, expected.z);
    }

    WorldScene* world = nullptr;
    // The fixture's frames end each input frame; this script only writes the touches.
    Motor::InputScript finger;
};

TEST_F(MinimapSceneTest, OpensOverTheViewWithTheCityMarkerAndTheServerInTheTopBar) {
    ASSERT_NE(world, nullptr);
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(MinimapScene::DefaultTilePosition(), castle);
    ASSERT_NE(minimap->OwnCityMarker(), nullptr);
    EXPECT_EQ(minimap->OwnCityMarker()->Coordinate(), castle);
    EXPECT_EQ(minimap->OwnCityMarker()->IconFilename(), "Map/Marker_01");
    // No alliance: nothing to switch; no throne war: the throne marker is hidden.
    EXPECT_TRUE(minimap->AllianceMemberMarkers().empty());
    EXPECT_TRUE(minimap->Territories().empty());
    ASSERT_NE(minimap->ThroneMarker(), nullptr);
    EXPECT_FALSE(minimap->ThroneMarker()->gameObject()->activeSelf());
    ASSERT_NE(minimap->Screen(), nullptr);
    EXPECT_EQ(minimap->Screen()->ServerIDLabel()->Text(),
              "#" + std::to_string(Hub().GameStates()->ServerID()));
    // The camera looks at the tile in view.
    const Motor::Vector3 at = minimap->Camera->CameraPosition();
    EXPECT_NEAR(at.x, (castle.X - 600) / 5.0f, 0.01f);
    EXPECT_NEAR(at.z, (castle.Y - 600) / 5.0f, 0.01f);

    // The view switch: the first press shows the frame, the second hides it.
    EXPECT_FALSE(minimap->Screen()->ViewSelectShown());
    minimap->Screen()->ToggleViewSelect();
    EXPECT_TRUE(minimap->Screen()->ViewSelectShown());
    EXPECT_TRUE(minimap->Screen()->ViewSelectFrame()->activeSelf());
    minimap->Screen()->ToggleViewSelect();
    EXPECT_FALSE(minimap->Screen()->ViewSelectShown());

    // Back: the world again, where it was.
    // (The fixture has no over-the-UI hook for the camera, so the button is pressed directly.)
    minimap->Screen()->OnBackButton();
    Frame();
    EXPECT_TRUE(WorldIsCurrent());
    ExpectWorldOver(castle);
}

// The markers stand facing the camera and read the right way round: an icon's right is the screen's right
// and its up the screen's up (seen from behind, its letters would be mirrored).
TEST_F(MinimapSceneTest, TheMarkersIconsFaceTheCameraTheRightWayRound) {
    ASSERT_NE(world, nullptr);
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    for (int i = 0; i < 5; ++i)
        Frame();
    Motor::Camera* camera = minimap->Camera->CachedCamera();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(minimap->OwnCityMarker(), nullptr);
    auto* icon = minimap->OwnCityMarker()->GetComponentInChildren<Motor::Image>();
    ASSERT_NE(icon, nullptr);
    const Motor::Transform* t = icon->transform();
    const Motor::Vector3 at = camera->WorldToScreenPoint(t->position());
    const Motor::Vector3 right = camera->WorldToScreenPoint(t->position() + t->right());
    const Motor::Vector3 up = camera->WorldToScreenPoint(t->position() + t->up());
    EXPECT_GT(right.x - at.x, 0.5f) << "the icon's right is drawn to the screen's left: mirrored";
    EXPECT_GT(up.y - at.y, 0.5f) << "the icon is drawn upside down";
}

// The player finds his own on the overview: each march where it is now, moving as it goes and gone once the
// march is, and the sites the client's map knows, each by its kind's icon.
TEST_F(MinimapSceneTest, ThePlayersMarchesStandWhereTheyAreAndTheKnownSitesShow) {
    ASSERT_NE(world, nullptr);
    Model::User& user = *Hub().CurrentUser();
    const Coordinate farm(castle.X - 10, castle.Y + 4), target(castle.X + 20, castle.Y);
    Hub().World().Map().Set(farm, SampleWorld::Spawned(farm, 6600001, Clock()));
    auto march = ReportedMarch(user.ID(), 5, 100, Clock().AddSeconds(100));
    march->SetOrigin(castle);
    march->SetDestination(target);
    march->SetUpdateTime(Clock());
    march->SetProgress(0.0);
    user.World().UpdateMarch(march);
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);

    ASSERT_EQ(minimap->MarchMarkers().size(), 1u);
    EXPECT_EQ(minimap->MarchMarkers()[0].first, march->ID());
    Client::MinimapMarker* marker = minimap->MarchMarkers()[0].second.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->IconFilename(), "Icon_March_Gather");
    EXPECT_LE(std::abs(marker->Coordinate().X - castle.X), 1);
    // Half its way later, half its way out.
    user.SetNow(Clock().AddSeconds(50));
    Frame();
    EXPECT_LE(std::abs(marker->Coordinate().X - (castle.X + 10)), 1) << marker->Coordinate().ToString();
    EXPECT_EQ(marker->Coordinate().Y, castle.Y);
    // Home again: its marker goes.
    user.World().ReturnMarch(march->ID());
    Frame();
    EXPECT_FALSE(marker->gameObject()->activeSelf());

    bool farmShown = false;
    for (const auto& site : minimap->SiteMarkers())
        if (site.Get() != nullptr && site->Coordinate() == farm) {
            farmShown = true;
            EXPECT_EQ(site->IconFilename(), "Tile_Icon_Farm");
        }
    EXPECT_TRUE(farmShown);
    // Smaller than the castle's marker, which stays the one the eye finds first.
    EXPECT_LT(marker->transform()->localScale().x, minimap->OwnCityMarker()->transform()->localScale().x);
}

TEST_F(MinimapSceneTest, AllianceMarkersAndSquaresAndTheirSwitches) {
    auto alliance = std::make_shared<Model::Alliance>();
    alliance->SetID(41);
    const int32_t me = Hub().CurrentUser()->ID();
    alliance->Member().AddMember(Member(me, castle));
    alliance->Member().AddMember(Member(me + 1, {500, 500}));
    alliance->Member().AddMember(Member(me + 2, {510, 520}));
    alliance->Member().AddMember(Member(me + 3, {530, 540}));
    alliance->Member().SetMaster(me + 1);
    AddSite(*alliance, 1, 5600101, {700, 700});
    AddSite(*alliance, 2, 5600701, {720, 700});
    alliance->Territory().SetCapitalSiteKey(1);
    Model::AllianceLeaflet ally;
    ally.AllianceID = 77;
    alliance->Diplomacy().AddDiplomacy(ally, Model::AllianceDiplomacyTrait::Union);
    Hub().CurrentUser()->Alliance().SetAllianceID(41);
    Hub().Alliance().SetAlliance(alliance);
    Requests().Clear();

    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    // The master, the capital and the two other members.
    EXPECT_EQ(minimap->AllianceMemberMarkers().size(), 4u);
    ASSERT_EQ(minimap->Territories().size(), 2u);
    // The capital's square is 2.6 times a flag's.
    EXPECT_FLOAT_EQ(minimap->Territories()[0]->transform()->localScale().x, 260.0f);
    EXPECT_FLOAT_EQ(minimap->Territories()[1]->transform()->localScale().x, 100.0f);

    // The union allies' sites arrive as blue squares.
    const auto asked = Requests().To("AllianceDiplomacy/GetUnionTerritory");
    ASSERT_EQ(asked.size(), 1u);
    auto table = std::make_shared<ProtobufDummy::SiteListMap>();
    auto sites = std::make_shared<List<std::shared_ptr<Model::World::AllianceSite>>>();
    sites->Add(std::make_shared<Model::World::AllianceSite>(5600701, Coordinate(900, 100), 1000));
    table->Set(77, sites);
    auto dummy = std::make_shared<ProtobufDummy>();
    dummy->dic2 = table;
    Requests().Reply(asked.back(), dummy);
    Frame();
    ASSERT_EQ(minimap->Territories().size(), 3u);

    // Each switch flips its list; twice brings everything back; the own city marker stays.
    minimap->ToggleAllianceMember();
    for (const auto& marker : minimap->AllianceMemberMarkers())
        EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(minimap->OwnCityMarker()->gameObject()->activeSelf());
    minimap->ToggleAllianceMember();
    for (const auto& marker : minimap->AllianceMemberMarkers())
        EXPECT_TRUE(marker->activeSelf());
    minimap->ToggleTerritory();
    for (const auto& square : minimap->Territories())
        EXPECT_FALSE(square->activeSelf());
}

TEST_F(MinimapSceneTest, TapsJumpTheWorldToTheTappedTileAndADragDoesNot) {
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    // A marker's tap goes to its own tile exactly.
    TapMinimap(*minimap, minimap->OwnCityMarker()->transform()->position());
    ASSERT_TRUE(WorldIsCurrent());
    ExpectWorldOver(castle);

    // Opened again at once, while the closed one's scene still unloads: a scene of its own, which lives
    // on once the old one has gone; a drag over the ground jumps nowhere.
    Motor::Ref<MinimapScene> closed(minimap);
    minimap = Open();
    ASSERT_NE(minimap, nullptr);
    EXPECT_FALSE(closed);
    Motor::Ref<MinimapScene> reopened(minimap);
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(WorldIsCurrent());
    TapMinimap(*minimap, {-50.1f, 0.0f, -30.1f}, 200.0f);
    EXPECT_FALSE(WorldIsCurrent());
    // The ground, once the drag's glide has stopped: the tile under the finger.
    for (int i = 0; i < 120; ++i)
        Frame();
    // (The drag moved the camera: the point is taken beside where it looks now.)
    const Motor::Vector3 looked = minimap->Camera->CameraPosition();
    const Motor::Vector3 point(std::floor(looked.x) + 5.1f, 0.0f, std::floor(looked.z) + 3.1f);
    TapMinimap(*minimap, point);
    ASSERT_TRUE(WorldIsCurrent());
    ExpectWorldOver({600 + static_cast<int32_t>(point.x * 5), 600 + static_cast<int32_t>(point.z * 5)});
}

// The back key pressed before the minimap's asset has loaded (before its start, or while it loads): the
// world comes back and nothing of the asset stays behind; the next opening is whole.
TEST_F(MinimapSceneTest, ClosedBeforeItsAssetLoadedLeavesNothingBehind) {
    for (int framesBefore : {0, 1}) {
        SCOPED_TRACE(framesBefore);
        world->OpenMinimap();
        auto* minimap = dynamic_cast<MinimapScene*>(Client::SceneManager::Instance()->CurrentScene());
        ASSERT_NE(minimap, nullptr);
        for (int i = 0; i < framesBefore; ++i)
            Frame();
        ASSERT_FALSE(minimap->ReadyToHandler);
        minimap->OnInputEscape();
        EXPECT_TRUE(WorldIsCurrent());
        for (int i = 0; i < 10; ++i)
            Frame();
        EXPECT_FALSE(Motor::SceneManager::GetSceneByName(MinimapScene::SceneAssetName).IsValid());
    }
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    ASSERT_NE(minimap->Camera.Get(), nullptr);
    EXPECT_NE(minimap->Screen(), nullptr);
}

// While the throne war runs, the throne marker stands on the flag's way (the carrying march's tile at its
// progress now, else the flag's tile) and hides when the war is over; the top bar names the holder with the
// flag of the holder's nation; a tap on the throne object goes to the throne's tile.
TEST_F(MinimapSceneTest, DuringTheWarTheThroneMarkerFollowsTheFlagAndTheTopBarNamesTheHolder) {
    auto throne = std::make_shared<Model::World::Throne>();
    throne->location = {598, 598};
    throne->flagLocation = {610, 620};
    throne->startTime = Clock().AddHours(-1);
    throne->updateTime = Clock();
    throne->conqueredAllianceID = 77;
    Hub().GameStates()->Throne = throne;
    Hub().GameStates()->SetKingName("Aldric");
    Hub().GameStates()->SetFlagID(1);
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    Client::MinimapMarker* marker = minimap->ThroneMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->Coordinate(), Coordinate(610, 620));

    auto march = std::make_shared<Model::World::MarchAppearance>();
    march->Origin = {610, 620};
    march->Destination = {630, 620};
    march->UpdateTime = Clock();
    march->EndTime = Clock().AddSeconds(100);
    throne->SetMarchAppearance(march);
    Clock() = Clock().AddSeconds(50);
    Frame();
    EXPECT_EQ(marker->Coordinate(), Coordinate(620, 620));

    EXPECT_EQ(minimap->Screen()->UserNameLabel()->Text(), "Aldric");
    ASSERT_NE(minimap->Screen()->FlagIcon(), nullptr);
    EXPECT_TRUE(minimap->Screen()->FlagIcon()->gameObject()->activeSelf());
    Motor::GameObject* palace = Motor::GameObject::Find(MinimapScene::ThroneObjectName);
    ASSERT_NE(palace, nullptr);
    EXPECT_EQ(minimap->TapTarget(palace, {0, 0, 0}), Coordinate(598, 598));

    throne->updateTime = throne->startTime.AddSeconds(-1);
    Frame();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

// The tap's rules by what was hit: the throne object and a marker by their tiles, the ground by its point
// (kept on the map, the far edge taken as the last tile).
TEST_F(MinimapSceneTest, ATapsTileByWhatItHit) {
    MinimapScene* minimap = Open();
    ASSERT_NE(minimap, nullptr);
    Motor::GameObject* ground = Motor::GameObject::Find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(minimap->TapTarget(ground, {-0.1f, 0, -0.1f}), Coordinate(600, 600));
    EXPECT_EQ(minimap->TapTarget(ground, {-0.3f, 0, 0.3f}), Coordinate(599, 601));
    EXPECT_EQ(minimap->TapTarget(ground, {120.0f, 0, 0}), Coordinate(1199, 600));
    EXPECT_EQ(minimap->TapTarget(ground, {121.0f, 0, 0}), std::nullopt);
    EXPECT_EQ(minimap->TapTarget(minimap->OwnCityMarker()->gameObject(), {0, 0, 0}), castle);
    EXPECT_EQ(minimap->TapTarget(nullptr, {0, 0, 0}), std::nullopt);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
