// The lord's talent screens on the screen fixture with their sample templates: the talent tree (tabs,
// tiers opening on the category's points, the icons' colours, the reset button), its learn and completed
// popups, the active-talent popup following a talent's timers, the account page, and the hub's ways to
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controllers/LordController.h"
#include "controllers/TalentQueueManager.h"
#include "core/scene/Prefs.h"
#include "core/scene/PrefsAssistor.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/Prerequisite.h"
#include "data/Reward.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentTier.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "heroes/lord/ActiveTalentPopup.h"
#include "heroes/lord/DivinePowerUsedFx.h"
#include "heroes/lord/LordAccountPopup.h"
#include "heroes/lord/LordPortraitListPopup.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordSettingScreens.h"
#include "heroes/lord/TalentTreeScreens.h"
#include "hud/UIHUDWidgets.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserTalentComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TalentFixtures.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/Censor.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The initialiser of this namespace-scope variable runs before main, so the environment is
// registered before the first test starts and its set-up covers the whole run. GoogleTest takes
// ownership of the object. Nothing reads the variable, hence the attribute.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::StringColor;
using Client::TalentPopupMenu;

// The sample War tree: tier 1 holds 100101 and 100102 (5 levels each), tier 2 (5 points in War) holds
// 100201 (3 levels). The Development tree starts with 200101.
constexpr int32_t Blades = 100101;
// Stays below full in the tests that need an unfinished tier 1 talent, while Blades supplies the
// category's points. War has 13 levels in all: 5 + 5 + 3.
constexpr int32_t Hide = 100102;
constexpr int32_t TierTwo = 100201;
constexpr int32_t ResetItem = 1600004;

// Expected texts go through the same painting function as the screens' labels, so a comparison
// covers both the words and the colour without spelling out the markup here.
std::string Painted(const std::string& text, StringColor color) {
    return Client::UITextExtension::AsPaintedString(text, color);
}

std::string TextOf(const Client::Label* label) {
    return label != nullptr ? label->Text().value_or("") : "<none>";
}

// Gives each test the talent screens' templates and a lord with no learned talents and no usable
// points; a test then sets the numbers it needs. The fixtures for the active-talent popup and the
// account page build on it and must run this set-up first.
class LordTalentScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A failed ASSERT in the base set-up returns from that function alone, so this has to look
        // for the failure itself before it touches the hub or the user.
        if (HasFatalFailure()) return;
        // The templates have to be registered before a test loads a screen by its path. Tests that
        // open further screens add those templates themselves.
        for (const char* path :
             {TalentPopupMenu::AssetPath, Client::UITalentCategoryTabItem::AssetPath,
              Client::UITalentTierListItem::AssetPath, Client::TalentListItem::AssetPath,
              Client::UIPopupTalentUpgrade::AssetPath, Client::UIPopupTalentComplete::AssetPath,
              Client::UITalentUpgradeItem::AssetPath})
            AddSampleTemplate(path);
        // The active-talent tests depend on this: their effect and cool-down timers must run for
        // the same user whose talents are changed below.
        TaskScheduler().SetUserAndStart(Hub().CurrentUser());
        // Levels and points both start from zero, so sums such as "4 of 13" or "10 - 3 = 7" depend
        // on nothing but what the test adds.
        Talents().ClearTalents();
        Talents().SetUsableTalentPoint(0);
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    // Returns the live component, so a change here alters the model behind an open screen. Where a
    // test changes it directly it calls UpdateLayout, or opens the popup again, before it reads
    // the drawn result.
    Model::UserComponents::UserTalentComponent& Talents() { return User().Talent(); }
    // Over the main layer (which it hides), as the hub opens it; its popups open beside it.
    TalentPopupMenu* OpenTree() {
        auto* tree = UI().LoadPopupUI<TalentPopupMenu>(TalentPopupMenu::AssetPath,
                                                       CurrentScene().PopupLayer()->transform(), true);
        // A failed load is passed on as null for the caller to assert on. The frame that follows
        // gives the opened tree one update before its labels and rectangles are read.
        if (tree != nullptr) tree->OpenPopup();
        Frame();
        return tree;
    }
    // Searches the rows of the selected category, so a talent of another tab is not found until
    // SelectTab has switched to it. A row keeps spare icons that are switched off when its tier
    // has fewer talents; these are skipped, as are icons without a factor.
    static Client::TalentListItem* IconOf(TalentPopupMenu& tree, int32_t talentID) {
        for (auto* row : tree.ShownTiers())
            for (auto* icon : row->Icons())
                if (icon->gameObject()->activeSelf() && icon->Factor() != nullptr &&
                    icon->Factor()->ID() == talentID)
                    return icon;
        return nullptr;
    }
    // Presses the middle of the node's rectangle on the screen instead of calling a handler, so
    // the node's place matters as well as its action. The path is relative to the owner. A missing
    // node records a fatal failure but ends this helper alone; the calling test goes on.
    void TapNode(Motor::Component* owner, std::string_view path) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(owner->transform()->Find(path));
        ASSERT_NE(rect, nullptr) << path;
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
        Frame();
    }
    // Turns each learn request into a short text: talent 100102 raised by 3 levels reads "100102
    // +3". Requests pile up over a test, so clear them before checking a later step on its own.
    std::vector<std::string> Learns() {
        std::vector<std::string> sent;
        for (const auto& call : Requests().To("lord/Learn"))
            sent.push_back(std::to_string(call.Arg<int32_t>(0)) + " +" +
                           std::to_string(call.Arg<int32_t>(1)));
        return sent;
    }
};

TEST_F(LordTalentScreensTest, TheTreeOpensOnWarWithTiersLockedUntilTheCategoryHasTheirPoints) {
    // Four points leave the War category one short of the 5 that tier 2 asks, which lets a single
    // added level show the change further down.
    Talents().AddTalent(Blades, 4);
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->SelectedCategory(), nullptr);
    EXPECT_EQ(tree->SelectedCategory()->Trait(), Model::TalentCategoryTrait::War);
    ASSERT_EQ(tree->Tabs().size(), 2u) << "the sample tables hold War and Development";
    EXPECT_TRUE(tree->Tabs()[0]->EffectShown());
    EXPECT_FALSE(tree->Tabs()[1]->EffectShown());
    // 4 / 13 is 30.77 %, so the figure is rounded to the nearest whole number; cutting it off
    // would show 30%.
    EXPECT_EQ(TextOf(tree->Tabs()[0]->ProgressLabel()), "31%") << "4 of 13 levels";

    // This list serves the first drawing. After the layout is updated the rows are asked for again
    // rather than taken from here.
    auto rows = tree->ShownTiers();
    ASSERT_EQ(rows.size(), 2u);
    // A tier of two talents shows the first two icons only; the second tier needs 5 War points.
    std::vector<bool> shown;
    for (auto* icon : rows[0]->Icons())
        shown.push_back(icon->gameObject()->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(rows[0]->Locked());
    EXPECT_TRUE(rows[1]->Locked());
    // IconOf returns null when the talent is not on show, so this has to pass before the icon is
    // dereferenced below.
    ASSERT_NE(IconOf(*tree, TierTwo), nullptr);
    EXPECT_TRUE(IconOf(*tree, TierTwo)->Icon()->IsGrayScaled());

    // One more level anywhere in the category opens it.
    Talents().AddTalent(Hide, 1);
    // 4 + 1 reaches exactly 5, so the requirement is met by equality. The points come from two
    // different talents, which shows that the category's sum counts and not one talent's level.
    tree->UpdateLayout();
    EXPECT_FALSE(tree->ShownTiers()[1]->Locked());
    EXPECT_FALSE(IconOf(*tree, TierTwo)->Icon()->IsGrayScaled());

    // The second tab shows its own tiers; a new opening starts on War again.
    tree->SelectTab(*tree->Tabs()[1]->Data->CategoryFactor);
    EXPECT_EQ(tree->SelectedCategory()->Trait(), Model::TalentCategoryTrait::Development);
    EXPECT_TRUE(tree->Tabs()[1]->EffectShown());
    EXPECT_NE(IconOf(*tree, 200101), nullptr);
    // The same tree object is closed and opened again, so the check shows that opening resets the
    // selected tab and not merely that a new tree starts on War.
    tree->ClosePopupMenu();
    tree->OpenPopup();
    EXPECT_EQ(tree->SelectedCategory()->Trait(), Model::TalentCategoryTrait::War);
}

// Blades is full while Hide is at 0 in the open first tier, so the number of usable points is the
// one thing that changes between the two rounds.
TEST_F(LordTalentScreensTest, IconLevelsAreRedWithoutPointsGreenWithThemAndBeigeWhenFinished) {
    Talents().AddTalent(Blades, 5);
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    struct Case {
        int32_t points;
        StringColor unfinished;
    };
    // With 0 points Hide's "0/5" is red and with 1 point it is green. Blades' "5/5" must stay
    // beige in both rounds, because a finished level does not depend on the points.
    for (const Case& c : {Case{0, StringColor::Red}, Case{1, StringColor::Green}}) {
        Talents().SetUsableTalentPoint(c.points);
        tree->UpdateLayout();
        EXPECT_EQ(TextOf(IconOf(*tree, Hide)->LevelLabel()), Painted("0/5", c.unfinished)) << c.points;
        EXPECT_EQ(TextOf(IconOf(*tree, Blades)->LevelLabel()), Painted("5/5", StringColor::Beige))
            << c.points;
    }
    // The last round left 1 usable point, so its digit has to appear in the tree's point text. The
    // wording around the number is left open.
    EXPECT_NE(tree->PointText().find('1'), std::string::npos) << tree->PointText();
    // The level box stands under the talent's picture, not over its lower part, and the picture keeps
    // inside its tier row.
    Client::TalentListItem* icon = IconOf(*tree, Hide);
    ASSERT_NE(icon, nullptr);
    // Compares places in world coordinates, because the picture, the level box and the tier row
    // hang under different parents and their local positions cannot be set against each other.
    const auto rect = [](const Motor::Component* c) {
        return Motor::RectTransformUtility::WorldRect(
            *dynamic_cast<const Motor::RectTransform*>(c->transform()));
    };
    const Motor::Rect picture = rect(icon->Icon()), level = rect(icon->LevelLabel());
    // The y axis points up: the picture's lower edge must be at or above the level box's upper
    // edge. Half a unit of overlap is allowed.
    EXPECT_GE(picture.yMin(), level.yMax() - 0.5f) << "the level box is printed over the picture";
    const Motor::Transform* row = icon->transform();
    // Climbs from the icon to the nearest ancestor that carries the tier row's component, so
    // containers may be put between them without changing the test. The climb ends at null when
    // there is no such ancestor, which the assert below reports.
    while (row != nullptr && row->gameObject()->GetComponent<Client::UITalentTierListItem>() == nullptr)
        row = row->parent();
    ASSERT_NE(row, nullptr);
    const Motor::Rect tier =
        Motor::RectTransformUtility::WorldRect(*dynamic_cast<const Motor::RectTransform*>(row));
    EXPECT_LT(picture.yMax(), tier.yMax()) << "the picture reaches the tier row's edge";
    EXPECT_GT(picture.yMin(), tier.yMin());
}

// Goes through four openings of one popup object: tier too low, no points, left button, right
// button. The order matters, since the levels learned in the third step open tier 2 for the
// fourth.
TEST_F(LordTalentScreensTest, TheLearnPopupChecksBothRequirementsAndTheLeftButtonTakesWhatItCan) {
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    Client::UIPopupTalentUpgrade* popup = tree->UpgradePopup();
    ASSERT_NE(popup, nullptr);

    // The second tier asks 5 War points; the category holds 4: red, grey, and pressing learns nothing.
    Talents().AddTalent(Blades, 4);
    Talents().SetUsableTalentPoint(3);
    // The tree picks the popup from the talent's state, so the test opens it through the tree and
    // not through the popup itself.
    tree->OpenTalentPopup(*IconOf(*tree, TierTwo)->Factor());
    Frame();
    ASSERT_TRUE(popup->IsOpen);
    // The rows are judged separately: 4 of 5 category points is red while the 3 usable points are
    // green. One unmet row is enough to leave the popup unsatisfied and its button grey.
    EXPECT_EQ(popup->RequiredRow()->Value(), Painted("4/5", StringColor::Red));
    EXPECT_EQ(popup->UsableRow()->Value(), Painted("3", StringColor::Green));
    EXPECT_FALSE(popup->IsSatisfied());
    EXPECT_TRUE(popup->LeftButton()->IsGrayScaled());
    // Both buttons are pressed although the left one is grey, since the colour alone would not
    // prove that a press is refused. 01_btn is the left button and 02_btn the right one.
    TapNode(popup, "Content/03_Btn/01_btn");
    TapNode(popup, "Content/03_Btn/02_btn");
    EXPECT_TRUE(Learns().empty());
    popup->Close();

    // With no usable point the second row is red even when the tier is open.
    Talents().SetUsableTalentPoint(0);
    // Hide belongs to tier 1, which is open, so the missing point is the sole reason for the
    // refusal here.
    tree->OpenTalentPopup(*IconOf(*tree, Hide)->Factor());
    EXPECT_EQ(popup->UsableRow()->Value(), Painted("0", StringColor::Red));
    EXPECT_FALSE(popup->IsSatisfied());
    popup->Close();

    // Level 2 of 5 with 10 points: the left button learns the 3 levels left, then the popup closes itself.
    Talents().AddTalent(Hide, 2);
    // The left button takes the smaller of the levels left and the points held: 5 - 2 = 3 against
    // 10, so 3 are learned and 10 - 3 = 7 points remain.
    Talents().SetUsableTalentPoint(10);
    tree->OpenTalentPopup(*IconOf(*tree, Hide)->Factor());
    EXPECT_TRUE(popup->IsSatisfied());
    EXPECT_EQ(TextOf(popup->Achievement()), "2/5");
    int closes = 0;
    // Added after the earlier Close calls, so the counter sees just the closing caused by the next
    // tap. A count of 1 also rules out the event being raised twice.
    popup->CloseAction += [&](void*, EventArgs<>&) { ++closes; };
    TapNode(popup, "Content/03_Btn/01_btn");
    EXPECT_EQ(Learns(), std::vector<std::string>{"100102 +3"});
    EXPECT_EQ(Talents().GetTalentLevel(Hide), 5);
    EXPECT_EQ(Talents().UsableTalentPoint(), 7);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(closes, 1);
    // There is no UpdateLayout call before this line: learning through the popup has to refresh
    // the tree's icons by itself.
    EXPECT_EQ(TextOf(IconOf(*tree, Hide)->LevelLabel()), Painted("5/5", StringColor::Beige)) << "redrawn";

    // The right button learns one level; the second tier is open now (9 War points) and the popup stays.
    Requests().Clear();
    tree->OpenTalentPopup(*IconOf(*tree, TierTwo)->Factor());
    // War now holds 4 + 5 = 9 points and 7 usable ones remain, so both requirements are met. The
    // talent goes from 0 to 1 of 3 levels, which leaves something to learn while the popup stays
    // open.
    TapNode(popup, "Content/03_Btn/02_btn");
    EXPECT_EQ(Learns(), std::vector<std::string>{"100201 +1"});
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(TextOf(popup->Achievement()), "1/3");
}

// The learn popup's Now and Next rows hold their words off the row's edges: the caption starts inside
// the row's band and the figure ends inside it, neither touching the band's border.
TEST_F(LordTalentScreensTest, TheLearnPopupsNowAndNextWordsStandInsideTheirRows) {
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    Client::UIPopupTalentUpgrade* popup = tree->UpgradePopup();
    ASSERT_NE(popup, nullptr);
    tree->OpenTalentPopup(*IconOf(*tree, Hide)->Factor());
    Frame();
    ASSERT_TRUE(popup->IsOpen);
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A missing node
    // is reported with its path and gives a default rectangle, so the remaining rows are still
    // checked.
    const auto rectOf = [&](const std::string& path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(popup->transform()->Find(path));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node) : Motor::Rect();
    };
    for (const char* row : {"Content/02_SkillEffect/NowSkill", "Content/02_SkillEffect/NextSkill"}) {
        // Both rows run through the same two checks; the trace adds the row's path to a failure
        // message.
        SCOPED_TRACE(row);
        const Motor::Rect band = rectOf(row);
        const Motor::Rect caption = rectOf(std::string(row) + "/Title");
        const Motor::Rect figure = rectOf(std::string(row) + "/Num");
        // The gaps are measured inwards, from the band's left edge to the caption and from the
        // figure to the band's right edge. Text boxes that stick out of the band give a negative
        // gap and fail too.
        EXPECT_GE(caption.xMin() - band.xMin(), 12.0f) << "the caption touches the row's left edge";
        EXPECT_GE(band.xMax() - figure.xMax(), 12.0f) << "the figure touches the row's right edge";
    }
}

TEST_F(LordTalentScreensTest, AFinishedTalentOpensTheCompletedPopupWhoseLeftButtonOnlyCloses) {
    Talents().AddTalent(Blades, 5);
    // Points are on hand, so a lack of them cannot be the reason why nothing is learned.
    Talents().SetUsableTalentPoint(5);
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    tree->OpenTalentPopup(*IconOf(*tree, Blades)->Factor());
    Frame();
    Client::UIPopupTalentComplete* complete = tree->CompletePopup();
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->IsOpen);
    // The tree holds both popups at once, so it is checked that the finished talent opened the one
    // and left the other closed.
    EXPECT_FALSE(tree->UpgradePopup()->IsOpen);
    EXPECT_EQ(TextOf(complete->Achievement()), "5/5");
    EXPECT_FALSE(TextOf(complete->Title()).empty());
    // Passes true, so the press counts as satisfied and the missing request cannot be put down to
    // an unmet requirement.
    complete->InvokeLeftButtonAction(true);
    EXPECT_FALSE(complete->IsOpen);
    // Looks at requests of any kind, not just learning, because this button must do nothing beyond
    // closing the popup.
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(LordTalentScreensTest, TheResetButtonShowsTheItemWhileOwnedElseItsGoldPriceAndResetsAtOnce) {
    Talents().AddTalent(Blades, 3);
    // Far more gold than the price of 500, so the button's look depends on whether the reset item
    // is owned and not on whether the lord can pay.
    User().Inventory().DepositGold(10000, 0);
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->ResetShowsGold());
    EXPECT_EQ(tree->ResetText(), "500");
    // The price is not all the button says: its word tells what the gold buys.
    Motor::Transform* word = tree->transform()->Find("Right/Btn/Caption");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->gameObject()->GetComponent<Motor::Text>()->text(), "Reset");
    User().Inventory().AddItem(ResetItem, 2);
    // The item is added to the inventory directly, so the tree is told to redraw. From here the
    // button's number is the count of items held, 2, and no longer a gold price.
    tree->UpdateLayout();
    EXPECT_FALSE(tree->ResetShowsGold());
    EXPECT_EQ(tree->ResetText(), "2");

    // A single tap has to send the request, with no question in between. It clears the learned
    // levels and uses one of the two items, so the button goes from "2" to "1" without a further
    // UpdateLayout.
    TapNode(tree, "Right/Btn");
    EXPECT_EQ(Requests().To("lord/Unlearn").size(), 1u) << "no confirmation";
    EXPECT_EQ(Talents().GetTalentLevel(Blades), 0);
    EXPECT_EQ(tree->ResetText(), "1") << "redrawn";
}

TEST_F(LordTalentScreensTest, EachCategorysTabShowsItsOwnPicture) {
    // The atlas has to be loaded before the tree opens, so that the tabs can find their sprites
    // when they are drawn.
    LoadSampleAtlas("spriteatlas.ui_lord");
    TalentPopupMenu* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    std::vector<std::string> shown;
    for (auto* tab : tree->Tabs()) {
        Motor::Transform* node = tab->transform()->Find("Icon_Skill");
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        shown.push_back(image != nullptr && image->sprite() ? image->sprite()->name() : "<none>");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"TalentCategory_War", "TalentCategory_Development"}));
}

TEST_F(LordTalentScreensTest, TheLordInformationScreenOpensTheTreeAndItsCloseShowsTheScreenAgain) {
    AddSampleTemplate(Client::LordInfoPopupMenu::AssetPath);
    Client::LordUIBind* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    Frame();
    Client::LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_NE(info, nullptr);
    // The tree is opened here by the information screen's own button and then fetched from the
    // hub, which covers the wiring between the two that OpenTree goes round.
    TapNode(info, "Group_Top/Btn_Talent");
    TalentPopupMenu* tree = hub->TalentTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsOpen);
    int raised = 0;
    tree->LordInfoPopupOpen += [&](void*, EventArgs<>&) { ++raised; };
    // Going back must raise the event exactly once; the hub reacts to it by showing the
    // information screen again.
    tree->ClickBackButton();
    EXPECT_EQ(raised, 1);
    // activeInHierarchy is true only if the parents are active as well, so a screen switched on
    // under a hidden parent would fail here.
    EXPECT_TRUE(info->gameObject()->activeInHierarchy());
}

// A learned active talent's icon in the tree, reached from the lord screen, opens the active talent popup,
// whose use sends the talent; not learned, it opens its level popup as any talent does.
TEST_F(LordTalentScreensTest, ALearnedActiveTalentsIconOpensItsPopupWhoseUseSendsIt) {
    constexpr int32_t Active = 200201; // the sample Development tree's active talent (tier 2)
    AddSampleTemplate(Client::LordInfoPopupMenu::AssetPath);
    AddSampleTemplate(Client::UIActiveInfoPopup::AssetPath);
    Client::LordUIBind* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    Frame();
    Client::LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_NE(info, nullptr);
    TapNode(info, "Group_Top/Btn_Talent");
    TalentPopupMenu* tree = hub->TalentTree();
    ASSERT_TRUE(tree != nullptr && tree->IsOpen);
    // Finds the tab by its category's id, so the test does not depend on the order of the tabs.
    // Tabs without data or a category are passed over.
    const auto development = std::find_if(tree->Tabs().begin(), tree->Tabs().end(), [](auto* tab) {
        return tab->Data && tab->Data->CategoryFactor && tab->Data->CategoryFactor->ID() == 200000;
    });
    ASSERT_NE(development, tree->Tabs().end());
    tree->SelectTab(*(*development)->Data->CategoryFactor);
    Frame();
    Client::TalentListItem* icon = IconOf(*tree, Active);
    ASSERT_NE(icon, nullptr);

    // The same icon is opened twice, before and after learning. At level 0 its tier need not be
    // open: the level popup appears and shows what is missing.
    tree->OpenTalentPopup(*icon->Factor());
    EXPECT_TRUE(tree->UpgradePopup()->IsOpen) << "not learned: its level popup";
    // Closed before the second opening, so that the popup found afterwards is the one opened for
    // the learned talent.
    tree->UpgradePopup()->ClosePopupMenu();

    Talents().AddTalent(Active, 1);
    tree->OpenTalentPopup(*icon->Factor());
    Frame();
    // The active-talent popup belongs to the information screen, not to the tree, which is why the
    // tree has to be reached through the hub for this path to work.
    Client::UIActiveInfoPopup* popup = info->ActiveInfoPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen) << "a learned active talent opens nothing";
    EXPECT_EQ(popup->Talent()->ID(), Active);
    Requests().Clear();
    // A press the popup does not satisfy (the talent still running, say) uses nothing.
    popup->InvokeRightButtonAction(false);
    EXPECT_TRUE(Requests().To("lord/Exhibit").empty());
    TapNode(popup, "Panel/03_Btn/02_Confirm");
    ASSERT_EQ(Requests().To("lord/Exhibit").size(), 1u);
    EXPECT_EQ(Requests().To("lord/Exhibit")[0].Arg<int32_t>(0), Active);
}

TEST_F(LordTalentScreensTest, ARenameRefusesABannedWordAsksForGoldWhenShortAndElseAsksTheServer) {
    AddSampleTemplate(Client::LordInfoPopupMenu::AssetPath);
    AddSampleTemplate("UI_Prefabs/Common/Popup_NameTextField");
    // The list holds the one word "frog". "bigfrog" is refused further down, so a banned word
    // counts inside a longer name too and not just on its own.
    Motor::Resources::AddText(Client::Censor::BlackListPath, "frog\n");
    Client::Censor::Instance()->Release();
    Client::LordUIBind* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestUI();
    Client::LordInfoPopupMenu* info = hub->LordInfoPopup();
    ASSERT_NE(info, nullptr);
    int cashAsked = 0;
    hub->OpenCashPopup += [&](void*, EventArgs<>&) { ++cashAsked; };
    // A held rename token is what the rename spends: the popup counts it, not the token's gold price.
    constexpr int32_t Token = 1600002;
    // The test needs a known start without tokens, whatever the sample user holds. Removal is
    // skipped when there is nothing to remove.
    if (const int32_t held = User().Inventory().GetItemCount(Token); held > 0)
        User().Inventory().RemoveItem(Token, held);
    // Opens the rename popup, reads the amount on its button and closes it again, so it can be
    // called once for each state of the inventory. If no popup opened, or one with another kind of
    // factor, it returns -1, which matches neither expected amount.
    const auto renamePopupAmount = [&] {
        info->OnNameChangePopupOpen();
        Frame();
        Client::CommonPopupBase* top = UI().StackTop();
        const auto* factor = top != nullptr ? top->GetFactor<Client::PopupAmountFactor>() : nullptr;
        const int32_t amount = factor != nullptr ? factor->ButtonAmount : -1;
        if (top != nullptr) top->Close();
        Frame();
        return amount;
    };
    EXPECT_EQ(renamePopupAmount(), 300) << "no rename item: the token's gold price";
    User().Inventory().AddItem(Token, 1);
    EXPECT_EQ(renamePopupAmount(), 1) << "a token held";
    User().Inventory().RemoveItem(Token, 1);

    const int32_t gold = User().Inventory().Gold();
    // Pays out the whole balance, so the next rename has neither a token nor any gold towards the
    // price of 300.
    if (gold > 0) User().Inventory().PayGold(gold, false, false);

    // Earlier steps may have shown toasts; the list is emptied so that the first entry is the
    // answer to the banned name.
    shown.toasts.clear();
    info->OnNameChange("bigfrog");
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::ProfanityWarning);
    info->OnNameChange("Aldren");
    // The banned name before it must not have asked for gold: the count is 1 after both attempts,
    // so the word is checked before the price.
    EXPECT_EQ(cashAsked, 1) << "no rename item and no gold for its price";
    EXPECT_TRUE(Requests().To("lord/ChangeName").empty());

    // Exactly the price, so this also covers the edge where the balance just suffices.
    User().Inventory().DepositGold(300, 0);
    info->OnNameChange("Aldren");
    EXPECT_EQ(Requests().To("lord/ChangeName").size(), 1u);
    EXPECT_EQ(cashAsked, 1);
    // No gold but a token: the rename is asked for.
    User().Inventory().PayGold(300, false, false);
    User().Inventory().AddItem(Token, 1);
    info->OnNameChange("Brannoc");
    // The requests were not cleared, so this counts the rename paid with gold and the one paid
    // with a token. The unchanged cash count below shows that a token makes gold unnecessary.
    EXPECT_EQ(Requests().To("lord/ChangeName").size(), 2u);
    EXPECT_EQ(cashAsked, 1);
    Client::Censor::Instance()->Release();
}

// ---- the active-talent popup ----

constexpr int32_t GatherBuff = 100101; // effect 60 s, cool-down 300 s
// 90061 = 86400 + 3600 + 60 + 1, one of each unit, so a mistake in splitting days, hours, minutes
// or seconds shows in the text. The two ids here equal Blades and Hide, but in this fixture they
// stand for the rows built in its set-up.
constexpr int32_t LongBuff = 100102;   // effect 90061 s, cool-down 300 s

// Swaps the sample talents for one War tier with two active buffs whose times are known, then
// opens the popup for them. Tests put a talent into the popup with Show and read the callback's
// answers from reports.
class ActiveTalentPopupTest : public LordTalentScreensTest {
protected:
    void SetUp() override {
        LordTalentScreensTest::SetUp();
        if (HasFatalFailure()) return;
        auto tier = std::make_shared<Model::TalentTier>();
        tier->id = 100100;
        tier->tier = 1;
        // Holds no conditions, so the tier asks for nothing and the tests deal with the talent's
        // own state alone.
        tier->prerequisite = std::make_shared<Model::Prerequisite>();
        tier->talents = std::vector<std::shared_ptr<const Model::Talent>>{
            TalentRow(GatherBuff, Model::ModifierTrait::GatherAllRate, 100, true, 60, 300),
            TalentRow(LongBuff, Model::ModifierTrait::CapacityMarchRate, 100, true, 90061, 300)};
        auto category = std::make_shared<Model::TalentCategory>();
        category->id = 100000;
        category->trait = Model::TalentCategoryTrait::War;
        category->tiers = std::vector<std::shared_ptr<const Model::TalentTier>>{tier};
        // Must happen before Show looks a talent up by its id; until then the ids lead to the
        // sample rows, which have other values.
        tables.Replace<Model::TalentCategory, Model::Talent>("Talent", {category});
        AddSampleTemplate(Client::UIActiveInfoPopup::AssetPath);
        popup = Open<Client::UIActiveInfoPopup>(Client::UIActiveInfoPopup::AssetPath);
        ASSERT_NE(popup, nullptr);
    }
    // Sets the popup up with a new factor for the talent, so a second call after a use shows the
    // changed state. The callback adds each press's answer to reports.
    void Show(int32_t talentID) {
        popup->Setup(std::make_shared<Client::ActiveInfoPopupFactor>(
            std::make_shared<Client::TalentFactor>(Model::Talent::Get(talentID)), nullptr,
            [this](void*, EventArgs<bool>& args) { reports.push_back(args.Value()); }, nullptr));
        Frame();
    }
    Client::UIActiveTalentListItem& Cell() { return *popup->Element(); }

    ScopedTables tables;
    Client::UIActiveInfoPopup* popup = nullptr;
    // One entry for each press of the use button: true if the use was allowed, false if not.
    // Nothing clears it, so tests read the last entry.
    std::vector<bool> reports;
};

TEST_F(ActiveTalentPopupTest, AnUnlearnedTalentIsGreyAndItsUseReportsFalse) {
    Show(GatherBuff);
    ASSERT_NE(popup->Element(), nullptr);
    EXPECT_TRUE(Cell().IconGrey());
    EXPECT_FALSE(Cell().EffectShown());
    EXPECT_FALSE(Cell().TimerShown());
    EXPECT_TRUE(popup->UseButton()->IsGrayScaled());
    // The grey button still answers a press, with false. Grey therefore means "not satisfied" and
    // not "deaf to taps".
    TapNode(popup, "Panel/03_Btn/02_Confirm");
    EXPECT_EQ(reports.back(), false);
}

TEST_F(ActiveTalentPopupTest, AUsedBuffCountsDownGreenThenItsCoolDownRedThenTheUseReturns) {
    Talents().AddTalent(GatherBuff, 1);
    Show(GatherBuff);
    EXPECT_FALSE(popup->UseButton()->IsGrayScaled());
    // The use goes straight through the controller, which starts the timers; showing the talent
    // again then draws the running effect.
    Hub().Lord().Exhibit(GatherBuff);
    Show(GatherBuff);
    EXPECT_TRUE(Cell().EffectShown());
    EXPECT_TRUE(Cell().TimerShown());
    EXPECT_EQ(Cell().TimerText(), Painted("00:01:00", StringColor::Green));
    EXPECT_TRUE(popup->UseButton()->IsGrayScaled());
    TapNode(popup, "Panel/03_Btn/02_Confirm");
    EXPECT_EQ(reports.back(), false) << "a timer runs";

    // Just past the 60 s effect, so the cool-down has begun. Show is not called again: the cell
    // has to change over by its own updates.
    Advance(60.2);
    Frame();
    EXPECT_FALSE(Cell().EffectShown()) << "the cell follows the cool-down by itself";
    EXPECT_TRUE(Cell().TimerShown());
    // The kind of processor tells a cool-down from an effect, which the remaining time alone would
    // not.
    ASSERT_TRUE(dynamic_cast<Client::Controller::TalentCooltimeQueueProcessor*>(Cell().Processor().get()));
    // The cool-down starts when the effect ends, not when the talent is used; had it run from the
    // use, about 240 s would be left. A little over 0.2 s of the 300 has passed, hence the lower
    // bound of 299.
    EXPECT_GE(Cell().Processor()->RemainTime(), 299);
    // The expected text is made from the processor's own remaining time, so the check holds
    // whether that is 299 or 300 at this frame.
    EXPECT_EQ(
        Cell().TimerText(),
        Painted(Client::UITextExtension::AsSimpleTime(Cell().Processor()->RemainTime()), StringColor::Red));
    EXPECT_TRUE(popup->UseButton()->IsGrayScaled());

    // 60.2 + 300 = 360.2 s since the use, just past the 360 s that effect and cool-down take
    // together.
    Advance(300);
    Frame();
    EXPECT_FALSE(Cell().TimerShown());
    EXPECT_FALSE(popup->UseButton()->IsGrayScaled()) << "redrawn at the cool-down's end";
    TapNode(popup, "Panel/03_Btn/02_Confirm");
    EXPECT_EQ(reports.back(), true);
    popup->Close();
    EXPECT_FALSE(popup->IsOpen);
}

TEST_F(ActiveTalentPopupTest, ATimerOfMoreThanADayShowsItsDays) {
    Talents().AddTalent(LongBuff, 1);
    Hub().Lord().Exhibit(LongBuff);
    Show(LongBuff);
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second, so the day stands in front of the clock
    // instead of the hours running on to 25.
    EXPECT_EQ(Cell().TimerText(), Painted("1d 01:01:01", StringColor::Green));
}

// ---- the account page ----

class LordAccountPopupTest : public LordTalentScreensTest {
protected:
    void SetUp() override {
        LordTalentScreensTest::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(Client::LordAccountPopup::AssetPath);
        // Stored preferences outlive a single test, so they are cleared before and after each one;
        // an e-mail left behind would change what the page shows for a bound account.
        Client::PrefsAssistor::Clear();
    }
    void TearDown() override {
        Client::PrefsAssistor::Clear();
        LordTalentScreensTest::TearDown();
    }
};

TEST_F(LordAccountPopupTest, AGuestSeesTheRewardAndABoundAccountItsProviderAndEmail) {
    auto* page = UI().LoadPopupUI<Client::LordAccountPopup>(Client::LordAccountPopup::AssetPath,
                                                            CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(page, nullptr);
    // Setup both fills the page and opens it, so there is no OpenPopup call here.
    page->Setup();
    Frame();
    EXPECT_TRUE(page->IsOpen);
    EXPECT_TRUE(page->GuestPanelShown());
    EXPECT_FALSE(page->BoundPanelShown());
    EXPECT_FALSE(page->ChangeButtonShown());
    EXPECT_FALSE(page->RewardText().empty());
    EXPECT_EQ(page->ProviderText(), "");
    ASSERT_NE(page->Description(), nullptr);
    EXPECT_EQ(page->Description()->LordLevelText(), "Lv." + std::to_string(User().General().Level()));

    // A bound account whose e-mail is stored opens without asking the platform.
    page->ClosePopupMenu();
    // The page reads the account type and the stored e-mail when it is set up, so both are written
    // while it is closed. The open state is then checked without a frame in between, as nothing
    // has to be waited for.
    User().Account().SetAccountType(Model::AccountType::Facebook);
    Client::PrefsAssistor::Write(Client::Prefs::AccountKvEmail, "lord@example.test");
    page->Setup();
    EXPECT_TRUE(page->IsOpen);
    EXPECT_FALSE(page->GuestPanelShown());
    EXPECT_TRUE(page->BoundPanelShown());
    EXPECT_TRUE(page->ChangeButtonShown());
    EXPECT_EQ(page->EmailText(), "lord@example.test");
    EXPECT_FALSE(page->ProviderText().empty());
}

// The settings grid is the design table's rows in their order, each entry doing what its id says.
TEST_F(LordAccountPopupTest, TheSettingsGridIsTheTablesRowsInOrder) {
    using T = Client::LordSettingTrait;
    std::vector<T> traits;
    // Each row's order must be at least that of the row before it, starting from 0. Equal numbers
    // are allowed here; the exact sequence is fixed by the comparison after the loop.
    int32_t last = 0;
    for (const auto& entry : Client::LordSettingPopup::Contents()) {
        traits.push_back(entry.ID);
        EXPECT_GE(entry.Order, last);
        last = entry.Order;
        EXPECT_FALSE(entry.Name.empty());
    }
    EXPECT_EQ(traits, (std::vector<T>{T::AccountSetting, T::SystemSetting, T::NotificationsSetting, T::Notice,
                                      T::BlockedUser, T::CustomerServiceCenter, T::FAQ, T::TermsOfService}));
}

TEST_F(LordAccountPopupTest, TheSettingsAccountEntryOpensThePage) {
    for (const char* path : {Client::LordSettingPopup::AssetPath, Client::LordSettingPopup::ItemPath})
        AddSampleTemplate(path);
    Client::LordUIBind* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestSettingPopup();
    // Hands the click handler a hand-made entry instead of tapping a cell, so the check depends on
    // the entry's id and not on where the grid places it.
    hub->LordSetting()->OnClickSettingItem({Client::LordSettingTrait::AccountSetting, "", "", 0});
    ASSERT_NE(hub->LordAccount(), nullptr);
    EXPECT_TRUE(hub->LordAccount()->IsOpen);
}

TEST_F(LordAccountPopupTest, ThePortraitListMarksTheCurrentPortraitAndSendsThePick) {
    for (const char* path :
         {Client::LordSettingPopup::AssetPath, Client::LordSettingPopup::ItemPath,
          Client::LordPortraitListPopup::AssetPath, Client::LordPortraitListItem::AssetPath})
        AddSampleTemplate(path);
    // Set before the list opens, because the marked cell and the scroll position are checked right
    // after opening.
    User().General().SetIconIndex(3);
    Client::LordUIBind* hub = Client::LordUIBind::Load(CurrentScene().PopupLayer()->transform());
    ASSERT_NE(hub, nullptr);
    hub->RequestSettingPopup();
    Frame();
    TapNode(hub->LordSetting(), "Group_Info/Btn");
    Client::LordPortraitListPopup* list = hub->PortraitList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsOpen);
    // Reads the cells anew on each call, so the marks before and after a pick can be compared as
    // whole rows and a second mark left standing would show.
    const auto marks = [&] {
        std::vector<bool> shown;
        for (auto* cell : list->Cells())
            shown.push_back(cell->SelectedShown());
        return shown;
    };
    // The table's portraits in their order: a new player's own (9400001) first, then 1 to 4.
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, true, false}));
    // This is a position in the list, not a portrait's index. The two agree here because the
    // player's own portrait takes position 0 and portraits 1 to 4 follow it.
    EXPECT_EQ(list->ScrolledTo(), 3);
    TapNode(list->Cells()[1], "FaceBg");
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_TRUE(Requests().To("lord/ChangeIconIndex").empty()) << "a pick alone sends nothing";
    TapNode(list, "Button_box/btn");
    // The pick becomes a request when the button is pressed: portrait 1 is sent, the user's index
    // goes from 3 to 1 and the list closes.
    ASSERT_EQ(Requests().To("lord/ChangeIconIndex").size(), 1u);
    EXPECT_EQ(Requests().To("lord/ChangeIconIndex")[0].Arg<int32_t>(0), 1);
    EXPECT_EQ(User().General().IconIndex(), 1);
    EXPECT_FALSE(list->IsOpen);
}

// ---- the use effects of divine-power skills ----

TEST_F(LordTalentScreensTest, AUsedSkillShowsItsAnimationAndNameThenTheRewardItBrought) {
    AddSampleTemplate(Client::DivinePowerUsedFx::AssetPath);
    const auto skill = Model::DivinePower::GetSkill(4000101);
    ASSERT_TRUE(skill);
    // The animation's path is derived from the skill, so the skill has to be found before its
    // template can be registered.
    AddSampleTemplate(Client::DivinePowerEffects::AnimationPath(*skill));
    Motor::Transform* root = CurrentScene().PopupLayer()->transform();

    Client::DivinePowerAnimation* animation = Client::DivinePowerEffects::MakeAnimation(skill->ID(), root);
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->gameObject()->activeSelf()) << "the HUD shows it";
    EXPECT_GT(animation->Duration, 0.0f);
    // A skill id that is not in the tables gives null and no object, so callers have to check the
    // result.
    EXPECT_EQ(Client::DivinePowerEffects::MakeAnimation(12345, root), nullptr);

    struct Case {
        bool withReward;
        bool rewardShown;
    };
    // The same skill is played without and with a reward, so the reward sound can be traced to the
    // reward and not to the skill.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        // Sounds are collected over the whole test; without clearing them, one round's sounds
        // would count in the next.
        sounds.clear();
        std::shared_ptr<Model::Reward> reward;
        if (c.withReward) {
            reward = std::make_shared<Model::Reward>();
            reward->SetGold(100);
        }
        // The effect removes itself while the frames run. The Ref turns false once its object is
        // gone, where a plain pointer would be left dangling.
        Motor::Ref<Client::DivinePowerUsedFx> fx(
            Client::DivinePowerEffects::PlayUsed(skill->ID(), root, reward));
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->Text(), TextKey::Get(Model::ToString(skill->Trait())));
        // Runs frames until the fallback time and a further 0.2 s have passed, so an effect that
        // lasts the full fallback time still has a few frames in which to be removed.
        for (int frame = 0; frame * FrameSeconds < Client::DivinePowerUsedFx::FallbackSeconds + 0.2; ++frame)
            Frame();
        EXPECT_FALSE(fx) << "the effect goes when it has played";
        const bool rewardSound = std::find(sounds.begin(), sounds.end(), "UI_Reward") != sounds.end();
        EXPECT_EQ(rewardSound, c.rewardShown) << c.withReward;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
