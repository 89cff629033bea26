// The alliance research screens headless on the screen fixture with their sample templates and the sample
// research table: the view objects over the live research state, the donation popup's conditions and goal,
// the research screen's points, recharge and locked categories, the donation answers, and the skill tree's
// tabs, rows and popups.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceResearchFactors.h"
#include "alliance/AllianceResearchPopup.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "data/AllianceResearch.h"
#include "data/MagicValue.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceResearchProgress.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Registering at namespace scope runs before main, so GoogleTest knows the environment before the
// first test starts. GoogleTest owns the object from then on and deletes it itself, so nothing
// here may delete it. The variable exists only to make the call happen and is not read again,
// hence maybe_unused.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using namespace Client;
using Model::AllianceMemberGrade;
using Model::AllianceResearchCategoryTrait;

// The sample tree: Development (no building) has tier 1 with families 7101100 (3 levels) and 7101200
// (2 levels), tier 2 with the wonder 7102100 (1 level, its level 1 needs alliance building 5600102);
// Battle needs building 5600101.
constexpr int32_t Plain = 7101100, Wonder = 7102100;
// A level is added to a family's ID to name one row: 5600100 + 1 is the building Battle needs and
// 5600100 + 2 the one the wonder needs. Research works the same way, so Plain + 1 below is that
// family's level 1.
constexpr int32_t BuildingFamily = 5600100;

// The current user starts each test as a Normal member of the sample alliance whose capital is
// finished. A lock or a refusal seen in a test therefore comes from the grade, a building, the
// points or the level, unless the test itself takes the capital away.
class AllianceResearchScreensTest : public ScreenFixture {
protected:
    // The base must come first, since joining needs its hub. A fatal failure in the base only
    // returns from the base's SetUp, so it is tested here before anything uses a half-made
    // fixture. The templates are added before any test loads a popup by its path.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {AllianceResearchPopup::Path, UIAllianceResearchCategoryListElement::Path,
              AllianceSkillContributionPopup::Path, AllianceSkillCompletionPopup::Path,
              AllianceResearchSkillTreePopup::Path, UIAllianceSkillTreeCategoryTabItem::Path,
              UIAllianceSkillTreeTierListItem::Path, AllianceResearchItem::Path})
            AddSampleTemplate(path);
        // The lowest footing is the starting point on purpose: a test that needs a manager's
        // rights raises the grade with Join.
        alliance = JoinSampleAlliance(Hub(), AllianceMemberGrade::Normal);
        alliance->Territory().SetCapitalFinishedConstruction(true);
    }
    // The user is already in the alliance; this changes the grade alone. A test that already holds
    // a popup calls UpdateLayout afterwards before it looks at the buttons again.
    void Join(AllianceMemberGrade grade) { SetMemberGrade(*alliance, Hub().CurrentUser()->ID(), grade); }
    Model::AllianceComponents::AllianceResearchComponent& Research() { return alliance->Research(); }
    // Loads a popup into the popup layer and fills the layer with it, but does not open it: the
    // caller goes on with OpenPopupMenu or Setup, whichever the popup takes.
    template <class T> T* Popup(const char* path) {
        auto* popup = UI().LoadPopupUI<T>(path, CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        return popup;
    }
    // Reads the object's own switch and not its parents', so a shown part inside a hidden group
    // still counts as shown. A null component counts as not shown, which means that
    // EXPECT_FALSE(Shown(...)) also passes when the part was not found.
    static bool Shown(Motor::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
    // The research screen as a player opens it, and the goal's donation popup opened from its goal panel
    // (null when it did not open).
    AllianceSkillContributionPopup* OpenGoalsDonation() {
        // The goal must be set on the research before this is called, because the goal panel is
        // what gets clicked.
        auto* screen = Popup<AllianceResearchPopup>(AllianceResearchPopup::Path);
        screen->OpenPopupMenu();
        Frame();
        // EXPECT and not ASSERT, as ASSERT returns without a value and would not compile in a
        // function that returns a pointer. The caller's own ASSERT on the result ends the test
        // instead.
        EXPECT_TRUE(Shown(screen->GoalGroup())) << "the research screen shows its goal panel";
        screen->OnClickGoal();
        AllianceSkillContributionPopup* popup = screen->ContributionPopup();
        return popup != nullptr && popup->IsOpen ? popup : nullptr;
    }
    static std::string TextOf(Label* label) { return label ? label->Text().value_or("") : "<none>"; }
    // Tests change this object directly and expect the views to follow, so it has to be the
    // alliance the hub holds and not a copy.
    std::shared_ptr<Model::Alliance> alliance;
};

// The view is made before any progress exists and is kept across ApplyProgress, so the second half
// fails if it stored its numbers when it was built.
TEST_F(AllianceResearchScreensTest, AFamilyShowsItsCurrentRowAndNextLevelFromTheLiveState) {
    AllianceResearchFactor plain(Plain);
    EXPECT_EQ(plain.Level(), 0);
    EXPECT_EQ(plain.ID(), Plain) << "no progress: the level-0 row";
    EXPECT_EQ(plain.CurrentPoint(), 0);
    ASSERT_TRUE(plain.NextResearchData());
    EXPECT_EQ(plain.NextResearchData()->Level(), 1);
    EXPECT_EQ(plain.NextGoalPoint(), 100);
    EXPECT_EQ(plain.NextGold(), 10);
    EXPECT_EQ(plain.RemainingPoint(), 100);

    // Points count towards the next level, not from the beginning: the first level took 100, and
    // at level 1 with 40 points there are 160 left, so level 2 asks for 200.
    Research().ApplyProgress(Model::AllianceResearchProgress(Plain + 1, 40));
    EXPECT_EQ(plain.Level(), 1) << "the view reads the model, it keeps no copy";
    EXPECT_EQ(plain.CurrentPoint(), 40);
    EXPECT_EQ(plain.RemainingPoint(), 160);

    // The wonder has a single level, so its level-1 row is also its last and there is no next row
    // to read a goal or a cost from.
    Research().ApplyProgress(Model::AllianceResearchProgress(Wonder + 1, 0));
    AllianceResearchFactor top(Wonder);
    EXPECT_TRUE(top.IsLevelMaximum());
    EXPECT_FALSE(top.NextResearchData());
    // One check for four values: a sum of 0 means each of them is 0, as long as none is negative.
    EXPECT_EQ(top.NextGoalPoint() + top.NextGold() + top.NextPointContribution() + top.RemainingPoint(), 0);
    EXPECT_FALSE(top.NextCost());
}

TEST_F(AllianceResearchScreensTest, ProgressRoundsHalvesToEvenAndCategoriesUnlockWithTheirBuilding) {
    struct Case {
        int32_t achieved, total, percent;
    };
    // 5 of 40 is 12.5 and goes down to 12, while 7 of 40 is 17.5 and goes up to 18. Rounding
    // halves up would give 13 for the first, so that case tells the two rules apart. 0 of 0 has to
    // give 0 without dividing.
    for (const auto& c : std::vector<Case>{{5, 40, 12}, {7, 40, 18}, {1, 3, 33}, {0, 0, 0}, {6, 6, 100}})
        EXPECT_EQ(AllianceResearchCategoryFactor::Percentage(c.achieved, c.total), c.percent)
            << c.achieved << " of " << c.total;

    CategorizedAllianceResearchFactor all;
    ASSERT_EQ(all.Count(), 3);
    auto development = all.Item(AllianceResearchCategoryTrait::Development);
    auto battle = all.Item(AllianceResearchCategoryTrait::Battle);
    ASSERT_TRUE(development && battle);
    // A category counts levels, not donated points: 3 for the first family, 2 for the second and 1
    // for the wonder. One level reached is then 1 of 6, or 16.7, which shows as 17.
    EXPECT_EQ(development->TotalPoint(), 6);
    Research().ApplyProgress(Model::AllianceResearchProgress(Plain + 1, 0));
    EXPECT_EQ(development->ProgressPercentage(), 17);

    EXPECT_TRUE(development->SatisfiedPrerequisite()) << "no building: the capital is enough";
    EXPECT_FALSE(battle->SatisfiedPrerequisite());
    // Only the territory changes here. Both factors were made earlier and are asked again, so the
    // prerequisite must be worked out at each call.
    alliance->Territory().buildingLevels->Set(BuildingFamily, 1);
    EXPECT_TRUE(battle->SatisfiedPrerequisite());
    alliance->Territory().SetCapitalFinishedConstruction(false);
    EXPECT_FALSE(development->SatisfiedPrerequisite()) << "nothing before the capital";
}

TEST_F(AllianceResearchScreensTest, TheGoalButtonIsAManagersAndGreyWhileABuildingIsMissing) {
    auto* popup = Popup<AllianceSkillContributionPopup>(AllianceSkillContributionPopup::Path);
    AllianceSkillPopupFactor factor;
    factor.ResearchFactor = std::make_shared<AllianceResearchFactor>(Wonder);
    popup->Setup(factor);
    EXPECT_FALSE(Shown(popup->Goal())) << "a Normal member";

    // The grade changes under a popup that is already set up, and UpdateLayout is what brings the
    // button back.
    Join(AllianceMemberGrade::Manager);
    popup->UpdateLayout();
    EXPECT_TRUE(Shown(popup->Goal()));
    EXPECT_TRUE(Shown(popup->BuildingCondition()));
    EXPECT_TRUE(popup->GoalGrey()) << "the wonder's building is not built";
    // Emptied so that the check after the click speaks of the click alone. A grey button still
    // takes the click and answers with a toast, and no request may leave.
    Requests().Clear();
    popup->OnClickGoal();
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::NoResearchCondition);
    EXPECT_TRUE(Requests().Calls().empty());

    // A research without a building: the row is hidden and the goal is set on the category alone.
    bool closed = false;
    factor.ResearchFactor = std::make_shared<AllianceResearchFactor>(Plain);
    factor.CloseAction = [&] { closed = true; };
    // The same popup is set up a second time, so Setup has to undo what the wonder left behind:
    // the building row and the grey button.
    popup->Setup(factor);
    EXPECT_FALSE(Shown(popup->BuildingCondition()));
    EXPECT_FALSE(popup->GoalGrey());
    EXPECT_EQ(TextOf(popup->SliderTotal()), "100");
    // No reply is given in this test, so the popup must run CloseAction and close as soon as the
    // request is sent, without waiting for the server.
    popup->OnClickGoal();
    EXPECT_EQ(Requests().To(Routes::AllianceResearch::SetGoal).size(), 1u);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup->IsOpen);
}

// The goal's donation popup, opened from the research screen's goal panel as a player opens it, describes
// the research it takes donations for: its level and its effect now and at the next level (the picture and
// the description stand beside them, found with them).
TEST_F(AllianceResearchScreensTest, TheGoalsDonationPopupDescribesItsResearchsLevelAndEffects) {
    // Level 1 of 3 is chosen because it has both an effect of its own and a next one. At level 3
    // there would be no next row to compare with.
    Research().ApplyProgress(Model::AllianceResearchProgress(Plain + 1, 40));
    Research().SetGoal(Plain);
    AllianceSkillContributionPopup* popup = OpenGoalsDonation();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->LevelLabel()), "Lv.1");
    const AllianceResearchFactor factor(Plain);
    ASSERT_TRUE(factor.NextResearchData());
    // The expected texts come from the live factor through the formatter and not from written
    // numbers, so a change of the sample table does not break the test. The last check then makes
    // sure that the two labels do not simply show the same value.
    EXPECT_EQ(TextOf(popup->CurrentEffect()),
              UITextExtension::GetValueString(factor.RepresentativeModifier()));
    EXPECT_EQ(TextOf(popup->NextEffect()),
              UITextExtension::GetValueString(factor.NextResearchData()->RepresentativeModifier()));
    EXPECT_NE(TextOf(popup->CurrentEffect()), TextOf(popup->NextEffect())) << "the next level gives more";
}

// Each donation button says what its two figures count: the points the donation adds to the research and
// the medals it earns the donor, each caption on its figure's row, beside it and clear of it.
TEST_F(AllianceResearchScreensTest, EachDonationButtonNamesItsPointsAndMedals) {
    Research().SetGoal(Plain);
    AllianceSkillContributionPopup* popup = OpenGoalsDonation();
    ASSERT_NE(popup, nullptr);
    Frame();
    const AllianceResearchFactor factor(Plain);
    // World rectangles are used because the button, the figure and the caption are different
    // nodes, and their local rectangles could not be compared with each other.
    const auto rect = [](Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(
            *node->gameObject()->GetComponent<Motor::RectTransform>());
    };
    struct Case {
        const char* button;
        const char* figure;
        const char* caption;
        std::string text;
        int32_t value;
    };
    // The first button is checked against the figures of a donation by points, the second against
    // those of a donation by gold. Both use the same child names, so a swap of the two buttons
    // shows up in the values.
    const std::vector<Case> cases = {
        {"01_btn", "TextA", "Caption_Points", "Points", factor.NextPointContribution()},
        {"01_btn", "TextB", "Caption_Medals", "Medals", factor.NextPointMedal()},
        {"02_btn", "TextA", "Caption_Points", "Points", factor.NextGoldContribution()},
        {"02_btn", "TextB", "Caption_Medals", "Medals", factor.NextGoldMedal()},
    };
    for (const Case& c : cases) {
        const std::string where = std::string(c.button) + "/" + c.figure;
        Motor::Transform* button = popup->FindChild(c.button);
        ASSERT_NE(button, nullptr) << where;
        Motor::Transform* figure = button->Find(c.figure);
        Motor::Transform* caption = button->Find(c.caption);
        ASSERT_TRUE(figure != nullptr && caption != nullptr) << where;
        EXPECT_EQ(TextOf(figure->gameObject()->GetComponent<Label>()), std::to_string(c.value)) << where;
        auto* written = caption->gameObject()->GetComponent<Motor::Text>();
        ASSERT_NE(written, nullptr) << where;
        EXPECT_EQ(written->text(), c.text) << where;
        // Unlike Shown, this also asks that all the parents are active, so a caption inside a
        // hidden group fails.
        EXPECT_TRUE(caption->gameObject()->activeInHierarchy()) << where;
        const Motor::Rect shown = rect(figure), named = rect(caption), around = rect(button);
        EXPECT_FALSE(shown.Overlaps(named)) << where << ": the caption covers its figure";
        // The centres may differ by up to 1 unit in height. The next check wants the caption to
        // the left of its figure, and the last keeps it within the button's sides.
        EXPECT_NEAR(shown.center().y, named.center().y, 1.0f) << where << ": the caption is off its row";
        EXPECT_LT(named.center().x, shown.center().x) << where;
        EXPECT_TRUE(named.xMin() >= around.xMin() && named.xMax() <= around.xMax())
            << where << ": outside its button";
    }
}

// The donation popup's resource button shows one kind and its amount (the cost's first kind), and the
// refusal and the thanks name that kind: so every level of the sample costs one kind alone, and the price
// on the button is all a donation takes.
TEST_F(AllianceResearchScreensTest, EverySampleResearchLevelCostsTheOneKindItsButtonShows) {
    // Counts the rows that were really checked. Without it the test would pass on an empty table,
    // or on one where no level has a cost.
    int levels = 0;
    // The walk begins at the row after each family's default one, so the default row itself is not
    // checked. An empty family entry gives a null row and the inner loop does not run.
    for (const auto& family : Model::AllianceResearch::Defaults())
        for (auto row = family ? family->NextResearch() : nullptr; row; row = row->NextResearch()) {
            if (!row->Cost() || !row->Cost()->Resource()) continue;
            const Model::Resource& r = *row->Cost()->Resource();
            // Each comparison adds 1 or 0, so the sum is the number of kinds: 500 food and 200
            // wood would give 2 and fail.
            const int kinds = (r.Food() > 0) + (r.Wood() > 0) + (r.Iron() > 0) + (r.Mana() > 0);
            EXPECT_EQ(kinds, 1) << "research " << row->ID() << " costs " << r.Food() << " food, " << r.Wood()
                                << " wood, " << r.Iron() << " iron and " << r.Mana() << " mana";
            ++levels;
        }
    EXPECT_GT(levels, 0) << "the sample has research levels with a cost";
}

TEST_F(AllianceResearchScreensTest, TheResearchScreenShowsPointsRechargesAndLocksCategories) {
    auto& member = Hub().CurrentUser()->Alliance();
    // The maximum is read from the model, so the test holds for whatever value the sample tables
    // give.
    const int32_t max = Model::UserComponents::UserAllianceComponent::MaxResearchPoint();
    member.SetResearchPoint(max);
    auto* screen = Popup<AllianceResearchPopup>(AllianceResearchPopup::Path);
    screen->OpenPopupMenu();
    Frame();
    ASSERT_TRUE(screen->IsOpen);
    EXPECT_FALSE(Shown(screen->TimeBox())) << "full points";
    EXPECT_TRUE(Shown(screen->NoGoalGroup()));
    EXPECT_FALSE(Shown(screen->GoalGroup()));
    // With full points the click must open nothing. This is checked before the points are lowered,
    // while no popup has been asked for yet.
    screen->Donations().OnClickRecharge();
    EXPECT_TRUE(Presented().popups.empty()) << "nothing to recharge";

    member.SetResearchPoint(max - 4);
    Frame();
    EXPECT_TRUE(Shown(screen->TimeBox()));
    // The offer takes no arguments and finds the missing points itself from the current user. The
    // price grows with them, 4 times the cost of one, while the minutes are one recharge time
    // turned from seconds into minutes, not multiplied by 4.
    const auto offer = AllianceResearchRechargeOffer::Current();
    EXPECT_EQ(offer.Points, 4);
    EXPECT_EQ(offer.Minutes, Model::MagicValue::Get("magic.InitValue.ResearchPointRecharge") / 60);
    EXPECT_EQ(offer.Price, 4 * Model::MagicValue::Get("magic.Cost.ResearchPoint"));

    // A locked category names itself and its building.
    auto battle = screen->ListData()->at(1)->CategoryFactor;
    // The test relies on the order of the list: index 1 is a category whose building is missing,
    // and index 0 one that has no building of its own.
    screen->OpenSkillTreePopup(battle);
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceResearchLocked);
    EXPECT_EQ(Presented().toasts.back().second, battle->Name());
    const auto named = Model::AllianceBuilding::Get(battle->PrerequisiteBuildingID());
    ASSERT_TRUE(named);
    EXPECT_EQ(Presented().toastActions.back(), named->Name());
    int opened = 0;
    // The screen does not open the tree itself but raises this event. The count goes to 1 for the
    // open category and must still be 1 after the locked try below.
    screen->DetailPopupOpen.Add([&](void*, EventArgs<AllianceResearchCategoryFactorPtr>&) { ++opened; });
    screen->OpenSkillTreePopup(screen->ListData()->at(0)->CategoryFactor);
    EXPECT_EQ(opened, 1);
    // A category without a building of its own, before the capital stands: it names the capital.
    Hub().Alliance().Alliance()->Territory().SetCapitalFinishedConstruction(false);
    screen->OpenSkillTreePopup(screen->ListData()->at(0)->CategoryFactor);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceResearchLocked);
    const auto capital = Model::AllianceBuilding::Get(Model::AllianceBuilding::CapitalFamilyID(), 1);
    ASSERT_TRUE(capital);
    // Looked at before the comparison, since two empty names would be equal and the sentence would
    // still name no building.
    EXPECT_FALSE(Presented().toastActions.back().empty()) << "\"Development opens with .\"";
    EXPECT_EQ(Presented().toastActions.back(), capital->Name());
}

// Every category row and tab names its category, the one without tiers yet too; a locked one shows a lock
// drawn from a sprite, clear of the row's texts.
TEST_F(AllianceResearchScreensTest, EveryCategoryIsNamedAndALockLeavesItsTextsClear) {
    // Runs for rows without a visible lock too, so a badly placed lock is found even where it is
    // hidden. An ASSERT in here only leaves the lambda, and the test goes on with the next row.
    const auto expectLocks = [](Motor::Transform* row, Motor::Transform* lock,
                                std::initializer_list<const char*> texts, const std::string& where) {
        ASSERT_NE(lock, nullptr) << where;
        for (auto* image : lock->gameObject()->GetComponentsInChildren<Motor::Image>(true)) {
            const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(
                *image->gameObject()->GetComponent<Motor::RectTransform>());
            // A lock that holds its icon may dim the whole row behind it.
            const bool dimming = image->transform() == lock && lock->childCount() > 0;
            // An image passes if it has a sprite or if it is the lock's own node with children,
            // which may dim the row. A lock node without children gets no such exception and needs
            // a sprite itself.
            EXPECT_TRUE(dimming || !image->spriteName().empty()) << where << ": a bare block";
            if (dimming) continue;
            for (const char* text : texts) {
                auto* label = row->Find(text);
                ASSERT_NE(label, nullptr) << where << " " << text;
                EXPECT_FALSE(drawn.Overlaps(Motor::RectTransformUtility::WorldRect(
                    *label->gameObject()->GetComponent<Motor::RectTransform>())))
                    << where << ": the lock covers " << text;
            }
        }
    };
    const auto labelAt = [](Motor::Transform* row, const char* name) -> Label* {
        Motor::Transform* node = row->Find(name);
        return node != nullptr ? node->gameObject()->GetComponent<Label>() : nullptr;
    };
    auto* screen = Popup<AllianceResearchPopup>(AllianceResearchPopup::Path);
    screen->OpenPopupMenu();
    Frame();
    std::vector<UIAllianceResearchCategoryListElement*> rows;
    // Rows that are switched off or carry no data are passed over. The count that follows makes
    // sure the checks in the loop really ran for three categories.
    for (auto* row : screen->GetComponentsInChildren<UIAllianceResearchCategoryListElement>(true))
        if (row->gameObject()->activeSelf() && row->Data) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    for (auto* row : rows) {
        const auto& category = row->Data->CategoryFactor;
        const std::string where = "row " + std::to_string(category->ID());
        EXPECT_NE(category->ID(), 0) << "each trait has its table row";
        EXPECT_FALSE(category->Name().empty()) << where;
        EXPECT_EQ(TextOf(labelAt(row->transform(), "skill_name")), category->Name()) << where;
        EXPECT_EQ(TextOf(labelAt(row->transform(), "description")), category->Desc()) << where;
        // Compares two truths, so it catches a lock missing from a closed category as well as one
        // left on Development.
        EXPECT_EQ(Shown(row->Locked()), category->Trait() != AllianceResearchCategoryTrait::Development)
            << where;
        expectLocks(row->transform(), row->Locked(), {"skill_name", "description", "Slider"}, where);
        EXPECT_FALSE(row->transform()->Find("Effect")->gameObject()->activeSelf())
            << where << ": a dot on the text";
    }

    auto* tree = Popup<AllianceResearchSkillTreePopup>(AllianceResearchSkillTreePopup::Path);
    tree->OpenPopupMenu();
    Frame();
    int tabs = 0;
    for (auto* tab : tree->GetComponentsInChildren<UIAllianceSkillTreeCategoryTabItem>(true)) {
        if (!tab->gameObject()->activeSelf() || !tab->Data) continue;
        // The tabs are counted because the checks sit inside the loop: with no tab found they
        // would all be skipped without a failure.
        ++tabs;
        const auto& category = tab->Data->CategoryFactor;
        const std::string where = "tab " + std::to_string(category->ID());
        EXPECT_FALSE(category->Name().empty()) << where;
        EXPECT_EQ(TextOf(labelAt(tab->transform(), "Name")), category->Name()) << where;
        expectLocks(tab->transform(), tab->Locked(), {"Name", "Progress"}, where);
    }
    EXPECT_EQ(tabs, 3);
}

TEST_F(AllianceResearchScreensTest, DonationsAskForPointsAndKeepOrCloseThePopupByTheAnswer) {
    Research().SetGoal(Plain);
    Hub().CurrentUser()->Inventory().DepositGold(1000, 0);
    auto& member = Hub().CurrentUser()->Alliance();
    // Zero points block the donation on the left button, while the gold put in above pays for the
    // one on the right. The two ways are tried in that order on the same popup.
    member.SetResearchPoint(0);
    AllianceSkillContributionPopup* popup = OpenGoalsDonation();
    ASSERT_NE(popup, nullptr);

    // The resources are there: only the missing point stands in the way.
    AddSampleTemplate("UI_Prefabs/Academy/Popup_Academy_Skill_GetNow");
    Hub().CurrentUser()->Inventory().IncreaseResource(
        Model::Resource(1'000'000, 1'000'000, 1'000'000, 1'000'000));
    Requests().Clear();
    // The left button gives resources and needs a point. Its refusal is not a toast but a question
    // on top of the UI stack, recognised below by the ID of its popup data.
    popup->InvokeLeftButtonAction(false);
    EXPECT_TRUE(Requests().To(Routes::AllianceResearch::Contribute).empty()) << "no point: the recharge asks";
    ASSERT_NE(UI().StackTop(), nullptr);
    ASSERT_TRUE(UI().StackTop()->Factor() && UI().StackTop()->Factor()->popupData);
    EXPECT_EQ(UI().StackTop()->Factor()->popupData->ID(), "AllianceResearchRecharge");
    // Answering no declines the recharge, and the test goes on with the donation popup underneath.
    UI().StackTop()->InvokeNoCallback();

    // A cash donation that leaves the family on its row: a toast, the popup stays and is redrawn.
    popup->InvokeRightButtonAction(false);
    auto cash = Requests().To(Routes::AllianceResearch::ContributeCash);
    ASSERT_EQ(cash.size(), 1u);
    // The reply still carries the ID Plain, the level-0 row, with 50 points. The same row before
    // and after means no level was completed.
    Requests().Reply(cash[0], Model::AllianceResearchProgress(Plain, 50));
    Frame();
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceResearchContributed);
    EXPECT_TRUE(popup->IsOpen);

    // One that completes the level closes it without a toast.
    const auto toasts = Presented().toasts.size();
    // The recorded requests pile up, so without this the earlier cash donation would be counted
    // too and the size would be 2 instead of 1.
    Requests().Clear();
    popup->InvokeRightButtonAction(false);
    cash = Requests().To(Routes::AllianceResearch::ContributeCash);
    ASSERT_EQ(cash.size(), 1u);
    // Plain + 1 is another row than before, and that change is how the popup can tell that a level
    // was completed.
    Requests().Reply(cash[0], Model::AllianceResearchProgress(Plain + 1, 0));
    Frame();
    EXPECT_EQ(Presented().toasts.size(), toasts);
    EXPECT_FALSE(popup->IsOpen);
}

TEST_F(AllianceResearchScreensTest, TheSkillTreeKeepsItsTabShowsEachTiersIconsAndOpensTheRightPopup) {
    alliance->Territory().buildingLevels->Set(BuildingFamily,
                                              1); // Battle opens; the wonder still lacks level 2
    Hub().CurrentUser()->Inventory().DepositGold(1000, 0);
    // The tree is kept for the whole test, and each later part builds on the state the part before
    // left in it.
    auto* tree = Popup<AllianceResearchSkillTreePopup>(AllianceResearchSkillTreePopup::Path);
    tree->OpenPopupMenu();
    Frame();
    ASSERT_TRUE(tree->SelectedCategory());
    EXPECT_EQ(tree->SelectedCategory()->Trait(), AllianceResearchCategoryTrait::Development);
    const auto* tiers = tree->TierList();
    ASSERT_NE(tiers, nullptr);
    ASSERT_EQ(tiers->size(), 2u);
    // Researches stand at their order number, which starts at 1, so two families need three
    // places. Code that walks this list has to expect the null at index 0.
    EXPECT_EQ((*tiers)[0]->Researches.size(), 3u) << "two families at their orders, index 0 empty";
    EXPECT_FALSE((*tiers)[0]->Researches[0]);

    std::vector<UIAllianceSkillTreeTierListItem*> rows;
    for (auto* row : tree->GetComponentsInChildren<UIAllianceSkillTreeTierListItem>(true))
        if (row->gameObject()->activeSelf() && row->Data) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        ASSERT_EQ(row->Icons().size(), 4u);
        // The empty place is taken off again: tier 1 has 3 - 1 = 2 families, so icons 0 and 1 are
        // shown and 2 and 3 hidden. Each row keeps four icons whatever its tier holds.
        const std::size_t families = row->Data->Researches.size() - 1;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(row->Icons()[i]), i < families) << i;
    }
    // Tier 1's two icons stand side by side, each level below its picture, each gauge's figure followed by
    // its unit.
    const auto rectOf = [](Motor::Component* c, const char* path) {
        Motor::Transform* node = path ? c->transform()->Find(path) : c->transform();
        EXPECT_NE(node, nullptr) << path;
        return node ? Motor::RectTransformUtility::WorldRect(
                          *node->gameObject()->GetComponent<Motor::RectTransform>())
                    : Motor::Rect{};
    };
    // Reads the engine's text component, not the Label control that the fixture's TextOf takes.
    const auto textOf = [](Motor::Component* c, const char* path) -> std::string {
        Motor::Transform* node = c->transform()->Find(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    };
    // The row is picked by its tier number, so the order in which the search returns the rows does
    // not matter.
    UIAllianceSkillTreeTierListItem* first = rows[0]->Data->TierFactor->Tier() == 1 ? rows[0] : rows[1];
    AllianceResearchItem* left = first->Icons()[0];
    AllianceResearchItem* right = first->Icons()[1];
    EXPECT_FALSE(rectOf(left, "Icon_Skill").Overlaps(rectOf(right, "Icon_Skill"))) << "the icons are stacked";
    EXPECT_FALSE(rectOf(left, "Text").Overlaps(rectOf(right, "Text"))) << "the levels print over each other";
    for (AllianceResearchItem* item : {left, right}) {
        // World y grows upwards: the top of the level text plus a gap of 4 must still lie below
        // the bottom edge of the picture.
        EXPECT_LT(rectOf(item, "Text").yMax() + 4, rectOf(item, "Icon_Skill").yMin())
            << "the level touches the picture";
        EXPECT_EQ(textOf(item, "Slider/Unit"), "%");
        EXPECT_FALSE(rectOf(item, "Slider/Text").Overlaps(rectOf(item, "Slider/Unit")));
    }
    EXPECT_EQ(textOf(left, "Slider/Text"), "0");

    // The wonder's next level lacks only its building once the category has its 3 levels: both buttons say
    // so with the building's name and level.
    Research().ApplyProgress(Model::AllianceResearchProgress(Plain + 3, 0));
    // Stock for the wonder's cost is put in so that a lack of resources cannot be the reason for
    // the refusal. The gold for the right button was put in at the start.
    Hub().CurrentUser()->Inventory().IncreaseResource(Model::ResourceType::Food, 5000);
    Hub().CurrentUser()->Inventory().IncreaseResource(Model::ResourceType::Wood, 5000);
    auto wonder = (*tiers)[1]->Researches[1];
    ASSERT_TRUE(wonder);
    tree->OpenSkillPopup(wonder);
    ASSERT_TRUE(tree->ContributionPopup()->IsOpen);
    Requests().Clear();
    tree->ContributionPopup()->InvokeLeftButtonAction(false);
    tree->ContributionPopup()->InvokeRightButtonAction(false);
    // Each button has to refuse on its own, so the last two toasts are both checked. One toast
    // alone could come from either button.
    ASSERT_GE(Presented().toasts.size(), 2u);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceResearchLevelLocked);
    EXPECT_EQ(Presented().toasts[Presented().toasts.size() - 2].first,
              Model::ToastTrait::AllianceResearchLevelLocked);
    EXPECT_TRUE(Requests().Calls().empty());
    tree->ContributionPopup()->Close();

    // A research at its highest level opens the completion popup, whose one button closes it.
    Research().ApplyProgress(Model::AllianceResearchProgress(Wonder + 1, 0));
    // The same factor that opened the donation popup above now leads to the completion popup,
    // because its level is read from the model when the popup is chosen.
    tree->OpenSkillPopup(wonder);
    AllianceSkillCompletionPopup* done = tree->CompletionPopup();
    ASSERT_TRUE(done->IsOpen);
    EXPECT_TRUE(Shown(done->Maximum()));
    EXPECT_FALSE(Shown(done->Unsatisfied()));
    done->InvokeLeftButtonAction(false);
    EXPECT_FALSE(done->IsOpen);

    // Browsing Battle, closing and reopening keeps Battle until another tab is chosen.
    tree->SelectTab(tree->Factors()->Item(AllianceResearchCategoryTrait::Battle));
    EXPECT_EQ(tree->SelectedCategory()->Trait(), AllianceResearchCategoryTrait::Battle);
    int mainOpened = 0;
    // Closing the tree does not open the research screen directly; it raises this event, and a
    // listener does the opening. The tree must come back on the same tab afterwards.
    tree->MainPopupOpen.Add([&](void*, EventArgs<>&) { ++mainOpened; });
    tree->ClosePopupMenu();
    EXPECT_EQ(mainOpened, 1) << "closing asks for the research screen";
    tree->OpenPopupMenu();
    EXPECT_EQ(tree->SelectedCategory()->Trait(), AllianceResearchCategoryTrait::Battle);
    // Production opens with the finished capital: while the capital is not finished its tab is locked.
    alliance->Territory().SetCapitalFinishedConstruction(false);
    tree->SelectTab(tree->Factors()->Item(AllianceResearchCategoryTrait::Production));
    EXPECT_EQ(tree->SelectedCategory()->Trait(), AllianceResearchCategoryTrait::Battle)
        << "Production is locked";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
