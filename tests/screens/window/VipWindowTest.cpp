// The VIP screen drawn in a window under Xvfb with the sample templates and tables: the progress bar's fill
// at the player's points and, at level 0, the new tag on the first benefit of level 1.

#include <string>

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserVipComponent.h"
#include "shop/ShopScreens.h"
#include "shop/UIVipPopup.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Slider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIVipListItem;
using Client::UIVipPopup;

Motor::Rect BoxOf(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect{};
}

class VipWindowTest : public WindowScreenFixture {};

TEST_F(VipWindowTest, TheBarFillsToThePointsAndLevelOnesBenefitsAreNew) {
    for (const char* path : {UIVipPopup::AssetPath, UIVipListItem::Path})
        AddSampleTemplate(path);
    Client::InstallShopPopups(UI());
    auto& vip = Hub().LoggedInUser().Vip();
    vip.SetLevel(0);
    vip.SetExp(0);
    auto* popup =
        UI().LoadPopupUI<UIVipPopup>(UIVipPopup::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->SetUp([] {});
    Frame();
    Frame();

    // No points: the bar shows its dark background at both ends.
    const Motor::Rect bar = BoxOf(popup->ExpSlider()->transform());
    const Motor::Vector2 right{bar.x + bar.width * 0.9f, bar.y + bar.height * 0.2f};
    EXPECT_TRUE(PixelAt(right).Near({51, 51, 51}, 10)) << "the empty bar: " << PixelAt(right);

    UIVipListItem* first = nullptr;
    for (auto* element : popup->List()->ActiveElements())
        if (auto* row = element->gameObject()->GetComponent<UIVipListItem>())
            if (row->Data == popup->Rows()[0]) first = row;
    ASSERT_NE(first, nullptr);
    const Motor::Rect tag = BoxOf(first->transform()->Find("Right_Box/NewTag"));
    const Motor::Vector2 corner{tag.x + 2, tag.y + 2};
    EXPECT_TRUE(PixelAt(corner).Near({230, 77, 77}, 12)) << "the new tag: " << PixelAt(corner);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
