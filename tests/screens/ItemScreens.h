/*
 * Builds item and popup rows in memory and popup layouts as JSON text, and feeds them to a fixture
 * so that tests can open item popups and tap their buttons by position. SetUp registers the
 * templates, loads the popup rows and then empties the player's gold; a test adds its own items
 * through Items and its gold through SetGold. PressOk and PressAmountOk go through TapIn, which
 * finds a node by path and taps the centre of its world rectangle, so the rectangles written by At
 * decide where a tap lands. The popup table belongs to UI(), not to the fixture, so it is reset
 * before loading and again in TearDown.
 */
#pragma once

// What the item screens' tests share: the screen fixture with a table of items of their own, the "Popup"
// rows the item popups open, the common popup templates (laid out, so that taps reach their buttons) and a
// finger on a popup's own buttons.

#include <memory>
#include <string>
#include <vector>

#include "data/Item.h"
#include "data/Popup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TableFixture.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/ITooltipContent.h"
#include "ui/popups/TooltipPresenter.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Testing::ItemScreens {

// What a tap on the item icon under `row` shows: the one item-tooltip presenter the icon's template
// carries, asked for its content; null (with a failure) when the icon carries none.
inline Client::ITooltipContent* IconTooltipContent(Motor::Transform* row) {
    // A null row adds no failure here, so the caller's check of the result has to catch it.
    if (row == nullptr) return nullptr;
    const auto presenters = row->GetComponentsInChildren<Client::TooltipPresenter>(true);
    // This check does not stop the function: with two presenters the failure is recorded and the
    // first is still asked, while with none the next line returns before the index is used.
    EXPECT_EQ(presenters.size(), 1u) << "one tooltip presenter on the icon under " << row->name();
    if (presenters.empty()) return nullptr;
    EXPECT_EQ(presenters[0]->ContentType, Client::TooltipContentTypes::Item);
    return presenters[0]->TooltipContent();
}

// The item is not put in any table; pass it to Items for that. Every item gets the same icon, so a
// test cannot tell two items apart by it.
inline std::shared_ptr<Model::Item> MakeItem(int32_t id, Model::ItemTrait trait,
                                             Model::ModifierTrait modifier, int32_t value, int32_t usable,
                                             int32_t cash, bool purchasable = true) {
    auto item = std::make_shared<Model::Item>();
    item->id = id;
    item->trait = trait;
    item->modifierTrait = modifier;
    item->modifierValue = value;
    item->usable = usable;
    item->cash = cash;
    item->purchasable = purchasable;
    item->icon = "Item_Box_Food";
    return item;
}

// Title and message keys are built from the id, so "ItemUseOne" gives "T_ItemUseOne" and
// "M_ItemUseOne", and the texts show which row was used. The button and sub-message keys are the
// same for each row.
inline std::shared_ptr<Model::Popup> PopupRow(std::string id,
                                              Model::PopupOkType ok = Model::PopupOkType::Text) {
    auto row = std::make_shared<Model::Popup>();
    // The parameter is moved from here, so the keys below must read *row->id and not id.
    row->id = std::move(id);
    row->prefabType = "Basic";
    row->titleType = Model::PopupTitleType::Normal;
    row->okButtonType = ok;
    row->isOverwrite = false;
    row->confirmSound = "UI_Confirm";
    row->textAlignment = "Center";
    row->titleTextKey = "T_" + *row->id;
    row->okTextKey = "OK";
    row->noTextKey = "NO";
    row->msgTextKey = "M_" + *row->id;
    row->subMsgTextKey = "S";
    return row;
}

// A node with a rectangle: (anchor x, anchor y, width, height, x, y).
inline std::string At(const std::string& name, float ax, float ay, float w, float h, float x, float y,
                      const std::string& components, const std::string& children = "") {
    // Both anchors get the same point, so the rectangle keeps its own size instead of stretching
    // with its parent. The name, components and children are pasted in unescaped: the last two
    // must be comma-separated JSON objects or empty.
    return R"({"name": ")" + name + R"(", "ui": true, "rect": {"anchorMin": [)" + std::to_string(ax) + "," +
           std::to_string(ay) + R"(], "anchorMax": [)" + std::to_string(ax) + "," + std::to_string(ay) +
           R"(], "size": [)" + std::to_string(w) + "," + std::to_string(h) + R"(], "position": [)" +
           std::to_string(x) + "," + std::to_string(y) + R"(]}, "components": [)" + components +
           R"(], "children": [)" + children + "]}";
}
// Raycasts are off because the label is 800 wide, far wider than the 300 of a button holding it,
// and would otherwise lie over neighbouring buttons and could take their taps.
inline std::string TextAt(const std::string& name, float y) {
    return At(name, 0.5f, 0.5f, 800, 60, 0, y, R"({"type": "Text", "fields": {"raycastTarget": false}})");
}
// `more` follows the label directly, so it must be empty or begin with its own comma, as the icon
// of "03_Amount" does.
inline std::string ButtonAt(const std::string& name, float x, const std::string& more = "") {
    return At(name, 0.5f, 0.2f, 300, 120, x, 0, R"({"type": "Image"}, {"type": "Button"})",
              TextAt("Text", 0) + more);
}
// The common popup: title, message, the three OK and cancel buttons side by side, and `contents` under
// "Group/Popup_Bg".
inline std::string PopupTemplate(const std::string& name, const std::string& contents = "") {
    // `contents` must not begin with a comma, since one is added when it is not empty. Cancel,
    // confirm and amount sit at -340, 0 and 340 and are 300 wide, which leaves gaps of 40 between
    // them, so a tap on the centre of one misses the other two.
    return R"({"name": ")" + name + R"(", "ui": true, "components": [{"type": "Canvas"}], "children": [)" +
           At("Bg", 0.5f, 0.5f, 1080, 1920, 0, 0, R"({"type": "Image"})") + "," +
           At("Normal", 0.5f, 0.8f, 800, 80, 0, 0, "", TextAt("Text", 0)) + "," +
           At("Warning", 0.5f, 0.8f, 800, 80, 0, 0, "", TextAt("Text", 0)) + "," +
           R"({"name": "Group", "ui": true, "rect": {"fill": true}, "children": [{"name": "Popup_Bg", "ui": true,
               "rect": {"fill": true}, "children": [)" +
           At("02_Contents", 0.5f, 0.6f, 900, 400, 0, 0, "",
              TextAt("Text", 0) + "," + TextAt("SubText", -80) + (contents.empty() ? "" : "," + contents)) +
           "]}]}," + ButtonAt("btn_Close", 400) + "," + ButtonAt("01_Cancel", -340) + "," +
           ButtonAt("02_Confirm", 0) + "," +
           ButtonAt("03_Amount", 340,
                    R"(, {"name": "Icon", "ui": true, "components": [{"type": "Image"}]})") +
           "]}";
}

class ItemScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would go on with a half-built screen.
        if (HasFatalFailure()) return;
        AddTemplate("UI_Prefabs/Common/Popup_Basic", PopupTemplate("Popup_Basic"));
        AddTemplate(
            Client::UITextSliderPopup::AssetPath,
            PopupTemplate("Popup_AmountSlide",
                          R"({"name": "Picker", "ui": true, "components": [{"type": "UIPrefabInstantiator",
                  "fields": {"PrefabPath": "UI_Prefabs/Common/AmountSlider"}}]},
                {"name": "Num", "ui": true, "children": [{"name": "Text_Num", "ui": true, "components": [{"type": "Text"}]}]},
                {"name": "ItemLeaflet", "ui": true, "children": [
                  {"name": "Group_Resources", "ui": true, "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]},
                    {"name": "Num", "ui": true, "components": [{"type": "Text"}]}]},
                  {"name": "Group_Buff", "ui": true, "children": [{"name": "Time", "ui": true, "components": [{"type": "Text"}],
                    "children": [{"name": "Icon", "ui": true, "components": [{"type": "Image"}]}]},
                    {"name": "PlusTime", "ui": true, "components": [{"type": "Text"}]}]}]})"));
        // "AmountSlider" has to stay in this list: the "Picker" node above names it by path.
        for (const char* path :
             {"UI_Prefabs/Inventory/Inventory", "UI_Prefabs/Inventory/InventoryList_ContentItem",
              "UI_Prefabs/Inventory/ShopList_ContentItem", "UI_Prefabs/Common/Resource_Gain",
              "UI_Prefabs/Building/City_Buff_Item_02", "UI_Prefabs/Common/Popup_ItemMultiSlide",
              "UI_Prefabs/Common/Popup_ItemBuySingle", "UI_Prefabs/Common/Slot_Item_160",
              "UI_Prefabs/Common/AmountSlider"})
            AddSampleTemplate(path);
        std::vector<std::shared_ptr<Model::Popup>> rows;
        for (const char* id : {"ItemUseOne", "ItemUseMulti", "ItemBuyFail", "ShieldHeroPrisoner", "LordExpUp",
                               "RechargeStamina", "CastleSkinUse"})
            rows.push_back(PopupRow(id));
        for (const char* id : {"ItemBuyOneUse", "ItemBuyMulti", "CastleSkinBuy", "ItemSingleBuy"})
            rows.push_back(PopupRow(id, Model::PopupOkType::Amount));
        {
            // The order matters: the rows go in, the old table is dropped, and PopupTable() is
            // called for its effect alone while the memory loader is still in scope.
            ScopedMemoryLoader memory;
            memory->PutRows("Popup", rows);
            UI().ResetPopupTable();
            UI().PopupTable();
        }
        // Paying the whole balance makes each test start with no gold.
        Inv().PayGold(Inv().Gold(), true, false);
    }
    void TearDown() override {
        // Done before the base TearDown, while the screen it set up is still there, so that these
        // rows do not reach a later test.
        UI().ResetPopupTable();
        ScreenFixture::TearDown();
    }

    // Only these items in the item table, for this test.
    void Items(const std::vector<std::shared_ptr<Model::Item>>& rows) {
        tables.Replace<Model::Item>("Item", rows);
    }
    Model::UserComponents::UserInventoryComponent& Inv() { return Hub().LoggedInUser().Inventory(); }
    // The old balance is paid off first, so the result does not depend on it: with 200 held,
    // SetGold(500) pays 200 and deposits 500, leaving 500 and not 700.
    void SetGold(int32_t gold) {
        Inv().PayGold(Inv().Gold(), true, false);
        Inv().DepositGold(gold, 0);
    }

    // The popup on top of the common popup stack, when it is of type T.
    template <class T = Client::CommonPopupBase> T* Top() { return dynamic_cast<T*>(UI().StackTop()); }
    std::string TopRow() {
        auto* top = UI().StackTop();
        return top != nullptr && top->IsOpen && top->GetFactor<Client::PopupFactor>() &&
                       top->GetFactor<Client::PopupFactor>()->popupData
                   ? std::string(top->GetFactor<Client::PopupFactor>()->popupData->ID())
                   : std::string("<none>");
    }
    // A finger on a node of the popup (found by its path under the popup).
    static Motor::Transform* Deep(Motor::Transform* root, std::string_view name) {
        if (root == nullptr) return nullptr;
        // The whole path is tried from this node before its children are searched in order, so the
        // first match wins. In PopupTemplate a bare "Text" finds the one under "Normal";
        // "02_Contents/Text" is needed for the message.
        if (Motor::Transform* found = root->Find(name)) return found;
        for (int i = 0; i < root->childCount(); ++i)
            if (Motor::Transform* found = Deep(root->GetChild(i), name)) return found;
        return nullptr;
    }
    // The text shown at a node of a screen (found by its path anywhere under it).
    static std::string ShownText(Motor::Component* screen, std::string_view path) {
        Motor::Transform* node = screen != nullptr ? Deep(screen->transform(), path) : nullptr;
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    void TapIn(Motor::Component* screen, std::string_view path) {
        Motor::Transform* node = screen != nullptr ? Deep(screen->transform(), path) : nullptr;
        // These assertions leave only TapIn, not the test that called it, so a test carries on
        // after a failed tap unless it checks for one.
        ASSERT_NE(node, nullptr) << "no node " << path;
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    // With no popup on the stack, TapIn gets null and reports the missing node.
    void PressOk() { TapIn(UI().StackTop(), "02_Confirm"); }
    void PressAmountOk() { TapIn(UI().StackTop(), "03_Amount"); }

    // Destroyed with the fixture, after TearDown, so the tables replaced through Items are still
    // held while the base closes down.
    ScopedTables tables;
};

} // namespace Tarnwick::Skarvo::Testing::ItemScreens
