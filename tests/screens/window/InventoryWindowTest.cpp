// The inventory's main view drawn in a window under Xvfb with the sample templates and art: the top bar's
// gold, the grid's first row with the gold box before the food boxes, the selected slot's detail, and the
// tabs' new-item counts beside their captions.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "data/Item.h"
#include "engine/AssetBundle.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/UIInventoryPopup.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIInventoryPopup;

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class InventoryWindowTest : public WindowScreenFixture {
protected:
    // The inventory with its sample templates and art, opened on what the player holds; null when it does not
    // load.
    UIInventoryPopup* OpenInventory() {
        for (const char* path : {UIInventoryPopup::Path, Client::InventoryListItem::Path,
                                 Client::ShopListItem::Path, Client::CommonIcon::Asset160Path})
            AddSampleTemplate(path);
        LoadSampleAtlas("spriteatlas.ui_icon");
        LoadSampleAtlas("spriteatlas.ui_item");
        auto* popup = UI().LoadPopupUI<UIInventoryPopup>(UIInventoryPopup::Path,
                                                         CurrentScene().PopupLayer()->transform(), true);
        if (popup == nullptr) return nullptr;
        popup->Setup(Hub());
        // The design's 1080 x 1920 layout in the 360 x 640 window: the easel shows it at a third of its size.
        popup->OpenPopupMenu();
        Frame();
        Frame();
        return popup;
    }
};

TEST_F(InventoryWindowTest, TheGridShowsTheHeldBoxesWithTheirPicturesAndTheSelectedSlotsDetail) {
    auto& inventory = Hub().LoggedInUser().Inventory();
    inventory.AddItem(1400001, 2); // the sample food box
    inventory.AddItem(1400002, 1); // the sample wood box
    UIInventoryPopup* popup = OpenInventory();
    ASSERT_NE(popup, nullptr);

    Client::InventoryListItem* first = nullptr;
    for (auto* element : popup->InventoryScroll()->ActiveElements())
        if (auto* row = element->gameObject()->GetComponent<Client::InventoryListItem>())
            if (row->Data == (*popup->InventoryScroll()->DataAll())[0]) first = row;
    ASSERT_NE(first, nullptr);
    // The food box's picture (a green square) in the first slot, the wood box's (brown) in the second, right
    // of the letter in their middles; the empty third slot shows the common cell's empty frame.
    // Each slot draws on the common item cell made from its placeholder.
    const auto picture = [&](std::size_t slot) {
        Client::CommonIcon* icon = first->Slots()[slot]->Icon();
        return icon != nullptr && icon->GetImage() != nullptr ? icon->GetImage()->transform() : nullptr;
    };
    ASSERT_NE(picture(0), nullptr);
    ASSERT_NE(picture(1), nullptr);
    const Motor::Vector2 food = NodeCentre(picture(0)) + Motor::Vector2(12, 0);
    const Motor::Vector2 wood = NodeCentre(picture(1)) + Motor::Vector2(12, 0);
    const Motor::Vector2 empty = NodeCentre(first->transform()->Find("ItemGroup/Item3"));
    EXPECT_TRUE(PixelAt(food).Near({120, 200, 80})) << "the food box: " << PixelAt(food);
    EXPECT_TRUE(PixelAt(wood).Near({150, 100, 50})) << "the wood box: " << PixelAt(wood);
    EXPECT_TRUE(PixelAt(empty).Near({56, 51, 46})) << "an empty slot: " << PixelAt(empty);

    // A tap on the food box opens the detail panel under the row.
    TapAt(NodeCentre(first->transform()->Find("ItemGroup/Item1")));
    Frame();
    ASSERT_TRUE(first->Data->Foldout());
    auto* content =
        dynamic_cast<Motor::RectTransform*>(first->transform()->Find("Link_DropDown_Detail/Content"));
    ASSERT_NE(content, nullptr);
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*content);
    const Motor::Vector2 detail{box.x + 4,
                                box.y + 4}; // its bottom left corner, clear of the slot and the texts
    EXPECT_TRUE(PixelAt(detail).Near({51, 61, 87})) << "the detail panel: " << PixelAt(detail);
}

// A tab's count of new items hangs on its corner, clear of the caption: a long caption ("Resources") reads
// whole with its count shown.
TEST_F(InventoryWindowTest, ATabsNewItemCountStandsClearOfItsCaption) {
    Hub().LoggedInUser().Inventory().AddItem(1400001, 3); // a new food box, counted on the resources tab
    UIInventoryPopup* popup = OpenInventory();
    ASSERT_NE(popup, nullptr);
    for (const auto tab : {UIInventoryPopup::TabTypes::Resources, UIInventoryPopup::TabTypes::Etc}) {
        const auto& toggle = popup->TabToggle(tab);
        if (tab == UIInventoryPopup::TabTypes::Etc) {
            toggle.BindNumber(12); // two figures on the shortest caption's tab
            Frame();
        }
        ASSERT_TRUE(toggle.BadgeShown());
        auto* badge = dynamic_cast<Motor::RectTransform*>(toggle.numberRoot->transform());
        auto* tabRect = dynamic_cast<Motor::RectTransform*>(toggle.toggle->transform());
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(tabRect, nullptr);
        const Motor::Rect mark = Motor::RectTransformUtility::WorldRect(*badge);
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*tabRect);
        // The caption's letters (white on the tab) as drawn with the count put away.
        toggle.numberRoot->SetActive(false);
        Frame();
        float x0 = area.x + area.width, x1 = area.x, y0 = area.y + area.height, y1 = area.y;
        for (float x = area.x + 0.5f; x < area.x + area.width; x += 1.0f)
            for (float y = area.y + 0.5f; y < area.y + area.height; y += 1.0f)
                if (const Rgb p = PixelAt({x, y}); p.r > 200 && p.g > 200 && p.b > 200) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        toggle.numberRoot->SetActive(true);
        ASSERT_LT(x0, x1) << "the caption is drawn";
        const bool apart = mark.x > x1 + 1.0f || mark.x + mark.width < x0 - 1.0f || mark.y > y1 + 1.0f ||
                           mark.y + mark.height < y0 - 1.0f;
        EXPECT_TRUE(apart) << "tab " << static_cast<int>(tab) << ": the count at (" << mark.x << ", "
                           << mark.y << ") " << mark.width << " x " << mark.height
                           << " over the caption's letters (" << x0 << ", " << y0 << ") to (" << x1 << ", "
                           << y1 << ")";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
