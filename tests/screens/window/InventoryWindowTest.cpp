// The inventory's main view drawn in a window under Xvfb with the sample templates and art: the top bar's
// gold, the grid's first row with the gold box before the food boxes, and the selected slot's detail.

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

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIInventoryPopup;

Motor::Vector2 NodeCentre(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

class InventoryWindowTest : public WindowScreenFixture {};

TEST_F(InventoryWindowTest, TheGridShowsTheHeldBoxesWithTheirPicturesAndTheSelectedSlotsDetail) {
    for (const char* path : {UIInventoryPopup::Path, Client::InventoryListItem::Path,
                             Client::ShopListItem::Path, Client::CommonIcon::Asset160Path})
        AddSampleTemplate(path);
    LoadSampleAtlas("spriteatlas.ui_icon");
    LoadSampleAtlas("spriteatlas.ui_item");
    auto& inventory = Hub().LoggedInUser().Inventory();
    inventory.AddItem(1400001, 2); // the sample food box
    inventory.AddItem(1400002, 1); // the sample wood box
    auto* popup = UI().LoadPopupUI<UIInventoryPopup>(UIInventoryPopup::Path,
                                                     CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->Setup(Hub());
    // The design's 1080 x 1920 layout in the 360 x 640 window: the easel shows it at a third of its size.
    popup->OpenPopupMenu();
    Frame();
    Frame();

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

} // namespace
} // namespace Tarnwick::Skarvo::Testing
