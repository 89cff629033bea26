#include <cstdint>
#include <string>

#include "city/buildings/SlotModels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "tests/city/SampleCity.h"
#include "tests/screens/window/SceneWindowFixtures.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t Farm = 1120100;

// The sample city started in a window: the portrait design's 1080 x 1920 screen scaled into it.
class CityWindowTest : public CityWindowFixture {};

TEST_F(CityWindowTest, TheSampleCityStartsWithItsBuildingsUnderTheCityHud) {
    Model::User& player = *Hub().CurrentUser();
    SampleCity::Place(player, 1, 501, Castle + 2);
    SampleCity::Place(player, 2, 502, Academy + 1);
    SampleCity::Place(player, 21, 521, Farm + 1);
    Client::CityScene* city = SampleCity::Start([this] { Frame(); });
    ASSERT_TRUE(city->ReadyToHandler);
    Client::UIBaseHUD* hud = city->HUD();
    ASSERT_NE(hud, nullptr);
    Frame();

    // Every building on its slot.
    Client::SlotModels* slots = city->Slots();
    ASSERT_NE(slots, nullptr);
    for (const auto& [slotID, id] : {std::pair{1, Castle + 2}, {2, Academy + 1}, {21, Farm + 1}}) {
        Client::SlotModel* slot = (*slots)[slotID];
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(slot->HasBuildingModel()) << slotID;
        EXPECT_EQ(slot->GetBuildingModel()->Building()->ID(), id);
    }

    // The city HUD is drawn where its template places it: the battle-power plate at the top, the food
    // and gold icons of the bar, the inventory button of the bottom menu.
    const Motor::Vector2 power = CentreOf("Group_Top/Bar/Feame_BattlePoint");
    EXPECT_NEAR(power.y, ScreenHeight - 20 - 45, 1.0f);
    const Rgb plate = PixelAt(power + Motor::Vector2(150, 0));
    EXPECT_TRUE(plate.Near({115, 31, 31})) << "the battle-power plate: " << plate;
    // The HUD's own nodes by their full path (the scene holds several nodes of each last name).
    auto at = [hud](const char* path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(hud->transform()->Find(path));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node).center() : Motor::Vector2();
    };
    // The icons are pictures of their things (tools/make-hud-icons.py), drawn where the template places them.
    auto sprite = [hud](const char* path) {
        Motor::Transform* node = hud->transform()->Find(path);
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        return image != nullptr ? image->spriteName() : std::string();
    };
    EXPECT_EQ(sprite("Group_Top/Bar/resources/01_btn/Icon"), "UI_Icon/Icon_128_Food");
    // The gold counter shows the gold coin the shop and the prices show, not the forge dust's gem.
    EXPECT_EQ(sprite("Group_Top/btn_SoulStone/Icon"), "UI_Icon/Icon_128_Gold");
    EXPECT_EQ(sprite("Group_Bottom/Group_Common/Group_Menu/02_btn/Icon_Node"), "UI_HUD/Hud_Inventory");

    // A tap in the window reaches the city's HUD.
    int cash = 0;
    hud->ClickCash.Add([&cash](void*, EventArgs<>&) { ++cash; });
    TapAt(at("Group_Top/btn_SoulStone"));
    EXPECT_EQ(cash, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
