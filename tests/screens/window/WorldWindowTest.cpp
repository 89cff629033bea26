#include <cstdint>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "model/world/AreaHistory.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "net/connection/Routes.h"
#include "tests/screens/window/SceneWindowFixtures.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/world/SampleWorld.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/scene/WorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::AreaHistory;
using Model::World::Coordinate;

// The world map opened over the player's castle in a window: the portrait design scaled into it.
class WorldWindowTest : public WorldWindowFixture {
protected:
    Motor::Vector2 ScreenOf(Coordinate tile, int32_t size) {
        const Motor::Vector3 at =
            Client::TileModel::ConvertTileIndexToWorldCenterPosition(tile.X, tile.Y, size);
        const Motor::Vector3 screen = Motor::Camera::main()->WorldToScreenPoint(at);
        return Motor::Vector2(screen.x, screen.y);
    }
};

TEST_F(WorldWindowTest, TheMapAroundTheCastleShowsTheCastleItsNeighboursAndTheWorldHud) {
    Client::WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    // The server's area around the castle: the castle, a farm to its east and a monster to its north.
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    const Coordinate farm(castle.X + 4, castle.Y);
    const Coordinate monster(castle.X, castle.Y + 4);
    whole->Add(SampleWorld::Spawned(farm, 6600001, Clock()));
    whole->Add(SampleWorld::Spawned(monster, 6600101, Clock()));
    // A neighbour at the tables' top castle level, to the castle's west.
    const Coordinate neighbour(castle.X - 5, castle.Y);
    whole->Add(SampleWorld::City(neighbour, 99, 5, "Top"));
    Requests().Notice(Notices::World::UpdateArea,
                      std::make_shared<AreaHistory>(Model::World::WorldMap::GetAreaIndex(castle), 1, whole));
    Hub().Update();
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_EQ(world->GetWorldModel()->ShowingCount(), 4u);
    ASSERT_NE(Motor::Camera::main(), nullptr);

    // The castle in the middle of the screen (the camera stands over its lowest tile, half a tile from the
    // centre of its 2 x 2 footprint), the farm and the monster where their tiles are.
    const Motor::Vector2 home = ScreenOf(castle, 2);
    EXPECT_NEAR(home.x, ScreenWidth / 2.0f, 40.0f);
    EXPECT_NEAR(home.y, ScreenHeight / 2.0f, 40.0f);
    const Rgb castleArt = PixelAt(home);
    EXPECT_TRUE(castleArt.Near({180, 166, 150}, 12)) << "the castle: " << castleArt;
    const Rgb farmArt = PixelAt(ScreenOf(farm, 1));
    EXPECT_TRUE(farmArt.Near({230, 200, 90}, 12)) << "the farm: " << farmArt;
    const Rgb monsterArt = PixelAt(ScreenOf(monster, 1));
    EXPECT_TRUE(monsterArt.Near({110, 160, 70}, 12)) << "the monster: " << monsterArt;
    // The top-level castle in its own art: the middle tower only its level has.
    const Rgb topArt = PixelAt(ScreenOf(neighbour, 2));
    EXPECT_TRUE(topArt.Near({190, 60, 50}, 12)) << "the level 5 castle: " << topArt;
    // Between them, the map's own ground, grass green.
    const Rgb between = PixelAt(ScreenOf(Coordinate(castle.X + 2, castle.Y - 3), 1));
    EXPECT_FALSE(between.Near(castleArt, 30)) << "beside the castle: " << between;
    EXPECT_TRUE(between.Near({104, 148, 74}, 20)) << "the ground: " << between;

    // Over the map, the world HUD's coordinate panel and search button.
    Client::UIWorldHUD* hud = world->WorldHUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(SpriteAt("Group_Bottom/Group_World/World_Location/01_Btn"), "UI_HUD/Hud_Search")
        << "the coordinate search button shows the magnifier";
    // The widest coordinates fit the panel's text, which keeps clear of its two buttons.
    hud->SetLocation(Model::World::Tile::MapWidth - 1, Model::World::Tile::MapWidth - 1);
    Frame();
    auto* text =
        Node("Group_Bottom/Group_World/World_Location/Text")->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_LE(text->preferredWidth(), Motor::RectTransformUtility::LocalRect(*text->rectTransform()).width)
        << text->text();
    const Motor::Rect textBox = Motor::RectTransformUtility::WorldRect(*text->rectTransform());
    for (const char* button : {"01_Btn", "Bookmark_Btn"}) {
        auto* node = dynamic_cast<Motor::RectTransform*>(
            Node(std::string("Group_Bottom/Group_World/World_Location/") + button));
        ASSERT_NE(node, nullptr) << button;
        EXPECT_FALSE(textBox.Overlaps(Motor::RectTransformUtility::WorldRect(*node))) << button;
    }
    // The march queue's button lies whole on the screen.
    auto* queue =
        dynamic_cast<Motor::RectTransform*>(hud->transform()->Find("Group_Left/Group_World/MarchQueue/Btn"));
    ASSERT_NE(queue, nullptr);
    const Motor::Rect queueBox = Motor::RectTransformUtility::WorldRect(*queue);
    EXPECT_GE(queueBox.xMin(), 0.0f) << queueBox.xMin();
    EXPECT_LE(queueBox.xMax(), static_cast<float>(Motor::Screen::width())) << queueBox.xMax();
}

TEST_F(WorldWindowTest, ATapOnTheCastleDrawsItsMenuOverIt) {
    Client::WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    auto whole = std::make_shared<AreaHistory::TileList>();
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    Requests().Notice(Notices::World::UpdateArea,
                      std::make_shared<AreaHistory>(Model::World::WorldMap::GetAreaIndex(castle), 1, whole));
    Hub().Update();
    for (int i = 0; i < 4; ++i)
        Frame();
    // Through the camera's ray cast, on the middle of the castle's picture.
    Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(castle.X, castle.Y, 2);
    at.y = 0.02f;
    const Motor::Vector3 screen = Motor::Camera::main()->WorldToScreenPoint(at);
    TapAt(Motor::Vector2(screen.x, screen.y));
    for (int i = 0; i < 3; ++i)
        Frame();
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsShow);
    ASSERT_GE(menu->ActionCount(), 1);
    // The first button's corner in the button colour, over the map.
    auto* button = dynamic_cast<Motor::RectTransform*>(menu->ActionName(0)->transform()->parent());
    ASSERT_NE(button, nullptr);
    const Motor::Vector2 corner =
        Motor::RectTransformUtility::WorldRect(*button).center() + Motor::Vector2(-60.0f, 60.0f);
    const Rgb drawn = PixelAt(corner);
    EXPECT_TRUE(drawn.Near({51, 46, 38})) << "the first button: " << drawn;
}

TEST_F(WorldWindowTest, ATapNearTheEdgeOfADrawnTileOpensThatTilesMenu) {
    Client::WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    auto whole = std::make_shared<AreaHistory::TileList>();
    const Coordinate farm(castle.X + 3, castle.Y + 1);
    whole->Add(SampleWorld::City(castle, Hub().CurrentUser()->ID(), 2, "Me"));
    whole->Add(SampleWorld::Spawned(farm, 6600001, Clock()));
    Requests().Notice(Notices::World::UpdateArea,
                      std::make_shared<AreaHistory>(Model::World::WorldMap::GetAreaIndex(castle), 1, whole));
    Hub().Update();
    for (int i = 0; i < 4; ++i)
        Frame();
    // Inside the farm's drawn square, a little short of its corner towards the castle: the farm's own
    // picture there, and its menu on a tap.
    Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(farm.X, farm.Y, 1);
    at += Motor::Vector3(-0.35f, 0.0f, -0.35f);
    const Motor::Vector3 screen = Motor::Camera::main()->WorldToScreenPoint(at);
    const Rgb corner = PixelAt(Motor::Vector2(screen.x, screen.y));
    EXPECT_FALSE(corner.Near({104, 148, 74}, 20)) << "the farm's corner shows the ground: " << corner;
    TapAt(Motor::Vector2(screen.x, screen.y));
    for (int i = 0; i < 3; ++i)
        Frame();
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsShow) << "the tap on the drawn farm opened no menu";
    ASSERT_NE(menu->GetTileModel(), nullptr);
    EXPECT_EQ(menu->GetTileModel()->Location(), farm);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
