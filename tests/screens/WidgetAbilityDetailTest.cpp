/*
 * Checks the ability detail popup from the text of a single bonus up to the way a scene creates
 * the popup. Opening the menu selects the first tab, and the selected tab's details fill the row
 * list; a tap on another tab refills it. The tests compare the popup's own state with what the
 * scene nodes show, reading active rows and their labels through two helpers. The fixture
 * registers the templates for the popup, its tabs and its rows before a test opens anything.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneServices.h"
#include "data/AbilityDetail.h"
#include "data/Modifier.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/HudScreenFactories.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "hud/widgets/WidgetScreens.h"
#include "tests/screens/WidgetFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::AbilityDetailListItem;
using Client::UIAbilityDetailPopup;

// Sample modifiers: 1 food production (a value), 5 and 6 food and wood rates (thousandths).
std::shared_ptr<const Model::Modifier> Mod(int32_t trait) {
    // The cast accepts numbers that have no modifier row, which the tests use with 99999 to reach
    // the error texts.
    return Model::Modifier::Get(static_cast<Model::ModifierTrait>(trait));
}

class WidgetAbilityDetailTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // An assertion that fails in the base SetUp does not stop this one, so the failure is
        // checked before templates are added.
        if (HasFatalFailure()) return;
        for (const char* path : {UIAbilityDetailPopup::AssetPath, Client::AbilityTabItem::AssetPath,
                                 AbilityDetailListItem::AssetPath})
            AddSampleTemplate(path);
    }
    // Elements whose object is switched off are skipped, so the result matches what the player
    // sees. A null list gives an empty result, which then fails the caller's size check instead of
    // crashing.
    template <class Row, class List> static std::vector<Row*> Rows(List* list) {
        std::vector<Row*> rows;
        if (list == nullptr) return rows;
        // The element type depends on List, so the GetComponent call below needs the template
        // keyword to parse.
        for (auto* element : list->ActiveElements())
            if (element->gameObject()->activeSelf())
                rows.push_back(element->gameObject()->template GetComponent<Row>());
        return rows;
    }
    static std::string LabelOf(Motor::Component* row, std::string_view path) {
        Motor::Transform* node = row != nullptr ? row->transform()->Find(path) : nullptr;
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
};

TEST_F(WidgetAbilityDetailTest, TheBonusIsShownInTheBasesQuantityOrAsItsOwnRate) {
    struct Case {
        const char* what;
        int32_t base, bonus, defaultValue, additionalValue;
        std::string expected;
    };
    // Numbers are base trait, bonus trait, base value and bonus value. With a rate on a value, 150
    // thousandths of 2000 is 300, hence "+300". With a rate on a rate, the base of 80 plays no
    // part and 125 reads as "+12.5%".
    const std::vector<Case> cases = {
        {"a rate on a value is turned into the value's quantity", 1, 5, 2000, 150, "+300"},
        {"a rate on a rate stays a rate", 5, 6, 80, 125, "+12.5%"},
        {"a value bonus reads with separators", 1, 1, 10, 12345, "+12,345"},
        {"a bonus of 0 shows nothing", 1, 5, 2000, 0, ""},
        {"a bonus without its modifier row", 1, 99999, 2000, 150, "Invalid Modifier"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbilityDetailListItem::AdditionalText(Mod(c.base), Mod(c.bonus), c.defaultValue,
                                                        c.additionalValue),
                  c.expected)
            << c.what;
}

TEST_F(WidgetAbilityDetailTest, TheFirstTabIsSelectedOnEveryOpeningAndATapOnAnotherShowsItsRows) {
    auto* popup = OpenPopup<UIAbilityDetailPopup>(UIAbilityDetailPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    Frame();
    ASSERT_EQ(popup->Tabs().size(), Model::AbilityTrait::All().size());
    // The second tab is indexed further down, so the test stops here if there are fewer than two.
    ASSERT_GE(popup->Tabs().size(), 2u);
    EXPECT_TRUE(popup->Tabs()[0]->Selected());
    // The page is titled as the lord screen's button that opens it reads.
    EXPECT_EQ(LabelOf(popup, "Group_Top/Text"), "Stats");

    // List rows come in the same order as Tabs(), so an index means the same tab in both.
    auto tabs = Rows<Client::AbilityTabItem>(popup->TabScroll());
    ASSERT_EQ(tabs.size(), popup->Tabs().size());
    // A selected tab shows the effect and hides the dimming; the tap below reverses this for the
    // first tab.
    EXPECT_TRUE(tabs[0]->transform()->Find("Group_Img/Effect")->gameObject()->activeSelf());
    EXPECT_FALSE(tabs[0]->transform()->Find("Group_Img/Dimmed")->gameObject()->activeSelf());
    EXPECT_FALSE(tabs[0]->transform()->Find("Group_Img/Group_Skill/Img_bg")->gameObject()->activeSelf());

    // The economy rows: the base in its own unit and, for a player without bonuses, a bonus of 0 (no text).
    const auto& economy = popup->Tabs()[0]->AbilityTrait->Details();
    auto rows = Rows<AbilityDetailListItem>(popup->DetailScroll());
    ASSERT_EQ(rows.size(), economy.size());
    EXPECT_EQ(LabelOf(rows[0], "Title"), economy[0]->Name());
    EXPECT_EQ(LabelOf(rows[0], "Group_Num1/num_Plus"), "");
    EXPECT_FALSE(rows[0]->transform()->Find("Group_Num2")->gameObject()->activeSelf());

    // A tap on the second tab's button selects it alone and shows its rows.
    TapOn(tabs[1], "btn");
    EXPECT_FALSE(popup->Tabs()[0]->Selected());
    EXPECT_TRUE(popup->Tabs()[1]->Selected());
    EXPECT_TRUE(tabs[0]->transform()->Find("Group_Img/Dimmed")->gameObject()->activeSelf());
    // Collected again because the tap refilled the list, while the vector still holds what was
    // read for the first tab.
    rows = Rows<AbilityDetailListItem>(popup->DetailScroll());
    EXPECT_EQ(rows.size(), popup->Tabs()[1]->AbilityTrait->Details().size());
    // Every sample row names its bonus's modifier (a battle report's details show these rows too).
    for (AbilityDetailListItem* row : rows)
        EXPECT_EQ(LabelOf(row, "Group_Num1/num_Plus"), "") << LabelOf(row, "Title");

    // Closed and opened again, the first tab is the selected one.
    popup->ClosePopupMenu();
    // The second tab was selected at closing, so finding the first one selected shows that opening
    // resets the choice rather than keeping it.
    popup->OpenPopupMenu();
    Frame();
    EXPECT_TRUE(popup->Tabs()[0]->Selected());
    EXPECT_FALSE(popup->Tabs()[1]->Selected());
    EXPECT_EQ(Rows<AbilityDetailListItem>(popup->DetailScroll()).size(), economy.size());
}

TEST_F(WidgetAbilityDetailTest, ARowWithoutItsBaseModifierSaysSo) {
    auto* popup = OpenPopup<UIAbilityDetailPopup>(UIAbilityDetailPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    auto detail = std::make_shared<Model::AbilityDetail>();
    // Just the base is unknown; modifier 5 is valid, so the error texts below come from the
    // missing base alone.
    detail->defaultModifier = static_cast<Model::ModifierTrait>(99999);
    detail->additionalModifier = static_cast<Model::ModifierTrait>(5);
    auto broken = std::make_shared<Client::AbilityDetailListItemData>(detail, 10, 10);
    // The detail is copied, so the row does not share the object held by the tab. Its bonus is
    // again 150 thousandths of 2000, or 300.
    auto good = std::make_shared<Client::AbilityDetailListItemData>(
        std::make_shared<Model::AbilityDetail>(*popup->Tabs()[0]->AbilityTrait->Details()[0]), 2000, 150);
    // Filling the list directly bypasses the tabs and puts a broken row beside a good one, to show
    // that the first does not spoil the second.
    popup->DetailScroll()->InitData(std::make_shared<std::vector<Client::AbilityDetailEntry>>(
        std::vector<Client::AbilityDetailEntry>{broken, good}));
    const auto rows = Rows<AbilityDetailListItem>(popup->DetailScroll());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(LabelOf(rows[0], "Group_Num1/num"), "ERROR");
    // The bonus label falls back as well, although its own modifier exists.
    EXPECT_EQ(LabelOf(rows[0], "Group_Num1/num_Plus"), "+ Help me!");
    EXPECT_EQ(LabelOf(rows[1], "Group_Num1/num"), "2,000");
    EXPECT_EQ(LabelOf(rows[1], "Group_Num1/num_Plus"), "+300");
}

TEST_F(WidgetAbilityDetailTest, EverySceneMakesThePopupOnItsFirstReadAndKeepsIt) {
    auto& factories = Client::HudScreenFactories::Current();
    Client::RegisterWidgetScreens(factories);
    Client::HudScreenFactories::ConnectSceneServices();
    auto slot = CurrentScene().GetPopupLazy("UIAbilityDetailPopup");
    ASSERT_TRUE(slot);
    // This first read creates the popup, so it must come before the loader and factories are
    // cleared.
    auto* popup = slot->ValueAs<UIAbilityDetailPopup>();
    // Both are cleared ahead of the assertion, so a failure there does not leave them set for
    // later tests.
    Client::SceneServices::Current().LoadPopupUI = nullptr;
    factories.Clear();
    ASSERT_NE(popup, nullptr);
    // With the loader gone, getting the same pointer back shows that the slot kept the popup
    // instead of loading it again.
    EXPECT_EQ(slot->ValueAs<UIAbilityDetailPopup>(), popup);
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "it exists closed";
    EXPECT_EQ(popup->transform()->parent(), CurrentScene().PopupLayer()->transform());
    popup->OpenPopupMenu();
    Frame();
    EXPECT_TRUE(popup->Tabs()[0]->Selected());
    EXPECT_EQ(Rows<AbilityDetailListItem>(popup->DetailScroll()).size(),
              popup->Tabs()[0]->AbilityTrait->Details().size());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
