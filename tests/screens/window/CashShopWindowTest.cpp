// The cash shop's package tab drawn in a window under Xvfb with the sample templates: the first card with
// its green buy button on the card's dark ground.

#include <memory>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/records/ServerRecords.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UICashShopPopup;

class CashShopWindowTest : public WindowScreenFixture {
protected:
    void TearDown() override {
        auto& catalogue = Client::Controller::PackagesManager::Instance();
        catalogue.Clear();
        catalogue.Now = nullptr;
        WindowScreenFixture::TearDown();
    }
};

TEST_F(CashShopWindowTest, ThePackageTabShowsTheFirstCardWithItsBuyButton) {
    for (const char* path :
         {UICashShopPopup::Path, Client::CashShopListItem::Path, Client::CashMembershipListItem::Path,
          Client::UICashDescriptionItem::Path, "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    auto& store = Hub().Payment().BillingStore();
    store.GetProductPrice = [](const std::string&) { return Client::PriceInfo("USD", 4990000, "$4.99"); };
    store.Restore = [](Client::ActionBillingRestoreResult) {};
    auto& catalogue = Client::Controller::PackagesManager::Instance();
    catalogue.Now = [this] { return now; };
    ASSERT_TRUE(catalogue.Load(R"([{"ID": 9000001, "StartDate": "2000-01-01", "EndDate": "9000-01-01",
        "SellTime": "7.00:00:00", "CoolTime": "00:00:00", "MaxCastleLevel": 99}])"));
    auto* popup = UI().LoadPopupUI<UICashShopPopup>(UICashShopPopup::Path,
                                                    CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    auto offer = std::make_shared<Model::PaymentParameter>();
    offer->Packages.Add(9000001, now);
    ASSERT_FALSE(Requests().To(Routes::Payment::GetPackages).empty());
    Requests().Reply(Requests().To(Routes::Payment::GetPackages).back(), std::any(offer));
    Frame();
    Frame();
    ASSERT_FALSE(popup->PackageScroll()->ActiveElements().empty());
    auto* cell = popup->PackageScroll()
                     ->ActiveElements()
                     .front()
                     ->gameObject()
                     ->GetComponent<Client::CashShopListItem>();
    ASSERT_NE(cell, nullptr);
    auto* buy = dynamic_cast<Motor::RectTransform*>(cell->Special().buyButton.Get()->transform());
    ASSERT_NE(buy, nullptr);
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*buy);
    const Motor::Vector2 corner{box.x + 3, box.y + 3};
    // The starter package lights its button: the green under the highlight's pale veil.
    EXPECT_TRUE(PixelAt(corner).Near({101, 167, 85})) << "the lit buy button: " << PixelAt(corner);
    const Motor::Vector2 ground{box.x - 12, box.y + box.height + 12};
    EXPECT_TRUE(PixelAt(ground).Near({31, 33, 48})) << "the card: " << PixelAt(ground);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
