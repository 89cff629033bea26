// The membership popup's special-deal tab drawn in a window under Xvfb with the sample templates: the first
// deal's cell on its ground, its buy button grey while no membership runs and green once one does.

#include <memory>
#include <string>

#include "controllers/PaymentController.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserPaymentComponent.h"
#include "shop/CashShop.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The test supplies prices and an offer of two deals before the popup is loaded, then opens the
// special tab and judges the first active cell by pixels read back from the rendered frame. One
// point on the buy button is sampled twice, before and after a membership is bought on the
// logged-in user, with the same popup left open throughout.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UICashMembershipPopup;

class CashMembershipWindowTest : public WindowScreenFixture {};

TEST_F(CashMembershipWindowTest, TheSpecialTabShowsTheDealsGreyUntilAMembershipRuns) {
    for (const char* path : {UICashMembershipPopup::Path, Client::CashSpecialDealItem::Path,
                             Client::UICashDescriptionItem::Path, "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    Hub().Payment().BillingStore().GetProductPrice = [](const std::string&) {
        return Client::PriceInfo("USD", 4990000, "$4.99");
    };
    auto offer = std::make_shared<Model::PaymentParameter>();
    offer->SpecialDeals = {5001, 5002};
    // The deals end one day of ticks after the fixture's clock, so the offer is still running when
    // the cell is drawn.
    offer->SpecialDealEndTime = DateTime(now.Ticks() + TimeSpan::TicksPerDay);
    Hub().Payment().Initialize(offer);
    auto* popup = UI().LoadPopupUI<UICashMembershipPopup>(UICashMembershipPopup::Path,
                                                          CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    popup->Select(Client::MembershipUITrait::Special);
    Frame();
    Frame();
    // An empty list would make front() undefined, so the test stops here if the offer produced no
    // cells.
    ASSERT_FALSE(popup->SpecialScroll()->ActiveElements().empty());
    auto* cell = popup->SpecialScroll()
                     ->ActiveElements()
                     .front()
                     ->gameObject()
                     ->GetComponent<Client::CashSpecialDealItem>();
    ASSERT_NE(cell, nullptr);
    auto* buy = dynamic_cast<Motor::RectTransform*>(cell->BuyButton()->transform());
    ASSERT_NE(buy, nullptr);
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*buy);
    const Motor::Vector2 corner{box.x + 3, box.y + 3};
    const Rgb grey = PixelAt(corner);
    // Grey means the channels nearly agree: (100, 104, 98) gives 4 + 6 = 10 and passes, while the
    // later green (51, 140, 77) gives 89 + 63 = 152 and fails.
    EXPECT_LE(std::abs(grey.r - grey.g) + std::abs(grey.g - grey.b), 12) << "a grey buy button: " << grey;
    const Motor::Vector2 ground{box.x - 12, box.y + box.height / 2};
    EXPECT_TRUE(PixelAt(ground).Near({36, 41, 56})) << "the deal's cell: " << PixelAt(ground);

    Hub().LoggedInUser().Payment().PurchaseMembership(9100001, DateTime(now.Ticks() + TimeSpan::TicksPerDay),
                                                      now);
    // The popup is not reopened after the purchase, so it is told to lay itself out again; the
    // corner measured earlier is reused and relies on the button keeping its place.
    popup->UpdateLayout();
    Frame();
    Frame();
    const Rgb green = PixelAt(corner);
    EXPECT_TRUE(green.Near({51, 140, 77})) << "the deal's green buy button: " << green;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
