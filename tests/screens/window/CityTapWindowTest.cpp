#include <cstdint>

#include "app/camera/CameraTypes.h"
#include "app/camera/TouchCamera.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/city/SampleCity.h"
#include "tests/screens/window/SceneWindowFixtures.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;

// A finger on the window over a building of the sample city: the touch camera picks the building and the
// city opens its ring of functions there.
class CityTapWindowTest : public CityWindowFixture {
protected:
    void SetUp() override {
        CityWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::CameraTypes::Register();
    }
};

TEST_F(CityTapWindowTest, ATapOnTheAcademyOpensItsRing) {
    Model::User& player = *Hub().CurrentUser();
    SampleCity::Place(player, 1, 501, Castle + 2);
    SampleCity::Place(player, 2, 502, Academy + 1);
    // No level-up show is due: a playing show would hold the camera's input.
    player.City().SetEffectCastleLevel(player.City().CastleLevel());
    player.General().SetLastRewardedLevel(player.General().Level());
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_TRUE(city->ReadyToHandler);
    Client::TouchCamera* camera = city->Camera.Get();
    ASSERT_NE(camera, nullptr) << "the city's touch camera";
    ASSERT_NE(camera->CachedCamera(), nullptr);
    for (int i = 0; i < 3; ++i)
        Frame();

    Client::SlotModel* slot = (*city->Slots())[2];
    ASSERT_NE(slot, nullptr);
    const Motor::Vector3 body = slot->GetBuildingModel()->transform()->position() + Motor::Vector3(0, 6, 0);
    const Motor::Vector3 screen = camera->CachedCamera()->WorldToScreenPoint(body);
    const Motor::Vector2 point(screen.x, screen.y);
    TapAt(point);
    for (int i = 0; i < 3; ++i)
        Frame();

    Client::UICityBuildingModelContextMenu* shown = nullptr;
    for (const auto& ring : city->ContextMenus())
        if (ring.Get() != nullptr && ring->IsShow) shown = ring.Get();
    ASSERT_NE(shown, nullptr) << "the tap at " << point.x << ", " << point.y << " opened no ring";
    EXPECT_EQ(shown, city->ContextMenus()[0].Get()) << "the idle academy's details and research";
    EXPECT_EQ(shown->Actions().size(), 2u);
    // The ring's first button is drawn.
    auto centre = [shown](const char* path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(shown->FindChild(path, shown->transform()));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node).center() : Motor::Vector2();
    };
    const Motor::Vector2 button = centre("01_btn");
    const Rgb drawn = PixelAt(button);
    shown->Hide(false);
    Frame();
    const Rgb behind = PixelAt(button);
    EXPECT_FALSE(drawn.Near(behind)) << "the first button: " << drawn << " over " << behind;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
