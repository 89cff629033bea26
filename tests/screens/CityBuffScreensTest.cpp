// The city-buff list and detail on the screen fixture with their sample templates: the list's order, the
// execution boost shown only while it runs, rows without items, the shield row's time; the detail's rows,
// its time panel and the confirmation a resetting or adding buff leads to before the buy-and-use.

#include <memory>
#include <string>
#include <vector>

#include "controllers/BuffController.h"
#include "data/CityBuff.h"
#include "data/ToastTrait.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserBuffComponent.h"
#include "net/connection/Routes.h"
#include "shop/CityBuffScreens.h"
#include "shop/ShopScreens.h"
#include "tests/screens/ItemScreens.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Registering during static initialization puts the environment in place before the tests run.
// GoogleTest takes ownership of the object, so it must not be deleted here; the variable exists
// just to run the call.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::CityBuffDetailPopupMenu;
using Client::CityBuffFactor;
using Client::CityBuffFactorPtr;
using Client::UICityBuffListItem;
using Client::UICityBuffPopup;
using ItemScreens::MakeItem;
using Model::ItemTrait;
using Model::ModifierTrait;

// Buffs of this test: a resetting one (the fog, 8-hour item), an adding one (food production, two items,
// one neither sold nor held), one without items, the execution boost, and the two shields.
constexpr int32_t FogItem = 800, FoodItem = 810, FoodRare = 811, Execution = 1600001;
// In seconds, the unit of the item durations and of the helpers below, so 8 * Hour is 28,800.
constexpr int32_t Hour = 3600;

// Makes a buff row whose id is the trait's number, the link by which a trait finds its row. The
// reset flag marks a buff whose item replaces the running time, which the detail asks about first.
std::shared_ptr<Model::CityBuff> Buff(ModifierTrait trait, int32_t order, bool reset) {
    auto row = std::make_shared<Model::CityBuff>();
    row->id = static_cast<int32_t>(trait);
    row->listOrder = order;
    const std::string key = "Buff_" + std::to_string(row->id);
    row->name = Model::TranslatedText::Of(key, key);
    row->desc = Model::TranslatedText::Of(key + "_Desc", key + "_Desc");
    row->icon = "Buff_Shield";
    row->reset = reset;
    return row;
}

// Prepares popups, buffs, items, gold and clocks, then offers helpers that open the list or the
// detail and find their rows. Tests start buffs directly in the player's model and count the
// requests sent afterwards.
class CityBuffScreensTest : public ItemScreens::ItemScreenTest {
protected:
    void SetUp() override {
        ItemScreenTest::SetUp();
        if (HasFatalFailure()) return;
        Client::InstallShopPopups(UI());
        for (const char* path : {"UI_Prefabs/Building/City_Buff", "UI_Prefabs/Building/City_Buff_Item_01",
                                 "UI_Prefabs/Building/City_Buff_2depth"})
            AddSampleTemplate(path);
        std::vector<std::shared_ptr<Model::Popup>> rows;
        for (const char* id : {"ItemUseOne", "ItemOverlapUse", "ShieldHeroPrisoner"})
            rows.push_back(ItemScreens::PopupRow(id));
        // This row confirms with an amount button, so tests press it with PressAmountOk, while the
        // rows in the loop above take PressOk.
        rows.push_back(ItemScreens::PopupRow("ItemBuyOne", Model::PopupOkType::Amount));
        {
            ScopedMemoryLoader memory;
            memory->PutRows("Popup", rows);
            UI().ResetPopupTable();
            // Reads the table while the in-memory loader still exists. Left to the first popup,
            // the read would come after this block has ended and the loader is gone.
            UI().PopupTable();
        }
        // The execution boost and the food buff share list order 3: table order decides.
        const auto executionTrait = Model::Item::Get(Execution)->ModifierTrait();
        // Replaces the whole table, so the list holds these five buffs at most. Their order here
        // differs from their list order, with the fog fourth but numbered 2, so a list that did
        // not sort would fail.
        tables.Replace<Model::CityBuff>("CityBuff", {Buff(ModifierTrait::ProtectCity, 1, true),
                                                     Buff(executionTrait, 3, false),
                                                     Buff(ModifierTrait::ProductionFoodRate, 3, false),
                                                     Buff(ModifierTrait::FogOfWar, 2, true),
                                                     Buff(ModifierTrait::ProductionIronRate, 4, false)});
        auto fog = MakeItem(FogItem, ItemTrait::BuffItem, ModifierTrait::FogOfWar, 1, 1, 300);
        // The fog test measures against this length: with 10 minutes left the item may replace the
        // buff, with 9 hours left it is refused.
        fog->modifierDuration = 8 * Hour;
        auto food = MakeItem(FoodItem, ItemTrait::BuffItem, ModifierTrait::ProductionFoodRate, 10, 2, 200);
        food->modifierDuration = Hour;
        // Has no price and is marked as not sold, so the detail may list it only once the player
        // holds one.
        auto rare =
            MakeItem(FoodRare, ItemTrait::BuffItem, ModifierTrait::ProductionFoodRate, 50, 2, 0, false);
        rare->modifierDuration = Hour;
        // Adds to the sample's items instead of replacing them, since the tests also use the
        // sample's execution boost and its food boost.
        tables.Extend<Model::Item>("Item", {fog, food, rare});
        // Enough for the prices of 200 and 300 above, so a purchase is not stopped for lack of
        // gold.
        SetGold(10'000);
        Hub().LoggedInUser().SetNow(Clock());
        // Drops whatever the setup sent, so that Sent counts from zero in each test.
        Requests().Clear();
    }
    // The game clock and the player's model clock move together.
    void Pass(int64_t seconds) {
        // Moving the clocks does not by itself redraw the row of a buff that ends meanwhile; that
        // takes a report from the buff controller or a new binding.
        Clock() = Clock().AddSeconds(seconds);
        Hub().LoggedInUser().SetNow(Clock());
        Frame();
    }
    Model::UserComponents::UserBuffComponent& Buffs() { return Hub().LoggedInUser().Buff(); }
    // Starts a buff in the model as of the current clock, without an item or a request.
    // AddBuff(trait, 2 * Hour) ends 7,200 seconds from now.
    void AddBuff(ModifierTrait trait, int32_t seconds) {
        Buffs().AddCityBuff(trait,
                            std::make_shared<Model::SimpleQueue>(0, Clock(), Clock().AddSeconds(seconds)));
    }
    UICityBuffPopup* OpenList() {
        // As the HUD scenes hold it: under the popup layer, closed until opened.
        auto* popup = UI().LoadPopupUI<UICityBuffPopup>(UICityBuffPopup::AssetPath,
                                                        CurrentScene().PopupLayer()->transform(), true);
        if (popup != nullptr) popup->OpenPopup();
        Frame();
        return popup;
    }
    // Reads the list's data and not its drawn rows, so the order can be checked right after an
    // opening, before another frame has run.
    std::vector<ModifierTrait> Listed(UICityBuffPopup* popup) {
        std::vector<ModifierTrait> traits;
        for (const auto& row : popup->ListDatas())
            traits.push_back(row->Factor->ID());
        return traits;
    }
    // Searches the rows that are active at the moment and passes over those without data. Null
    // means that the buff has no such row, so callers check before they use it.
    UICityBuffListItem* RowOf(UICityBuffPopup* popup, ModifierTrait trait) {
        for (auto* element : popup->List()->ActiveElements())
            if (auto* row = element->gameObject()->GetComponent<UICityBuffListItem>())
                if (row->Data && row->Data->Factor->ID() == trait) return row;
        return nullptr;
    }
    static std::string LabelOf(Motor::Component* under, std::string_view path) {
        Motor::Transform* node = under->transform()->Find(path);
        auto* label = node != nullptr ? node->gameObject()->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : "<none>";
    }
    // A missing node counts as not shown, and the parents' state is not looked at.
    static bool Shown(Motor::Component* under, std::string_view path) {
        Motor::Transform* node = under->transform()->Find(path);
        return node != nullptr && node->gameObject()->activeSelf();
    }
    // Loads the popup once and keeps it for the later calls of the same test. The trait must have
    // a row in the buff table, since the result of the lookup is dereferenced unchecked.
    CityBuffDetailPopupMenu* OpenDetail(ModifierTrait trait) {
        if (detail == nullptr)
            detail = UI().LoadPopupUI<CityBuffDetailPopupMenu>(
                CityBuffDetailPopupMenu::AssetPath, CurrentScene().PopupLayer()->transform(), true);
        auto* popup = detail;
        if (popup != nullptr) {
            // An open detail is closed first, so each call is a fresh opening that reads the
            // buff's time and items again.
            if (popup->IsOpen) popup->ClosePopupMenu();
            popup->OpenPopup(*Model::CityBuff::Get(trait));
        }
        Frame();
        return popup;
    }
    // The detail's row of an item.
    Motor::Component* DetailRow(CityBuffDetailPopupMenu* popup, int32_t itemID) {
        // Inactive children are passed over, so a row that is out of use is not taken for the
        // item's current one.
        Motor::Transform* content = Deep(popup->transform(), "Content");
        for (int i = 0; content != nullptr && i < content->childCount(); ++i)
            if (auto* row =
                    content->GetChild(i)->gameObject()->GetComponent<Client::UICityBuffDetailListItem>())
                if (row->gameObject()->activeSelf() && row->GetID() == itemID) return row;
        return nullptr;
    }
    CityBuffDetailPopupMenu* detail = nullptr;
    size_t Sent() { return Requests().To(Routes::Item::BuyAndUse).size(); }
};

TEST_F(CityBuffScreensTest, TheListFollowsListOrderAndShowsTheExecutionBoostOnlyWhileItRuns) {
    const auto executionTrait = Model::Item::Get(Execution)->ModifierTrait();
    auto* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    // Four of the five table rows appear, in list order 1, 2, 3, 4; the execution boost with its 3
    // is left out.
    EXPECT_EQ(Listed(popup), (std::vector<ModifierTrait>{ModifierTrait::ProtectCity, ModifierTrait::FogOfWar,
                                                         ModifierTrait::ProductionFoodRate,
                                                         ModifierTrait::ProductionIronRate}))
        << "the execution boost never ran";
    popup->ClosePopupMenu();
    AddBuff(executionTrait, Hour);
    popup->OpenPopup();
    // Orders 1 and 2 fill the first two places. The boost and the food buff both have 3, and the
    // boost stands earlier in the table, so it takes index 2.
    EXPECT_EQ(Listed(popup)[2], executionTrait) << "equal list orders keep table order";
    EXPECT_EQ(Listed(popup)[3], ModifierTrait::ProductionFoodRate);
    popup->ClosePopupMenu();
    // One second past the end, so the boost is over without depending on how the exact end is
    // counted.
    Pass(Hour + 1);
    popup->OpenPopup();
    EXPECT_EQ(Listed(popup).size(), 4u) << "an ended boost is dropped at the next opening";
}

TEST_F(CityBuffScreensTest, RowsShowTheirTimeAndOnlyRowsWithItemsOpenTheDetail) {
    // The beginner shield has no row of its own in the table; its time has to appear on the city
    // shield's row.
    AddBuff(ModifierTrait::BeginnerProtectCity, 2 * Hour);
    auto* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    std::vector<ModifierTrait> opened;
    // The list just reports which buff was tapped. Recording the reports shows both that a tap was
    // passed on and that another was ignored.
    popup->BuffDetailPopupOpen.Add(
        [&](void*, EventArgs<CityBuffFactorPtr>& e) { opened.push_back(e.Value()->ID()); });

    UICityBuffListItem* shield = RowOf(popup, ModifierTrait::ProtectCity);
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(Shown(shield, "Slider")) << "the beginner shield runs";
    EXPECT_FALSE(Shown(shield, "Description"));
    EXPECT_EQ(LabelOf(shield, "Slider/Text"), Client::UITextExtension::AsTimeText(2 * Hour));
    // Both shields: the longer one shows.
    AddBuff(ModifierTrait::ProtectCity, 5 * Hour);
    // The open row does not pick up the new shield by itself, so the rows are bound again. The
    // same row object must then show 5 hours in place of 2.
    popup->UpdateLayout();
    Frame();
    EXPECT_EQ(LabelOf(shield, "Slider/Text"), Client::UITextExtension::AsTimeText(5 * Hour));

    UICityBuffListItem* iron = RowOf(popup, ModifierTrait::ProductionIronRate);
    ASSERT_NE(iron, nullptr);
    EXPECT_FALSE(Shown(iron, "Btn_Arrow")) << "no item gives the iron buff";
    EXPECT_TRUE(Shown(iron, "Description"));
    TapIn(iron, "Title");
    EXPECT_TRUE(opened.empty());
    UICityBuffListItem* food = RowOf(popup, ModifierTrait::ProductionFoodRate);
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(Shown(food, "Btn_Arrow"));
    TapIn(food, "Title");
    // Exactly one entry: the food row reported its tap, and the earlier tap on the iron row added
    // nothing.
    EXPECT_EQ(opened, std::vector<ModifierTrait>{ModifierTrait::ProductionFoodRate});
}

// A row's icon is the buff's picture alone: the item cell's count box, amount band and grade ground have
// nothing to say for a buff and are not drawn as empty plates.
TEST_F(CityBuffScreensTest, ARowsIconIsThePictureAloneWithoutTheItemCellsEmptyPlates) {
    // One of the three rows checked below now has a running buff and the others do not, so both
    // looks of a row are covered.
    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    auto* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    for (ModifierTrait trait :
         {ModifierTrait::ProtectCity, ModifierTrait::ProductionFoodRate, ModifierTrait::ProductionIronRate}) {
        UICityBuffListItem* row = RowOf(popup, trait);
        ASSERT_NE(row, nullptr) << static_cast<int32_t>(trait);
        Motor::Transform* slot = Deep(row->transform(), "Slot");
        ASSERT_NE(slot, nullptr);
        Motor::Transform* picture = Deep(slot, "Icon_Img");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->gameObject()->activeInHierarchy()) << static_cast<int32_t>(trait);
        for (const char* plate : {"Num_Count", "Gradient_Text", "Gradient_Bg"}) {
            Motor::Transform* node = Deep(slot, plate);
            // The plate must exist in the template, or a renamed node would let the check below
            // pass without testing anything.
            ASSERT_NE(node, nullptr) << plate;
            // Looks at the whole chain of parents, because a plate may be hidden through its
            // parent and not by its own flag.
            EXPECT_FALSE(node->gameObject()->activeInHierarchy())
                << plate << " drawn on the row of buff " << static_cast<int32_t>(trait);
        }
    }
}

TEST_F(CityBuffScreensTest, AFinishedBuffsRowIsRedrawnWhenTheBuffControllerReportsTheEnd) {
    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    auto* popup = OpenList();
    ASSERT_NE(popup, nullptr);
    UICityBuffListItem* food = RowOf(popup, ModifierTrait::ProductionFoodRate);
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(Shown(food, "Slider"));
    Pass(Hour + 1);
    EXPECT_TRUE(Shown(food, "Slider")) << "a finished queue keeps the row until it is bound again";
    // The list listens to the controller while it is open. This report makes it bind the row
    // again, which swaps the time bar for the description.
    Hub().Buff().FinishBuff(static_cast<int32_t>(ModifierTrait::ProductionFoodRate));
    EXPECT_FALSE(Shown(food, "Slider"));
    EXPECT_TRUE(Shown(food, "Description"));
    // Closed, the list no longer follows the ends.
    popup->ClosePopupMenu();
    AddBuff(ModifierTrait::ProductionFoodRate, Hour);
    Hub().Buff().FinishBuff(static_cast<int32_t>(ModifierTrait::ProductionFoodRate));
    // The row was last drawn without its time bar, and a report that arrives after closing must
    // leave it that way.
    EXPECT_FALSE(Shown(food, "Slider"));
}

TEST_F(CityBuffScreensTest, AResettingBuffAsksBeforeReplacingAndRefusesWhenItLastsLonger) {
    AddBuff(ModifierTrait::FogOfWar, 10 * 60);
    auto* popup = OpenDetail(ModifierTrait::FogOfWar);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BoostTime()->gameObject()->activeSelf());
    ASSERT_NE(DetailRow(popup, FogItem), nullptr);
    // Called directly with the first listed item, where a player would tap its button. With 10
    // minutes left against 8 hours, the question about replacing comes first.
    popup->CheckStartBuff(popup->ListDatas()[0]->Factor);
    ASSERT_EQ(TopRow(), "ItemOverlapUse");
    // Kept to prove that cancelling changes nothing: the running buff must end at the same moment
    // as before.
    const DateTime end = Buffs().GetEndTime(ModifierTrait::FogOfWar);
    TapIn(UI().StackTop(), "01_Cancel");
    EXPECT_NE(TopRow(), "ItemBuyOne") << "cancelled: no confirmation follows";
    EXPECT_EQ(Buffs().GetEndTime(ModifierTrait::FogOfWar), end);
    EXPECT_EQ(Sent(), 0u);

    popup->CheckStartBuff(popup->ListDatas()[0]->Factor);
    ASSERT_EQ(TopRow(), "ItemOverlapUse");
    PressOk();
    // Two confirmations follow each other: first that the running time may be replaced, then the
    // purchase, because the player holds none of the item.
    ASSERT_EQ(TopRow(), "ItemBuyOne") << "not held: the buy confirmation";
    PressAmountOk();
    EXPECT_EQ(Sent(), 1u);
    EXPECT_FALSE(popup->IsOpen) << "a buy-and-use closes the detail";

    // 9 hours left against an 8-hour item: only the toast.
    AddBuff(ModifierTrait::FogOfWar, 9 * Hour);
    Requests().Clear();
    popup = OpenDetail(ModifierTrait::FogOfWar);
    // The count before the call makes the check exact: one new toast, whatever was shown earlier
    // in the test.
    const auto toasts = Presented().toasts.size();
    popup->CheckStartBuff(popup->ListDatas()[0]->Factor);
    ASSERT_EQ(Presented().toasts.size(), toasts + 1);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::CantUseItemTimeLess);
    EXPECT_EQ(Sent(), 0u);

    // Ended a moment ago: straight to the confirmation.
    Pass(9 * Hour + 1);
    // Holding one item turns the last step into the use confirmation, and since the buff has
    // ended, no question about replacing comes before it.
    Inv().AddItem(FogItem, 1);
    popup = OpenDetail(ModifierTrait::FogOfWar);
    EXPECT_FALSE(popup->BoostTime()->gameObject()->activeSelf());
    popup->CheckStartBuff(popup->ListDatas()[0]->Factor);
    EXPECT_EQ(TopRow(), "ItemUseOne");
}

TEST_F(CityBuffScreensTest, TheDetailListsSoldOrHeldItemsWithTheRightButton) {
    auto* popup = OpenDetail(ModifierTrait::ProductionFoodRate);
    ASSERT_NE(popup, nullptr);
    // The sample's food boost and the sold item; the rare item is neither sold nor held.
    ASSERT_EQ(popup->ListDatas().size(), 2u);
    EXPECT_EQ(DetailRow(popup, FoodRare), nullptr) << "the rare item is neither sold nor held";
    Motor::Component* row = DetailRow(popup, FoodItem);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "Btn_Cash"));
    EXPECT_FALSE(Shown(row, "Btn_Use"));
    // The price given to the item in SetUp.
    EXPECT_EQ(LabelOf(row, "Btn_Cash/Layout/Text"), "200");
    TapIn(row, "Btn_Cash");
    ASSERT_EQ(TopRow(), "ItemBuyOne");
    TapIn(UI().StackTop(), "01_Cancel");

    // Held now: the same row object shows only the use button, and the use picks an amount.
    Inv().AddItem(FoodItem, 3);
    Inv().AddItem(FoodRare, 1);
    popup->OpenPopup(*Model::CityBuff::Get(ModifierTrait::ProductionFoodRate));
    Frame();
    EXPECT_EQ(popup->ListDatas().size(), 3u) << "the rare item is listed once held";
    // Looked up again, because opening the detail anew fills its rows from the changed inventory.
    row = DetailRow(popup, FoodItem);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row, "Btn_Use"));
    EXPECT_FALSE(Shown(row, "Btn_Cash"));
    TapIn(row, "Btn_Use");
    ASSERT_EQ(TopRow(), "ItemUseOne");
    EXPECT_NE(Top<Client::UITextSliderPopup>(), nullptr);
    PressOk();
    // One confirmation sends one request, whatever amount the slider stands at.
    EXPECT_EQ(Sent(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
