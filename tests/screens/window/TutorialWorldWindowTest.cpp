#include <cstdint>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/popups/UIManager.h"
#include "world/scene/TutorialWorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TutorialWorldScene;

// The first-time tutorial's staged world in a window: the castle and the farm side by side under the HUD.
class TutorialWorldWindowTest : public WindowScreenFixture {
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
        Client::TouchCamera::Register3DCamera = [](Client::TouchCamera* camera) {
            Client::UIManager::Instance()->Set3DCamera(camera);
        };
        Hub().CurrentUser()->SetNow(Clock());
    }
    void TearDown() override {
        Client::TouchCamera::Register3DCamera = nullptr;
        WindowScreenFixture::TearDown();
    }
    static Motor::Vector2 ScreenOf(Motor::Vector3 at) {
        const Motor::Vector3 screen = Motor::Camera::main()->WorldToScreenPoint(at);
        return Motor::Vector2(screen.x, screen.y);
    }
};

TEST_F(TutorialWorldWindowTest, TheCastleAndTheFarmStandSideBySideOnTheMap) {
    auto* scene = Client::Scene::Create<TutorialWorldScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(scene);
    for (int i = 0; i < 100 && !scene->ReadyToHandler; ++i)
        Frame();
    ASSERT_TRUE(scene->ReadyToHandler);
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_NE(Motor::Camera::main(), nullptr);
    ASSERT_NE(scene->CastleModel(), nullptr);
    ASSERT_NE(scene->ResourceModel(), nullptr);

    // The castle's art where its model stands, the farm's a few tiles off, the ground between them.
    const Motor::Vector3 castle = scene->CastleModel()->transform()->position();
    const Motor::Vector3 farm = scene->ResourceModel()->transform()->position();
    const Motor::Vector2 home = ScreenOf(castle);
    ASSERT_TRUE(home.x > 0 && home.x < ScreenWidth && home.y > 0 && home.y < ScreenHeight) << "off screen";
    const Rgb castleArt = PixelAt(home);
    EXPECT_TRUE(castleArt.Near({199, 71, 56})) << "the castle: " << castleArt;
    const Rgb farmArt = PixelAt(ScreenOf(farm));
    EXPECT_TRUE(farmArt.Near({115, 191, 77})) << "the farm: " << farmArt;
    const Rgb between = PixelAt(ScreenOf((castle + farm) * 0.5f + Motor::Vector3(0, 0, -1.5f)));
    EXPECT_FALSE(between.Near(castleArt, 30)) << "beside the castle: " << between;
    EXPECT_FALSE(between.Near(farmArt, 30)) << "beside the farm: " << between;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
