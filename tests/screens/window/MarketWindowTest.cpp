// The markets and the finder drawn in a window under Xvfb with the sample templates and tables: a running
// auction's bid button, the trading port's discount tag on a rank-5 offer (and none on a rank-1 one), and
// the finder's mark on the chosen kind of world object.

#include <any>
#include <memory>
#include <vector>

#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/AuctionStatus.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "net/connection/Routes.h"
#include "shop/AuctionScreens.h"
#include "shop/BarterScreen.h"
#include "shop/FinderPreferences.h"
#include "shop/ShopScreens.h"
#include "shop/VipFinderPopup.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

// A null node, or one without a RectTransform, gives an empty rectangle instead of a crash, since
// dynamic_cast of null is null.
Motor::Rect BoxOf(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect{};
}

// Four units in from the rectangle's lowest x and y, near the edge and away from what stands in
// the middle. The point is inside only if the box is more than 4 units wide and high; for a
// missing node it becomes (4, 4).
Motor::Vector2 Corner(Motor::Transform* node) {
    const Motor::Rect box = BoxOf(node);
    return {box.x + 4, box.y + 4};
}

class MarketWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the templates would be added to a half-built fixture.
        if (HasFatalFailure()) return;
        Client::InstallShopPopups(UI());
        for (const char* path : {Client::UIAuction::AssetPath, Client::UIAuctionListItem::Path,
                                 Client::UIBarter::AssetPath, Client::UIBarterListItem::Path,
                                 Client::UIVipFinderPopup::AssetPath, "UI_Prefabs/Common/Slot_Item_160"})
            AddSampleTemplate(path);
    }
};

TEST_F(MarketWindowTest, ARunningAuctionShowsItsBidButton) {
    auto* auction = UI().LoadPopupUI<Client::UIAuction>(Client::UIAuction::AssetPath,
                                                        CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(auction, nullptr);
    auction->OpenPopupMenu();
    Frame();
    // The auction's time is set ahead of the test clock: 3600 times 10,000,000 is 36,000,000,000
    // ticks, one hour at ten million ticks a second. The LL suffix keeps the product in 64 bits,
    // as it would overflow a 32-bit int.
    auto status = std::make_shared<Model::AuctionStatus>(1500001, 2, 300, 10,
                                                         DateTime(Clock().Ticks() + 3600LL * 10'000'000));
    status->SetID(1);
    // Answers the latest request on this route, so the popup must be open before this line.
    // std::any hands back only the exact type put in, which is why the vector of shared pointers
    // is spelled out.
    Requests().Reply(Requests().To(Routes::Auction::GetAll).back(),
                     std::any(std::vector<std::shared_ptr<Model::AuctionStatus>>{status}));
    Frame();
    Frame();
    ASSERT_FALSE(auction->List()->ActiveElements().empty());
    auto* row = auction->List()->ActiveElements()[0]->gameObject()->GetComponent<Client::UIAuctionListItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->BidButton(), nullptr);
    const Rgb button = PixelAt(Corner(row->BidButton()->transform()));
    EXPECT_TRUE(button.Near({56, 128, 71}, 12)) << "the bid button: " << button;
}

TEST_F(MarketWindowTest, ARankFiveOfferCarriesTheDiscountTag) {
    // Offer 11 comes first and offer 1 second. The loop below relies on this order when it expects
    // the tag at index 0.
    Hub().LoggedInUser().Barter().ReplaceBarterItems(std::vector<int32_t>{11, 1});
    auto* barter = UI().LoadPopupUI<Client::UIBarter>(Client::UIBarter::AssetPath,
                                                      CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(barter, nullptr);
    barter->OpenPopupMenu();
    Frame();
    Frame();
    std::vector<Client::UIBarterListItem*> rows;
    // Elements without the row component are passed over, so the count of 2 below is of real
    // offers.
    for (auto* element : barter->List()->ActiveElements())
        if (auto* row = element->gameObject()->GetComponent<Client::UIBarterListItem>()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        Motor::Transform* tag = row->transform()->Find("Group_Content/Tag_Bg");
        ASSERT_NE(tag, nullptr);
        // Rows are told apart by the index in their data, not by their place in the list. The
        // other row's tag is inactive and has no colour to sample, so its state is checked instead
        // of a pixel.
        if (row->Data->Index == 0) {
            const Rgb shown = PixelAt(Corner(tag));
            EXPECT_TRUE(shown.Near({217, 77, 64}, 12)) << "the tag: " << shown;
        } else {
            EXPECT_FALSE(tag->gameObject()->activeInHierarchy());
        }
    }
}

TEST_F(MarketWindowTest, TheFinderMarksTheChosenKind) {
    // Drops any stored choice first, so that one left by an earlier run can't decide which kind is
    // marked. The test taps nothing: the monster has to be marked on opening.
    Client::FinderPreferences::Delete();
    auto* finder = UI().LoadPopupUI<Client::UIVipFinderPopup>(Client::UIVipFinderPopup::AssetPath,
                                                              CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(finder, nullptr);
    finder->OpenFinder();
    Frame();
    Frame();
    auto* monster = finder->Element(Model::WorldObjectTrait::Monster);
    auto* food = finder->Element(Model::WorldObjectTrait::Food);
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(food, nullptr);
    const Rgb chosen = PixelAt(Corner(monster->transform()));
    const Rgb other = PixelAt(Corner(food->transform()));
    // Both samples are taken at the same offset in their elements, so the mark is what sets them
    // apart. The expected reds, 125 and 18, are 107 apart, far more than either tolerance.
    EXPECT_TRUE(chosen.Near({125, 107, 45}, 16)) << "the chosen kind: " << chosen;
    EXPECT_TRUE(other.Near({18, 18, 20}, 10)) << "another kind: " << other;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
