#include <memory>
#include <string>

#include "city/screens/UICityHUD.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "tests/support/WindowScreenFixture.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

// The city HUD of the sample content in a window, with one construction counting down and one idle queue
// button, on the portrait design's 1080 x 1920 screen.
class CityHudWindowTest : public DesignScreenWindowFixture {};

TEST_F(CityHudWindowTest, TheCityHudShowsARunningAndAnIdleQueueButton) {
    AddSampleTemplate(Client::UICityHUD::AssetPath);
    AddSampleTemplate("UI_Prefabs/HUD/HUD_FlyingText");
    AddSampleTemplate(Client::UICityHUD::MistouchAssetPath);
    auto* hud = Open<Client::UICityHUD>(Client::UICityHUD::AssetPath);
    ASSERT_NE(hud, nullptr);
    Model::User& player = *Hub().CurrentUser();
    const int32_t seconds = player.City().GetFreeConstructionSecond() + 3600;
    auto queue = std::make_shared<Model::CityQueue>(501, 501, player.Time(),
                                                    std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0), 0);
    hud->RegisterQueueButton(queue, nullptr);
    Frame();

    const std::string build = "Group_Left/Group_City/Group_Build";
    // The running queue: its hourglass drawn and the dark plate of its time under it.
    EXPECT_EQ(SpriteAt(build + "/01_btn/Active_Effect"), "UI_HUD/Hud_QueueBusy");
    const Rgb active = PixelAt(build + "/01_btn/Active_Effect");
    EXPECT_FALSE(active.Near({25, 25, 33}, 12)) << "the running queue's hourglass: " << active;
    const Rgb plate = PixelAt(CentreOf(build + "/01_btn/Text_Node") + Motor::Vector2(-80, 0));
    EXPECT_TRUE(plate.Near({13, 13, 20}, 12)) << "the time plate: " << plate;
    // The time reads under the pictures, not over them: its plate lies clear of the hammer and of each
    // state's picture, and they stand inside the button.
    const auto rectOf = [this](const std::string& path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(Node(path));
        EXPECT_NE(rect, nullptr) << path;
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    };
    for (const char* button : {"/01_btn", "/02_btn"}) {
        const Motor::Rect face = rectOf(build + button);
        const Motor::Rect time = rectOf(build + button + "/Text_Node");
        for (const char* picture : {"/Icon", "/Inactive_Effect", "/Active_Effect", "/Free"}) {
            const Motor::Rect drawn = rectOf(build + button + picture);
            EXPECT_GE(drawn.yMin(), time.yMax() - 0.5f) << button << picture << " reaches down over the time";
            EXPECT_TRUE(drawn.xMin() >= face.xMin() - 0.5f && drawn.xMax() <= face.xMax() + 0.5f &&
                        drawn.yMax() <= face.yMax() + 0.5f)
                << button << picture << " out of its button";
        }
    }
    // The idle queue: its dark plate, which says "Idle".
    const Rgb idle = PixelAt(CentreOf(build + "/02_btn/Inactive_Effect") + Motor::Vector2(-28, -28));
    EXPECT_TRUE(idle.Near({51, 51, 61})) << "the idle queue's plate: " << idle;
    // The two buttons stand one under the other in the left column below the chapter quest.
    const Motor::Vector2 first = CentreOf(build + "/01_btn");
    const Motor::Vector2 second = CentreOf(build + "/02_btn");
    EXPECT_NEAR(first.x, second.x, 1.0f);
    EXPECT_NEAR(first.y - second.y, 125.0f, 1.0f);
    EXPECT_LT(first.y, CentreOf("Group_Left/Group_Common/Group_ChapterQuest").y);

    // A tap on the running button reaches the city with its queue.
    std::shared_ptr<Model::CityQueue> tapped;
    hud->ConstructionQueueClick.Add(
        [&tapped](void*, EventArgs<std::shared_ptr<Model::CityQueue>>& args) { tapped = args.Value(); });
    Tap(build + "/01_btn");
    EXPECT_EQ(tapped, queue);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
