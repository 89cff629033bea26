// Item names drawn in a window with the window's own font: the lord's experience button opens the potions'
// strip, where each potion's name under the shared item cell reads whole, at no less than the size a phone's
// text is read at; and the bag's buy with an amount asks "How many … do you want to buy?" whole for the
// longest name sold.

#include <string>

#include "data/ModifierTrait.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "shop/UIInventoryPopup.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const itemCellNameTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIItemSliderPopup;

constexpr int32_t LordPotion = 1600010; // "Lord experience potion"

// The smallest size a phone's text is read at, 14 units of a 720-wide phone screen, in the 1080-wide layout.
constexpr int ReadableSize = 21;

class ItemCellNameWindowTest : public WindowScreenFixture {};

TEST_F(ItemCellNameWindowTest, ALongItemNameReadsWholeUnderItsCellAtAReadableSize) {
    for (const std::string& path : {UIItemSliderPopup::AssetPath, std::string(Client::UISliderListItem::Path),
                                    std::string("UI_Prefabs/Common/AmountSlider")})
        AddSampleTemplate(path);
    auto& inventory = Hub().LoggedInUser().Inventory();
    inventory.AddItem(LordPotion, 3);
    // The lord's experience button's strip.
    auto* popup = UIItemSliderPopup::Create("LordExpUp", std::string("Lord experience"), 0, 1'000'000,
                                            Model::ModifierTrait::AddLordXPValue, nullptr, nullptr, nullptr,
                                            Client::ItemSliderTrait::LordExp);
    ASSERT_NE(popup, nullptr);
    Frame();
    Frame();

    Motor::Text* name = nullptr;
    for (auto* text : popup->transform()->GetComponentsInChildren<Motor::Text>())
        if (text->transform()->name() == "Text_Name" && text->gameObject()->activeInHierarchy()) name = text;
    ASSERT_NE(name, nullptr) << "the potion's cell shows its name";
    EXPECT_EQ(name->text(), "Lord experience potion");
    const auto* box = name->rectTransform();
    ASSERT_NE(box, nullptr);
    // The layout at the size the window draws it.
    const float local = Motor::RectTransformUtility::LocalRect(*box).width;
    const float drawn = Motor::RectTransformUtility::WorldRect(*box).width;
    ASSERT_GT(local, 0.0f);
    // The potion's own name, then the other long names a cell with its name shown carries.
    for (const std::string& said :
         {std::string(), std::string("Hero experience potion"), std::string("Stone Keep skin (7 d)"),
          std::string("Great march speed-up"), std::string("VIP activation (1\u00a0d)")}) {
        if (!said.empty()) name->SetText(said);
        const Motor::TextLayout& layout = name->Layout(drawn / local);
        ASSERT_FALSE(layout.lines.empty());
        EXPECT_EQ(layout.lines.back().end, name->VisibleCharacters().size())
            << "\"" << name->text() << "\" loses a line";
        EXPECT_GE(layout.fontSize, ReadableSize) << "\"" << name->text() << "\" is shrunk below reading";
    }
}

TEST_F(ItemCellNameWindowTest, TheBagsAmountQuestionReadsWholeForALongName) {
    AddSampleTemplate(Client::UIInventoryPopup::Path);
    for (const std::string& path :
         {Client::UITextSliderPopup::AssetPath, std::string("UI_Prefabs/Common/AmountSlider")})
        AddSampleTemplate(path);
    auto& inventory = Hub().LoggedInUser().Inventory();
    inventory.DepositGold(100'000, 0);
    auto* bag = UI().LoadPopupUI<Client::UIInventoryPopup>(Client::UIInventoryPopup::Path,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(bag, nullptr);
    bag->Setup(Hub());
    bag->OpenPopupMenu();
    Frame();
    // "Food crate" and the longest name of the items sold.
    for (const int32_t item : {1400001, 1500010}) {
        UI().CloseCommonPopups();
        bag->OnClickItemBuy(item);
        Frame();
        auto* asked = dynamic_cast<Client::UITextSliderPopup*>(UI().StackTop());
        ASSERT_NE(asked, nullptr) << item;
        Motor::Transform* node = asked->transform()->Find("02_Contents/Text");
        ASSERT_NE(node, nullptr);
        auto* text = node->gameObject()->GetComponent<Motor::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().rfind("How many ", 0), 0u) << text->text();
        const auto* box = text->rectTransform();
        const float local = Motor::RectTransformUtility::LocalRect(*box).width;
        const float drawn = Motor::RectTransformUtility::WorldRect(*box).width;
        ASSERT_GT(local, 0.0f);
        const Motor::TextLayout& layout = text->Layout(drawn / local);
        ASSERT_FALSE(layout.lines.empty());
        EXPECT_EQ(layout.lines.back().end, text->VisibleCharacters().size())
            << "\"" << text->text() << "\" loses a line";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
