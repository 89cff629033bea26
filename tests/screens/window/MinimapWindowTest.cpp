#include <filesystem>
#include <memory>
#include <string>

#include "app/scenes/SceneManager.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "tests/screens/window/SceneWindowFixtures.h"
#include "tests/support/SampleAtlases.h"
#include "tests/world/SampleWorld.h"
#include "world/minimap/MinimapScene.h"
#include "world/scene/WorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;

// The minimap opened over the world in a window: its ground, the city's marker and its top bar.
class MinimapWindowTest : public WorldWindowFixture {
protected:
    void SetUp() override {
        WorldWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadSampleAtlas("spriteatlas.ui_worldmenu");
        SampleWorld::InstallMinimap(SampleContentDir());
    }
};

TEST_F(MinimapWindowTest, TheGroundTheCityMarkerAndTheTopBar) {
    Client::WorldScene* world = SampleWorld::Start([this] { Frame(); });
    ASSERT_TRUE(world->ReadyToHandler);
    world->OpenMinimap();
    auto* minimap = dynamic_cast<Client::MinimapScene*>(Client::SceneManager::Instance()->CurrentScene());
    ASSERT_NE(minimap, nullptr);
    for (int i = 0; i < 100 && !minimap->ReadyToHandler; ++i)
        Frame();
    ASSERT_TRUE(minimap->ReadyToHandler);
    for (int i = 0; i < 3; ++i)
        Frame();
    Motor::Camera* camera = Motor::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(minimap->OwnCityMarker(), nullptr);

    // The city's marker (the sample sprite's white keep in its middle) where the city is, the ground's
    // green beside it.
    const Motor::Vector3 marker =
        camera->WorldToScreenPoint(minimap->OwnCityMarker()->transform()->position());
    const Rgb city = PixelAt(Motor::Vector2(marker.x, marker.y));
    EXPECT_TRUE(city.Near({250, 250, 245}, 30)) << "the city's marker: " << city;
    const Motor::Vector3 beside = camera->WorldToScreenPoint(Motor::Vector3(-50.0f, 0.0f, -30.0f));
    const Rgb ground = PixelAt(Motor::Vector2(beside.x, beside.y));
    EXPECT_TRUE(ground.Near({46, 82, 51}, 12)) << "the ground: " << ground;
    // Over them the screen's top bar (looked up under the minimap's own screen: other screens have a "Bar").
    ASSERT_NE(minimap->Screen(), nullptr);
    auto* barNode =
        dynamic_cast<Motor::RectTransform*>(minimap->Screen()->transform()->Find("Group_Top/Bar"));
    ASSERT_NE(barNode, nullptr);
    const Rgb bar = PixelAt(Motor::RectTransformUtility::WorldRect(*barNode).center());
    EXPECT_TRUE(bar.Near({56, 51, 71}, 12)) << "the top bar: " << bar;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
