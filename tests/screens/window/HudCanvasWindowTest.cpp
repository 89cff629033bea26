#include <string>

#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/WindowScreenFixture.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

// The city HUD of the sample content drawn in a window: the portrait design's 1080 x 1920 screen scaled
// into the test window.
class HudCanvasWindowTest : public DesignScreenWindowFixture {};

TEST_F(HudCanvasWindowTest, TheCityHudIsDrawnWithItsBarsButtonsAndPackage) {
    AddSampleTemplate(Client::UIBaseHUD::AssetPath);
    auto* hud = Open<Client::UIBaseHUD>(Client::UIBaseHUD::AssetPath);
    ASSERT_NE(hud, nullptr);
    const DateTime now = Hub().CurrentUser()->Now();
    hud->SetPackage(Client::PackageFactor{1, "", now + TimeSpan::FromHours(5)});
    hud->UpdatePackage(now);
    hud->SetLastChatMessage("WOLF", "Ann", "Rally at the north gate!");
    hud->RefreshAlliance(3);
    Frame();

    // The top bar: the battle-power plate, the food icon and the gold icon, each where the template
    // places it on the portrait screen.
    const Motor::Vector2 power = CentreOf("Group_Top/Bar/Feame_BattlePoint");
    EXPECT_NEAR(power.y, ScreenHeight - 20 - 45, 1.0f);
    const Rgb plate = PixelAt(power + Motor::Vector2(150, 0));
    EXPECT_TRUE(plate.Near({115, 31, 31})) << "the battle-power plate: " << plate;
    // The icons are pictures of their things (tools/make-hud-icons.py): each names its own.
    EXPECT_EQ(SpriteAt("Group_Top/Bar/resources/01_btn/Icon"), "UI_Icon/Icon_128_Food");
    // The gold counter shows the gold coin the shop and the prices show, not the forge dust's gem.
    EXPECT_EQ(SpriteAt("Group_Top/btn_SoulStone/Icon"), "UI_Icon/Icon_128_Gold");
    // The bottom menu's inventory button and the chat channel selector above it.
    EXPECT_EQ(SpriteAt("Group_Bottom/Group_Common/Group_Menu/02_btn/Icon_Node"), "UI_HUD/Hud_Inventory");
    EXPECT_EQ(SpriteAt("Group_Bottom/Group_Common/Group_Chatting/Chat_Icon"), "UI_HUD/Hud_Chat");
    // The package offer on the right, its icon white; the march alarm is hidden without alerts.
    const Rgb package = PixelAt("Group_Right/Group_Common/Group_Event/Icon_Node");
    EXPECT_TRUE(package.Near({255, 255, 255})) << "the package icon: " << package;
    const Rgb alarm = PixelAt("Group_Alarm");
    EXPECT_FALSE(alarm.Near({230, 51, 26})) << "no alarm without incoming marches: " << alarm;

    // A tap in the window reaches the gold button.
    int cash = 0;
    hud->ClickCash.Add([&cash](void*, EventArgs<>&) { ++cash; });
    Tap("Group_Top/btn_SoulStone");
    EXPECT_EQ(cash, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
