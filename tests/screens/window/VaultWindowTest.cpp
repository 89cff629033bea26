// The vault's main view drawn in a window under Xvfb with the sample templates and art: a stock at the
// protected amount fills its bar with the full gauge, one short of it with the normal gauge.

#include "app/assets/AssetAssist.h"
#include "app/scenes/Model.h"
#include "city/screens/common/UIVaultPopup.h"
#include "data/ModifierTrait.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class VaultWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::AssetAssist::InstallDataSources();
        for (const char* path : {Client::UIVaultPopup::AssetPath, Client::UIVaultSubResourcesItem::AssetPath})
            AddSampleTemplate(path);
        LoadSampleAtlas("spriteatlas.ui_city4");
    }
    // Inside the left end of a bar, clear of its rim and of the text drawn over its middle.
    static Motor::Vector2 LeftOf(const Motor::Transform* node) {
        const auto rect =
            Motor::RectTransformUtility::WorldRect(*static_cast<const Motor::RectTransform*>(node));
        return {rect.x + rect.width * 0.2f, rect.center().y};
    }
};

TEST_F(VaultWindowTest, AStockAtItsProtectedAmountFillsItsBarWithTheFullGauge) {
    auto& user = *Hub().CurrentUser();
    user.Status().UpdateValue(Model::ModifierTrait::ProtectFoodValue, 1, 5000);
    user.Status().UpdateValue(Model::ModifierTrait::ProtectWoodValue, 1, 5000);
    auto& stock = user.Inventory().Resource();
    stock.SetValue(Model::ResourceType::Food,
                   user.Status().GetFinalValue(Model::ModifierTrait::ProtectFoodValue));
    stock.SetValue(Model::ResourceType::Wood,
                   user.Status().GetFinalValue(Model::ModifierTrait::ProtectWoodValue) - 1);

    auto* vault = UI().LoadPopupUI<Client::UIVaultPopup>(Client::UIVaultPopup::AssetPath,
                                                         CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(vault, nullptr);
    vault->OpenPopupMenu();
    Frame();
    Frame();
    Motor::Transform* full = vault->transform()->Find(
        "List/Scroll View/Viewport/Content/Content_01/Resource_01/Group_Text_Slide/Slider/Fill Area/Fill");
    Motor::Transform* normal = vault->transform()->Find(
        "List/Scroll View/Viewport/Content/Content_01/Resource_02/Group_Text_Slide/Slider/Fill Area/Fill");
    ASSERT_NE(full, nullptr);
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(PixelAt(LeftOf(full)).Near({220, 80, 60})) << "the full gauge: " << PixelAt(LeftOf(full));
    EXPECT_TRUE(PixelAt(LeftOf(normal)).Near({90, 190, 90}))
        << "the normal gauge: " << PixelAt(LeftOf(normal));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
