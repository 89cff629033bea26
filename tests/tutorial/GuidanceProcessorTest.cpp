/*
 * Plays the quest guidance against a small set of named screen elements and checks which one the
 * finger points at. StartGuidance picks a table row by goal, the processor searches for a tracker
 * with the current target's name over some frames, and Check compares each tap with the pointed
 * element to advance or end. The same finger also serves the idle hint, which CheckGuide shows or
 * withdraws according to the time since the last touch. The guidance table and the screen
 * factories are shared by the whole process, so the fixture fills them before a test and clears
 * its entries afterwards.
 */
#include <gtest/gtest.h>

#include "data/Guidance.h"
#include "engine/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/GuidanceHint.h"
#include "tutorial/GuidanceProcessor.h"
#include "tutorial/GuidanceShot.h"
#include "tutorial/TutorialSteps.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Model::GoalTrait;
using Model::Guidance;
using Model::GuidanceScenarioTrait;
using Model::GuidanceTarget;
using Model::GuidanceTargetTrait;

// A quest button that starts the guidance, the scene switch, two buttons of the scenario and the HUD's guide.
constexpr const char* kTargets = R"({"name": "Targets", "ui": true, "rect": {"fill": true}, "children": [
  {"name": "Quest", "ui": true},
  {"name": "Switch", "ui": true, "components": [{"type": "GuidanceTracker", "fields": {"TargetName": "ButtonWorld", "IsUI": true}}]},
  {"name": "Build", "ui": true, "children": [
    {"name": "Icon", "ui": true, "components": [{"type": "GuidanceTracker", "fields": {"TargetName": "ButtonBuild", "IsUI": true}}]}]},
  {"name": "Confirm", "ui": true, "components": [{"type": "GuidanceTracker", "fields": {"TargetName": "ButtonConfirm", "IsUI": true}}]},
  {"name": "Guide", "ui": true, "components": [{"type": "GuidanceTracker", "fields": {"TargetName": "Guide", "IsUI": true}}]}
]})";

class GuidanceProcessorTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The template below names its components by type, so the tracker type has to be known
        // before Load builds the nodes.
        GuidanceTracker::Register();
        AddSampleTemplate(GuidanceProcessor::FingerPath);
        AddTemplate("UI_Prefabs/Test/Targets", kTargets);
        Load("UI_Prefabs/Test/Targets");

        // Targets 1 and 3 are set and 2 is left out, so a run goes from the scene switch to
        // "ButtonBuild" and then "ButtonConfirm", with no stop for the gap.
        auto row = std::make_shared<Guidance>();
        row->scenarioTrait = GuidanceScenarioTrait::UpgradeBuilding;
        row->startScene = Model::StartScene::City;
        row->guidanceTarget1 = std::make_shared<GuidanceTarget>(GuidanceTargetTrait::Button, "Build");
        row->guidanceTarget3 = std::make_shared<GuidanceTarget>(GuidanceTargetTrait::Button, "Confirm");
        auto missing = std::make_shared<Guidance>();
        missing->scenarioTrait = GuidanceScenarioTrait::HeroCount;
        // Gives the name "ButtonNowhere", which no tracker in the template carries, so its search
        // has to fail.
        missing->guidanceTarget1 = std::make_shared<GuidanceTarget>(GuidanceTargetTrait::Button, "Nowhere");
        Guidance::LoadData({row, missing});

        // Made the way a HUD scene's guidance hook makes it.
        GuidanceProcessor::Register(HudScreenFactories::Current());
        Motor::GameObject* holder = Motor::GameObject::Create("GuidanceProcessor");
        // Creation goes through the factory by screen name, so the registration is exercised too;
        // the factory returns a plain component, hence the cast and the check after it.
        Motor::Component* made = HudScreenFactories::Current().Create(
            HudScreenLoad{"GuidanceProcessor", "", holder->transform(), HudScreenLoadKind::Own, nullptr});
        processor = dynamic_cast<GuidanceProcessor*>(made);
        ASSERT_NE(processor, nullptr);
        ASSERT_NE(processor->Finger(), nullptr) << "the finger's template did not load";
    }
    // Both the registration and the table outlive the fixture object, so rows left here would
    // reach later tests.
    void TearDown() override {
        HudScreenFactories::Current().Unregister("GuidanceProcessor");
        Guidance::LoadData(std::vector<std::shared_ptr<Guidance>>{});
        ScreenFixture::TearDown();
    }

    // Looks below the node as well, so "Build" gives the tracker on its "Icon" child. Inactive
    // objects are included, which lets a test hide a tracker and still find it.
    GuidanceTracker* TrackerAt(std::string_view path) {
        Motor::Transform* node = Node(path);
        return node != nullptr ? node->gameObject()->GetComponentInChildren<GuidanceTracker>(true) : nullptr;
    }
    Motor::Component* At(std::string_view path) { return Node(path); }
    // Runs enough frames for the search to find its first target, so callers can read the finger
    // straight away. The third argument is the key that CurrentQuestKey() reports.
    void Start(GoalTrait goal) {
        processor->StartGuidance(At("Quest"), static_cast<std::int32_t>(goal), 1100101, 0);
        for (int i = 0; i < GuidanceProcessor::WaitingFrameCount; ++i)
            Frame();
    }
    // Null while the finger points at nothing, which is how the tests tell that it was withdrawn.
    GuidanceTracker* Pointed() const { return processor->Finger()->Tracker(); }

    GuidanceProcessor* processor = nullptr;
};

TEST_F(GuidanceProcessorTest, FollowsTheTappedTargetsToTheEnd) {
    // A city goal outside the city points at the scene switch first.
    Start(GoalTrait::UpgradeBuilding);
    ASSERT_TRUE(processor->Running());
    EXPECT_EQ(processor->CurrentStep(), 0);
    // Step 0 is the scene switch placed in front of the row's own targets; its tracker is named
    // "ButtonWorld".
    EXPECT_EQ(Pointed(), TrackerAt("Switch"));
    EXPECT_TRUE(processor->Finger()->Showing());

    // The tap that started it is ignored; the pointed element advances (a tracker under the tapped node
    // counts).
    processor->Check(At("Quest"));
    EXPECT_TRUE(processor->Running());
    processor->Check(At("Switch"));
    EXPECT_EQ(processor->CurrentStep(), 1);
    // Check only moves the step on; the finger reaches the next element after the search has had
    // some frames.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Pointed(), TrackerAt("Build"));
    processor->Check(At("Build"));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Pointed(), TrackerAt("Confirm"));

    // The last step's tap ends the guidance: no further search.
    processor->Check(At("Confirm"));
    // With the switch, Build and Confirm, this tap was on step 2 of 0 to 2, so the run stops and
    // the goal goes back to Invalid.
    EXPECT_FALSE(processor->Running());
    EXPECT_EQ(processor->CurrentGoal(), GoalTrait::Invalid);
    EXPECT_EQ(Pointed(), nullptr);
    // More frames show that no search left over from the run makes the finger point again.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(Pointed(), nullptr);
}

TEST_F(GuidanceProcessorTest, ATapOnTheUiTakesTheElementTheLastPressSelected) {
    Motor::EventSystem* events = Motor::EventSystem::current();
    ASSERT_NE(events, nullptr);
    Start(GoalTrait::UpgradeBuilding);
    ASSERT_EQ(Pointed(), TrackerAt("Switch"));
    // With no object passed to Check, the processor falls back on the event system's selection, so
    // the selection has to be set before the call.
    events->SetSelectedGameObject(Node("Switch")->gameObject());
    processor->Check(nullptr); // no 3D object under the tap
    EXPECT_EQ(processor->CurrentStep(), 1) << "the pointed element was pressed";
    // Step 1 expects Build, so a selected Confirm counts as a miss even though it is a later
    // target of the same run.
    events->SetSelectedGameObject(Node("Confirm")->gameObject());
    processor->Check(nullptr);
    EXPECT_FALSE(processor->Running()) << "a press elsewhere ends it";
    // Clears the selection so that it can't be taken for a press after this test.
    events->SetSelectedGameObject(nullptr);
}

// A training screen as the guidance finds it: what it was asked to show.
class StandInTraining : public Motor::Behaviour, public HudScreens::ITroopTraining {
public:
    // The prefix records which overload was called, as both arguments end up as plain numbers.
    void ForceUpdateLayout(Model::TroopCategory category) override {
        asked.push_back("category " + std::to_string(static_cast<int>(category)));
    }
    void ForceUpdateLayout(std::int32_t troopID) override {
        asked.push_back("troop " + std::to_string(troopID));
    }
    // Requests in the order they came in; the test compares the whole list, so an extra or swapped
    // call fails.
    std::vector<std::string> asked;
};

// Three screens can take the request, and only the one whose object is active and whose component
// is enabled may get it. The two that must be passed over are created first, so taking the first
// one found would fail.
TEST_F(GuidanceProcessorTest, ATroopTargetLandsOnTheOpenTrainingScreen) {
    auto* closed = Motor::GameObject::Create("Closed")->AddComponent<StandInTraining>();
    closed->gameObject()->SetActive(false);
    auto* disabled = Motor::GameObject::Create("Disabled")->AddComponent<StandInTraining>();
    disabled->SetEnabled(false);
    auto* open = Motor::GameObject::Create("Open")->AddComponent<StandInTraining>();
    // Coroutines need a behaviour to run on; this bare one does nothing else.
    struct Host : Motor::Behaviour {};
    auto* host = Motor::GameObject::Create("Host")->AddComponent<Host>();
    GuidanceHint hint;
    hint.TroopID = 4010102;
    hint.TroopCategory = Model::TroopCategory::Cavalry;
    // The tier shot must ask for the exact troop and the max shot for the category. Both shots
    // stay alive in this scope while their coroutines run in the frames below.
    GuidanceShot tier(GuidanceTarget(GuidanceTargetTrait::LandingTroopTier, ""), hint, nullptr);
    GuidanceShot best(GuidanceTarget(GuidanceTargetTrait::LandingTroopMax, ""), hint, nullptr);
    host->StartCoroutine(tier.FocusOn());
    host->StartCoroutine(best.FocusOn());
    for (int i = 0; i < 4; ++i)
        Frame();
    // The tier shot was started first, so its request comes first; Cavalry has the number 2.
    EXPECT_EQ(open->asked, (std::vector<std::string>{"troop 4010102", "category 2"}));
    EXPECT_TRUE(closed->asked.empty()) << "a closed screen is not the target";
    EXPECT_TRUE(disabled->asked.empty()) << "nor a disabled one";
}

TEST_F(GuidanceProcessorTest, EndsOnATapElsewhereAMissingTargetOrNoTapFor5Seconds) {
    Start(GoalTrait::UpgradeBuilding);
    // The finger is on the scene switch at this point, so a target that is due two steps later
    // still ends the run.
    processor->Check(At("Confirm")); // not the pointed element
    EXPECT_FALSE(processor->Running());

    Start(GoalTrait::UpgradeBuilding);
    processor->Check(nullptr); // a tap on nothing
    EXPECT_FALSE(processor->Running());

    // A step whose element is nowhere ends after its three attempts.
    processor->StartGuidance(At("Quest"), static_cast<std::int32_t>(GoalTrait::HeroCount), 0, 1);
    EXPECT_TRUE(processor->Running());
    // Three attempts a frame apart, the first after the shot's one-frame focus.
    for (int i = 0; i <= GuidanceProcessor::WaitingFrameCount; ++i)
        Frame();
    EXPECT_FALSE(processor->Running());

    // A goal without a scenario starts nothing but keeps the goal.
    processor->StartGuidance(At("Quest"), static_cast<std::int32_t>(GoalTrait::PlayerLevel), 4, 0);
    EXPECT_FALSE(processor->Running());
    EXPECT_EQ(processor->CurrentGoal(), GoalTrait::PlayerLevel);
    EXPECT_EQ(processor->CurrentQuestKey(), 4);

    // 5 s of pointing without a tap; after a correct tap the count starts again at the next target.
    Start(GoalTrait::UpgradeBuilding);
    // Two waits of 4 s make 8 s, over the limit of 5, so the run survives only if the tap between
    // them restarts the count. The last 1.5 s brings the second wait to about 5.5 s and ends it.
    Advance(4.0);
    processor->Check(At("Switch"));
    for (int i = 0; i < 3; ++i)
        Frame();
    Advance(4.0);
    EXPECT_TRUE(processor->Running());
    EXPECT_EQ(Pointed(), TrackerAt("Build"));
    Advance(1.5);
    EXPECT_FALSE(processor->Running());
    EXPECT_EQ(Pointed(), nullptr);
}

TEST_F(GuidanceProcessorTest, IdleFingerPointsAtTheGuideAfter12SecondsUntilTheNextTouch) {
    processor->SetHudGuidanceTracker(TrackerAt("Guide"));
    // Sets the start of the idle count; 11.5 s is still short of the 12 s limit, and the next 1.0
    // s makes 12.5 and passes it.
    processor->UpdateLastInputTime();
    Advance(11.5);
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), nullptr);
    Advance(1.0);
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), TrackerAt("Guide"));
    // A touch restarts the count, and the next CheckGuide takes the finger away.
    processor->UpdateLastInputTime();
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), nullptr);

    // Makes the hint due without the 12 s wait, so a tenth of a second is enough.
    processor->FingerCallNow();
    Advance(0.1);
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), TrackerAt("Guide"));

    // A hidden element gets no hint, however long the player waits.
    TrackerAt("Guide")->gameObject()->SetActive(false);
    Advance(13.0);
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), nullptr);
}

// A content tutorial (the lord's level-up lesson) points its own finger: the idle hint leaves while it
// plays and comes back once it has ended, so that the player never sees two fingers.
TEST_F(GuidanceProcessorTest, NoIdleFingerWhileAContentTutorialPointsItsOwn) {
    // The lesson's template uses a step type by name, so the step types are registered before it
    // is built.
    RegisterTutorialSteps();
    AddSampleTemplate(TutorialEmcee::FingerPath);
    // The path is the prefix plus the lesson's name, which is where Start("Lesson_Lord") looks.
    // The single timed step is long enough to keep the lesson playing through the waits below.
    AddTemplate(
        std::string(ContentsTutorialEmcee::PathFormat) + "Lesson_Lord",
        R"({"name": "Lesson_Lord", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}],
                    "children": [{"name": "FullScreenTouch", "ui": true, "active": false,
                                  "components": [{"type": "Image"}, {"type": "Button"}]},
                                 {"name": "Phase", "children": [{"name": "P0", "children": [{"name": "S0",
                                  "components": [{"type": "TutorialTime", "fields": {"Time": 1000}}]}]}]}]})");
    processor->SetHudGuidanceTracker(TrackerAt("Guide"));
    processor->FingerCallNow();
    Advance(0.1);
    processor->CheckGuide();
    // The hint must be up before the lesson starts, or the checks for its absence would prove
    // nothing.
    ASSERT_EQ(Pointed(), TrackerAt("Guide"));

    ContentsTutorialEmcee* lesson = ContentsTutorialEmcee::Start("Lesson_Lord", nullptr);
    ASSERT_NE(lesson, nullptr);
    ASSERT_TRUE(ContentsTutorialEmcee::IsPlaying());
    // No time passes between the lesson's start and this call, so the hint has to go because a
    // lesson is playing and not because of a touch.
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), nullptr) << "the idle hint stays beside the lesson's finger";
    // 13 s is past the idle limit of 12, so time alone must not bring the hint back during a
    // lesson.
    Advance(13.0);
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), nullptr);

    // No touch has come since the hint was first due, so once the lesson is gone it returns
    // without another wait.
    TutorialEmcee::DestroyTutorial(lesson);
    Frame();
    processor->CheckGuide();
    EXPECT_EQ(Pointed(), TrackerAt("Guide"));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
