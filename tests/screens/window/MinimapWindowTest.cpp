#include <filesystem>
#include <memory>
#include <string>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "engine/Camera.h"
#include "engine/Prefab.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/popups/UIManager.h"
#include "world/minimap/MinimapScene.h"
#include "world/scene/WorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::World::Coordinate;

// The minimap opened over the world in a window: its ground and the city's marker.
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

TEST_F(MinimapWindowTest, TheGroundAndTheCityMarker) {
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

    // The minimap's ground where the map is, and the city's marker drawn over it where the city is.
    const Motor::Vector3 beside = camera->WorldToScreenPoint(Motor::Vector3(-50.0f, 0.0f, -30.0f));
    const Rgb ground = PixelAt(Motor::Vector2(beside.x, beside.y));
    EXPECT_TRUE(ground.Near({46, 82, 51}, 12)) << "the ground: " << ground;
    const Motor::Vector3 marker =
        camera->WorldToScreenPoint(minimap->OwnCityMarker()->transform()->position());
    const Rgb city = PixelAt(Motor::Vector2(marker.x, marker.y));
    EXPECT_FALSE(city.Near(ground, 30)) << "the city's marker: " << city;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
