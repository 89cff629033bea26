// The academy's research tree over the sample research tables: the requirement rows, the tab and tier
// rows, the tree's first opening and its node taps, and the three research popups (the upgrade popup
// while another research runs, the timer popup's cancel and its closing on completion).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/buildings/QueueBuildingKinds.h"
#include "city/screens/CityBuildingScreens.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/ResearchFactor.h"
#include "city/screens/research/UIRequirementListItem.h"
#include "data/Research.h"
#include "data/ResearchCategory.h"
#include "data/ResearchCategoryTrait.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/HudScreenFactories.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "tests/city/BuildingScreensFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::RequirementConditionData;
using Client::RequirementQueueData;
using Client::StringColor;
using Client::UITextExtension;

// The key ties the parts together: SetUp places the academy under it, the tests script jobs under
// it, and a start recorded by the queues is checked against it.
constexpr std::int32_t AcademyKey = 41;
// A family's number plus a level gives the id of that level's row: 101101 is the first level of
// this family and 101103 its last.
constexpr std::int32_t Gathering = 101100; // Resource tier 1, order 1: three levels
constexpr std::int32_t Logging = 101200;   // Resource tier 1, order 2: two levels

// Builds an expected label with the same painting call for the text and its colour, so one string
// comparison checks both.
std::string Painted(const std::string& text, StringColor color) {
    return UITextExtension::AsPaintedString(text, color);
}

// A queue that is busy until the test says otherwise, with a scripted remaining time.
class ScriptedQueue : public Client::ICityQueueHelper {
public:
    void InitializeQueue() override {}
    // Reads the shared job at the time of the call, so a test ends the job by clearing its flag,
    // with no rebinding of the row that holds this queue.
    bool IsQueueing() const override { return job->queueing; }
    // Hands out the same job the test keeps changing; a copy here would freeze the remaining time
    // at the moment of the call.
    std::shared_ptr<Client::ICityQueueProcessor> GetQueueProcessor() const override { return job; }
    std::shared_ptr<ScriptedJob> job = std::make_shared<ScriptedJob>();
};

// Builds a city with a castle in slot 1 and an academy in slot 2, stocked so that resources do not
// stand in the way of a research. The tests script jobs in the queues, open the tree on the
// academy and read back labels, marks and recorded starts. The order in SetUp matters: templates
// and buildings come first, then the city, then the popup factories, and last the upgrade popup
// those factories make.
class AcademyTreeTest : public BuildingScreensFixture {
protected:
    void SetUp() override {
        BuildingScreensFixture::SetUp();
        // A fatal assertion in the base SetUp leaves that function alone, not this one, so without
        // this check the set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        WithLevels(Academy, 3, 0);
        for (const char* path :
             {Client::AcademySkillTreePopupMenu::AssetPath, Client::UIAcademyCategoryTabItem::AssetPath,
              Client::UIAcademyTierListItem::AssetPath, Client::AcademyResearchItem::AssetPath,
              Client::UIPopupAcademyUpgrade::AssetPath, Client::UIPopupAcademyTimer::AssetPath,
              Client::UIPopupAcademyComplete::AssetPath, Client::UIRequirementListItem::AssetPath,
              Client::ResearchCompleteAnimation::AssetPath, "UI_Prefabs/Academy/Popup_Academy_Skill_GetNow",
              "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
        Place(1, CastleKey, Castle + 3);
        // The first argument is the slot: MakeCity lists the same numbers, and the academy is then
        // fetched as slot 2. The castle in slot 1 also serves as the building that is not an
        // academy in the last test.
        Place(2, AcademyKey, Academy + 3);
        // A million of each of the four resources leaves the running job as the one thing that can
        // block a research: once it ends, the upgrade popup is satisfied with nothing else
        // changed.
        auto& stock = Player().Inventory().Resource();
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana})
            stock.SetValue(type, 1000000);
        slots = MakeCity({1, 2});
        // The cast gives null when the slot's building is of another model type, and the assertion
        // below then stops the test before the pointer is used.
        academy = dynamic_cast<Client::AcademyModel*>((*slots)[2]->GetBuildingModel());
        ASSERT_NE(academy, nullptr);
        // The city scene's upgrade popup, as its popup table makes it.
        Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
        // Asked for after the registration above, since the factories are what make it. The tree
        // opens this same object on a tap, so the tests watch it directly instead of asking the
        // tree for it.
        upgrade = UI().GetScenePopup<Client::UIPopupAcademyUpgrade>();
        ASSERT_NE(upgrade, nullptr);
    }

    // The factories are reached through Current() and are not a member of this fixture, so what
    // SetUp registered is cleared here, before the base fixture is taken down, and does not carry
    // over to the next test.
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        BuildingScreensFixture::TearDown();
    }

    // Installs the academy and runs one frame, so callers get a tree that is laid out. It returns
    // null when the screen cannot be made, because an ASSERT cannot be used in a function that
    // returns a value; callers assert on the result.
    Client::AcademySkillTreePopupMenu* OpenTree() {
        auto* tree = Screen<Client::AcademySkillTreePopupMenu>(Client::AcademySkillTreePopupMenu::AssetPath);
        if (tree == nullptr) return nullptr;
        tree->InstallPopupMenu(academy);
        Frame();
        return tree;
    }
    // The node of a family in the shown tier rows.
    static Client::AcademyResearchItem* NodeOf(const Client::AcademySkillTreePopupMenu& tree,
                                               std::int32_t family) {
        // A tier row holds more nodes than it shows, so hidden nodes and nodes without a factor
        // are passed over. A family of a category that is not selected gives null, which the tab
        // test uses to prove that the rows were replaced.
        for (auto* tier : tree.Tiers())
            for (auto* node : tier->ItemList())
                if (node->gameObject()->activeSelf() && node->Factor() &&
                    node->Factor()->FamilyID() == family)
                    return node;
        return nullptr;
    }
    // Gives the held level over the highest one, painted: Gathering with all three levels held
    // reads 3/3.
    static std::string Level(const Client::ResearchFactor& f, StringColor color) {
        return Painted(std::to_string(f.Level()) + "/" + std::to_string(f.MaxLevel()), color);
    }

    // Borrowed from the building in slot 2; it stays usable as long as the city in slots does.
    Client::AcademyModel* academy = nullptr;
    Client::UIPopupAcademyUpgrade* upgrade = nullptr;
};

// ---- requirement rows ----

TEST_F(AcademyTreeTest, AConditionRowPaintsItsNumbersAndShowsTheTickOrTheButtonByTheCondition) {
    // One row is bound again for each case, so a case also proves that the tick, button and colour
    // of the one before it are gone.
    auto* row = UI().LoadUI<Client::UIRequirementListItem>(Client::UIRequirementListItem::AssetPath,
                                                           city->PopupLayer()->transform());
    ASSERT_NE(row, nullptr);
    int clicks = 0;
    // Counts taps; binding must not call it, which the single count at the end of the test
    // confirms.
    const Client::RequirementClick click = [&](void*, EventArgs<>&) { ++clicks; };
    struct Case {
        const char* what;
        std::string prefix;
        int32_t current, required;
        bool withAction;
        std::string text;
        StringColor color;
        bool check, button;
    };
    const std::string lv = "Lv.";
    // An amount equal to the requirement counts as met: 3000 of 3000 is beige with a tick, and the
    // button stays away even though an action was given. When short, the text is red and the
    // button appears if there is an action to run. The prefix goes before both numbers, and both
    // are grouped by thousands.
    const std::vector<Case> cases = {
        {"met on equality", "", 3000, 3000, true, "3,000 / 3,000", StringColor::Beige, true, false},
        {"short without action", "", 2, 5, false, "2 / 5", StringColor::Red, false, false},
        {"short with action", "", 1200, 3000, true, "1,200 / 3,000", StringColor::Red, false, true},
        {"large values, prefixed", lv, 1234567, 2000000, true, "Lv.1,234,567 / Lv.2,000,000",
         StringColor::Red, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case without an action passes an empty callback, which is what keeps the button hidden
        // for 2 of 5.
        row->Bind(std::make_shared<RequirementConditionData>(nullptr, "Farm", c.withAction ? click : nullptr,
                                                             c.prefix, c.current, c.required));
        auto* condition = row->ConditionElement();
        ASSERT_NE(condition, nullptr);
        EXPECT_TRUE(Shown(condition));
        EXPECT_FALSE(Shown(row->QueueElement()));
        EXPECT_EQ(Text(condition->NameLabel()), "Farm");
        EXPECT_EQ(Text(condition->DescLabel()), Painted(c.text, c.color));
        EXPECT_EQ(Shown(condition->CheckIcon()), c.check);
        EXPECT_EQ(Shown(condition->ActionButton()), c.button);
    }
    // The row still holds the last case, which is short and has an action, so this tap reaches the
    // counter once.
    row->ConditionElement()->ClickAction();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AcademyTreeTest, ARowReboundToTheQueueSwitchesElementsAndItsTimeStopsWhenTheJobEnds) {
    auto* row = UI().LoadUI<Client::UIRequirementListItem>(Client::UIRequirementListItem::AssetPath,
                                                           city->PopupLayer()->transform());
    ASSERT_NE(row, nullptr);
    // Bound to a condition first, so that the queue binding below has to switch elements and leave
    // the hidden one's text alone.
    row->Bind(std::make_shared<RequirementConditionData>(nullptr, "Farm", nullptr, "", 1, 2));
    auto queue = std::make_shared<ScriptedQueue>();
    // 3725 seconds is one hour, two minutes and five seconds.
    queue->job->remain = 3725;
    int speedups = 0;
    row->Bind(std::make_shared<RequirementQueueData>(
        nullptr, "Research", [&](void*, EventArgs<>&) { ++speedups; }, queue));
    EXPECT_FALSE(Shown(row->ConditionElement()));
    EXPECT_EQ(Text(row->ConditionElement()->NameLabel()), "Farm") << "the hidden element keeps its content";
    ASSERT_TRUE(Shown(row->QueueElement()));
    Frame();
    EXPECT_EQ(Text(row->QueueElement()->DescLabel()), UITextExtension::AsSimpleTime(3725));
    // The remaining time changes together with the flag: a label that still followed the job would
    // now show 3000 seconds, so the old 3725 proves that the updates stopped.
    queue->job->remain = 3000;
    queue->job->queueing = false;
    Frame();
    EXPECT_EQ(Text(row->QueueElement()->DescLabel()), UITextExtension::AsSimpleTime(3725))
        << "an ended job leaves the last time until the list is rebuilt";
    // The row's action outlives the job's end; it stays bound until the row is bound to something
    // else.
    row->QueueElement()->ClickAction();
    EXPECT_EQ(speedups, 1);

    row->Bind(std::make_shared<RequirementConditionData>(nullptr, "Wood", nullptr, "", 5, 5));
    EXPECT_TRUE(Shown(row->ConditionElement()));
    EXPECT_FALSE(Shown(row->QueueElement()));
}

// ---- tabs and tiers ----

TEST_F(AcademyTreeTest, TheFirstOpeningShowsResourceWithItsTiersAndATierOpensAtExactlyItsPoints) {
    // Walks the tree from its first opening through a tier's unlocking to a change of category,
    // keeping the same row pointers across the refresh.
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->IsOpen);
    ASSERT_NE(tree->SelectedCategory(), nullptr);
    EXPECT_EQ(tree->SelectedCategory()->Trait(), Model::ResearchCategoryTrait::Resource);
    ASSERT_EQ(tree->Tabs().size(), 2u) << "the sample's two categories";
    // The selected tab carries the effect and the others are dimmed, so both marks are checked on
    // both tabs.
    EXPECT_TRUE(tree->Tabs()[0]->EffectShown());
    EXPECT_FALSE(tree->Tabs()[0]->DimmedShown());
    EXPECT_FALSE(tree->Tabs()[1]->EffectShown());
    EXPECT_TRUE(tree->Tabs()[1]->DimmedShown());
    EXPECT_EQ(Text(tree->Tabs()[0]->ProgressLabel()), "0.0%");

    ASSERT_EQ(tree->Tiers().size(), 2u);
    auto* first = tree->Tiers()[0];
    auto* second = tree->Tiers()[1];
    EXPECT_EQ(Text(first->Number()), "1");
    EXPECT_FALSE(first->Locked());
    // Tier 1 holds two families: two nodes, the third and fourth hidden.
    ASSERT_EQ(first->ItemList().size(), 4u);
    EXPECT_TRUE(first->ItemList()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(first->ItemList()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(first->ItemList()[2]->gameObject()->activeSelf());
    EXPECT_FALSE(first->ItemList()[3]->gameObject()->activeSelf());
    EXPECT_TRUE(second->Locked()) << "tier 2 asks 3 levels of the category";
    EXPECT_EQ(second->Frame()->MGUIImage()->sprite(),
              Client::AssetAssist::LoadSprite(Client::UIAcademyTierListItem::FrameDeactive));

    // Three levels held: the tier opens at the next refresh.
    Player().Research().AddResearch(101101);
    // Two levels of Gathering and one of Logging make 2 + 1 = 3 points, exactly what tier 2 asks,
    // so the bound is inclusive.
    Player().Research().AddResearch(101102);
    Player().Research().AddResearch(101201);
    // Adding levels does not redraw the tree by itself here; this call does. The pointer to the
    // second tier is read again afterwards, so a refresh has to bind the existing rows and not
    // replace them.
    tree->UpdateLayout();
    EXPECT_FALSE(second->Locked());
    EXPECT_EQ(second->Frame()->MGUIImage()->sprite(),
              Client::AssetAssist::LoadSprite(Client::UIAcademyTierListItem::FrameActive));
    // The category has seven levels in all, three of them held: 3 / 7 * 100 is 42.857, shown with
    // one decimal as 42.9%.
    EXPECT_EQ(Text(tree->Tabs()[0]->ProgressLabel()),
              Client::CultureNumber::Format(3.0 / 7.0 * 100.0, "F1") + "%");

    // Opening from the main screen's category selects that category.
    tree->SelectTab(Client::CategorizedResearchFactor()[Model::ResearchCategoryTrait::Military]);
    EXPECT_EQ(tree->SelectedCategory()->Trait(), Model::ResearchCategoryTrait::Military);
    EXPECT_TRUE(tree->Tabs()[1]->EffectShown());
    EXPECT_TRUE(tree->Tabs()[0]->DimmedShown());
    // The tier rows now hold the Military families, and a family of the category left behind is no
    // longer found.
    EXPECT_NE(NodeOf(*tree, 301100), nullptr);
    EXPECT_EQ(NodeOf(*tree, Gathering), nullptr);
}

// ---- node taps ----

TEST_F(AcademyTreeTest, TheTabStripShowsTheFirstTabForTheFirstThreeCategoriesAndTheSixthForTheRest) {
    // Six categories: the sample's first one copied, without its tiers, under the traits it has no row for.
    std::vector<std::shared_ptr<Model::ResearchCategory>> extra;
    // The copies below start from this row, so they have valid fields apart from the ones set by
    // hand.
    const auto first = Model::Research::GetCategory(Model::ResearchCategoryTrait::Resource);
    ASSERT_NE(first, nullptr);
    for (int32_t trait = 1; trait <= static_cast<int32_t>(Model::ResearchCategoryTrait::Hero); ++trait) {
        // Traits that have a sample row are skipped; a second row for one of them would break the
        // count of six tabs below.
        if (Model::Research::GetCategory(static_cast<Model::ResearchCategoryTrait>(trait))) continue;
        auto copy = std::make_shared<Model::ResearchCategory>(*first);
        // The id follows from the trait, so the copies cannot clash with one another: trait 2, for
        // example, would get 200000.
        copy->id = trait * 100000;
        copy->trait = static_cast<Model::ResearchCategoryTrait>(trait);
        copy->tiers.emplace(); // its own rows would repeat the sample's ids
        extra.push_back(copy);
    }
    // The tables must be extended before the tree opens, as the tabs are made from the categories
    // found at that time.
    tables.Extend<Model::ResearchCategory, Model::Research>("Research", extra);
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Tabs().size(), 6u);
    Motor::Transform* stripNode = tree->transform()->Find("Scroll View_Tab");
    ASSERT_NE(stripNode, nullptr);
    auto* strip = stripNode->GetComponent<Motor::ScrollRect>();
    ASSERT_NE(strip, nullptr);
    auto* viewport = strip->viewport();
    ASSERT_NE(viewport, nullptr);
    // Measures both rectangles anew on each call, because selecting a tab scrolls the strip. A tab
    // counts as shown when its whole width lies in the view, with half a unit allowed for rounding
    // at either edge.
    const auto shown = [&](std::size_t tab) {
        const Motor::Rect view = Motor::RectTransformUtility::WorldRect(*viewport);
        const Motor::Rect row = Motor::RectTransformUtility::WorldRect(
            *static_cast<Motor::RectTransform*>(tree->Tabs()[tab]->transform()));
        return row.xMin() >= view.xMin() - 0.5f && row.xMax() <= view.xMax() + 0.5f;
    };
    // If all six tabs fitted the view, the checks below could not tell one scroll position from
    // the other.
    ASSERT_FALSE(shown(5)) << "the strip is wider than its view";
    const Client::CategorizedResearchFactor categories;
    struct Case {
        Model::ResearchCategoryTrait trait;
        std::size_t tab;
    };
    // The cases alternate between the two ends, so each selection has to move the strip and cannot
    // pass on the position left by the one before.
    for (const Case c :
         {Case{Model::ResearchCategoryTrait::Hero, 5}, Case{Model::ResearchCategoryTrait::Military, 0},
          Case{Model::ResearchCategoryTrait::Defense, 5}, Case{Model::ResearchCategoryTrait::Resource, 0}}) {
        tree->SelectTab(categories[c.trait]);
        EXPECT_TRUE(shown(c.tab)) << Model::ToString(c.trait);
        // 5 - tab is the opposite end: 0 when the sixth tab is expected, 5 when the first is.
        EXPECT_FALSE(shown(5 - c.tab)) << Model::ToString(c.trait);
    }
}

// Taps a finished family, the one being studied and a free one in turn, and expects the complete,
// timer and upgrade popups respectively.
TEST_F(AcademyTreeTest, ANodeOpensThePopupThatFitsItsFamily) {
    // Gathering at its last level; Logging's first level is being studied (a job names the level it
    // starts from); Military's families are free.
    for (const std::int32_t id : {101101, 101102, 101103})
        Player().Research().AddResearch(id);
    auto& job = queues.Job(AcademyKey, Client::ResearchFactor(Logging).ID());
    job.remain = 30 * 60;
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);

    auto* done = NodeOf(*tree, Gathering);
    ASSERT_NE(done, nullptr);
    // A family at its last level is beige, while one that can still be studied with what the
    // player has is green, as the Logging node shows below.
    EXPECT_EQ(Text(done->Achievement()), Level(*done->Factor(), StringColor::Beige));
    EXPECT_FALSE(done->EffectShown());
    auto* studied = NodeOf(*tree, Logging);
    ASSERT_NE(studied, nullptr);
    EXPECT_TRUE(studied->EffectShown());
    // The mark says what it marks: a ribbon with its word, not a bare bar that reads as a full gauge (the
    // time left is the timer popup's, below).
    Motor::Transform* mark = studied->transform()->Find("Effect/Text");
    ASSERT_NE(mark, nullptr) << "the running research's mark has no word";
    auto* word = mark->gameObject()->GetComponent<Motor::Text>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text(), "Researching");
    EXPECT_EQ(Text(studied->Achievement()), Level(*studied->Factor(), StringColor::Green))
        << "needs only what the player has";

    done->OnClick();
    ASSERT_NE(tree->CompletePopup(), nullptr);
    EXPECT_TRUE(tree->CompletePopup()->IsOpen);
    tree->CompletePopup()->InvokeLeftButtonAction(false);
    EXPECT_FALSE(tree->CompletePopup()->IsOpen);

    studied->OnClick();
    ASSERT_NE(tree->TimerPopup(), nullptr);
    ASSERT_TRUE(tree->TimerPopup()->IsOpen);
    Frame();
    EXPECT_EQ(Text(tree->TimerPopup()->TimeGauge()), UITextExtension::AsSimpleTime(30 * 60));
    // Thirty whole minutes cost 90 gold. On the main screen one second more starts a 31st minute
    // and the price is 92.
    EXPECT_EQ(Text(tree->TimerPopup()->RightButton()->ButtonText()), "90");
    // Finishing now: one gold short gives the toast, the exact price the confirmation.
    Player().Inventory().DepositGold(89, 0);
    tree->TimerPopup()->InvokeRightButtonAction(true);
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoResource);
    // The tree is open at this point and still does not count as the stack's top, so null here
    // means that no confirmation was raised.
    EXPECT_EQ(UI().StackTop(), nullptr);
    // 89 + 1 makes exactly 90, and a balance equal to the price is enough. The toast count must
    // stay at one.
    Player().Inventory().DepositGold(1, 0);
    tree->TimerPopup()->InvokeRightButtonAction(true);
    EXPECT_EQ(Presented().toasts.size(), 1u);
    ASSERT_NE(UI().StackTop(), nullptr) << "the finish-now confirmation";
    // Closed without confirming, so the Logging job is still running for the upgrade check that
    // follows.
    UI().StackTop()->ClosePopupMenu();
    tree->TimerPopup()->ClosePopupMenu();

    // The upgrade popup for another family, while the academy is busy: its start stays grey and starts
    // nothing.
    tree->SelectTab(Client::CategorizedResearchFactor()[Model::ResearchCategoryTrait::Military]);
    auto* free = NodeOf(*tree, 301100);
    ASSERT_NE(free, nullptr);
    free->OnClick();
    ASSERT_TRUE(upgrade->IsOpen);
    EXPECT_FALSE(upgrade->IsSatisfied());
    EXPECT_TRUE(upgrade->RightButton()->IsGrayScaled());
    // Passes the popup's own state, false while the academy is busy, so the action must neither
    // record a start nor close the popup.
    upgrade->InvokeRightButtonAction(upgrade->IsSatisfied());
    EXPECT_TRUE(queues.starts.empty());
    EXPECT_TRUE(upgrade->IsOpen);
}

// ---- research popups ----

TEST_F(AcademyTreeTest, TheUpgradePopupListsTheRunningJobFirstAndFollowsItsCompletion) {
    // The job is on Logging while the popup opens for Gathering, since a tap on the studied family
    // itself would open the timer popup instead.
    auto& job = queues.Job(AcademyKey, Client::ResearchFactor(Logging).ID());
    job.remain = 125;
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    auto* node = NodeOf(*tree, Gathering);
    ASSERT_NE(node, nullptr);
    node->OnClick();
    ASSERT_TRUE(upgrade->IsOpen);
    EXPECT_EQ(Text(upgrade->Title()), node->Factor()->Name());
    EXPECT_EQ(Text(upgrade->Achievement()), "0/3");
    ASSERT_FALSE(upgrade->Rows().empty());
    auto* first = upgrade->Rows()[0];
    ASSERT_TRUE(Shown(first->QueueElement())) << "the running job first";
    Frame();
    EXPECT_EQ(Text(first->QueueElement()->DescLabel()), UITextExtension::AsSimpleTime(125));
    EXPECT_FALSE(upgrade->IsInstantable());
    EXPECT_FALSE(upgrade->IsSatisfied());
    // A running job blocks both ways to begin: the immediate finish on the left and the normal
    // start on the right.
    EXPECT_TRUE(upgrade->LeftButton()->IsGrayScaled());
    EXPECT_TRUE(upgrade->RightButton()->IsGrayScaled());
    const auto cost = node->Factor()->NextResearchCost();
    ASSERT_NE(cost, nullptr);
    // The price is shown although the button is grey. No missing resource adds to it, so it
    // follows from the research time alone.
    EXPECT_EQ(Text(upgrade->LeftButton()->ButtonText()),
              UITextExtension::AsCommaString(Client::ResearchRules::FinishNowPrice(cost->Time())))
        << "every resource held: the price of the reduced time";
    EXPECT_EQ(Text(upgrade->TimeLabel()), UITextExtension::AsSimpleTime(cost->Time()));

    // The queue row's tap offers the speed-up of the running research.
    first->QueueElement()->ClickAction();
    ASSERT_NE(UI().StackTop(), nullptr) << "the ResearchInstant speed-up";
    UI().StackTop()->ClosePopupMenu();

    // The job completes while the popup is open: the queue row goes, both buttons turn live.
    queues.jobs.clear();
    academy->ProcessAfterComplete();
    ASSERT_TRUE(upgrade->IsOpen);
    EXPECT_TRUE(upgrade->IsSatisfied());
    EXPECT_TRUE(upgrade->IsInstantable());
    EXPECT_FALSE(upgrade->RightButton()->IsGrayScaled());
    for (auto* row : upgrade->Rows())
        if (row->gameObject()->activeSelf()) {
            EXPECT_TRUE(Shown(row->ConditionElement()));
        }

    upgrade->InvokeRightButtonAction(upgrade->IsSatisfied());
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "research");
    EXPECT_EQ(queues.starts[0].key, AcademyKey);
    // The start uses the same id convention as the scripted jobs: the factor's current id, not the
    // id of the level that will be reached.
    EXPECT_EQ(queues.starts[0].target, node->Factor()->ID()) << "the level it starts from";
    EXPECT_FALSE(upgrade->IsOpen);
}

// Follows one timer popup through a cancel that is not confirmed, a second opening and the end of
// its research.
TEST_F(AcademyTreeTest, TheTimerPopupClosesBeforeItsCancelConfirmationAndOnItsResearchCompleting) {
    auto& job = queues.Job(AcademyKey, Client::ResearchFactor(Gathering).ID());
    job.remain = 600;
    auto* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    auto* node = NodeOf(*tree, Gathering);
    ASSERT_NE(node, nullptr);
    node->OnClick();
    auto* timer = tree->TimerPopup();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->IsOpen);
    timer->InvokeLeftButtonAction(false);
    EXPECT_FALSE(timer->IsOpen) << "closed when the confirmation shows";
    ASSERT_NE(UI().StackTop(), nullptr) << "the CancelResearchQueue confirmation";
    // Dismissing the confirmation leaves the job in the queues, which is why the next tap on the
    // node opens the timer popup again.
    UI().StackTop()->ClosePopupMenu();

    node->OnClick();
    ASSERT_TRUE(timer->IsOpen);
    // Same order as a real completion needs here: the queue is emptied first, then the academy
    // reports, and the open popup closes itself on that report.
    queues.jobs.clear();
    academy->ProcessAfterComplete();
    EXPECT_FALSE(timer->IsOpen) << "the research ended";
    ASSERT_NE(tree->Effect(), nullptr);
    EXPECT_TRUE(Shown(tree->Effect())) << "the tree plays the completion";
    // Closing a popup that has already closed itself must do no harm and leave it closed.
    timer->Close();
    EXPECT_FALSE(timer->IsOpen);
}

TEST_F(AcademyTreeTest, TheTreeForAnotherBuildingOpensEmptyAndClosingTellsTheMainScreen) {
    auto* tree = Screen<Client::AcademySkillTreePopupMenu>(Client::AcademySkillTreePopupMenu::AssetPath);
    ASSERT_NE(tree, nullptr);
    // Starts as the academy, so a null found later must have come from the callback; the flag
    // beside it proves that the callback ran at all.
    Client::AcademyModel* told = academy;
    bool raised = false;
    tree->MainPopupOpen = [&](Client::AcademyModel* a) {
        raised = true;
        told = a;
    };
    // Slot 1 holds the castle, which is not an academy: the tree still opens, without tiers, and
    // on closing reports null.
    tree->InstallPopupMenu((*slots)[1]->GetBuildingModel());
    ASSERT_TRUE(tree->IsOpen);
    EXPECT_TRUE(tree->Tiers().empty());
    tree->ClosePopupMenu();
    EXPECT_TRUE(raised);
    EXPECT_EQ(told, nullptr);

    // The same tree is installed a second time, now with the academy, and closing reports the
    // building of the latest installation, not the null of the first.
    tree->InstallPopupMenu(academy);
    tree->ClosePopupMenu();
    EXPECT_EQ(told, academy);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
