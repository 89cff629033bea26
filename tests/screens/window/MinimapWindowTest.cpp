#include <filesystem>
#include <memory>
#include <string>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/popups/UIManager.h"
#include "world/minimap/MinimapScene.h"
#include "world/scene/WorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;

// The minimap opened over the world in a window: its ground, the city's marker and its top bar.
class MinimapWindowTest : public WindowScreenFixture {
protected:
    void OpenSurface() override {
        WindowScreenFixture::OpenSurface();
        if (HasFatalFailure()) return;
        Motor::Screen::SetResolution(ScreenWidth, ScreenHeight);
    }
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        LoadSampleAtlas("spriteatlas.ui_worldmenu");
        std::shared_ptr<const Motor::Prefab> content = Motor::Prefab::Parse(
            SampleContent::ReadFile(std::filesystem::path(SampleContentDir()) / "Scenes/Minimap.scene"),
            "Scenes/Minimap");
        ASSERT_TRUE(content) << "no sample Minimap";
        Motor::SceneManager::RegisterBuiltinScene(
            std::string(Client::MinimapScene::SceneAssetName), [content](Motor::Scene) {
                for (const Motor::PrefabNode& node : content->root().children)
                    Motor::Prefab(node, content->path()).Instantiate(nullptr, &node.name);
            });
        Hub().CurrentUser()->World().SetCityLocation(castle);
        Hub().CurrentUser()->SetNow(Clock());
    }

    Coordinate castle{300, 420};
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

    // The city's marker (the sample sprite's green) where the city is, the ground's green beside it.
    const Motor::Vector3 marker =
        camera->WorldToScreenPoint(minimap->OwnCityMarker()->transform()->position());
    const Rgb city = PixelAt(Motor::Vector2(marker.x, marker.y));
    EXPECT_TRUE(city.Near({60, 200, 90}, 30)) << "the city's marker: " << city;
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
