// The cash shop's package tab drawn in a window under Xvfb with the sample templates: the first card with
// its green buy button on the card's dark ground.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "controllers/PackagesManager.h"
#include "controllers/PaymentController.h"
#include "engine/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/records/ServerRecords.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// A one-package catalogue and stubbed store calls are set up first, then the popup is opened and
// its package request is answered by hand with an offer for that same package. The first card is
// checked in two ways: by the colour of sampled pixels, and by comparing the screen rectangles of
// its rows, its timer and the graphics inside each row. The catalogue is a shared instance that
// outlives the test, so what is loaded into it has to be taken out again afterwards.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UICashShopPopup;

class CashShopWindowTest : public WindowScreenFixture {
protected:
    void TearDown() override {
        auto& catalogue = Client::Controller::PackagesManager::Instance();
        catalogue.Clear();
        // The clock installed by the test captures the fixture, so it is dropped before the
        // fixture goes away; left in place, the shared catalogue would call into a destroyed
        // object.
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
    // The restore stub never invokes its callback, so no restore result reaches the shop during
    // the test.
    store.Restore = [](Client::ActionBillingRestoreResult) {};
    auto& catalogue = Client::Controller::PackagesManager::Instance();
    catalogue.Now = [this] { return now; };
    // The sale window runs from year 2000 to 9000, so the package's dates do not depend on the day
    // the test is run.
    ASSERT_TRUE(catalogue.Load(R"([{"ID": 9000001, "StartDate": "2000-01-01", "EndDate": "9000-01-01",
        "SellTime": "7.00:00:00", "CoolTime": "00:00:00", "MaxCastleLevel": 99}])"));
    auto* popup = UI().LoadPopupUI<UICashShopPopup>(UICashShopPopup::Path,
                                                    CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    auto offer = std::make_shared<Model::PaymentParameter>();
    // This ID has to match the one loaded into the catalogue above, as the offer carries only the
    // ID and a time.
    offer->Packages.Add(9000001, now);
    // The reply needs a recorded request to answer, and back() on an empty list would be
    // undefined.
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
    // Screen y grows upwards, so this point lies 12 pixels left of the button and 12 above its top
    // edge, outside the button's box.
    const Motor::Vector2 ground{box.x - 12, box.y + box.height + 12};
    EXPECT_TRUE(PixelAt(ground).Near({31, 33, 48})) << "the card: " << PixelAt(ground);

    // The benefit rows stand one under the other above the card's timer, and all a row draws (its item's
    // cell, the cell's time text) stays in the row.
    const auto rectOf = [](const Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*dynamic_cast<const Motor::RectTransform*>(node));
    };
    // Half a pixel of slack on each side absorbs rounding: against an outer span of 100 to 200, an
    // inner one of 99.6 to 200.4 passes and one starting at 99.4 does not.
    const auto inside = [](const Motor::Rect& inner, const Motor::Rect& outer) {
        return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
               inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
    };
    // The count is fixed before the loop, since with no rows the loop would pass without checking
    // anything.
    ASSERT_EQ(cell->Rows().size(), 3u);
    ASSERT_NE(cell->Special().timer.Get(), nullptr);
    const Motor::Rect timer = rectOf(cell->Special().timer.Get()->transform());
    // The lower edge of the gold item is the first limit, so row 1 is held below it just as later
    // rows are held below their predecessor.
    float above = rectOf(cell->transform()->Find("CashShop_Item/Group_Content/Group_Item/Gold_Item")).yMin();
    for (std::size_t i = 0; i < cell->Rows().size(); ++i) {
        const Motor::Transform* row = cell->Rows()[i]->transform();
        const Motor::Rect area = rectOf(row);
        EXPECT_LE(area.yMax(), above + 0.5f) << "row " << i + 1 << " under the one before it";
        EXPECT_GE(area.yMin(), timer.yMax() - 0.5f) << "row " << i + 1 << " above the timer";
        // Each row's bottom becomes the next row's ceiling: if row 1 spans 260 to 300, row 2 may
        // reach up to 260.5 at most.
        above = area.yMin();
        // Disabled or inactive graphics are left out because they draw nothing, so their
        // rectangles may lie anywhere.
        for (const Motor::Graphic* graphic : row->GetComponentsInChildren<Motor::Graphic>())
            if (graphic->isActiveAndEnabled() && graphic->rectTransform() != nullptr) {
                EXPECT_TRUE(inside(rectOf(graphic->transform()), area))
                    << "row " << i + 1 << ": " << graphic->gameObject()->name() << " leaves the row";
            }
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
