// The vault over its sample templates: the panels bound from the player's stock and protection, the full
// gauge from the protected amount on, the currency rows, and the help popups of a tap.

#include <gtest/gtest.h>

#include "city/screens/CityBuildingScreens.h"
#include "city/screens/common/UIVaultPopup.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "hud/HudScreenFactories.h"
#include "model/user/UserStatusComponent.h"
#include "tests/city/BuildingScreensFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Builds the vault popup over a sample city and checks what it shows against values the test
// writes straight into the player's data. The first test sets protection and stock, opens the
// screen, lets one frame pass, and then reads panels, gauges and labels before tapping a help
// button. The second gets the same screen through the shared factory registry. Both rely on the
// templates added in SetUp, which stops early if the base fixture failed fatally, since such a
// failure only leaves the base function.
class VaultScreenTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::UIVaultPopup::AssetPath);
        AddSampleTemplate(Client::UIVaultSubResourcesItem::AssetPath);
    }
};

TEST_F(VaultScreenTest, StockAtTheProtectedAmountShowsTheFullGaugeAndTapsOpenHelp) {
    SampleCity(1, 0, 0);
    auto& status = Player().Status();
    status.UpdateValue(Model::ModifierTrait::ProtectFoodValue, 1, 5000);
    status.UpdateValue(Model::ModifierTrait::ProtectWoodValue, 1, 5000);
    // The protected amounts are read back after the update, not taken as 5000, so the stock meets
    // the exact limit whatever else adds to the final value.
    const std::int32_t food = status.GetFinalValue(Model::ModifierTrait::ProtectFoodValue);
    const std::int32_t wood = status.GetFinalValue(Model::ModifierTrait::ProtectWoodValue);
    auto& stock = Player().Inventory().Resource();
    stock.SetValue(Model::ResourceType::Food, food);
    // One unit under the limit pins the boundary: equal counts as full, limit minus one does not.
    stock.SetValue(Model::ResourceType::Wood, wood - 1);
    stock.SetValue(Model::ResourceType::Iron, 12345);

    auto* vault = Screen<Client::UIVaultPopup>(Client::UIVaultPopup::AssetPath);
    ASSERT_NE(vault, nullptr);
    vault->OpenPopupMenu();
    Frame();
    ASSERT_EQ(vault->Panels().size(), 4u);
    EXPECT_EQ(vault->Panels()[0].Type, Model::ResourceType::Food);
    EXPECT_TRUE(vault->ShowsFullGauge(0)) << "stock equal to the protected amount";
    EXPECT_FALSE(vault->ShowsFullGauge(1)) << "one unit less";
    EXPECT_TRUE(vault->ShowsFullGauge(3)) << "mana protects nothing: range 0..0, full";
    // 12345 is shown in thousands with one decimal, hence 12.3K.
    EXPECT_EQ(Text(vault->Panels()[2].totalAmountLabel.Get()), "12.3K");
    EXPECT_EQ(vault->Currencies().size(), Model::Item::GetAllCurrencyItem().size());

    // Node names count from 1 and panels from 0, so Resource_03 is Panels()[2], the iron panel.
    TapOn(vault->transform()->Find("List/Scroll View/Viewport/Content/Content_01/Resource_03/Btn"));
    ASSERT_FALSE(Presented().popups.empty());
    EXPECT_EQ(Presented().popups.back(), "HelpIron");
}

TEST_F(VaultScreenTest, TheScreenFactoriesMakeTheVaultClosed) {
    SampleCity(1, 0, 0);
    auto& factories = Client::HudScreenFactories::Current();
    Client::CityBuildingScreens::Register(factories);
    auto* vault = dynamic_cast<Client::UIVaultPopup*>(
        factories.Create({Client::CityBuildingScreens::Vault, "", city->PopupLayer()->transform(),
                          Client::HudScreenLoadKind::Popup, nullptr}));
    ASSERT_NE(vault, nullptr);
    // The factory hands the popup over inactive; showing it is a separate step.
    EXPECT_FALSE(vault->gameObject()->activeSelf());
    // The registry is reached through Current() and outlives this test, so the types are taken out
    // again.
    for (const auto type : {Client::CityBuildingScreens::Construct, Client::CityBuildingScreens::Upgrade,
                            Client::CityBuildingScreens::Info, Client::CityBuildingScreens::Vault,
                            Client::CityBuildingScreens::Clinic, Client::CityBuildingScreens::CityInformation,
                            Client::CityBuildingScreens::Embassy, Client::CityBuildingScreens::Podium})
        factories.Unregister(type);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
