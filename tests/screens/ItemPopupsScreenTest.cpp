// The item popups other screens open, on the screen fixture with their sample templates: the item slider's
// maximum and strip, the multi-buy slider and the single buy popup's prices, the purchase-missing-items
// popup's shortage panel, rows and preset amount, the effect preview, and the reward record.

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "app/scenes/SceneServices.h"
#include "core/TimeSpan.h"
#include "core/scene/MonoObject.h"
#include "data/BarterItem.h"
#include "data/Resource.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "hud/HudScreenFactories.h"
#include "hud/ScreenOpeners.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserJailComponent.h"
#include "net/connection/Routes.h"
#include "shop/CashShop.h"
#include "shop/ItemCells.h"
#include "shop/ItemPreview.h"
#include "shop/ItemSliderPopups.h"
#include "shop/RewardItems.h"
#include "shop/ShopScreens.h"
#include "shop/UIInventoryPopup.h"
#include "shop/UIPurchasePopup.h"
#include "tests/screens/ItemScreens.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SampleAtlases.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelIconButton.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// GoogleTest sets up registered environments before the first test, so the sample tables are ready
// when a fixture extends them. Only the registration matters, and the pointer stays unused.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::ItemPopups;
using Client::UIPurchasePopup;
using ItemScreens::MakeItem;
using Model::ItemTrait;
using Model::ModifierTrait;

// Rows that SetUp adds to the sample item table. BigPotion and SmallPotion share one trait and
// differ in value, so a slider can switch between them. FoodCrate, Flour and Torch all carry the
// food modifier but differ in price and use.
constexpr int32_t BigPotion = 700, SmallPotion = 701, Skin = 710, FoodCrate = 720, Flour = 721, Torch = 730;

// Adds items with known values, prices and held counts to the screen fixture and sets the food to
// 10,000. The tests' expected maxima, totals and shortages are all worked out from these numbers,
// so changing one here changes results in several tests.
class ItemPopupsScreenTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // The popups are installed on this test's own UI, before any test body asks for one.
        Client::InstallShopPopups(UI());
        auto skin = MakeItem(Skin, ItemTrait::Etc, ModifierTrait::ActivateCastleSkin, 1, 1, 300);
        // The crate gives 10,000 food for 200 gold. Flour can be used but has no price. Torch is
        // marked for sale but has Usable 0 and price 0. These differences decide what the purchase
        // list offers and what gets a preview.
        tables.Extend<Model::Item>(
            "Item",
            {MakeItem(BigPotion, ItemTrait::Etc, ModifierTrait::AddLordXPValue, 30, 2, 0, false),
             MakeItem(SmallPotion, ItemTrait::Etc, ModifierTrait::AddLordXPValue, 10, 2, 0, false), skin,
             MakeItem(FoodCrate, ItemTrait::ResourceBox, ModifierTrait::AddFoodValue, 10'000, 2, 200),
             MakeItem(Flour, ItemTrait::ResourceBox, ModifierTrait::AddFoodValue, 500, 2, 0, false),
             MakeItem(Torch, ItemTrait::Etc, ModifierTrait::AddFoodValue, 5, 0, 0, true)});
        // Ten big potions are more than the slider test has room for, and two small ones are
        // fewer, so each potion meets a different limit.
        Inv().AddItem(BigPotion, 10);
        Inv().AddItem(SmallPotion, 2);
        Inv().AddItem(FoodCrate, 3);
        SetFood(10'000);
        Requests().Clear();
    }
    // Sets the food to an exact amount: it takes away everything held and then adds the new value,
    // so the result does not depend on what was there before.
    void SetFood(int32_t food) {
        auto& resource = Inv().Resource();
        Inv().DecreaseResource(Model::Resource(resource.GetValue(Model::ResourceType::Food), 0, 0, 0));
        Inv().IncreaseResource(Model::ResourceType::Food, food);
    }
    static std::string TextOf(Client::Label* label) {
        return label != nullptr ? label->Text().value_or("") : "<none>";
    }
};

TEST_F(ItemPopupsScreenTest, TheItemSliderCapsAtTheRoomLeftAndTheHeldCount) {
    // The callback captures these by reference and runs inside PressOk, while both are still in
    // scope.
    int32_t chosen = 0, amount = 0;
    // 900 is the present amount and 1000 the ceiling, which leaves room for 100.
    auto* popup = ItemPopups::CreateItemSliderPopup(
        "LordExpUp", std::nullopt, 900, 1000, ModifierTrait::AddLordXPValue,
        [&](void*, EventArgs<Client::CommonPopupBase*>& e) {
            // The callback receives the base popup type, so the cast is needed to reach the chosen
            // item and its amount.
            auto* slider = dynamic_cast<Client::UIItemSliderPopup*>(e.Value());
            chosen = slider->TargetID();
            amount = slider->Amount();
        },
        nullptr, nullptr, Client::ItemSliderTrait::LordExp);
    ASSERT_NE(popup, nullptr);
    Frame();
    ASSERT_EQ(popup->ListDatas().size(), 2u) << "the two held potions";
    EXPECT_EQ(popup->TargetID(), BigPotion);
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 3) << "100 of room / 30, below the 10 held";
    EXPECT_EQ(popup->Amount(), 3) << "starts at the maximum";
    EXPECT_TRUE(popup->DescRoot()->gameObject()->activeSelf());

    // The index counts within ListDatas, so 1 is the small potion. Its room is 100 / 10 = 10, but
    // the held count of 2 is the smaller limit.
    popup->UpdateTarget(1);
    EXPECT_EQ(popup->TargetID(), SmallPotion);
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 2) << "10 would fit, 2 are held";
    PressOk();
    EXPECT_EQ(chosen, SmallPotion);
    // No amount was set after the switch. The 3 chosen for the big potion came down to the new
    // maximum of 2.
    EXPECT_EQ(amount, 2);
    EXPECT_TRUE(Requests().Calls().empty()) << "the popup itself sends nothing";

    // A ceiling below the present amount gives no room: maximum 0, OK does nothing.
    chosen = 0;
    // 1000 less 1200 is negative, and the maximum must stop at 0 instead of going below it.
    popup = ItemPopups::CreateItemSliderPopup(
        "LordExpUp", std::nullopt, 1200, 1000, ModifierTrait::AddLordXPValue,
        [&](void*, EventArgs<Client::CommonPopupBase*>&) { chosen = -1; }, nullptr, nullptr);
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 0);
    // Runs the OK path directly. The callback would set chosen to -1, so a value still at 0 proves
    // that it was not called.
    popup->InvokeOkCallback();
    EXPECT_EQ(chosen, 0);
}

// Without an item source the multi-buy slider offers the trait's purchasable items in the table's order: the
// sample's day of the Stone Keep's skin (300 gold) comes before the fixture's skin.
TEST_F(ItemPopupsScreenTest, BuyPopupsPriceTheChosenAmount) {
    constexpr int32_t StoneKeepDay = 1690101;
    // 1000 gold at 300 each covers three, with 100 left over.
    SetGold(1000);
    // Two limits apply and the smaller one wins: the gold allows 3, so INT_MAX gives 3 and a cap
    // of 2 gives 2.
    const struct {
        int32_t maxAmount;
        int32_t expected;
    } cases[] = {{INT_MAX, 3}, {2, 2}};
    for (const auto& c : cases) {
        auto* popup = ItemPopups::CreateItemBuySliderPopup("CastleSkinBuy", std::nullopt, 1, c.maxAmount,
                                                           ModifierTrait::ActivateCastleSkin, nullptr,
                                                           nullptr, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ItemID(), StoneKeepDay);
        EXPECT_EQ(popup->AmountSlider()->MaxValue(), c.expected) << c.maxAmount;
    }
    auto* popup =
        ItemPopups::CreateItemBuySliderPopup("CastleSkinBuy", std::nullopt, 1, INT_MAX,
                                             ModifierTrait::ActivateCastleSkin, nullptr, nullptr, nullptr);
    popup->SetAmount(3);
    // 3 times 300: the button follows the amount that is set and does not show the price of one.
    EXPECT_EQ(popup->OkAmountButton()->ButtonText()->Text().value_or(""), "900");

    // The 0 after the description is the button amount. With no amount given, the button works out
    // the total from the table's price and the count of 5.
    auto* single = ItemPopups::CreateItemSingleBuyPopup(
        "ItemSingleBuy", FoodCrate, 5, std::string("Five crates"), 0, nullptr, nullptr, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->OkAmountButton()->ButtonText()->Text().value_or(""), "1000")
        << "no button amount: price 200 × 5";
    EXPECT_EQ(TextOf(single->ItemDescription()), "Five crates");
    ASSERT_NE(single->Icon(), nullptr);
    // Deep searches the whole tree below the popup, so the check does not depend on where the item
    // cell hangs in the template.
    Motor::Transform* count = Deep(single->transform(), "Num_Count/Text");
    ASSERT_NE(count, nullptr) << "the single buy popup's item is a common item cell";
    EXPECT_EQ(TextOf(count->gameObject()->GetComponent<Client::Label>()), "5");
}

// Goes through a full visit: open with a shortage, use a crate from the list, refresh, close. The
// same popup is then opened again for a plain item and for a resource, to show that nothing is
// left over from the earlier opening.
TEST_F(ItemPopupsScreenTest, ThePurchasePopupShowsTheShortageAndPresetsTheAmountThatCoversIt) {
    auto* popup = UI().LoadPopupUI<UIPurchasePopup>(UIPurchasePopup::Path,
                                                    CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    int closed = 0;
    // 25,000 are required and 10,000 are held, so the popup has a shortage of 15,000 to cover.
    popup->Open(Model::ResourceType::Food, 25'000, [&] { ++closed; });
    Frame();
    // Red marks a held amount below the required one. The same label turns beige further down,
    // once there is enough.
    EXPECT_EQ(TextOf(popup->Desc().countLabel),
              Client::UITextExtension::AsPaintedString("10,000", Client::StringColor::Red));
    EXPECT_EQ(TextOf(popup->Desc().requiredCountLabel), "25,000");
    // Torch also carries the food modifier but is not offered either, as it cannot be used.
    ASSERT_EQ(popup->List()->DataAll()->size(), 2u)
        << "the sample's food box and the held crate; the unpriced flour is not offered";
    Client::PurchaseListItem* row = nullptr;
    // Looks the row up by item id, so the test does not rely on the list's order. Elements without
    // data are passed over.
    for (auto* element : popup->List()->ActiveElements())
        if (auto* found = element->gameObject()->GetComponent<Client::PurchaseListItem>())
            if (found->Data && found->Data->Item->ID() == FoodCrate) row = found;
    ASSERT_NE(row, nullptr);
    Motor::Transform* count = Deep(row->transform(), "Num_Count");
    ASSERT_NE(count, nullptr) << "the row's item is a common item cell";
    EXPECT_TRUE(count->gameObject()->activeSelf()) << "the held crate shows its count";
    TapIn(row, "Btn_Use");
    ASSERT_EQ(TopRow(), "ItemUseMulti");
    // 15,000 / 10,000 is rounded up to 2, because one crate would still leave 5,000 missing. Three
    // are held, so the preset is the amount needed and not the maximum.
    EXPECT_EQ(Top<Client::UITextSliderPopup>()->Amount(), 2) << "15,000 short with crates of 10,000";
    PressOk();
    ASSERT_EQ(Requests().To(Routes::Item::UseItem).size(), 1u);
    // The test calls the refresh itself after the use. Two crates raise the food from 10,000 to
    // 30,000, which is above the 25,000 required.
    popup->UpdatedResource();
    EXPECT_EQ(TextOf(popup->Desc().countLabel),
              Client::UITextExtension::AsPaintedString("30,000", Client::StringColor::Beige))
        << "rebuilt for the same resource after the use";
    popup->ClosePopupMenu();
    EXPECT_EQ(closed, 1) << "closing runs the opener's close action";

    // Opens on an item instead of a resource and passes no close action, which must also drop the
    // one from the first opening.
    popup->Open(Model::Item::Get(BigPotion), 10, nullptr, 0);
    EXPECT_FALSE(popup->PurchaseInfoPanel()->gameObject()->activeSelf())
        << "a plain item has no shortage panel";
    // Opened again without closing first: the panel hidden by the plain item has to come back.
    popup->Open(Model::ResourceType::Food, 5, nullptr);
    EXPECT_TRUE(popup->PurchaseInfoPanel()->gameObject()->activeSelf());
    // Closes with an empty close action, so the counter must stay at 1.
    popup->ClosePopupMenu();
    EXPECT_EQ(closed, 1) << "once: later openings replaced it";

    LogCapture log;
    // The sample tables hold no item for this currency, so there is nothing to list and the popup
    // logs an error.
    popup->Open(Model::ItemCurrencyTrait::RelicOfLaw, 1, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RelicOfLaw is invaild data.")) << "no such currency item";
}

// The row's button checks the gold first and the captives second. With no captives it asks for a
// confirmation and uses the item on the opener's target. With captives the warning's OK buys and
// uses one unit directly.
TEST_F(ItemPopupsScreenTest, AListsBuyButtonChecksTheGoldAndTheCaptivesBeforeBuyingAndUsingOne) {
    constexpr int32_t SampleShield = 1300001; // 500 gold, not held
    auto* popup = UI().LoadPopupUI<UIPurchasePopup>(UIPurchasePopup::Path,
                                                    CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    // Cleared beforehand, so the 42 in the request can only have come from the call to Open.
    popup->TargetID = 0;
    popup->Open(Model::Item::Get(SampleShield), 1, nullptr, 42);
    Frame();
    Client::PurchaseListItem* row = nullptr;
    for (auto* element : popup->List()->ActiveElements())
        if (auto* found = element->gameObject()->GetComponent<Client::PurchaseListItem>())
            if (found->Data && found->Data->Item->ID() == SampleShield) row = found;
    ASSERT_NE(row, nullptr);

    // 499 and 500 sit on either side of the shield's price, which tests the comparison exactly at
    // its boundary.
    SetGold(499);
    TapIn(row, "Btn_Cash");
    EXPECT_EQ(TopRow(), "ItemBuyFail") << "one gold short";
    UI().CloseCommonPopups();

    SetGold(500);
    TapIn(row, "Btn_Cash");
    ASSERT_EQ(TopRow(), "ItemBuyOneUse") << "gold equal to the price passes";
    PressAmountOk();
    auto sent = Requests().To(Routes::Item::BuyAndUse);
    ASSERT_EQ(sent.size(), 1u);
    // Argument 2 of the request is the target id, read as a 64-bit number.
    EXPECT_EQ(sent[0].Arg<int64_t>(2), 42) << "on the opener's target";

    auto& user = Hub().LoggedInUser();
    // Takes away any running shield, so that it plays no part in the second purchase and the
    // captive alone decides which popup opens.
    user.Buff().RemoveShield();
    // The first purchase spent the gold, so without this the second would stop at the gold check
    // and never reach the captives.
    SetGold(500);
    auto hero = std::make_shared<Model::Hero>(1401001, 1, 1, 0, nullptr);
    user.Jail().Add(std::make_shared<Model::Captive>(77, 0, "Brannoc", "Ravens", 12, hero, user.Now(),
                                                     TimeSpan::FromTicks(TimeSpan::TicksPerDay), 1000));
    // The request of the first purchase would otherwise be counted together with the second.
    Requests().Clear();
    TapIn(row, "Btn_Cash");
    ASSERT_EQ(TopRow(), "ShieldHeroPrisoner");
    PressOk();
    sent = Requests().To(Routes::Item::BuyAndUse);
    ASSERT_EQ(sent.size(), 1u) << "one unit bought and used at once";
    EXPECT_EQ(sent[0].Arg<int64_t>(2), 0) << "with target 0";
    EXPECT_EQ(TopRow(), "<none>") << "without the one-use confirmation";
}

TEST_F(ItemPopupsScreenTest, ThePreviewAddsTheChosenAmountToWhatIsHeld) {
    // The preview below starts from this amount: 700 held plus 2 times the flour's 500 makes
    // 1,700.
    SetFood(700);
    const auto flour = Model::Item::Get(Flour);
    // The popup is built directly and not through the inventory, so the flour does not have to be
    // held.
    auto* popup = dynamic_cast<Client::UITextSliderPopup*>(
        UI().CreateTextSliderPopup("ItemUseMulti", 1, 5, std::nullopt, std::string("?"), 1, 0, true, nullptr,
                                   0, flour, 0, nullptr, nullptr, nullptr));
    ASSERT_NE(popup, nullptr);
    auto* leaflet = Client::UIPopupItemLeaflet::Attach(popup, flour);
    ASSERT_NE(leaflet, nullptr);
    // Set after the leaflet is attached, so the label has to follow a change of amount and not
    // just show the starting one.
    popup->SetAmount(2);
    Frame();
    EXPECT_EQ(TextOf(leaflet->AmountLabel()), "1,700");
    // Flour adds an amount and has no duration to preview, so the timer part stays hidden.
    EXPECT_FALSE(leaflet->TimerPanel()->gameObject()->activeSelf());

    // Attaching a second time works on the leaflet the popup already has, which is why the first
    // pointer is the one checked. Torch has Usable 0.
    Client::UIPopupItemLeaflet::Attach(popup, Model::Item::Get(Torch));
    EXPECT_FALSE(leaflet->gameObject()->activeSelf()) << "an item that is not usable shows no preview";
}

// Needs no fixture, since it looks at the counts alone: 5 + 3 + 4 = 12.
TEST(RewardItemTest, AddedCountsSum) {
    Client::RewardItem reward(FoodCrate, 5);
    reward.AddItem(3);
    reward.AddItem(4);
    EXPECT_EQ(reward.ItemCount(), 12);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// A tooltip content with a pair of its own.
struct OwnPair : ::MonoObject, Client::ITooltipContent {
    // The test sets this directly, so one cell can stand for a known item and then for an unknown
    // one.
    int32_t id = 0;
    // Both halves start empty, which means that the content has no name or description of its own
    // to offer.
    std::pair<std::optional<std::string>, std::optional<std::string>> pair;
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return pair;
    }
    // No anchor is needed, because the test binds the content directly and does not check where
    // the tooltip is placed.
    Motor::Transform* GetAnchorTransform() override { return nullptr; }
    int32_t GetID() override { return id; }
};

// Builds a small template by hand, with an item slot and two price blocks, then checks that a
// single offer fills the item, both prices and both currency icons.
TEST_F(ItemPopupsScreenTest, TheDailyPickShowsTheOfferInItsCurrency) {
    // The icons are compared by sprite name, so the atlases have to be loaded before the offer is
    // shown.
    LoadSampleAtlas("spriteatlas.ui_icon");
    LoadSampleAtlas("spriteatlas.ui_item");
    auto offer = std::make_shared<Model::BarterItem>();
    offer->id = 9001;
    offer->itemID = FoodCrate;
    offer->itemCount = 4;
    offer->currency = Model::BarterCurrency::Medal;
    offer->amount = 12'000;
    offer->discountRate = 250;
    // The screen is given just the id 9001 later on, so the offer has to be in the table first.
    tables.Extend<Model::BarterItem>("TradingPort", {offer});
    // The slot holds no icon itself. The instantiator component puts the common item cell in its
    // place, as a real template does.
    const std::string slot = ItemScreens::At(
        "Icon_Link", 0.3f, 0.5f, 160, 160, 0, 0,
        R"({"type": "UIPrefabInstantiator", "fields": {"PrefabPath": "UI_Prefabs/Common/Slot_Item_160"}})");
    // Makes the JSON of one price block, a number and an icon. Both blocks have the same inner
    // names, so they are told apart by their parents, Cash1 and Cash2.
    auto cash = [](const std::string& name, float x) {
        return ItemScreens::At(name, 0.5f, 0.5f, 300, 80, x, 0, "",
                               ItemScreens::TextAt("Num", 0) + "," +
                                   ItemScreens::At("Icon", 0.1f, 0.5f, 60, 60, 0, 0, R"({"type": "Image"})"));
    };
    // The child names and their nesting are what the screen finds its parts by, so they have to
    // stay as they are even though the layout numbers are free.
    AddTemplate("UI_Prefabs/Test/DailyGoods",
                R"({"name": "DailyGoods", "ui": true, "components": [{"type": "Canvas"}], "children": [)" +
                    ItemScreens::At("Text_Bg1", 0.5f, 0.6f, 800, 200, 0, 0, "",
                                    slot + "," + ItemScreens::TextAt("Text", 0)) +
                    "," +
                    ItemScreens::At("Text_Bg2", 0.5f, 0.4f, 800, 200, 0, 0, "",
                                    cash("Cash1", -200) + "," + cash("Cash2", 200)) +
                    "]}");
    auto* goods = Open<Client::UIDailyGoods>("UI_Prefabs/Test/DailyGoods");
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->GetID(), 0) << "no offer yet";
    EXPECT_EQ(TextOf(goods->NameLabel()), "");
    goods->UpdateGoods(9001);
    EXPECT_EQ(goods->GetID(), FoodCrate);
    // The tooltip content is the screen itself and not the cell inside it, so the tooltip follows
    // the offer shown.
    EXPECT_EQ(ItemScreens::IconTooltipContent(goods->transform()), goods)
        << "a tap on the icon shows the offer";
    EXPECT_EQ(TextOf(goods->OriginalCash()), "12,000");
    // The expected text comes from the offer's own calculation, which keeps the discount rule in
    // one place.
    EXPECT_EQ(TextOf(goods->DiscountCash()), Client::UITextExtension::AsCommaString(offer->ActualAmount()));
    for (Client::Image* icon : {goods->OriginalCurrencyIcon(), goods->DiscountCurrencyIcon()}) {
        ASSERT_NE(icon, nullptr);
        // Stops here when there is no sprite, because the next line reads the sprite's name.
        ASSERT_TRUE(icon->MGUIImage()->sprite());
        EXPECT_EQ(icon->MGUIImage()->sprite()->name(), "Icon_medal") << "a medal offer shows medals on both";
    }
}

// The shop's rows and the cash shop's benefit rows: a tap on the item icon shows that item's tooltip.
TEST_F(ItemPopupsScreenTest, AShopRowsIconShowsItsItemsTooltip) {
    // The benefit row's template is added here for this test, before it is opened.
    AddSampleTemplate(Client::UICashDescriptionItem::Path);
    auto* shopRow = Open<Client::ShopListItem>(Client::ShopListItem::Path);
    ASSERT_NE(shopRow, nullptr);
    shopRow->Bind(std::make_shared<Client::ShopListItemData>(FoodCrate));
    Client::ITooltipContent* content = ItemScreens::IconTooltipContent(shopRow->transform());
    EXPECT_EQ(content, shopRow);
    // The check above does not end the test when it fails, so a null content is turned into 0 here
    // and not dereferenced.
    EXPECT_EQ(content != nullptr ? content->GetID() : 0, FoodCrate);

    auto* benefit = Open<Client::UICashDescriptionItem>(Client::UICashDescriptionItem::Path);
    ASSERT_NE(benefit, nullptr);
    // Uses flour and not the crate, so an id carried over from the shop row would be noticed.
    benefit->OnEnter(Client::CashDescriptionData::CreateItemData(Model::Item::Get(Flour), "3",
                                                                 Client::StringColor::Invalid));
    content = ItemScreens::IconTooltipContent(benefit->transform());
    EXPECT_EQ(content, benefit);
    EXPECT_EQ(content != nullptr ? content->GetID() : 0, Flour);
}

TEST_F(ItemPopupsScreenTest, TheItemTooltipNamesTheItemOrFallsBackToTheContentsOwnPair) {
    // The template goes in under the tooltip's path before the UI is asked for the tooltip below.
    AddTemplate(
        "UI_Prefabs/Common/Tooltip_Icon",
        R"({"name": "Tooltip_Icon", "ui": true, "components": [{"type": "Canvas"}], "children": [)" +
            ItemScreens::At("Group_bg", 0.5f, 0.5f, 400, 200, 0, 0, "",
                            ItemScreens::TextAt("IconName", 40) + "," + ItemScreens::TextAt("Text", -40)) +
            "," + ItemScreens::At("Bg", 0.5f, 0.5f, 400, 200, 0, 0, R"({"type": "Image"})") + "]}");
    auto* tooltip = dynamic_cast<Client::UIItemTooltip*>(UI().ItemTooltip());
    ASSERT_NE(tooltip, nullptr) << "the item screens registered the tooltip type";
    // The content is a component and so needs a game object to live on. The engine owns it, and
    // the test keeps just a reference.
    OwnPair& content = *Motor::GameObject::Create("Cell")->AddComponent<OwnPair>();
    content.id = FoodCrate;
    tooltip->SetContent(&content);
    tooltip->ContentType = Client::TooltipContentTypes::Item;
    EXPECT_TRUE(tooltip->BindContent());
    // The cell's own pair is still empty, so the title can only have come from the item table.
    EXPECT_EQ(TextOf(tooltip->TitleLabel()), Model::Item::Get(FoodCrate)->Name());

    content.id = 999'999; // no such item
    EXPECT_FALSE(tooltip->BindContent()) << "no row and no pair of its own: nothing to show";
    // The id is still unknown, so the name and description now have to come from the cell itself.
    content.pair = {std::string("Chest"), std::string("Holds things")};
    EXPECT_TRUE(tooltip->BindContent());
    EXPECT_EQ(TextOf(tooltip->DescLabel()), "Holds things");
    // The same content that was just accepted is refused under this type, so the pair serves as a
    // fallback for items and not for hero skills.
    tooltip->ContentType = Client::TooltipContentTypes::HeroSkill;
    EXPECT_FALSE(tooltip->BindContent());
    // Lets go of the cell, so that the tooltip does not keep a pointer to an object of this test.
    tooltip->SetContent(nullptr);
}

// The castle skin screen (the city) opens these by name with the selected family (the sample skin item's
// family is 1); OK buys or uses the chosen item through the item controller.
TEST_F(ItemPopupsScreenTest, TheCastleSkinPopupsOpenByNameAndBuyOrUseTheFamilysItem) {
    // Puts the shop's openers into the registry, where the screens are then found by name.
    Client::RegisterShopScreens();
    auto& openers = Client::ScreenOpeners::Current();
    // Open reports true because an opener with that name exists. The bad argument shows up only in
    // that no popup is on the stack.
    ASSERT_TRUE(openers.Open(Client::CastleSkinBuyScreen, "not a family"));
    EXPECT_EQ(UI().StackTop(), nullptr) << "nothing opens without a family";

    // 1,000 gold covers the two skins bought below at 300 each.
    Inv().DepositGold(1'000, 0);
    ASSERT_TRUE(openers.Open(Client::CastleSkinBuyScreen, "1"));
    auto* buy = dynamic_cast<Client::UIItemMultiBuySlidePopup*>(UI().StackTop());
    ASSERT_NE(buy, nullptr);
    // The family picks the fixture's skin here, while the slider opened by trait alone starts at
    // the sample table's earlier one.
    EXPECT_EQ(buy->ItemID(), Skin);
    buy->SetAmount(2);
    PressAmountOk();
    const auto bought = Requests().To(Routes::Item::BuyItem);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].Arg<int32_t>(0), Skin);
    EXPECT_EQ(bought[0].Arg<int32_t>(1), 2);
    // None were held before. These two are also what the use screen below has to offer.
    EXPECT_EQ(Inv().GetItemCount(Skin), 2);

    // Clears the purchase, so that the use request is counted by itself.
    Requests().Clear();
    ASSERT_TRUE(openers.Open(Client::CastleSkinUseScreen, "1"));
    auto* use = dynamic_cast<Client::UIItemSliderPopup*>(UI().StackTop());
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->TargetID(), Skin);
    PressOk();
    EXPECT_EQ(Requests().To(Routes::Item::UseItem).size(), 1u);
}

// Takes the route the scenes use: the factories make both popups from a load description, and the
// refresh hook reaches the purchase popup without naming its type.
TEST_F(ItemPopupsScreenTest, TheRegisteredFactoriesMakeTheInventoryAndThePurchasePopup) {
    auto& factories = Client::HudScreenFactories::Current();
    Client::RegisterShopScreens();
    Motor::Transform* layer = CurrentScene().PopupLayer()->transform();
    auto* inventory =
        factories.Create(Client::HudScreenLoad{"UIInventoryPopup", Client::UIInventoryPopup::Path, layer,
                                               Client::HudScreenLoadKind::Popup, nullptr});
    auto* purchase = factories.Create(Client::HudScreenLoad{"UIPurchasePopup", UIPurchasePopup::Path, layer,
                                                            Client::HudScreenLoadKind::Popup, nullptr});
    EXPECT_NE(dynamic_cast<Client::UIInventoryPopup*>(inventory), nullptr);
    ASSERT_NE(dynamic_cast<UIPurchasePopup*>(purchase), nullptr);
    EXPECT_FALSE(inventory->gameObject()->activeSelf()) << "made closed";
    // Calling an empty std::function throws, so the hook is checked before it is used below.
    ASSERT_TRUE(static_cast<bool>(Client::SceneServices::Current().PurchasePopupUpdatedResource));
    auto* popup = static_cast<UIPurchasePopup*>(purchase);
    popup->Open(Model::ResourceType::Food, 20'000, nullptr);
    // Changes the food without telling the popup, so the label can only be right if the hook
    // rebuilds it.
    SetFood(20'000);
    Client::SceneServices::Current().PurchasePopupUpdatedResource(popup);
    // 20,000 held against 20,000 required: an equal amount counts as enough and is painted beige.
    EXPECT_EQ(TextOf(popup->Desc().countLabel),
              Client::UITextExtension::AsPaintedString("20,000", Client::StringColor::Beige))
        << "the scenes' refresh after a resource change rebuilds the panel";
    // The factories and the hook are reached through shared Current() objects that outlive this
    // test, so they are taken out again and do not affect tests that run later.
    factories.Unregister("UIInventoryPopup");
    factories.Unregister("UIPurchasePopup");
    Client::SceneServices::Current().PurchasePopupUpdatedResource = nullptr;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
