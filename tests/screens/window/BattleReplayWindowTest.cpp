// The battle replay's HUD drawn in a window under Xvfb in the middle of the sample battle.

#include "battle/BattleReplayScene.h"
#include "battle/UIBattleReplay.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/screens/SampleBattle.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class BattleReplayWindowTest : public WindowScreenFixture {
protected:
    void TearDown() override {
        Motor::Time::SetTimeScale(1);
        Client::BattleReplayScene::ReplayLog() = nullptr;
        WindowScreenFixture::TearDown();
    }
};

TEST_F(BattleReplayWindowTest, TheHudDrawsItsBarGaugeAndControlsInTheMiddleOfTheSampleBattle) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    Client::BattleReplayScene* scene = SampleBattle::Start(SampleBattle::Sample(), [this] { Frame(); });
    ASSERT_TRUE(scene->ReadyToHandler);
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    // At x4 the opening (1 s, the 1.25 s banner) and three turns take about 1.5 real seconds.
    Motor::Time::SetTimeScale(4);
    for (int i = 0; i < 45; ++i)
        Frame();
    ASSERT_FALSE(scene->Stopped) << "still in the middle of the battle";
    ASSERT_TRUE(hud->IsBatlePlay);

    auto centre = [hud](const char* path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(hud->transform()->Find(path));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node).center() : Motor::Vector2();
    };
    // The top bar, a third of the design's size in the 360 x 640 window.
    const Motor::Vector2 back = centre("Group_Top/Btn");
    const Rgb bar = PixelAt(back + Motor::Vector2(0, -45));
    EXPECT_TRUE(bar.Near({26, 31, 51}, 12)) << "the top bar: " << bar;
    EXPECT_TRUE(PixelAt(back + Motor::Vector2(-15, 15)).Near({140, 51, 51})) << "the back button";
    // The power gauge: the defender's share fills it from the left in blue over the red.
    const Motor::Vector2 gauge = centre("Group_Top/VS_Gauge/Slider");
    EXPECT_TRUE(PixelAt(gauge + Motor::Vector2(-115, 0)).Near({51, 102, 217})) << "the gauge's fill";
    EXPECT_TRUE(PixelAt(gauge + Motor::Vector2(115, 0)).Near({191, 51, 51})) << "the gauge's rest";
    // The camps over it: the attacker's blue plate, the defender's red one.
    EXPECT_TRUE(PixelAt(centre("Group_Top/VS_Gauge/UserName1") + Motor::Vector2(-50, 0)).Near({51, 89, 179}));
    EXPECT_TRUE(PixelAt(centre("Group_Top/VS_Gauge/UserName2") + Motor::Vector2(50, 0)).Near({179, 64, 51}));
    // The speed and replay buttons at the bottom.
    EXPECT_TRUE(PixelAt(centre("Control/Btn1") + Motor::Vector2(-28, 15)).Near({51, 128, 77})) << "speed";
    EXPECT_TRUE(PixelAt(centre("Control/Btn2") + Motor::Vector2(-28, 15)).Near({77, 77, 140})) << "replay";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
