#include <cstdint>

#include "app/scenes/SceneManager.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "tests/screens/window/SceneWindowFixtures.h"
#include "world/scene/TutorialWorldScene.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TutorialWorldScene;

// The first-time tutorial's staged world in a window: the castle and the farm side by side under the HUD.
class TutorialWorldWindowTest : public WorldWindowFixture {
protected:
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

    // The castle's art where its model stands, the farm's a few tiles off (where the tutorial's finger
    // points when it asks for the farm to be touched: at the resource model's place), the ground between.
    const Motor::Vector3 castle = scene->CastleModel()->transform()->position();
    const Motor::Vector3 farm = scene->ResourceModel()->transform()->position();
    const Motor::Vector2 home = ScreenOf(castle);
    ASSERT_TRUE(home.x > 0 && home.x < ScreenWidth && home.y > 0 && home.y < ScreenHeight) << "off screen";
    const Rgb castleArt = PixelAt(home);
    EXPECT_TRUE(castleArt.Near({180, 166, 150}, 12)) << "the castle: " << castleArt;
    const Rgb farmArt = PixelAt(ScreenOf(farm));
    EXPECT_TRUE(farmArt.Near({230, 200, 90}, 12)) << "the farm: " << farmArt;
    const Rgb between = PixelAt(ScreenOf((castle + farm) * 0.5f + Motor::Vector3(0, 0, -1.5f)));
    EXPECT_FALSE(between.Near(castleArt, 30)) << "beside the castle: " << between;
    EXPECT_FALSE(between.Near(farmArt, 30)) << "beside the farm: " << between;
    EXPECT_TRUE(between.Near({104, 148, 74}, 20)) << "the ground: " << between;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
