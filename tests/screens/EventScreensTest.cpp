// The event screen and the competition, mission and ranking screens on the screen fixture with their
// sample templates: which competitions and missions are listed, the rank and band texts, the phase order
// and titles, the point boxes, and the ranking details' own place.

#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controllers/AlliancePreferences.h"
#include "controllers/CompetitionController.h"
#include "controllers/MissionController.h"
#include "controllers/RankController.h"
#include "core/TimeHelper.h"
#include "data/Competition.h"
#include "data/Mission.h"
#include "data/Reward.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "events/EventPopup.h"
#include "events/RankingScreens.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/common/UserAppearance.h"
#include "model/records/RankingEntity.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MissionStatus.h"
#include "net/connection/Routes.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The initializer runs before main(), so the environment is registered before googletest starts
// any test. Googletest takes ownership of the object and deletes it, so nothing here may delete
// it. The pointer is kept because a namespace-scope call needs a declaration to hang on.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::CompetitionRewardPopup;
using Client::EventPopup;
using Model::CompetitionStatus;
using Model::RankingTrait;

constexpr int32_t OneOff = 9100002; // one phase of an hour, not regular
// Not a sample row: AddFourPhases() installs it. Phase ids are this times 10 plus the order
// (91900011 to 91900014) and rule ids another times 10 plus the rule (919000111 and on), which
// still fits int32_t. One more digit would not.
constexpr int32_t FourPhases = 9190001;

std::string TextAt(Motor::Transform* root, std::string_view path) {
    Motor::Transform* node = root != nullptr ? root->Find(path) : nullptr;
    auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string("<none>");
}

// A missing node reads the same as a hidden one. A false result therefore says the node is not
// visible, not that it exists.
bool Shown(Motor::Transform* root, std::string_view path) {
    Motor::Transform* node = root != nullptr ? root->Find(path) : nullptr;
    return node != nullptr && node->gameObject()->activeSelf();
}

std::shared_ptr<Model::Reward> ItemReward(int32_t item, int32_t count) {
    Model::Reward::ItemMap items;
    items.Add(item, count);
    return std::make_shared<Model::Reward>(items);
}

// The lowest rank doubles as the item count, so Band(4, 1500002) grants four of item 1500002. A
// band stores no upper rank; the reward screen's texts take it from the band that follows.
std::shared_ptr<Model::CompetitionRankingReward> Band(int32_t minRank, int32_t item) {
    auto band = std::make_shared<Model::CompetitionRankingReward>();
    band->minRank = minRank;
    band->reward = ItemReward(item, minRank);
    return band;
}

class EventScreensTest : public ScreenFixture {
protected:
    // A fatal assertion in the base SetUp() returns from that function alone, so it has to be
    // checked here before the fixture is used. On that early return originalRows stays empty,
    // which TearDown() relies on.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // Every prefab path that these screens, their list rows and their nested widgets are
        // loaded from gets its template here, before a test opens the first screen. A new row or
        // widget prefab has to be added to this list too.
        for (const char* path :
             {EventPopup::AssetPath, EventPopup::ItemPath, "UI_Prefabs/DailyMission/Box_Item",
              Client::CompetitionPopup::AssetPath, Client::CompetitionPopup::ListItemPath,
              Client::CompetitionPhasePopup::AssetPath, Client::CompetitionPhasePopup::DetailItemPath,
              Client::CompetitionPhaseScoreRuleItem::AssetPath, CompetitionRewardPopup::AssetPath,
              Client::CompetitionRewardListItem::AssetPath, Client::CompetitionRankingPopup::AssetPath,
              Client::CompetitionRankingPopup::ItemPath, Client::MissionPopup::AssetPath,
              Client::MissionPopupListItem::AssetPath, Client::UIRankingDetailsMenu::AssetPath,
              Client::UIRankingDetailsListItem::AssetPath, "UI_Prefabs/Common/Slot_Item_160",
              Client::UIAllianceFlagPreset::Path})
            AddSampleTemplate(path);
        // Each row is copied into a new object, so the saved set does not hang on the table's own
        // pointers once LoadRows() installs other rows.
        for (const auto& row : Model::Competition::All())
            originalRows.push_back(std::make_shared<Model::Competition>(*row));
    }
    void TearDown() override {
        // The competition table is reached through static functions and outlives a single test, so
        // the saved rows go back after each one, whether or not it added any. The guard covers a
        // SetUp() that stopped before saving.
        if (!originalRows.empty()) Model::Competition::LoadRows(originalRows);
        ScreenFixture::TearDown();
    }
    // A regular competition of four day-long phases, each with the ranking bands at 1, 2, 3, 4 and 11 of
    // 100 entries, installed beside the sample rows.
    void AddFourPhases() {
        // Copying the vector keeps originalRows free of the added row, and that is what lets
        // TearDown() drop it again.
        auto rows = originalRows;
        auto row = std::make_shared<Model::Competition>();
        row->id = FourPhases;
        row->sequence = 9;
        row->maxRankingEntry = 100;
        row->SetName("Tourney");
        Model::Competition::PhaseList phases;
        for (int32_t order = 1; order <= 4; ++order) {
            auto phase = std::make_shared<Model::CompetitionPhase>();
            phase->id = FourPhases * 10 + order;
            phase->order = order;
            phase->name = Model::TranslatedText::FromKey("Phase " + std::to_string(order));
            // One day in seconds. Whole-day phases let a test pick the running phase by its start
            // time alone.
            phase->duration = 86'400;
            phase->maxRankingEntry = 50;
            // The phase has two bands over 50 entries. The five bands over 100 entries belong to
            // the competition row below, so the two reward lists can be told apart by their size.
            phase->rankingRewards =
                Model::CompetitionPhase::RankingRewardList{Band(1, 1500001), Band(4, 1500002)};
            Model::CompetitionPhase::ConditionList rules;
            for (int32_t rule = 1; rule <= 2; ++rule) {
                auto condition = std::make_shared<Model::CompetitionCondition>();
                condition->id = phase->id * 10 + rule;
                condition->order = rule;
                condition->desc = Model::TranslatedText::FromKey("Rule " + std::to_string(rule));
                // The two rules score 3 and 6 points.
                condition->point = rule * 3;
                rules.push_back(condition);
            }
            phase->conditions = rules;
            phases.push_back(phase);
        }
        row->phases = phases;
        // Bands 4 and 11 carry different items, which is how the reward test tells rank 7 from
        // rank 11. The bands stand in ascending order of their lowest rank.
        row->rankingRewards = Model::Competition::RankingRewardList{
            Band(1, 1500001), Band(2, 1500002), Band(3, 1500003), Band(4, 1500001), Band(11, 1500002)};
        rows.push_back(row);
        Model::Competition::LoadRows(rows);
    }
    // Tests fill the competition and mission controllers before calling this, and the frame run
    // here lets the opened screen settle before its items are read. The check is an EXPECT because
    // a fatal ASSERT needs a function returning void; the caller has to assert on the returned
    // pointer itself.
    EventPopup* OpenEvents() {
        auto* screen = UI().LoadPopupUI<EventPopup>(EventPopup::AssetPath,
                                                    CurrentScene().PopupLayer()->transform(), true);
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        screen->OpenPopupMenu();
        Frame();
        return screen;
    }
    // Every status made here shares mission 5000001 and a start one hour ago, so the id and the
    // end time are what set two of them apart.
    std::shared_ptr<Model::MissionStatus> Mission(int32_t id, DateTime end) {
        auto mission = std::make_shared<Model::MissionStatus>();
        mission->SetID(id);
        mission->SetMissionID(5000001);
        mission->SetStartTime(Clock() - TimeSpan::FromSeconds(3600));
        mission->SetEndTime(end);
        return mission;
    }

    // Copies of the competition rows as they stood before the test, filled by SetUp() and loaded
    // back by TearDown().
    std::vector<std::shared_ptr<Model::Competition>> originalRows;
};

TEST_F(EventScreensTest, FinishedCompetitionsAndEndedMissionsAreNotListed) {
    // Started a minute ago with a single one-hour phase, both competitions would end 59 minutes
    // from now. The times are the same for both, so the phase index alone decides which is listed.
    auto finished = std::make_shared<CompetitionStatus>(1, OneOff, Clock() - TimeSpan::FromSeconds(60));
    finished->SetCurrentPhaseIndex(1); // its only phase is over, though its end lies ahead
    auto running = std::make_shared<CompetitionStatus>(2, OneOff, Clock() - TimeSpan::FromSeconds(60));
    running->SetCurrentPhaseIndex(0);
    Hub().Competition().Setup({finished, running});
    // The list as the screen finds it (the controller itself drops missions that have ended).
    Hub().Mission().Statuses = {Mission(1, Clock()), Mission(2, Clock() - TimeSpan(1))};

    EventPopup* screen = OpenEvents();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->CompetitionItems().size(), 1u);
    // Compares the pointers, so the entry has to hold the very status given to Setup(), not an
    // equal one.
    EXPECT_EQ(screen->CompetitionItems()[0]->Status(), running);
    ASSERT_EQ(screen->MissionItems().size(), 1u);
    EXPECT_EQ(screen->MissionItems()[0]->Status()->ID(), 1) << "a mission ending exactly now is still listed";

    // The running entry asks its phase rank; not ranked (−1 from the server) reads "out of the top 10", the
    // competition's ranking size.
    const auto asked = Requests().To(Routes::Competition::GetPhaseRank);
    // One request, because the finished competition has no entry that could ask.
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the status id, 2, and not the competition id.
    EXPECT_EQ(asked[0].Arg<int32_t>(0), 2);
    // The explicit int32_t matters: std::any hands a value back only as the exact type it was
    // stored with.
    Requests().Reply(asked[0], std::any(int32_t{-1}));
    Frame();
    const std::string rank = TextAt(screen->CompetitionItems()[0]->transform(), "Event_Slide/MyRanking/Rank");
    EXPECT_EQ(rank, "Below rank 10");
    // The points and the place each stand after the word that names them.
    EXPECT_EQ(TextAt(screen->CompetitionItems()[0]->transform(), "Event_Slide/Event_Point/Caption"),
              "Points");
    EXPECT_EQ(TextAt(screen->CompetitionItems()[0]->transform(), "Event_Slide/MyRanking/Caption"), "My rank");

    // A tap on the mission entry opens its screen with its steps.
    auto* button = dynamic_cast<Motor::RectTransform*>(screen->MissionItems()[0]->transform()->Find("Btn"));
    // dynamic_cast passes a null through, so this one check covers both a missing "Btn" node and a
    // node that is no RectTransform.
    ASSERT_NE(button, nullptr);
    // The tap goes to the button's centre in world space instead of calling the screen's method,
    // so the button's placing and its wiring are tested as well.
    TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
    Frame();
    ASSERT_NE(screen->Mission(), nullptr);
    EXPECT_TRUE(screen->Mission()->IsOpen);
    EXPECT_EQ(screen->Mission()->Rows().size(), 3u);
}

// A mission's second text is the caption of its count: it stands before the player's points and above
// each step's goal, so it reads as a name ("Every construction counts. : 2" did not).
TEST_F(EventScreensTest, AMissionsCountAndItsStepsAreNamedByACaption) {
    Hub().Mission().Statuses = {Mission(1, Clock() + TimeSpan::FromSeconds(3600))};
    EventPopup* screen = OpenEvents();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->MissionItems().size(), 1u);
    auto* button = dynamic_cast<Motor::RectTransform*>(screen->MissionItems()[0]->transform()->Find("Btn"));
    ASSERT_NE(button, nullptr);
    TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
    Frame();
    ASSERT_NE(screen->Mission(), nullptr);
    // The same caption is used in two forms: here with " :" after it, standing before the points,
    // and in a step's row with a line break and the step's goal, 3 for the first.
    EXPECT_EQ(TextAt(screen->Mission()->transform(), "Reward_Des/Group_Des/Group_GoldText/Gradient/Text"),
              "Constructions started :");
    ASSERT_FALSE(screen->Mission()->Rows().empty());
    EXPECT_EQ(TextAt(screen->Mission()->Rows()[0]->transform(), "Bg/List_Title/Text"),
              "Constructions started\n3");
    // Every sample mission's caption is a name, not a sentence.
    for (const auto& mission : Model::Mission::All()) {
        const std::string caption(mission->SubDesc());
        // The empty check has to come first, since back() on an empty string is undefined.
        EXPECT_FALSE(caption.empty() || caption.back() == '.') << mission->ID() << ": " << caption;
    }
}

TEST_F(EventScreensTest, PointBoxesSitAlongTheBarByTheirPoints) {
    // The position is the box's share of the highest points times a bar length of 950, so 250 of
    // 500 lands at 475.
    EXPECT_FLOAT_EQ(Client::PointBoxX(500, 500), 950.0f);
    EXPECT_FLOAT_EQ(Client::PointBoxX(250, 500), 475.0f);
    // The regular sample competition in its first phase: its tier holds boxes at 100 and 500 points.
    auto regular = std::make_shared<CompetitionStatus>(7, 9100001, Clock() - TimeSpan::FromSeconds(60));
    Hub().Competition().Setup({regular});
    EventPopup* screen = OpenEvents();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->CompetitionItems().size(), 1u);
    const auto& boxes = screen->CompetitionItems()[0]->RewardBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    // The last box sets the scale: 100 of 500 points gives 950 / 5 = 190, and the box at 500
    // stands at the bar's end.
    EXPECT_FLOAT_EQ(boxes[0]->transform()->localPosition().x, 190.0f);
    EXPECT_FLOAT_EQ(boxes[1]->transform()->localPosition().x, 950.0f);
}

TEST_F(EventScreensTest, RankingBandsShowMedalsAndRangesAndTheOwnBand) {
    AddFourPhases();
    const auto row = Model::Competition::Get(FourPhases);
    ASSERT_TRUE(row);
    auto* popup = UI().LoadPopupUI<CompetitionRewardPopup>(CompetitionRewardPopup::AssetPath,
                                                           CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    // The rank passed here counts from one. Rank 7 falls between the bands at 4 and 11 and so
    // belongs to the one at 4.
    popup->SetupCompetition(row, 7);
    Frame();

    const auto& rows = popup->Rows();
    ASSERT_EQ(rows.size(), 5u);
    // The first three bands cover one place each and show the medal node in place of the rank
    // text.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(rows[i]->transform(), "Rank123")) << "row " << i;
        EXPECT_FALSE(Shown(rows[i]->transform(), "Rank_N")) << "row " << i;
    }
    // The upper end is one less than the next band's lowest rank, 11 - 1 = 10. The last band has
    // no successor and runs to the competition's maxRankingEntry, 100.
    EXPECT_EQ(TextAt(rows[3]->transform(), "Rank_N/Text"), "4-10");
    EXPECT_EQ(TextAt(rows[4]->transform(), "Rank_N/Text"), "11-100");
    // A band with one item hides the other three slots.
    EXPECT_TRUE(Shown(rows[3]->transform(), "Item_01"));
    EXPECT_FALSE(Shown(rows[3]->transform(), "Item_02"));

    auto* block = popup->Description();
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->RewardItems()[0], nullptr);
    EXPECT_EQ(block->RewardItems()[0]->GetID(), 1500001) << "rank 7 earns the band at 4";
    // The block is set up again on its own and read without a frame between, so SetupCompetition()
    // has to update the slots at once.
    block->SetupCompetition(row, 11);
    EXPECT_EQ(block->RewardItems()[0]->GetID(), 1500002) << "rank 11 earns the band at 11";

    // Not ranked: no slot, the no-reward text and "out of the top 100".
    block->SetupCompetition(row, 0);
    for (auto* slot : block->RewardItems())
        EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(popup->transform(), "Reward_List/noRewardableText"));
    EXPECT_NE(TextAt(popup->transform(), "Reward_List/MyRanking/Num").find("100"), std::string::npos);
}

TEST_F(EventScreensTest, TheOverviewListsTheCurrentPhaseFirstAndThePhaseScreenNamesItsPhase) {
    AddFourPhases();
    // Started two and a half days ago: the third phase runs.
    auto regular =
        std::make_shared<CompetitionStatus>(3, FourPhases, Clock() - TimeSpan::FromSeconds(216'000));
    Hub().Competition().Setup({regular});
    // 216,000 seconds are 2.5 days of 86,400. Two phases ended at 172,800 and the third runs until
    // 259,200, so the zero-based index is 2. The index was never set by hand; it follows from the
    // start time.
    ASSERT_EQ(regular->CurrentPhaseIndex(), 2);
    EventPopup* screen = OpenEvents();
    ASSERT_NE(screen, nullptr);

    screen->OpenCompetitionPopup(regular);
    Frame();
    auto* overview = screen->Competition();
    ASSERT_NE(overview, nullptr);
    std::vector<int32_t> orders;
    for (const auto& item : overview->PhaseItems())
        orders.push_back(item->Data.Phase->Order());
    // The list starts at the running phase, goes on to the last one and then wraps round to the
    // ended ones. The extra parentheses keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_EQ(orders, (std::vector<int32_t>{3, 4, 1, 2}));
    // The competition's band stands below the top bar, clear of its back button and title.
    auto* bar = dynamic_cast<Motor::RectTransform*>(overview->transform()->Find("Group_Top"));
    auto* band = dynamic_cast<Motor::RectTransform*>(overview->transform()->Find("Reward_List/Content_01"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(
        Motor::RectTransformUtility::WorldRect(*bar).Overlaps(Motor::RectTransformUtility::WorldRect(*band)))
        << "the competition's band covers the top bar";
    // Only ended phases offer their previous rankers.
    EXPECT_FALSE(Shown(overview->PhaseItems()[0]->transform(), "Unselected_BG/Btn"));
    // Because of the wrapped order, item 2 is phase 1, which has ended, while item 0 is the
    // running phase 3.
    EXPECT_TRUE(Shown(overview->PhaseItems()[2]->transform(), "Unselected_BG/Btn"));

    // The phase is passed as a zero-based index: 1 opens the second phase, whose title then reads
    // 2/4.
    screen->OpenPhasePopup(regular, 1);
    const auto asked = Requests().To(Routes::Competition::GetPhaseRank);
    ASSERT_FALSE(asked.empty());
    // The event screen's entry asks on the same route, so the latest request is the one to answer
    // for the phase screen. The server's rank counts from zero, so the reply 1 is shown as "2"
    // below.
    Requests().Reply(asked.back(), std::any(int32_t{1}));
    Frame();
    auto* phase = screen->Phase();
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(TextAt(phase->Description()->transform(), "Content_01/Bar/Title"), "Tourney - 2/4");
    EXPECT_EQ(TextAt(phase->Description()->transform(), "MyRanking/Num"), "2");
    EXPECT_TRUE(phase->IsEnded()) << "the second phase is over";
    EXPECT_EQ(TextAt(phase->transform(), "actionButton/Text"), "Past rankings");
    // An ended phase has no time left to count down, so the timer is hidden and the action button
    // leads to the past rankings.
    EXPECT_FALSE(Shown(phase->transform(), "timer"));
    // The scoring rules stand in their list's margins, one under the other, as the list lays its rows.
    ASSERT_EQ(phase->RuleItems().size(), 2u);
    // The list is reached as the parent of its first row, so its layout group is the one that
    // actually places the rows.
    auto* rules = dynamic_cast<Motor::RectTransform*>(phase->RuleItems()[0]->transform()->parent());
    ASSERT_NE(rules, nullptr);
    auto* layout = rules->gameObject()->GetComponent<Motor::VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    // With a zero margin, rows left at the list's edge would pass the check below without having
    // been laid out.
    ASSERT_GT(layout->padding.left, 0);
    // In the list's own units, from its top left corner.
    float top = static_cast<float>(layout->padding.top);
    for (const auto& item : phase->RuleItems()) {
        auto* row = dynamic_cast<Motor::RectTransform*>(item->transform());
        ASSERT_NE(row, nullptr);
        const Motor::Vector2 size = Motor::RectTransformUtility::Size(*row);
        // Anchored to the parent's top left corner, a row's anchoredPosition is measured from
        // there, which the two sums below depend on.
        EXPECT_EQ(row->anchorMin(), Motor::Vector2(0.0f, 1.0f));
        // The position is that of the pivot, so the left edge lies pivot.x widths before it. With
        // pivot 0.5, width 200 and x 110, the edge is at 110 - 100 = 10.
        EXPECT_NEAR(row->anchoredPosition().x - row->pivot().x * size.x,
                    static_cast<float>(layout->padding.left), 0.5f)
            << "a rule row off its list's left margin";
        // The y axis points up, so rows below the corner have negative values and the sign is
        // turned to get a distance downwards. With pivot 0.5, height 40 and y -30, the top edge is
        // at -(-30 + 20) = 10.
        EXPECT_NEAR(-(row->anchoredPosition().y + (1.0f - row->pivot().y) * size.y), top, 0.5f)
            << "a rule row off its place under the one above it";
        // The next row has to start after this one's height plus the layout's spacing.
        top += size.y + layout->spacing;
    }
}

TEST_F(EventScreensTest, TheOwnPlaceInTheDetailsComesFromTheListOrTheModel) {
    auto* menu = UI().LoadPopupUI<Client::UIRankingDetailsMenu>(
        Client::UIRankingDetailsMenu::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(menu, nullptr);
    menu->Setup(RankingTrait::CastleLevel);
    // Setup() itself sends the request. The lists are then delivered through notices, so each case
    // below can bring its own list and place.
    ASSERT_EQ(Requests().To(Routes::Rank::GetTopAndMyRanking).size(), 1u);
    // Builds a list in descending order, each value one million below the one before. The last of
    // a hundred holds 250,000,123 - 99,000,000 = 151,000,123, which is castle level 15.
    auto top = [](int count) {
        Client::Controller::RankController::TopList list;
        for (int i = 0; i < count; ++i) {
            auto entity = std::make_shared<Model::RankingEntity>(100 + i, RankingTrait::CastleLevel,
                                                                 250'000'123 - i * 1'000'000);
            auto appearance = std::make_shared<Model::UserAppearance>();
            appearance->name = "Lord " + std::to_string(i);
            entity->SetUserAppearance(appearance);
            list.push_back(entity);
        }
        return list;
    };
    // Both readers look the text up again on every call, since each notice changes it.
    auto myValue = [&] { return TextAt(menu->transform(), "Bar/Group_Text/Text_02"); };
    auto myRank = [&] { return TextAt(menu->transform(), "Bar/Group_Text/Text_01"); };

    // The place in the notice counts from zero and -1 means not ranked, so the value falls back to
    // 0.
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, top(100), int32_t{-1});
    Frame();
    EXPECT_NE(myRank().find("Unranked"), std::string::npos) << myRank();
    EXPECT_EQ(myValue().substr(myValue().size() - 4), " : 0");
    // The castle value holds the level times ten million: 250,000,123 shows 25; the second row's medal.
    ASSERT_EQ(menu->Rows().size(), 100u);
    EXPECT_EQ(TextAt(menu->Rows()[0]->transform(), "Bg/BattlePoint_Text"), "25");
    EXPECT_TRUE(Shown(menu->Rows()[1]->transform(), "Bg/Group_Medal/2st"));
    EXPECT_FALSE(Shown(menu->Rows()[1]->transform(), "Bg/Group_Medal/Normal"));

    // Place 99 is the last valid index of a hundred entries and is shown as rank 100.
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, top(100), int32_t{99});
    Frame();
    EXPECT_EQ(myValue().substr(myValue().size() - 5), " : 15") << "the hundredth entity's value";
    // The bar names what each figure is: the player's place, then the ranking's value.
    EXPECT_EQ(myRank(), "Your rank: 100");
    EXPECT_EQ(myValue(), "Castle level : 15");

    // From the hundredth place on, and when the list is shorter than the place, the value is the model's.
    const int32_t own = Client::Ranking::OwnValue(RankingTrait::CastleLevel);
    // Place 100 is one past the last index, 99, and place 7 lies beyond a list of three. In both
    // cases the list has no entry to take the value from.
    for (const auto& [count, place] : {std::pair{100, 100}, std::pair{3, 7}}) {
        Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, top(count), int32_t{place});
        Frame();
        // Takes what follows the last space, which is the bare figure after the caption.
        EXPECT_EQ(myValue().substr(myValue().rfind(' ') + 1), std::to_string(own)) << count << " " << place;
    }
}

// The lord-level ranking is ranked by experience and shows the level it reaches: 350 is level 3 (level 3
// from 300, level 4 from 600), not 350.
TEST_F(EventScreensTest, TheLordLevelRankingShowsLevelsNotExperience) {
    auto* menu = UI().LoadPopupUI<Client::UIRankingDetailsMenu>(
        Client::UIRankingDetailsMenu::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(menu, nullptr);
    menu->Setup(RankingTrait::LordLevel);
    Client::Controller::RankController::TopList list;
    // The second entry, 99, lies below the first step up and so shows level 1.
    for (const int32_t exp : {350, 99}) {
        auto entity = std::make_shared<Model::RankingEntity>(200 + exp, RankingTrait::LordLevel, exp);
        entity->SetUserAppearance(std::make_shared<Model::UserAppearance>());
        list.push_back(entity);
    }
    // The zero-based place 1 makes the second entry the player's own, so the bar has to show level
    // 1 and not the leader's 3.
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, list, int32_t{1});
    Frame();
    ASSERT_EQ(menu->Rows().size(), 2u);
    EXPECT_EQ(TextAt(menu->Rows()[0]->transform(), "Bg/BattlePoint_Text"), "3");
    EXPECT_EQ(TextAt(menu->Rows()[1]->transform(), "Bg/BattlePoint_Text"), "1");
    const std::string mine = TextAt(menu->transform(), "Bar/Group_Text/Text_02");
    EXPECT_EQ(mine.substr(mine.rfind(' ') + 1), "1") << "the player's own entry, as a level";
}

// A power ranking's figures read in groups of thousands, as every other count of the game does.
TEST_F(EventScreensTest, ThePowerRankingsFiguresReadInThousands) {
    auto* menu = UI().LoadPopupUI<Client::UIRankingDetailsMenu>(
        Client::UIRankingDetailsMenu::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(menu, nullptr);
    menu->Setup(RankingTrait::TotalPower);
    auto entity = std::make_shared<Model::RankingEntity>(300, RankingTrait::TotalPower, 98'000);
    entity->SetUserAppearance(std::make_shared<Model::UserAppearance>());
    // Place 0 is the first entry, so the row and the player's own bar show the same figure through
    // two separate texts.
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking,
                      Client::Controller::RankController::TopList{entity}, int32_t{0});
    Frame();
    ASSERT_EQ(menu->Rows().size(), 1u);
    EXPECT_EQ(TextAt(menu->Rows()[0]->transform(), "Bg/BattlePoint_Text"), "98,000");
    const std::string mine = TextAt(menu->transform(), "Bar/Group_Text/Text_02");
    EXPECT_EQ(mine.substr(mine.rfind(' ') + 1), "98,000") << "the player's own entry";
}

// An alliance ranking's rows show each alliance's own flag once its record is stored.
TEST_F(EventScreensTest, AllianceRowsShowTheAlliancesFlag) {
    auto* menu = UI().LoadPopupUI<Client::UIRankingDetailsMenu>(
        Client::UIRankingDetailsMenu::AssetPath, CurrentScene().PopupLayer()->transform(), true);
    ASSERT_NE(menu, nullptr);
    menu->Setup(RankingTrait::AllianceTotalPower);
    // Stores an alliance's record with a flag of the given shape, color and mark in the shared
    // AlliancePreferences. This comes before the ranking arrives, so the records are already there
    // when the rows are built.
    auto flagged = [](int32_t id, int32_t shape, int32_t color, int32_t mark) {
        auto data = std::make_shared<Model::AlliancePreferenceData>(id, "Alliance " + std::to_string(id),
                                                                    "A" + std::to_string(id), 0);
        data->Flag = std::make_shared<Model::AllianceComponents::AllianceFlagComponent>();
        data->Flag->SetPreset(shape, color, mark);
        Client::AlliancePreferences::Instance()->Set(id, data);
    };
    flagged(71, 102, 3, 203);
    flagged(72, 103, 2, 201);
    Client::Controller::RankController::TopList list;
    // The entity's id is the alliance id, the key under which its flag was stored. The values 929
    // and 928 keep the list in descending order.
    for (const int32_t id : {71, 72})
        list.push_back(
            std::make_shared<Model::RankingEntity>(id, RankingTrait::AllianceTotalPower, 1000 - id));
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, list, int32_t{0});
    Frame();
    ASSERT_EQ(menu->Rows().size(), 2u);
    // Shape, color and mark of alliances 71 and 72, in the order of the rows. The two differ in
    // all three, so swapped or shared flags cannot pass.
    const std::vector<std::array<int32_t, 3>> expected{{102, 3, 203}, {103, 2, 201}};
    for (std::size_t i = 0; i < 2; ++i) {
        Motor::Transform* icon = menu->Rows()[i]->transform()->Find("Bg/Group_Icon/Alliance_Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->gameObject()->activeSelf()) << i;
        // The flag is not part of the row itself: the icon holds a placeholder, and the flag
        // component sits on the instance that the placeholder made. Each step is asserted before
        // the next one dereferences it.
        auto* placeholder = icon->gameObject()->GetComponent<Client::UIPrefabInstantiator>();
        ASSERT_NE(placeholder, nullptr);
        ASSERT_NE(placeholder->Instance(), nullptr);
        auto* flag = placeholder->Instance()->GetComponent<Client::UIAllianceFlagPreset>();
        ASSERT_NE(flag, nullptr) << i;
        EXPECT_EQ((std::array<int32_t, 3>{flag->ShapeID().Current, flag->ColorID().Current,
                                          flag->MarkID().Current}),
                  expected[i])
            << i;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
