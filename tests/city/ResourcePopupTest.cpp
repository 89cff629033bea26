// The resource popup over the sample tables and a few boxes of its own: the tabs the castle level unlocks,
// the boxes a tab lists, the stock on both labels of a tab, a box used, a castle upgrade while open, and the
// rules the popup makes its tabs and rows from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/screens/common/ResourcePopupRules.h"
#include "city/screens/common/UIResourcePopup.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "hud/widgets/CommonIcon.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/BuildingScreensFixture.h"
#include "tests/support/ModelTesting.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Drives the resource popup against the item table and a castle whose level decides the tabs.
// Set-up copies the sample food box into two variants, loads the templates, places a level 1
// castle, builds the city and makes the popup without opening it. The popup tests then change the
// player's stock, boxes or castle, call the popup, and read back its tabs, rows and labels. The
// last test calls the rules directly, without the popup's list or toggles.
constexpr std::int32_t BoughtFood = 1400001; // the sample food box, for sale
constexpr std::int32_t HeldFood = 1400901;   // not for sale, usable
constexpr std::int32_t StoredFood = 1400902; // neither for sale nor usable

class ResourcePopupTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is tested here
        // before the tables are used.
        if (HasFatalFailure()) return;
        const auto sample = Model::Item::Get(BoughtFood);
        ASSERT_NE(sample, nullptr);
        auto held = std::make_shared<Model::Item>(*sample);
        FieldOf<int32_t>(*held, "ID") = HeldFood;
        FieldOf<bool>(*held, "Purchasable") = false;
        // Copied from held after its sale flag was cleared, so stored is not for sale either and
        // differs from held by its ID and by Usable being 0.
        auto stored = std::make_shared<Model::Item>(*held);
        FieldOf<int32_t>(*stored, "ID") = StoredFood;
        FieldOf<int32_t>(*stored, "Usable") = 0;
        tables.Extend<Model::Item>("Item", {held, stored});
        for (const char* path : {Client::UIResourcePopup::AssetPath, Client::PurchaseListItem::Path,
                                 "UI_Prefabs/Common/Popup_Basic", Client::CommonIcon::Asset160Path})
            AddSampleTemplate(path);
        Place(1, CastleKey, Castle + 1); // food and wood only
        slots = MakeCity({1});
        popup = Screen<Client::UIResourcePopup>(Client::UIResourcePopup::AssetPath);
        ASSERT_NE(popup, nullptr);
    }
    // A row without an item yields 0 and keeps its place, so a wrong row shows up in the
    // comparison instead of being dropped.
    std::vector<std::int32_t> Listed(int tab) {
        std::vector<std::int32_t> ids;
        for (const auto& row : popup->GetData(tab))
            ids.push_back(row->Item ? row->Item->ID() : 0);
        return ids;
    }

    Client::UIResourcePopup* popup = nullptr;
};

TEST_F(ResourcePopupTest, ALockedResourceOpensOnFoodAndATabListsWhatCanBeBoughtOrUsed) {
    popup->Open(Model::ResourceType::Invalid);
    EXPECT_FALSE(popup->IsOpen);
    popup->Open(Model::ResourceType::Iron);
    ASSERT_TRUE(popup->IsOpen);
    EXPECT_FALSE(popup->Available(2)) << "iron comes with a higher castle";
    EXPECT_EQ(popup->CurrentTab(), 0) << "the food tab instead";
    ASSERT_NE(popup->Toggle(2), nullptr);
    EXPECT_FALSE(popup->Toggle(2)->gameObject()->activeSelf());
    EXPECT_TRUE(popup->Toggle(1)->gameObject()->activeSelf());

    ASSERT_NE(popup->List(), nullptr);
    ASSERT_NE(popup->List()->DataAll(), nullptr);
    EXPECT_EQ(popup->List()->DataAll()->size(), 1u) << "the box for sale; nothing held";

    // Opening again on the chosen tab still rebuilds its list.
    Player().Inventory().AddItem(HeldFood, 2);
    // Two of each box are held: HeldFood joins the list because it is usable, while StoredFood
    // stays out although it is held too.
    Player().Inventory().AddItem(StoredFood, 2);
    popup->ClosePopupMenu();
    popup->Open(Model::ResourceType::Food);
    EXPECT_EQ(popup->CurrentTab(), 0);
    EXPECT_EQ(popup->List()->DataAll()->size(), 2u);
    EXPECT_EQ(Listed(0), (std::vector<std::int32_t>{BoughtFood, HeldFood}))
        << "a held usable box even when not for sale; never one that cannot be used";
    EXPECT_EQ(Listed(1), (std::vector<std::int32_t>{1400002}));
    EXPECT_EQ(Listed(-3), Listed(0)) << "the index is kept within the four tabs";
}

TEST_F(ResourcePopupTest, BothLabelsOfATabShowTheStockShortAndAUsedBoxRebuildsTheTab) {
    Player().Inventory().Resource().SetValue(Model::ResourceType::Food, 15000);
    Player().Inventory().AddItem(HeldFood, 1);
    popup->Open(Model::ResourceType::Food);
    ASSERT_NE(popup->StockLabel(0, true), nullptr);
    EXPECT_EQ(Text(popup->StockLabel(0, true)), "15.0K");
    EXPECT_EQ(Text(popup->StockLabel(0, false)), "15.0K");

    int rebuilt = 0;
    // RefreshTab is a replaceable function. The first one is kept and called from the wrapper, so
    // the popup still rebuilds its tab while the calls are counted.
    const auto tab = popup->RefreshTab;
    popup->RefreshTab = [&] {
        ++rebuilt;
        tab();
    };
    const auto box = Model::Item::Get(HeldFood);
    // One held box is used: the inventory goes from 1 to 0 and the stock rises by the box's own
    // value, which the expected label adds to 15000.
    popup->OnCompleteItemUse(box, 1);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Player().Inventory().GetItemCount(HeldFood), 0);
    EXPECT_EQ(Text(popup->StockLabel(0, true)),
              Client::UITextExtension::AsOmittedString(15000 + box->ModifierValue()));
}

TEST_F(ResourcePopupTest, ACastleUpgradeWhileOpenShowsTheNewTabsAndGoesToFood) {
    Place(1, CastleKey, Castle + 3);
    popup->Open(Model::ResourceType::Wood);
    ASSERT_EQ(popup->CurrentTab(), 1);
    EXPECT_TRUE(popup->Available(2)) << "castle 3 unlocks iron";
    // Place changes the model while the popup is open; CompletedUpgrade is the call after which
    // the new level's tabs are expected. Level 5 brings mana, tab 3.
    Place(1, CastleKey, Castle + 5);
    popup->CompletedUpgrade();
    EXPECT_TRUE(popup->Available(3));
    EXPECT_TRUE(popup->Toggle(3)->gameObject()->activeSelf());
    EXPECT_EQ(popup->CurrentTab(), 0);
    EXPECT_TRUE(popup->Toggle(0)->IsOn());
}

TEST_F(ResourcePopupTest, TheRulesFallBackToFoodAndListTheTabsBoxes) {
    namespace Rules = Client::ResourcePopupRules;
    const auto low = Rules::AvailableTabs(1);
    EXPECT_FALSE(low[2]) << "iron comes later";
    EXPECT_EQ(Rules::OpeningTab(Model::ResourceType::Iron, low), 0) << "a locked resource opens on food";
    EXPECT_EQ(Rules::OpeningTab(Model::ResourceType::Iron, Rules::AvailableTabs(3)), 2);
    // The answer -1 means no tab at all, unlike the 0 a locked resource falls back to; it matches
    // Open staying closed for Invalid.
    EXPECT_EQ(Rules::OpeningTab(Model::ResourceType::Invalid, low), -1);
    EXPECT_EQ(Rules::ToModifierTrait(Model::ResourceType::Mana), Model::ModifierTrait::AddManaValue);
    EXPECT_EQ(Rules::ToModifierTrait(Model::ResourceType::Invalid), Model::ModifierTrait::None);

    const auto food = Rules::GetData(0, Player());
    // Neither added box is held in this test, so just the one for sale is listed.
    ASSERT_EQ(food.size(), 1u);
    EXPECT_EQ(food[0]->ID(), 1400001);
    EXPECT_EQ(Rules::GetData(-5, Player()).size(), 1u) << "clamped to the food tab";
    EXPECT_TRUE(Rules::GetData(9, Player()).empty()) << "clamped to mana: no box";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
