// The city-buff list drawn in a window under Xvfb with the sample templates and art: the shield row's
// icon and, while the shield runs, its nearly full time bar.

#include <memory>
#include <string>

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "shop/CityBuffScreens.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UICityBuffListItem;
using Client::UICityBuffPopup;

Motor::Rect BoxOf(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect{};
}

class CityBuffWindowTest : public WindowScreenFixture {};

TEST_F(CityBuffWindowTest, TheRunningShieldRowShowsItsIconAndItsTimeBar) {
    for (const char* path :
         {UICityBuffPopup::AssetPath, UICityBuffListItem::Path, "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_buff");
    auto& user = Hub().LoggedInUser();
    user.SetNow(Clock());
    user.Buff().AddCityBuff(
        Model::ModifierTrait::ProtectCity,
        std::make_shared<Model::SimpleQueue>(1300001, Clock(), Clock().AddSeconds(8 * 3600)));
    auto* popup = UI().LoadPopupUI<UICityBuffPopup>(UICityBuffPopup::AssetPath,
                                                    CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopup();
    Frame();
    Frame();

    UICityBuffListItem* shield = nullptr;
    for (auto* element : popup->List()->ActiveElements())
        if (auto* row = element->gameObject()->GetComponent<UICityBuffListItem>())
            if (row->Data && row->Data->Factor->ID() == Model::ModifierTrait::ProtectCity) shield = row;
    ASSERT_NE(shield, nullptr);
    // The shield's picture in its slot.
    const Motor::Rect slot = BoxOf(shield->transform()->Find("Slot"));
    const Motor::Vector2 icon{slot.x + slot.width * 0.3f, slot.y + slot.height * 0.5f};
    EXPECT_TRUE(ShowsPictureAt(shield->transform()->Find("Slot"), icon)) << "the shield icon";
    // The bar is all but full: its fill near the left and near the right end.
    const Motor::Rect bar = BoxOf(shield->transform()->Find("Slider"));
    for (float at : {0.05f, 0.95f}) {
        const Motor::Vector2 point{bar.x + bar.width * at, bar.y + bar.height * 0.5f};
        EXPECT_TRUE(PixelAt(point).Near({217, 166, 64}, 12))
            << "the time bar at " << at << ": " << PixelAt(point);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
