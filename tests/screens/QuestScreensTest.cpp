// The quest screens and the attendance screen on the screen fixture with their sample templates and quest
// rows of the test's own: the main list's order and badge, a claim and a guidance request, the daily boxes
// along the gauge and receive-all, the chapter claim with its closing dialogue, and the attendance rows.

#include <memory>
#include <string>
#include <vector>

#include "controllers/QuestController.h"
#include "data/AttendanceEvent.h"
#include "data/ChapterQuest.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/DailyQuestFamilyReward.h"
#include "data/Quest.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "events/AttendancePopup.h"
#include "events/QuestScreens.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/ItemScreens.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The initialiser runs before main, so the sample tables are registered with GoogleTest before the
// first test starts. GoogleTest takes ownership of the environment, so nothing here may delete it;
// the variable exists just to make the call happen.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::QuestFactor;
using Client::UIChapterQuestPopup;
using Client::UIDailyQuestPopup;
using Client::UIQuestPopup;
using Model::GameStatistics;
using Model::GoalTrait;

// The gold amount is the one part that varies, with an empty Resource and zeros for the rest.
// Gold(0) therefore stands for a reward that pays nothing.
std::shared_ptr<Model::Reward> Gold(int32_t gold) {
    return std::make_shared<Model::Reward>(0, gold, std::make_shared<Model::Resource>(), 0, 0);
}

// Five main quests "spend gold" shown in the order 1 to 5: the first three want 10 gold, the last two 100.
std::vector<std::shared_ptr<Model::Quest>> MainRows() {
    std::vector<std::shared_ptr<Model::Quest>> rows;
    for (int32_t order = 1; order <= 5; ++order) {
        auto row = std::make_shared<Model::Quest>();
        // Id, showOrder, key and gold all follow the same counter, so a failed check points at one
        // quest: 3 gold paid means 3000003 was claimed, and key 4 in a guidance request means it
        // came from 3000004.
        row->id = 3000000 + order;
        row->showOrder = order;
        row->goalTrait = GoalTrait::UseGold;
        row->key = order;
        // The gap between 10 and 100 lets a test spend 10 or 15 gold and complete exactly the
        // first three quests while the last two stay open.
        row->value = order <= 3 ? 10 : 100;
        row->exposeGuidance = true;
        row->reward = Gold(order);
        rows.push_back(row);
    }
    return rows;
}

// A daily family for every castle: one quest "spend 5 gold" three times (10 points a step, 8 gold), boxes at
// 20 and 40 points (1 and 2 gold).
std::shared_ptr<Model::DailyQuestFamily> DailyFamily() {
    auto quest = std::make_shared<Model::DailyQuest>();
    quest->id = 8700001;
    quest->questGoalTrait = GoalTrait::UseGold;
    // Full progress takes 3 steps of 5 gold, so 15 gold spent. That yields 3 * 10 = 30 points,
    // which passes the box at 20 and can never reach the one at 40.
    quest->value = 5;
    quest->maxStepCount = 3;
    quest->pointPerStep = 10;
    quest->reward = Gold(8);
    auto box = [](int32_t point, int32_t gold) {
        auto made = std::make_shared<Model::DailyQuestFamilyReward>();
        made->point = point;
        made->icon = "DailyBox_1";
        made->reward = Gold(gold);
        return made;
    };
    auto family = std::make_shared<Model::DailyQuestFamily>();
    family->id = 7;
    family->castleLevel = 999;
    // The boxes must stay in rising point order: the tests address them by index, with 0 for the
    // box at 20 and 1 for the box at 40, and the last one sets the gauge's maximum.
    family->rewards = {box(20, 1), box(40, 2)};
    family->quests = std::vector<std::shared_ptr<const Model::DailyQuest>>{quest};
    return family;
}

// Shared set-up for the tests below: it registers templates, swaps in the small quest tables,
// prepares the user's quests from them, and records rewards in place of showing them. A test then
// moves progress with Spend, opens a screen with OpenClosed and taps its nodes.
class QuestScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        for (const char* path :
             {UIQuestPopup::AssetPath, Client::QuestListItem::AssetPath, UIDailyQuestPopup::AssetPath,
              UIDailyQuestPopup::BoxItemPath, Client::UIDailyQuestGridItem::AssetPath,
              Client::UIDailyDetailPopup::AssetPath, UIChapterQuestPopup::AssetPath,
              Client::ChapterQuestListItem::AssetPath, Client::AttendancePopup::AssetPath,
              "UI_Prefabs/Common/ActivityReward_List_01", "UI_Prefabs/Common/ActivityReward_List_02",
              "UI_Prefabs/Common/Slot_Item_160", "UI_Prefabs/Common/Slot_Item_208"})
            AddSampleTemplate(path);
        // Replaces the opening of a reward popup with a record of its id and reward, so a test can
        // count the popups and read the amounts without building one.
        Hub().Presenter().CreateRewardPopup =
            [this](const std::string& id, const std::shared_ptr<const Model::Reward>& reward,
                   const std::string&, int32_t) { rewards.emplace_back(id, reward); };
        // The tables have to be in place before the user's main and daily quests are set up below,
        // since those calls should work on the rows of this test.
        tables.Replace<Model::Quest>("Quest", MainRows())
            .Replace<Model::DailyQuestFamily, Model::DailyQuest>("DailyQuestFamily", {DailyFamily()});
        user = Hub().CurrentUser();
        user->Quest().AddMainQuests();
        user->Quest().CheckDailyQuest(Clock());
        // Drops whatever requests the set-up made, so that the counts in the tests cover their own
        // taps alone.
        Requests().Clear();
    }
    // Lets go of the user before the base fixture takes down the world it came from.
    void TearDown() override {
        user.reset();
        ScreenFixture::TearDown();
    }
    // Loads the popup under the current scene's popup layer and leaves starting it to the caller,
    // through OpenPopupMenu or Setup. That gap is where a test attaches handlers such as
    // StartGuidance or OpenDialogue.
    template <class T> T* OpenClosed(const char* path) {
        return UI().LoadPopupUI<T>(path, CurrentScene().PopupLayer()->transform(), true);
    }
    void TapNode(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        // The cast gives null both for a missing node and for one without a rectangle, so a wrong
        // path is reported here. The assertion leaves this helper alone; the calling test carries
        // on after the failure.
        ASSERT_NE(rect, nullptr);
        // Taps the screen position at the node's centre rather than calling a handler, so the
        // layout and the input path are tested too. The frame that follows lets the screen react
        // before the next check.
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
        Frame();
    }
    // Raises the statistic that the UseGold goals are measured against. Calls add up: a second
    // Spend(10) brings the total to 20.
    void Spend(int64_t gold) { user->Statistics().Increase(GameStatistics::UsedGold, gold); }
    static std::string Text(Motor::Transform* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->Find(path) : nullptr;
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    // One entry per call of the replaced popup factory, in call order; its size is therefore the
    // number of reward popups asked for.
    std::vector<std::pair<std::string, std::shared_ptr<const Model::Reward>>> rewards;
};

TEST_F(QuestScreensTest, CompletedMainQuestsComeFirstAndAClaimOrGuidanceLeavesTheScreen) {
    Spend(10); // exactly the first three quests' value
    auto* popup = OpenClosed<UIQuestPopup>(UIQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<int32_t, int32_t>> guided;
    // Attached before the popup opens. It stores the goal and the key of each request, the pair
    // compared at the end of the test.
    popup->StartGuidance.Add([&](void*, Client::GuidanceArgs& args) {
        guided.emplace_back(static_cast<int32_t>(args.First()), args.Second());
    });
    popup->OpenPopupMenu();
    Frame();

    std::vector<int32_t> ids;
    for (const auto& data : popup->QuestData())
        ids.push_back(data->Factor->ID());
    // The two groups run in opposite directions: completed quests by falling show order (3, 2, 1),
    // then open ones by rising order (4, 5).
    EXPECT_EQ(ids, (std::vector<int32_t>{3000003, 3000002, 3000001, 3000004, 3000005}));
    EXPECT_EQ(Text(popup->transform(), "Group_Tab/Group_Btn/Btn_1/Num_Count/Text"), "3");

    Motor::Transform* content = popup->transform()->Find("Group_List/Quest_Scroll_View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 5);
    // A completed row shows only its claim button; an open one only its guidance.
    EXPECT_TRUE(content->GetChild(0)->Find("Group_Btn/Btn1")->gameObject()->activeSelf());
    EXPECT_FALSE(content->GetChild(0)->Find("Group_Btn/Btn2")->gameObject()->activeSelf());
    EXPECT_FALSE(content->GetChild(3)->Find("Group_Btn/Btn1")->gameObject()->activeSelf());

    TapNode(content->GetChild(0)->Find("Group_Btn/Btn1"));
    const auto claims = Requests().To(Routes::Quest::CompleteMain);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Arg<int32_t>(0), 3000003);
    ASSERT_EQ(rewards.size(), 1u);
    // The 3 gold confirm that the payout belongs to the tapped row, as MainRows pays each quest
    // its own order number.
    EXPECT_EQ(rewards[0].second->Gold(), 3);
    EXPECT_EQ(Text(popup->transform(), "Group_Tab/Group_Btn/Btn_1/Num_Count/Text"), "2");

    // The open quest's guidance closes the screen and asks for guidance towards its goal and key.
    content = popup->transform()->Find("Group_List/Quest_Scroll_View/Viewport/Content");
    ASSERT_EQ(content->childCount(), 4);
    TapNode(content->GetChild(2)->Find("Group_Btn/Btn2"));
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(guided,
              (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(GoalTrait::UseGold), 4}}));
}

// A quest that pays nothing is claimed without an empty reward popup.
TEST_F(QuestScreensTest, AClaimThatPaysNothingOpensNoEmptyRewardPopup) {
    auto rows = MainRows();
    // Index 2 is quest 3000003, the one that leads the list once 10 gold are spent. Ids and goals
    // stay as they were in SetUp, so the user's quests still match the new rows.
    rows[2]->reward = Gold(0);
    tables.Replace<Model::Quest>("Quest", rows);
    Spend(10);
    auto* popup = OpenClosed<UIQuestPopup>(UIQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    Frame();
    Motor::Transform* content = popup->transform()->Find("Group_List/Quest_Scroll_View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    // Makes sure the first row really is the quest without a payout; otherwise the tap below would
    // test an ordinary claim.
    ASSERT_EQ(popup->QuestData().front()->Factor->ID(), 3000003);
    TapNode(content->GetChild(0)->Find("Group_Btn/Btn1"));
    EXPECT_EQ(Requests().To(Routes::Quest::CompleteMain).size(), 1u) << "the claim is made";
    EXPECT_TRUE(rewards.empty()) << "an empty reward popup opened";
}

// The advisor stands in his frame below the lists: drawn inside it, nowhere under a quest row.
TEST_F(QuestScreensTest, TheAdvisorStandsInHisFrameBelowTheLists) {
    // The figure's template is not among those of SetUp, so it is added here, before the popup
    // that shows it is loaded.
    AddSampleTemplate("Skeleton_Prefab/AdvisorFigure");
    auto* popup = OpenClosed<UIQuestPopup>(UIQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    Frame();
    ASSERT_NE(popup->Figure(), nullptr) << "the advisor's figure";
    auto* frame = dynamic_cast<Motor::RectTransform*>(popup->transform()->Find("Group_Bg/Advisor_Frame"));
    auto* lists = dynamic_cast<Motor::RectTransform*>(popup->transform()->Find("Group_List"));
    auto* figure = dynamic_cast<Motor::RectTransform*>(popup->Figure()->transform());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(lists, nullptr);
    ASSERT_NE(figure, nullptr);
    const Motor::Rect inside = Motor::RectTransformUtility::WorldRect(*frame);
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*figure);
    // Without a lower bound on the width, a figure shrunk to almost nothing would pass the
    // containment check that follows.
    EXPECT_GT(drawn.width, 0.6f * inside.width) << "the figure fills the frame";
    // Half a unit of slack on each side absorbs rounding in the world rectangles.
    EXPECT_TRUE(drawn.xMin() >= inside.xMin() - 0.5f && drawn.xMax() <= inside.xMax() + 0.5f &&
                drawn.yMin() >= inside.yMin() - 0.5f && drawn.yMax() <= inside.yMax() + 0.5f)
        << "the figure stays in its frame";
    const Motor::Rect listed = Motor::RectTransformUtility::WorldRect(*lists);
    // Being wholly to one side of the lists vertically is enough, whichever side that is, so the
    // check does not depend on the horizontal positions.
    EXPECT_TRUE(drawn.yMax() <= listed.yMin() + 0.5f || drawn.yMin() >= listed.yMax() - 0.5f)
        << "the figure stands clear of the lists";
}

// The quest grid's two columns take the whole width, with the same margin at each side and between them,
// and a row's parts stay in the row.
TEST_F(QuestScreensTest, DailyQuestRowsFillTheGridsWidthInTwoColumns) {
    auto* popup = OpenClosed<UIDailyQuestPopup>(UIDailyQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    Frame();
    const auto rectOf = [](const Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*dynamic_cast<const Motor::RectTransform*>(node));
    };
    Motor::Transform* content = popup->transform()->Find("Grid/Viewport/Content");
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->childCount(), 1) << "the family's one quest";
    const Motor::Rect grid = rectOf(popup->transform()->Find("Grid"));
    const Motor::Rect row = rectOf(content->GetChild(0));
    // The family has one quest, so there is just one row to measure. Its distance from the grid's
    // left side serves as the margin for the whole layout.
    const float margin = row.xMin() - grid.xMin();
    EXPECT_GT(margin, 0.0f);
    // Two rows and three equal margins must add up to the grid. With a grid 1000 wide and a margin
    // of 20, for example, a row has to be 470: 2 * 470 + 3 * 20 = 1000.
    EXPECT_NEAR(2.0f * row.width + 3.0f * margin, grid.width, 1.0f)
        << "a row " << row.width << " wide, " << margin << " from the grid's side";
    for (const char* part : {"Bg", "Item_Slide/Slider", "Num_Point"}) {
        const Motor::Rect drawn = rectOf(content->GetChild(0)->Find(part));
        EXPECT_TRUE(drawn.xMin() >= row.xMin() - 0.5f && drawn.xMax() <= row.xMax() + 0.5f) << part;
    }
}

TEST_F(QuestScreensTest, DailyBoxesSitAlongTheGaugeAndReceiveAllClaimsEverythingInOnePopup) {
    Spend(15); // the quest full: 30 points, the box at 20 claimable, the one at 40 not
    auto* popup = OpenClosed<UIDailyQuestPopup>(UIDailyQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->Setup();
    Frame();
    const auto& boxes = popup->RewardBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // A fresh copy of the box prefab supplies its own starting x, so the checks below measure just
    // the offset the screen added.
    Motor::Transform* plain = Client::AssetAssist::Instantiate(UIDailyQuestPopup::BoxItemPath, nullptr);
    ASSERT_NE(plain, nullptr);
    const float x0 = plain->localPosition().x;
    // The offset is the box's share of the highest box's points along a gauge 950 long: 20 / 40 *
    // 950 = 475, and 40 / 40 * 950 = 950.
    EXPECT_FLOAT_EQ(boxes[0]->transform()->localPosition().x, x0 + 475.0f) << "half the maximum";
    EXPECT_FLOAT_EQ(boxes[1]->transform()->localPosition().x, x0 + 950.0f) << "the maximum";
    EXPECT_TRUE(boxes[0]->transform()->Find("Group_Box/Effect")->gameObject()->activeSelf());
    EXPECT_FALSE(boxes[1]->transform()->Find("Group_Box/Effect")->gameObject()->activeSelf());

    TapNode(popup->transform()->Find("Group_Bottom/Btn_Receive"));
    EXPECT_EQ(Requests().To(Routes::Quest::RewardDailyAll).size(), 1u);
    ASSERT_EQ(rewards.size(), 1u) << "one reward popup for the quest and the box together";
    // 8 gold from the daily quest and 1 from the box at 20. The quest's 8 are paid once for the
    // full quest, not once per step, and the box at 40 adds nothing.
    EXPECT_EQ(rewards[0].second->Gold(), 9);
    EXPECT_TRUE(user->Quest().IsRewarded(0));
    EXPECT_FALSE(boxes[0]->transform()->Find("Group_Box/Effect")->gameObject()->activeSelf());

    // Nothing left to claim: the button only tells so.
    Requests().Clear();
    TapNode(popup->transform()->Find("Group_Bottom/Btn_Receive"));
    EXPECT_TRUE(Requests().To(Routes::Quest::RewardDailyAll).empty());
    // The toasts were not cleared in between, so a count of one also shows that the successful
    // claim raised none.
    ASSERT_EQ(Presented().toasts.size(), 1u);
    EXPECT_EQ(Presented().toasts[0].first, Model::ToastTrait::NoRewardAvailable);
}

TEST_F(QuestScreensTest, AChapterWithAClosingDialoguePlaysItAfterTheRewardPopupCloses) {
    auto chapter = std::make_shared<Model::ChapterQuest>();
    chapter->id = 3;
    chapter->chapter = 3;
    chapter->nextChapter = 4;
    chapter->clearDialogue = 77;
    chapter->reward = Gold(50);
    // The chapter borrows the first main row, which wants 10 gold, so Spend(10) below completes
    // it.
    chapter->quest = {MainRows()[0]};
    tables.Extend<Model::ChapterQuest>("ChapterQuest", {chapter});
    // Makes the chapter just added the user's current one; the popup is loaded after this so that
    // it shows chapter 3.
    user->Quest().SetChapterQuestIndex(3);
    // This test needs a real reward popup that it can close, unlike the others, which just read
    // the recorded rewards. A bare canvas is enough of a template for that.
    AddTemplate("UI_Prefabs/Common/Popup_Reward",
                R"({"name": "Popup_Reward", "ui": true, "rect": {"fill": true},
        "components": [{"type": "Canvas"}]})");
    auto* popup = OpenClosed<UIChapterQuestPopup>(UIChapterQuestPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    std::vector<int32_t> dialogues;
    popup->OpenDialogue = [&](int32_t id) { dialogues.push_back(id); };
    popup->Setup();
    Frame();
    EXPECT_FALSE(popup->transform()->Find("Group/Pupup_Bg/04_Btn")->gameObject()->activeSelf());

    Spend(10);
    // Setup runs a second time so that the popup picks up the new progress; the claim button,
    // hidden before, must now be active.
    popup->Setup();
    Frame();
    ASSERT_TRUE(popup->transform()->Find("Group/Pupup_Bg/04_Btn")->gameObject()->activeSelf());
    TapNode(popup->transform()->Find("Group/Pupup_Bg/04_Btn/Btn"));
    EXPECT_EQ(Requests().To(Routes::Quest::CompleteChapterQuest).size(), 1u);
    // The claim moves the user on to nextChapter at once, without waiting for the reward popup or
    // the dialogue.
    EXPECT_EQ(user->Quest().ChapterQuestIndex(), 4);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_TRUE(dialogues.empty()) << "the dialogue waits for the reward popup";
    auto* reward = Motor::Object::FindObjectOfType<Client::UIRewardPopup>(true);
    ASSERT_NE(reward, nullptr);
    reward->Close();
    // Checked straight after Close with no frame in between, so the dialogue has to start from the
    // closing itself.
    EXPECT_EQ(dialogues, std::vector<int32_t>{77});
}

TEST_F(QuestScreensTest, AttendanceListsTheEventsTurnsAndTheNextEventsFinalReward) {
    user->Attendance().SetStartingValues(); // a new player's first event, before its first turn
    const auto event = Model::AttendanceEvent::Get(user->Attendance().CurrentID());
    ASSERT_TRUE(event);
    ASSERT_EQ(event->TurnCount(), 7);
    ASSERT_EQ(user->Attendance().CurrentTurn(), 0);
    auto* popup = OpenClosed<Client::AttendancePopup>(Client::AttendancePopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    Frame();
    Motor::Transform* list = popup->transform()->Find("Group_List");
    ASSERT_NE(list, nullptr);
    std::vector<Client::AttendancePopupItem*> rows;
    // Inactive children are skipped, so the count below covers just the rows a player would see.
    for (int i = 0; i < list->childCount(); ++i)
        if (list->GetChild(i)->gameObject()->activeSelf())
            rows.push_back(list->GetChild(i)->gameObject()->GetComponent<Client::AttendancePopupItem>());
    // Seven turns of the current event plus one row for the next event's final reward.
    ASSERT_EQ(rows.size(), 8u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // At turn 0 nothing has been received yet, and the countdown belongs to the first row
        // alone.
        EXPECT_FALSE(rows[i]->Received()) << i;
        EXPECT_EQ(rows[i]->TimerShown(), i == 0) << i;
    }
    // The first turn's countdown runs to the coming midnight: less than a day, never "1d ...".
    const std::string left = Text(list->GetChild(0), "Bg/Group_Tag/Timer/Time_Text");
    EXPECT_FALSE(left.empty());
    EXPECT_EQ(left.find('d'), std::string::npos) << left;
    EXPECT_EQ(list->GetChild(6)->name(), "ActivityReward_List_02(Clone)") << "the last turn is large";
    // Each reward's icon shows its item's tooltip, the large last turn's too.
    for (const int turn : {1, 7}) {
        const auto descs =
            list->GetChild(turn - 1)->GetComponentsInChildren<Client::AttendanceItemTooltipDesc>(true);
        ASSERT_FALSE(descs.empty()) << turn;
        Client::ITooltipContent* content = ItemScreens::IconTooltipContent(descs[0]->transform());
        EXPECT_EQ(content, descs[0]) << turn;
        // Falls back to 0 when no content was found, so the test reports a mismatch instead of
        // reading through a null pointer.
        EXPECT_EQ(content != nullptr ? content->GetID() : 0, event->GetRewardItems(turn)[0]->ItemID())
            << turn;
    }
    EXPECT_EQ(Text(list->GetChild(7), "Bg/Group_Tag/Text"), TextKey::Get("NextFinalReward"));
}

TEST_F(QuestScreensTest, DescriptionParametersFollowTheGoal) {
    auto row = [](GoalTrait goal, int32_t key, int32_t value) {
        Model::Quest quest;
        quest.goalTrait = goal;
        quest.key = key;
        quest.value = value;
        // The bar between the two parameters shows which slot was filled: "3|" means the value
        // went into {0}, "|50" that it went into {1}.
        quest.desc = Model::TranslatedText::FromKey("{0}|{1}");
        return Client::QuestText::Translate(quest);
    };
    EXPECT_EQ(row(GoalTrait::TrainTroop, 0, 50), "All|50");
    EXPECT_EQ(row(GoalTrait::TrainTroop, 7, 50), "Soldier|50");
    // A key with no troop name leaves {0} empty but must not disturb the value in {1}.
    EXPECT_EQ(row(GoalTrait::TrainTroop, 8, 50), "|50");
    // For this goal neither parameter is filled, even though the quest has a value of 500.
    EXPECT_EQ(row(GoalTrait::UseGold, 0, 500), "|");
    EXPECT_EQ(row(GoalTrait::HuntDungeonBoss, 0, 3), "3|");
}

TEST_F(QuestScreensTest, TheClaimableWatcherReportsOnlyChangesAndBothAsOne) {
    std::vector<Client::QuestRewardableTrait> reports;
    // The callback already runs inside the constructor, so the list it writes to has to be
    // declared first.
    Client::QuestRewardableEvent watcher(
        [&](Client::QuestRewardableTrait trait) { reports.push_back(trait); });
    // The first report comes from construction, before any quest is claimable. An update without a
    // change then returns false and adds no report.
    ASSERT_EQ(reports, std::vector<Client::QuestRewardableTrait>{Client::QuestRewardableTrait::All});
    EXPECT_FALSE(watcher.UpdateExpire());
    EXPECT_EQ(reports.size(), 1u);
    Spend(15); // three main quests and the daily quest become claimable together
    EXPECT_TRUE(watcher.UpdateExpire());
    EXPECT_EQ(reports.back(), Client::QuestRewardableTrait::All);
    // One report from construction and one for this update: main and daily changed together and
    // arrive as a single All, not as two separate reports.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(watcher.MainRewardableCount, 3);
    EXPECT_TRUE(watcher.DailyRewardable);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
