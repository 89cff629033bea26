// The inventory popup on the screen fixture with its sample templates: the grid's rows and order, taps on a
// slot and the detail's use button through the event system, the use chain's branches (one confirmation,
// the amount picker, logged data errors, the shield and captive checks), buying from the shop tab, and the
// read marks the tabs write.

#include <memory>
#include <string>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/TimeSpan.h"
#include "data/ToastTrait.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/widgets/CommonIcon.h"
#include "model/common/SimpleQueue.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserJailComponent.h"
#include "net/connection/Routes.h"
#include "shop/ItemCells.h"
#include "shop/UIInventoryPopup.h"
#include "tests/screens/ItemScreens.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/Toggle.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The pointer exists only to force the registration during static initialisation, because
// GoogleTest must know an environment before it starts the tests. GoogleTest owns and deletes the
// object, so nothing here reads or frees it.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::InventoryListItem;
using Client::UIInventoryPopup;
using ItemScreens::MakeItem;
using Model::ItemTrait;
using Model::ModifierTrait;

// The gold box has a higher id than both food boxes, so a grid that sorted by id alone would put
// it last and fail the order check.
constexpr int32_t GoldBox = 100;
constexpr int32_t FoodBox = 50;
constexpr int32_t FoodBox2 = 51;
// This item and the next two are not held after SetUp. Each test that needs one adds it, which
// lets the use chain be tried with a held count of zero.
constexpr int32_t Useless = 600;
constexpr int32_t Potion = 601;
constexpr int32_t Odd = 602;
// The first of 29 consecutive ids, 3000 to 3028.
constexpr int32_t FirstBuff = 3000;
constexpr int32_t SampleShield = 1300001; // the sample table's 8-hour shield, 500 gold

// Puts one popup, open on its Inventory side, in front of every test. The tests then either tap it
// through the event system or call its OnClick handlers directly, and read the outcome from the
// top common popup, the captured requests, the toasts and the inventory.
class InventoryScreenTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a half-built scene.
        if (HasFatalFailure()) return;
        // After the modifier and its value come the Usable number that the use chain branches on
        // and the price in gold. FoodBox, for example, gives 500 food, has Usable 2 and costs 20.
        // The rows ending in false are not offered in the shop.
        std::vector<std::shared_ptr<Model::Item>> rows{
            MakeItem(GoldBox, ItemTrait::ResourceBox, ModifierTrait::AddGoldValue, 500, 1, 50),
            MakeItem(FoodBox, ItemTrait::ResourceBox, ModifierTrait::AddFoodValue, 500, 2, 20),
            MakeItem(FoodBox2, ItemTrait::ResourceBox, ModifierTrait::AddFoodValue, 1000, 2, 30),
            MakeItem(Useless, ItemTrait::Etc, ModifierTrait::None, 0, 0, 0, false),
            MakeItem(Potion, ItemTrait::Etc, ModifierTrait::AddLordStaminaValue, 10, 2, 0, false),
            MakeItem(Odd, ItemTrait::Etc, ModifierTrait::None, 0, 7, 0, false)};
        // 29 is one more than seven full rows of four, so the Buff tab has to grow past its
        // minimum of seven rows.
        for (int32_t i = 0; i < 29; ++i)
            rows.push_back(
                MakeItem(FirstBuff + i, ItemTrait::BuffItem, ModifierTrait::None, 0, 1, 10, false));
        tables.Extend<Model::Item>("Item", rows);
        // The boxes are added in an order that is neither their id order nor the expected grid
        // order, so the grid cannot pass by keeping the order of arrival.
        Inv().AddItem(FoodBox, 3);
        Inv().AddItem(GoldBox, 1);
        Inv().AddItem(FoodBox2, 2);
        for (int32_t i = 0; i < 29; ++i)
            Inv().AddItem(FirstBuff + i, 1);
        // Drops whatever was recorded during set-up, so that a test's request counts start from
        // zero.
        Requests().Clear();
        // As the HUD scenes hold it: under the scene's popup layer, closed until opened (a full popup hides
        // the main layer).
        popup = UI().LoadPopupUI<UIInventoryPopup>(UIInventoryPopup::Path,
                                                   CurrentScene().PopupLayer()->transform(), true);
        // A fatal failure here makes GoogleTest skip the test body, so the tests use the popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        popup->Setup(Hub());
        popup->OpenPopupMenu();
        Frame();
    }

    // Reads the scroll's data and not its visible elements, so it also works for a row scrolled
    // out of view. An empty slot is reported as -1. The row index is not checked, so assert the
    // list's size first.
    std::vector<int32_t> IdsOfRow(std::size_t row) {
        std::vector<int32_t> ids;
        const auto& data = popup->InventoryScroll()->DataAll();
        for (const auto& factor : (*data)[row]->ItemFactors)
            ids.push_back(factor ? factor->ID() : -1);
        return ids;
    }
    // Finds the element by comparing data objects, so the order in which the scroll keeps its
    // active elements does not matter. It returns null when the first row has no element on
    // screen, and it needs a list that is not empty.
    InventoryListItem* FirstRow() {
        for (auto* element : popup->InventoryScroll()->ActiveElements())
            if (auto* row = element->gameObject()->GetComponent<InventoryListItem>())
                if (row->Data == (*popup->InventoryScroll()->DataAll())[0]) return row;
        return nullptr;
    }
    // The number is the button's own, counted from 1: Btn_2 is the Buff tab and Btn_4 the Etc tab.
    void TapTab(int tab) { TapIn(popup, "Group_Tab/Group_Btn/Btn_" + std::to_string(tab)); }

    // GoogleTest makes a new fixture object for each test, so this starts null every time and
    // SetUp fills it.
    UIInventoryPopup* popup = nullptr;
};

TEST_F(InventoryScreenTest, TheGridListsHeldItemsFourARowGoldBoxesFirst) {
    EXPECT_EQ(popup->SelectedTab(), UIInventoryPopup::TabTypes::Resources);
    // Three held items would fit in one row. The other six are empty rows that pad the list to its
    // minimum.
    ASSERT_EQ(popup->InventoryScroll()->DataAll()->size(), 7u) << "fewer than 28 items still show 7 rows";
    EXPECT_EQ(IdsOfRow(0), (std::vector<int32_t>{GoldBox, FoodBox, FoodBox2, -1}))
        << "keys 100, 10050 and 10051: the gold box first, the food boxes in id order";
    // An item never looked at carries the "new" badge, and the badge says so in a word.
    InventoryListItem* row = FirstRow();
    ASSERT_NE(row, nullptr);
    Motor::Transform* badge = row->Slots()[0]->Icon()->NewTag()->transform();
    EXPECT_TRUE(Client::IsCellTagShown(row->Slots()[0]->Icon()->NewTag()));
    Motor::Transform* word = badge->Find("Text");
    ASSERT_NE(word, nullptr) << "the new badge is a bare square";
    ASSERT_NE(word->gameObject()->GetComponent<Motor::Text>(), nullptr);
    EXPECT_EQ(word->gameObject()->GetComponent<Motor::Text>()->text(), "New");

    TapTab(2);
    EXPECT_EQ(popup->SelectedTab(), UIInventoryPopup::TabTypes::Buff);
    ASSERT_EQ(popup->InventoryScroll()->DataAll()->size(), 8u) << "29 items need 8 rows";
    // Index 7 is the eighth row. 29 items fill seven rows of four and leave one, id 3028, followed
    // by three empty slots.
    EXPECT_EQ(IdsOfRow(7), (std::vector<int32_t>{FirstBuff + 28, -1, -1, -1}));

    TapTab(3);
    EXPECT_EQ(popup->InventoryScroll()->DataAll()->size(), 7u) << "a tab with nothing held";
    // 9 names no tab, and the conversion answers with the Invalid trait instead of passing the
    // number on.
    EXPECT_EQ(Client::ToItemTrait(static_cast<Client::InventoryTab>(9)), ItemTrait::Invalid);
}

// Follows one tap through the whole chain: the slot changes the row's data, the row unfolds its
// detail, the detail's button opens the confirmation, and its OK sends the request that changes
// the inventory and rebuilds the grid.
TEST_F(InventoryScreenTest, TappingASlotOpensItsDetailAndTheUseButtonConfirmsAndUses) {
    InventoryListItem* row = FirstRow();
    ASSERT_NE(row, nullptr);
    // The grid's slots open their detail, not the tooltip their template carries.
    const auto presenters = row->transform()->GetComponentsInChildren<Client::TooltipPresenter>(true);
    EXPECT_EQ(presenters.size(), 4u) << "one on each slot's icon";
    for (auto* presenter : presenters)
        EXPECT_FALSE(presenter->enabled()) << presenter->gameObject()->name();
    TapIn(row, "ItemGroup/Item1");
    ASSERT_TRUE(row->Data->Foldout());
    // TailIndex is the zero-based slot whose detail is open, and it goes back to -1 when the row
    // folds.
    EXPECT_EQ(row->Data->TailIndex, 0);
    EXPECT_TRUE(Client::IsCellTagShown(row->Slots()[0]->Icon()->SelectedTag()));
    EXPECT_FLOAT_EQ(row->RectTransform()->sizeDelta().y, InventoryListItem::OpenHeight);
    ASSERT_NE(row->Detail(), nullptr);
    EXPECT_TRUE(row->Detail()->gameObject()->activeSelf());
    EXPECT_EQ(row->Detail()->Cached()->ID(), GoldBox);
    // The item's name heads its detail: the description starts below the name's line, not across it.
    auto* name =
        dynamic_cast<Motor::RectTransform*>(row->transform()->Find("Link_DropDown_Detail/Content/Name"));
    auto* said = dynamic_cast<Motor::RectTransform*>(
        row->transform()->Find("Link_DropDown_Detail/Content/Description"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(said, nullptr);
    const Motor::Rect nameArea = Motor::RectTransformUtility::WorldRect(*name);
    const Motor::Rect saidArea = Motor::RectTransformUtility::WorldRect(*said);
    // A world rect starts at its bottom edge and y grows upwards, so y plus height is the
    // description's top, which may touch the bottom of the name but not pass it.
    EXPECT_LE(saidArea.y + saidArea.height, nameArea.y) << "the description's top runs into the name's line";
    EXPECT_GT(saidArea.height, 2.0f * nameArea.height) << "the description keeps room for its lines";

    TapIn(row, "ItemGroup/Item1");
    EXPECT_FALSE(row->Data->Foldout()) << "tapping the selected slot folds the row";
    EXPECT_EQ(row->Data->TailIndex, -1);
    // The second tap folded the row, and the use button sits inside the detail, so the slot has to
    // be opened once more before the button can be tapped.
    TapIn(row, "ItemGroup/Item1");

    // Read before the use, so the check below measures the gain of 500 and does not depend on the
    // fixture's starting gold.
    const int32_t gold = Inv().Gold();
    TapIn(row, "Link_DropDown_Detail/Content/Btn");
    ASSERT_EQ(TopRow(), "ItemUseOne");
    EXPECT_TRUE(Requests().To(Routes::Item::UseItem).empty()) << "nothing is sent before OK";
    PressOk();
    const auto sent = Requests().To(Routes::Item::UseItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), GoldBox);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 1);
    EXPECT_EQ(Inv().Gold(), gold + 500);
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::ItemUseToast);
    EXPECT_TRUE(popup->GoldEffect()->activeSelf()) << "a gold box replays the gold effect";
    // The single gold box is gone, so the two food boxes each move one slot to the left.
    EXPECT_EQ(IdsOfRow(0), (std::vector<int32_t>{FoodBox, FoodBox2, -1, -1}))
        << "the last unit used: the tab is rebuilt";
}

TEST_F(InventoryScreenTest, TheUseChainFollowsUsable) {
    // Has to exist before the first click, since the refused cases are told apart by the lines
    // they log.
    LogCapture log;
    // A max of 0 means that the case expects no amount picker, and the slider check is skipped for
    // it.
    const struct {
        int32_t item;
        std::string popup;
        int32_t max;
    } cases[] = {
        {Useless, "<none>", 0},       // Usable 0: logged, nothing opens
        {Odd, "<none>", 0},           // any other value: logged, nothing opens
        {GoldBox, "ItemUseOne", 0},   // 1: one confirmation
        {FoodBox, "ItemUseMulti", 3}, // 2 with three held: the picker up to the held count
        {Potion, "<none>", 0},        // 2 with none held: logged
    };
    // Both are held, so it must be their Usable value that stops them and not an empty count. The
    // potion stays at zero on purpose for the last case.
    Inv().AddItem(Useless, 1);
    Inv().AddItem(Odd, 1);
    for (const auto& c : cases) {
        // A popup left open by the case before would still be on top and be read as this case's
        // result.
        UI().CloseCommonPopups();
        // Calls the handler directly, because the items belong to different tabs and some of them
        // have no slot on screen.
        popup->OnClickItemUse(c.item);
        EXPECT_EQ(TopRow(), c.popup) << c.item;
        // Top gives null when the top popup is no slider. A picker that is missing where one is
        // expected is already reported by the TopRow check above.
        if (auto* slider = Top<Client::UITextSliderPopup>(); slider != nullptr && c.max > 0) {
            EXPECT_EQ(slider->AmountSlider()->MaxValue(), c.max) << c.item;
        }
    }
    // One line for each refused item, in the order of the cases: Usable 0, the unknown value 7,
    // and the potion with nothing held.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "(item Use Error) - " + Model::Item::Get(Useless)->Name()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Item Usable - 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Item Count 0"));

    // The count of the potion goes from 0 to 1 and nothing else changes, so the count alone turns
    // the logged error into a popup.
    Inv().AddItem(Potion, 1);
    UI().CloseCommonPopups();
    popup->OnClickItemUse(Potion);
    EXPECT_EQ(TopRow(), "ItemUseOne") << "a multi-use item held once takes one confirmation";
    // No OK was pressed in the whole test, so opening the popups must not have sent anything.
    EXPECT_TRUE(Requests().To(Routes::Item::UseItem).empty());
}

// Covers the two checks in front of a shield's confirmation. The running shield's remaining time
// is compared first and can refuse the use, while captives replace the confirmation with a
// warning.
TEST_F(InventoryScreenTest, ShieldsAreCheckedAgainstTheRunningShieldAndTheCaptives) {
    auto& user = Hub().LoggedInUser();
    Inv().AddItem(SampleShield, 3);
    const int32_t duration = Model::Item::Get(SampleShield)->ModifierDuration();
    // Starts a city shield now that ends the given number of seconds later. The second call has to
    // take the place of the first, or the equal-length case would still meet the longer shield.
    auto shieldFor = [&](int64_t seconds) {
        user.Buff().AddCityBuff(
            ModifierTrait::ProtectCity,
            std::make_shared<Model::SimpleQueue>(
                0, user.Now(), DateTime(user.Now().Ticks() + seconds * TimeSpan::TicksPerSecond)));
    };
    // The extra 60 seconds keep the running shield longer than the item even if the clock moves on
    // a little before the check.
    shieldFor(duration + 60);
    popup->OnClickItemUse(SampleShield);
    EXPECT_EQ(TopRow(), "<none>");
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoUseShieldItem)
        << "shorter than the running one";

    // Equal length is the boundary: the item is refused only while the running shield outlasts it.
    shieldFor(duration);
    popup->OnClickItemUse(SampleShield);
    EXPECT_EQ(TopRow(), "ItemUseOne") << "as long as the running one: allowed";
    UI().CloseCommonPopups();

    // One captive is enough to bring up the warning. The running shield of equal length stays in
    // place and still passes the first check.
    auto hero = std::make_shared<Model::Hero>(1401001, 1, 1, 0, nullptr);
    user.Jail().Add(std::make_shared<Model::Captive>(77, 0, "Brannoc", "Ravens", 12, hero, user.Now(),
                                                     TimeSpan::FromTicks(TimeSpan::TicksPerDay), 1000));
    popup->OnClickItemUse(SampleShield);
    ASSERT_EQ(TopRow(), "ShieldHeroPrisoner") << "captives held: the warning first";
    PressOk();
    // The refused attempt and the closed confirmation sent nothing, so the one request recorded
    // must come from the warning's OK.
    const auto sent = Requests().To(Routes::Item::UseItem);
    ASSERT_EQ(sent.size(), 1u) << "OK uses one unit at once";
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 1);
    EXPECT_EQ(TopRow(), "<none>") << "no further confirmation";
}

TEST_F(InventoryScreenTest, TheShopTabBuysWhatTheGoldCovers) {
    popup->OpenShopSelectTab(0);
    EXPECT_EQ(popup->SelectedCategory(), UIInventoryPopup::Categories::Shop);
    EXPECT_FALSE(popup->TabToggle(UIInventoryPopup::TabTypes::Resources).BadgeShown())
        << "no tab badges in the shop";
    // The shop lists what the item table puts on sale, whether held or not, so the unsold potion
    // and buffs do not appear.
    ASSERT_EQ(popup->ShopScroll()->DataAll()->size(), 5u) << "the sample table's two boxes and these three";

    SetGold(19);
    popup->OnClickItemBuy(FoodBox);
    EXPECT_EQ(TopRow(), "ItemBuyFail") << "one gold short of the price";
    UI().CloseCommonPopups();

    SetGold(20);
    popup->OnClickItemBuy(FoodBox);
    ASSERT_EQ(TopRow(), "ItemBuyMulti") << "gold equal to the price passes";
    // 20 gold at a price of 20 covers one. Buying opens the amount picker even for a maximum of
    // one, unlike using, which then takes the plain confirmation.
    EXPECT_EQ(Top<Client::UITextSliderPopup>()->AmountSlider()->MaxValue(), 1);
    SetGold(65);
    // The slider gets its maximum when it is opened, so the new gold is set first and the popup
    // opened again.
    UI().CloseCommonPopups();
    popup->OnClickItemBuy(FoodBox);
    EXPECT_EQ(Top<Client::UITextSliderPopup>()->AmountSlider()->MaxValue(), 3) << "65 / 20 rounded down";
    // No amount was chosen, yet three are sent: this box starts at the maximum the gold covers.
    PressAmountOk();
    const auto sent = Requests().To(Routes::Item::BuyItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 3);
    // 65 less 3 times 20.
    EXPECT_EQ(Inv().Gold(), 5);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::ItemBuy);
}

// The purchase says what it buys before its OK: the count chosen (starting at one for an item sold from
// one), the most the gold covers and the total price; the count shown is the count sent.
TEST_F(InventoryScreenTest, APurchaseShowsTheItemTheCountAndTheTotalItSends) {
    // Id 60 is free in the table, and the price of 20 keeps the same arithmetic as the food box:
    // 65 gold covers three.
    auto crate = MakeItem(FoodBox + 10, ItemTrait::ResourceBox, ModifierTrait::AddFoodValue, 500, 2, 20);
    // This flag moves the starting count from the maximum to one. Without it the popup would open
    // at 3 and the taps on Plus below would show nothing.
    crate->isDefaultMinValueOnBuying = true;
    tables.Extend<Model::Item>("Item", {crate});
    popup->OpenShopSelectTab(0);
    SetGold(65);
    popup->OnClickItemBuy(crate->ID());
    auto* buy = Top<Client::UITextSliderPopup>();
    ASSERT_NE(buy, nullptr);
    Frame();
    EXPECT_EQ(buy->Amount(), 1) << "a purchase of an item sold from one starts at one";
    EXPECT_EQ(ShownText(buy, "InputField/Text"), "1");
    EXPECT_EQ(ShownText(buy, "Max"), "/3") << "65 gold covers three";
    // The popup has two OK buttons, one with a price and one with plain text, and a purchase shows
    // the first alone.
    ASSERT_TRUE(buy->OkAmountButton()->gameObject()->activeSelf()) << "the OK says the price";
    EXPECT_FALSE(buy->OkTextButton()->gameObject()->activeSelf());
    EXPECT_EQ(ShownText(buy, "03_Amount/Text"), "20");
    // Three taps from 1 would reach 4, so the last one has to stop at the maximum of 3.
    TapIn(buy, "Plus/btn");
    TapIn(buy, "Plus/btn");
    TapIn(buy, "Plus/btn");
    Frame();
    EXPECT_EQ(ShownText(buy, "InputField/Text"), "3") << "no more than the gold covers";
    EXPECT_EQ(ShownText(buy, "03_Amount/Text"), "60");
    TapIn(buy, "Minus/btn");
    Frame();
    EXPECT_EQ(ShownText(buy, "InputField/Text"), "2");
    EXPECT_EQ(ShownText(buy, "03_Amount/Text"), "40");
    PressAmountOk();
    const auto sent = Requests().To(Routes::Item::BuyItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 2) << "the count shown is the count bought";
    // 65 less 2 times 20, so the gold taken matches the total that was shown.
    EXPECT_EQ(Inv().Gold(), 25);
}

// Marks are written when a tab is left or the popup closes, not when the tab is shown, so the
// player can still see which items are new while looking at them.
TEST_F(InventoryScreenTest, ViewedTabsAreMarkedReadWhenLeftAndOnClosing) {
    auto& items = Hub().Item();
    // Gives the Etc tab an unread item, which the closing step needs at the end.
    Inv().AddItem(Useless, 1);
    EXPECT_TRUE(items.IsNewItem(FirstBuff)) << "held, never seen";
    // All 29 buffs are held and unread, and the tab's badge counts them.
    EXPECT_EQ(popup->TabToggle(UIInventoryPopup::TabTypes::Buff).numberLabel->Text(), std::string("29"));
    TapTab(2);
    EXPECT_FALSE(items.IsNewItem(FoodBox)) << "leaving the Resources tab marked its items read";
    EXPECT_TRUE(items.IsNewItem(FirstBuff)) << "shown, not yet left";
    // Two things happen on this tap, and the marks for the tab being left have to be written
    // before the next tab is shown.
    TapTab(4);
    EXPECT_FALSE(items.IsNewItem(FirstBuff)) << "leaving the Buff tab marks its items read before Etc shows";
    EXPECT_FALSE(popup->TabToggle(UIInventoryPopup::TabTypes::Buff).BadgeShown());
    EXPECT_TRUE(items.IsNewItem(Useless));
    popup->ClosePopupMenu();
    EXPECT_FALSE(items.IsNewItem(Useless)) << "closing marks the tab on screen";
    // The marks are kept as JSON text under this key, and a cleared mark in it shows that they
    // were stored and not just changed in memory.
    EXPECT_NE(Motor::PlayerPrefs::GetString("InventoryPreferences").find("\"IsNew\":false"),
              std::string::npos);

    // This index counts from 0 while the tab buttons count from 1, so 3 here and Btn_4 both mean
    // the Etc tab.
    popup->OpenShopSelectTab(3);
    EXPECT_EQ(popup->SelectedCategory(), UIInventoryPopup::Categories::Shop);
    EXPECT_EQ(popup->SelectedTab(), UIInventoryPopup::TabTypes::Etc)
        << "the Etc tab though last closed on Inventory";
}

TEST_F(InventoryScreenTest, TheStoredMarksAreBoundedAndMismatchedVersionsStartFresh) {
    using Client::Controller::InventoryPreferences;
    // The reader expects version 0. A document of version 1 is dropped whole, user 1 included, and
    // is written back as an empty one of the expected version.
    EXPECT_EQ(
        InventoryPreferences::FromJson(R"({"Version":1,"ReadItems":[{"UserID":1,"Items":[]}]})")->ToJson(),
        R"({"Version":0,"ReadItems":[]})");
    // The same user and the same item twice: the first of each is kept.
    const auto twice = InventoryPreferences::FromJson(
        R"({"Version":0,"ReadItems":[{"UserID":1,"Items":[{"ItemID":5,"IsNew":false},{"ItemID":5,"IsNew":true}]},)"
        R"({"UserID":1,"Items":[]}]})");
    // The first mark for item 5 says false and wins over the later true, and the second entry for
    // user 1, which has no items, does not wipe the first.
    EXPECT_EQ(twice->ToJson(),
              R"({"Version":0,"ReadItems":[{"UserID":1,"Items":[{"ItemID":5,"IsNew":false}]}]})");
    // A document with far more users and marks than a device holds keeps only the bound of each.
    std::string items, users;
    // Every id is different, so the list can shrink only because of the bound and not because
    // duplicates are dropped.
    for (int i = 0; i < InventoryPreferences::MaxMarks + 10; ++i)
        items += (i ? "," : "") + std::string(R"({"ItemID":)") + std::to_string(i) + R"(,"IsNew":true})";
    // The oversized list of marks goes to user 0 alone. That user comes first, so it is among
    // those kept when the surplus users are cut.
    for (int i = 0; i < InventoryPreferences::MaxUsers + 10; ++i)
        users += (i ? "," : "") + std::string(R"({"UserID":)") + std::to_string(i) + R"(,"Items":[)" +
                 (i == 0 ? items : "") + "]}";
    const auto big = InventoryPreferences::FromJson(R"({"Version":0,"ReadItems":[)" + users + "]}");
    EXPECT_EQ(big->UserCount(), InventoryPreferences::MaxUsers);
    // Get takes the user's id, and user 0 started with ten marks more than the bound.
    EXPECT_EQ(big->Get(0).Items().size(), static_cast<std::size_t>(InventoryPreferences::MaxMarks));
    // Numbers no 32-bit id holds (a plain conversion of them is undefined behaviour) leave the document
    // unreadable, so it starts empty.
    for (const char* text :
         {R"({"Version":0,"ReadItems":[{"UserID":1e300,"Items":[]}]})",
          R"({"Version":0,"ReadItems":[{"UserID":1,"Items":[{"ItemID":-3e10,"IsNew":true}]}]})",
          R"({"Version":0,"ReadItems":[{"UserID":4.5,"Items":[]}]})", R"({"Version":0.5,"ReadItems":[]})",
          R"({"Version":1e300,"ReadItems":[]})",
          R"({"Version":0,"ReadItems":[{"UserID":3000000000,"Items":[]}]})"})
        EXPECT_EQ(InventoryPreferences::FromJson(text)->ToJson(), R"({"Version":0,"ReadItems":[]})") << text;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
