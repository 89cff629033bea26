#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/handlers/IDialogueHost.h"
#include "data/Dialogue.h"
#include "data/Popup.h"
#include "engine/RectTransform.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "platform/FunnelManager.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TableFixture.h"
#include "tutorial/TutorialEmcee.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {
namespace {

// An emcee that counts its completions and phase reports.
class ScriptEmcee : public TutorialEmcee {
public:
    int completes = 0;
    int syncs = 0;
    void Complete() override { ++completes; }
    void SyncPhase() override {
        ++syncs;
        TutorialEmcee::SyncPhase();
    }
};

// A scene that shows dialogues once its start has ended (ready), counting them.
class DialogueScene : public Scene, public IDialogueHost {
public:
    bool startEnds = false;
    std::vector<std::int32_t> shown;
    Motor::Routine StartSequence() override {
        const auto ended = [this] { return startEnds; };
        co_await Motor::WaitUntil(ended);
        ReadyToHandler = true;
    }
    void OpenDialogueUI(const std::shared_ptr<const Model::Dialogue>& dialogue) override {
        shown.push_back(dialogue ? dialogue->Id() : -1);
    }
};

// Another screen with a control of its own, which a tap the finger lets through reaches.
constexpr const char* kElsewhere =
    R"({"name": "Elsewhere", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}], "children": [
  {"name": "Other", "ui": true, "rect": {"size": [200, 100], "position": [200, -300]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]}
]})";

// Two buttons to point at, counting their clicks.
constexpr const char* kTargets =
    R"({"name": "Targets", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}], "children": [
  {"name": "Go", "ui": true, "rect": {"size": [200, 100], "position": [-200, 300]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]},
  {"name": "Spot", "ui": true, "rect": {"size": [200, 100], "position": [200, -300]}},
  {"name": "Beyond", "ui": true, "rect": {"size": [200, 100], "position": [4000, 0]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]},
  {"name": "Aside", "ui": true, "rect": {"size": [200, 100], "position": [0, 860]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]}
]})";

// A step of the script: "F:path" the finger at a control, "A:seconds:check" the finger at "Go" with an
// automatic completion, "T:seconds" a wait, "D" a dialogue (the catcher; "D:id" one the tables hold), "S" the
// phase report, "C" the training watcher, "M:path" a camera move, "W" the wait for a scene.
std::string StepJson(const std::string& step, int index) {
    std::ostringstream out;
    out << R"({"name": "S)" << index << R"(", "components": [)";
    const auto field = [&](std::size_t n) {
        std::string rest = step.substr(2);
        for (std::size_t i = 0; i < n; ++i)
            rest = rest.substr(rest.find(':') + 1);
        return rest.substr(0, rest.find(':'));
    };
    switch (step[0]) {
    case 'F':
        out << R"({"type": "TutorialPopupButtonClick"}, {"type": "TutorialFindPath", "fields": {"Path": ")"
            << field(0) << R"("}})";
        break;
    case 'A':
        out << R"({"type": "TutorialPopupButtonClick", "fields": {"HasAutoComplete": true, "AutoCompleteDelayTime": )"
            << field(0) << R"(, "CheckStep": )" << field(1)
            << R"(}}, {"type": "TutorialFindPath", "fields": {"Path": "Targets/Go"}})";
        break;
    case 'T':
        out << R"({"type": "TutorialTime", "fields": {"Time": )" << field(0) << "}}";
        break;
    case 'D':
        out << R"({"type": "TutoralDialogue", "fields": {"DialogueID": )"
            << (step.size() > 2 ? field(0) : "99") << "}}";
        break;
    case 'S':
        out << R"({"type": "TutorialSyncPhase"})";
        break;
    case 'C':
        out << R"({"type": "TutorialCheckingTroopTraningComplete"})";
        break;
    case 'W':
        out << R"({"type": "TutorialWaitingSceneLoading"})";
        break;
    case 'M':
        out << R"({"type": "TutorialCameraMove"}, {"type": "TutorialFindPath", "fields": {"Path": ")"
            << field(0) << R"("}})";
        break;
    }
    out << "]}";
    return out.str();
}

std::string ScriptJson(const std::vector<std::vector<std::string>>& phases) {
    std::ostringstream out;
    out << R"({"name": "Script", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 9999}}], "children": [)"
        << R"({"name": "Blocker", "ui": true, "rect": {"fill": true}, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.01], "raycastTarget": true}}]}, )"
        << R"({"name": "FullScreenTouch", "ui": true, "active": false, "rect": {"fill": true}, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.2]}}, {"type": "Button"}]}, )"
        << R"({"name": "Phase", "children": [)";
    for (std::size_t p = 0; p < phases.size(); ++p) {
        out << (p ? ", " : "") << R"({"name": "P)" << p << R"(", "children": [)";
        for (std::size_t s = 0; s < phases[p].size(); ++s)
            out << (s ? ", " : "") << StepJson(phases[p][s], static_cast<int>(s));
        out << "]}";
    }
    out << "]}]}";
    return out.str();
}

class TutorialEmceeTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterTutorialSteps();
        FunnelManager::Release();
        AddSampleTemplate(TutorialEmcee::FingerPath);
        AddTemplate("UI_Prefabs/Test/Targets", kTargets);
        Load("UI_Prefabs/Test/Targets");
        Motor::GameObject* go = Node("Go")->gameObject();
        go->GetComponent<Motor::Button>()->onClick.AddListener([this] { ++goClicks; });
    }
    ScriptEmcee* Script(const std::vector<std::vector<std::string>>& phases, int start = 0) {
        // A path of its own for each script (templates are kept once read).
        const std::string path = "UI_Prefabs/Test/Script" + std::to_string(++scripts);
        AddTemplate(path, ScriptJson(phases));
        emcee = Open<ScriptEmcee>(path);
        EXPECT_NE(emcee, nullptr);
        if (emcee == nullptr) return nullptr;
        EXPECT_NE(emcee->Finger(), nullptr) << "no finger";
        if (emcee->SetPhase(start)) emcee->Play();
        Frame();
        return emcee;
    }
    // A tap on the finger's own button, where the player sees it.
    void TapFinger() {
        ASSERT_TRUE(emcee->FingerShown());
        auto* button = dynamic_cast<Motor::RectTransform*>(emcee->Finger()->Find("Button"));
        ASSERT_NE(button, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*button).center());
        Frame();
    }
    void TapScreen() {
        ASSERT_TRUE(emcee->FullScreenTouchShown());
        TapAt(Motor::Vector2(540, 1500));
    }
    static long Sent(const std::string& name) {
        const auto& sent = FunnelManager::Instance().SentFunnels();
        return std::count(sent.begin(), sent.end(), name);
    }
    // Frames for that much engine time (what the tutorial's waits count).
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    std::pair<int, int> At() const { return {emcee->Phase(), emcee->Step()}; }

    ScriptEmcee* emcee = nullptr;
    int goClicks = 0;
    int scripts = 0;
};

TEST_F(TutorialEmceeTest, PhasesRunInOrderAndPassingTheLastCompletesOnce) {
    Script({{"T:0", "S"}, {"T:0"}});
    EXPECT_EQ(emcee->PhaseCount(), 2u);
    RunFor(0.5);
    // Both phases played; the last step's advance asked for phase 2, which completes.
    EXPECT_EQ(emcee->syncs, 1);
    EXPECT_EQ(emcee->completes, 1);
    EXPECT_EQ(emcee->Phase(), 2);
    RunFor(0.5);
    EXPECT_EQ(emcee->completes, 1);

    // A phase equal to the count completes (again) and changes nothing; an earlier one resets the steps.
    EXPECT_FALSE(emcee->SetPhase(2));
    EXPECT_EQ(emcee->completes, 2);
    EXPECT_EQ(emcee->Phase(), 2);
    EXPECT_TRUE(emcee->SetPhase(0));
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_EQ(emcee->StepCount(), 2u);
}

TEST_F(TutorialEmceeTest, AFingerTapReachesTheControlUnderItAndSendsItsFunnelPointOnce) {
    // Phase 0, step 3 is the barrack's funnel point; phase 6, step 3 has none.
    std::vector<std::vector<std::string>> phases(
        7, std::vector<std::string>{"T:0", "T:0", "T:0", "F:Targets/Go", "T:30"});
    Script(phases);
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(0, 3));
    EXPECT_TRUE(emcee->FingerShown());
    TapFinger();
    EXPECT_EQ(goClicks, 1);
    EXPECT_EQ(At(), std::make_pair(0, 4));
    EXPECT_FALSE(emcee->FingerShown());
    EXPECT_EQ(Sent("building barrack"), 1);

    // The same point again in this run sends nothing more.
    emcee->SetPhase(0);
    emcee->Play();
    RunFor(0.3);
    TapFinger();
    EXPECT_EQ(goClicks, 2);
    EXPECT_EQ(Sent("building barrack"), 1);

    emcee->SetPhase(6);
    emcee->Play();
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(6, 3));
    TapFinger();
    EXPECT_EQ(goClicks, 3);
    EXPECT_EQ(At(), std::make_pair(6, 4));
    EXPECT_EQ(FunnelManager::Instance().SentFunnels().size(), 1u);
}

// The overlay's blocker holds a tap anywhere but where the finger points: on the control it points at
// (past the finger's picture) or on its tip, at the very edge of the picture, a tap is one on the finger.
TEST_F(TutorialEmceeTest, TheBlockerLetsATapWhereTheFingerPointsReachTheControl) {
    Script({{"F:Targets/Go", "T:0"}, {"F:Targets/Go", "T:30"}});
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(0, 0));
    auto* go = dynamic_cast<Motor::RectTransform*>(Node("Go"));
    auto* picture = dynamic_cast<Motor::RectTransform*>(emcee->Finger()->Find("Button"));
    ASSERT_TRUE(go != nullptr && picture != nullptr);
    const Motor::Rect control = Motor::RectTransformUtility::WorldRect(*go);

    // Away from the control and the finger: held, the step waits.
    TapAt(Motor::Vector2(control.xMax() + 150.0f, control.yMin() - 150.0f));
    Frame();
    EXPECT_EQ(goClicks, 0);
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_TRUE(emcee->FingerShown());

    // On the finger's tip.
    TapAt(emcee->FingerPoint());
    Frame();
    EXPECT_EQ(goClicks, 1);

    // On a corner of the control the finger's picture leaves free.
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(1, 0));
    ASSERT_TRUE(emcee->FingerShown());
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*picture);
    std::optional<Motor::Vector2> free;
    for (const Motor::Vector2 corner : {Motor::Vector2(control.xMin() + 5, control.yMin() + 5),
                                        Motor::Vector2(control.xMax() - 5, control.yMin() + 5),
                                        Motor::Vector2(control.xMin() + 5, control.yMax() - 5),
                                        Motor::Vector2(control.xMax() - 5, control.yMax() - 5)})
        if (!drawn.Contains(corner) && (corner - emcee->FingerPoint()).magnitude() > TutorialEmcee::TipReach)
            free = corner;
    ASSERT_TRUE(free.has_value()) << "the finger covers the whole control";
    TapAt(*free);
    Frame();
    EXPECT_EQ(goClicks, 2);
    EXPECT_EQ(At(), std::make_pair(1, 1));

    // Without a finger (a wait), the blocker holds a tap on the control.
    RunFor(0.1);
    ASSERT_EQ(At(), std::make_pair(1, 1));
    ASSERT_FALSE(emcee->FingerShown());
    TapAt(control.center());
    Frame();
    EXPECT_EQ(goClicks, 2);
    EXPECT_EQ(At(), std::make_pair(1, 1));
}

// A screen the game opens over the finger's target (the lord's level-up over the HUD's portrait) hides it:
// while it is open the finger waits and every tap reaches that screen; once it closes the finger points
// again and the blocker holds the taps elsewhere once more.
TEST_F(TutorialEmceeTest, WhileAPopupCoversTheTargetTheFingerWaitsAndTapsReachThePopup) {
    AddTemplate(
        "UI_Prefabs/Test/Cover",
        R"({"name": "Cover", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 100}}], "children": [
  {"name": "Dim", "ui": true, "rect": {"fill": true}, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]},
  {"name": "Ok", "ui": true, "rect": {"size": [200, 100], "position": [200, -300]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]}
]})");
    Script({{"F:Targets/Go", "T:30"}});
    RunFor(0.3);
    ASSERT_TRUE(emcee->FingerShown());
    const Motor::Vector2 go = CentreOf("Targets/Go");

    auto* cover = Open<PopupMenuBase>("UI_Prefabs/Test/Cover");
    ASSERT_NE(cover, nullptr);
    int okClicks = 0;
    cover->transform()->Find("Ok")->gameObject()->GetComponent<Motor::Button>()->onClick.AddListener(
        [&] { ++okClicks; });
    RunFor(0.1);
    EXPECT_FALSE(emcee->FingerShown()) << "the finger points at a control the popup hides";
    TapAt(CentreOf("Cover/Ok"));
    EXPECT_EQ(okClicks, 1) << "the popup's own button is held";
    TapAt(go);
    EXPECT_EQ(goClicks, 0) << "a tap on the covered target went through the popup";
    EXPECT_EQ(At(), std::make_pair(0, 0));

    cover->gameObject()->SetActive(false);
    RunFor(0.1);
    ASSERT_TRUE(emcee->FingerShown()) << "the finger does not come back once the popup closed";
    TapAt(CentreOf("Targets/Spot"));
    EXPECT_EQ(At(), std::make_pair(0, 0)) << "the blocker lets a tap elsewhere through again";
    TapFinger();
    EXPECT_EQ(goClicks, 1);
    EXPECT_EQ(At(), std::make_pair(0, 1));
}

// The finger holds the taps only while its target can be reached. A target that goes away (its screen
// hidden, or its scene left while a popup covered it) leaves no blocker holding every tap with nothing to
// tap: the finger hides and the taps go through; it points again at the target once that shows (the
// scene's new one, when the scene comes back), and a target that never comes back lets the step move on.
TEST_F(TutorialEmceeTest, AFingerWhoseTargetGoesAwayHoldsNoTapsUntilItShowsAgain) {
    AddTemplate("UI_Prefabs/Test/Elsewhere", kElsewhere);
    AddTemplate(
        "UI_Prefabs/Test/Cover",
        R"({"name": "Cover", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas", "fields": {"overrideSorting": true, "sortingOrder": 100}}], "children": [
  {"name": "Dim", "ui": true, "rect": {"fill": true}, "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]}
]})");
    Load("UI_Prefabs/Test/Elsewhere");
    int otherClicks = 0;
    Node("Elsewhere/Other")->gameObject()->GetComponent<Motor::Button>()->onClick.AddListener([&] {
        ++otherClicks;
    });
    const Motor::Vector2 other = CentreOf("Elsewhere/Other");
    Motor::GameObject* targets = Node("Go")->parent()->gameObject();
    Script({{"F:Targets/Go", "F:Targets/Go", "F:Targets/Go", "T:30"}});
    RunFor(0.3);
    ASSERT_TRUE(emcee->FingerShown());
    TapAt(other);
    ASSERT_EQ(otherClicks, 0) << "the blocker does not hold a tap beside the finger";

    // Hidden: no finger, nothing held; shown again, the finger points at it and holds the taps again.
    Node("Targets/Go")->gameObject()->SetActive(false);
    RunFor(0.2);
    EXPECT_FALSE(emcee->FingerShown()) << "the finger points at a hidden control";
    TapAt(other);
    EXPECT_EQ(otherClicks, 1) << "a hidden target's finger holds every tap";
    Node("Targets/Go")->gameObject()->SetActive(true);
    RunFor(0.2);
    ASSERT_TRUE(emcee->FingerShown()) << "the finger does not come back to its shown target";
    TapAt(other);
    EXPECT_EQ(otherClicks, 1);
    TapFinger();
    EXPECT_EQ(goClicks, 1);
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(0, 1));

    // Its scene left while a popup covered it: once the popup closes nothing is held; the scene's new
    // target takes the finger.
    ASSERT_TRUE(emcee->FingerShown());
    auto* cover = Open<PopupMenuBase>("UI_Prefabs/Test/Cover");
    ASSERT_NE(cover, nullptr);
    RunFor(0.1);
    ASSERT_FALSE(emcee->FingerShown());
    Motor::Object::Destroy(targets);
    RunFor(0.1);
    cover->gameObject()->SetActive(false);
    RunFor(0.2);
    EXPECT_FALSE(emcee->FingerShown());
    TapAt(other);
    EXPECT_EQ(otherClicks, 2) << "the blocker holds every tap after the finger's target went";
    Load("UI_Prefabs/Test/Targets");
    int newGoClicks = 0;
    Node("Targets/Go")->gameObject()->GetComponent<Motor::Button>()->onClick.AddListener([&] {
        ++newGoClicks;
    });
    RunFor(0.2);
    ASSERT_TRUE(emcee->FingerShown()) << "the finger does not point at the scene's new target";
    TapAt(other);
    EXPECT_EQ(otherClicks, 2);
    TapFinger();
    EXPECT_EQ(newGoClicks, 1);
    RunFor(0.3);
    ASSERT_EQ(At(), std::make_pair(0, 2));

    // Gone for good: the step moves on after the bounded wait, taking no taps meanwhile.
    Motor::Object::Destroy(Node("Targets/Go")->parent()->gameObject());
    RunFor(1.0);
    TapAt(other);
    EXPECT_EQ(otherClicks, 3);
    EXPECT_EQ(At(), std::make_pair(0, 2));
    RunFor(TutorialEmcee::MissingTargetSeconds);
    EXPECT_EQ(At(), std::make_pair(0, 3));
}

// A target off the screen, or a row scrolled out of its list (outside the list's mask), is not shown: no
// finger, and nothing held, for as long as it stays away. It is no target gone: the step waits for it past
// the bounded wait, and once it comes on screen the finger points at it and holds the taps again.
TEST_F(TutorialEmceeTest, AFingerWhoseTargetIsOffTheScreenHoldsNoTapsUntilItComesOnScreen) {
    AddTemplate("UI_Prefabs/Test/Elsewhere", kElsewhere);
    AddTemplate(
        "UI_Prefabs/Test/Rows",
        R"({"name": "Rows", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}], "children": [
  {"name": "View", "ui": true, "rect": {"size": [400, 300], "position": [0, 600]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 0.1], "raycastTarget": false}}, {"type": "Mask"}], "children": [
    {"name": "Row", "ui": true, "rect": {"size": [300, 100], "position": [0, -250]}, "components": [{"type": "Image", "fields": {"color": [1, 1, 1, 1]}}, {"type": "Button"}]}
  ]}
]})");
    Load("UI_Prefabs/Test/Elsewhere");
    Load("UI_Prefabs/Test/Rows");
    int otherClicks = 0;
    Node("Elsewhere/Other")->gameObject()->GetComponent<Motor::Button>()->onClick.AddListener([&] {
        ++otherClicks;
    });
    const Motor::Vector2 other = CentreOf("Elsewhere/Other");
    struct Case {
        const char* what;
        const char* path;
        Motor::Vector2 onScreen; // where it is brought (its anchored position)
    };
    const Case cases[] = {
        {"a control off the screen", "Targets/Beyond", {200.0f, 0.0f}},
        {"a row scrolled out of its list", "Rows/View/Row", {0.0f, 0.0f}},
    };
    std::vector<std::vector<std::string>> script(1);
    for (const Case& c : cases)
        script[0].push_back(std::string("F:") + c.path);
    script[0].push_back("T:30");
    Script(script);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        auto* target = dynamic_cast<Motor::RectTransform*>(Node(c.path));
        ASSERT_NE(target, nullptr);
        int targetClicks = 0;
        target->gameObject()->GetComponent<Motor::Button>()->onClick.AddListener([&] { ++targetClicks; });
        RunFor(0.3);
        ASSERT_EQ(At(), std::make_pair(0, i));
        EXPECT_FALSE(emcee->FingerShown()) << "the finger points at a target off the screen";
        TapAt(other);
        EXPECT_EQ(otherClicks, i + 1) << "the blocker holds every tap while the target is off the screen";
        RunFor(TutorialEmcee::MissingTargetSeconds + 1.0f);
        EXPECT_EQ(At(), std::make_pair(0, i)) << "the step moved on from a target that is there";

        target->SetAnchoredPosition(c.onScreen);
        RunFor(0.2);
        ASSERT_TRUE(emcee->FingerShown()) << "the finger does not point at its target come on screen";
        TapAt(other);
        EXPECT_EQ(otherClicks, i + 1) << "a tap beside the finger went through";
        TapFinger();
        EXPECT_EQ(targetClicks, 1);
        RunFor(0.3);
        EXPECT_EQ(At(), std::make_pair(0, i + 1));
    }
}

// A question or a refusal the game opens stands over everything, also where the finger points beside it:
// the player answers it, and the finger comes back once it has closed.
TEST_F(TutorialEmceeTest, ACommonPopupTakesTheTapsWhereverTheFingerPoints) {
    AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    Testing::ScopedMemoryLoader loader;
    auto row = std::make_shared<Model::Popup>();
    row->id = "ItemBuyFail";
    row->prefabType = "Basic";
    row->titleType = Model::PopupTitleType::Normal;
    row->okButtonType = Model::PopupOkType::Text;
    loader->PutRows("Popup", std::vector<std::shared_ptr<Model::Popup>>{row});
    UI().ResetPopupTable();
    Script({{"F:Targets/Aside", "T:30"}});
    RunFor(0.3);
    ASSERT_TRUE(emcee->FingerShown());
    int confirmed = 0;
    CommonPopupBase* popup = UI().CreateBasicPopup("ItemBuyFail", std::string("Not enough gold"),
                                                   std::string("You need more gold."), 0, nullptr,
                                                   [&](void*, EventArgs<CommonPopupBase*>&) { ++confirmed; });
    ASSERT_NE(popup, nullptr);
    // Its dim takes no tap, so that the finger points beside the popup, not under it.
    auto* dim = popup->FindChild("Bg") != nullptr
                    ? popup->FindChild("Bg")->gameObject()->GetComponent<Motor::Image>()
                    : nullptr;
    ASSERT_NE(dim, nullptr);
    dim->raycastTarget = false;
    RunFor(0.1);
    EXPECT_FALSE(emcee->FingerShown()) << "the finger points past an open popup";
    auto* confirm = dynamic_cast<Motor::RectTransform*>(popup->FindChild("02_Confirm"));
    ASSERT_NE(confirm, nullptr);
    TapAt(Motor::RectTransformUtility::WorldRect(*confirm).center());
    RunFor(0.5);
    EXPECT_EQ(confirmed, 1) << "the tutorial's blocker took the popup's confirm";
    EXPECT_EQ(At(), std::make_pair(0, 0));
    EXPECT_TRUE(emcee->FingerShown()) << "the finger does not come back once the popup closed";
    UI().ResetPopupTable();
}

TEST_F(TutorialEmceeTest, EndTutorialComesOnlyFromTheScreenTapAtPhase7Step1) {
    struct Case {
        int phase;
        std::vector<std::string> steps;
        bool screen;
        long sent;
    };
    const Case cases[] = {
        {7, {"T:0", "D", "S"}, true, 1},             // the closing line's tap
        {7, {"T:0", "F:Targets/Go", "S"}, false, 0}, // a finger tap there
        {6, {"T:0", "D", "S"}, true, 0},             // a line one phase earlier
    };
    for (const Case& c : cases) {
        FunnelManager::Release();
        std::vector<std::vector<std::string>> phases(8, c.steps);
        Script(phases, c.phase);
        RunFor(0.1);
        ASSERT_EQ(At(), std::make_pair(c.phase, 1)) << c.phase;
        if (c.screen)
            TapScreen();
        else
            TapFinger();
        EXPECT_EQ(Sent("end tutorial"), c.sent) << c.phase << (c.screen ? " screen" : " finger");
        // The catcher waits 0.8 s before the next step.
        RunFor(0.5);
        if (c.screen) {
            EXPECT_EQ(emcee->Step(), 1);
        }
        RunFor(0.5);
        EXPECT_EQ(emcee->syncs, 1) << c.phase;
        TutorialEmcee::DestroyTutorial(emcee);
        Frame();
    }
}

TEST_F(TutorialEmceeTest, AnAutomaticCompletionComparesTheStepOnlyWhenAskedTo) {
    for (const bool checkStep : {false, true}) {
        Script({{checkStep ? "A:1:true" : "A:1:false", "T:30", "T:30"}});
        TapFinger(); // the player is quicker than the automatic completion
        EXPECT_EQ(At(), std::make_pair(0, 1));
        RunFor(1.2);
        EXPECT_EQ(emcee->Step(), checkStep ? 1 : 2) << "CheckStep " << checkStep;
        TutorialEmcee::DestroyTutorial(emcee);
        Frame();
    }
}

TEST_F(TutorialEmceeTest, WhenTrainingEndsTheNextPhaseStartsAtItsStep1) {
    auto user = Hub().CurrentUser();
    user->Army().AddTraining(7,
                             std::make_shared<Model::CityQueue>(1, 7, 10, user->Time(), nullptr, 0, false));
    Script({{"C", "T:30"}, {"T:30", "T:30", "T:30"}});
    // The watcher's step moves on at once; the phase waits for the training.
    EXPECT_EQ(At(), std::make_pair(0, 1));
    RunFor(1.0);
    EXPECT_EQ(At(), std::make_pair(0, 1));
    EXPECT_EQ(emcee->syncs, 0);
    user->Army().RemoveTraining(7);
    RunFor(0.2);
    EXPECT_EQ(emcee->syncs, 1);
    EXPECT_EQ(At(), std::make_pair(1, 1));
}

TEST_F(TutorialEmceeTest, AStepWhoseTargetNeverShowsMovesOnAfterItsBoundedWait) {
    Script({{"F:Targets/Nowhere", "M:Targets/Nowhere", "M:Targets/Spot", "T:30"}});
    EXPECT_FALSE(emcee->FingerShown());
    RunFor(TutorialEmcee::MissingTargetSeconds - 1);
    EXPECT_EQ(At(), std::make_pair(0, 0));
    RunFor(1.5);
    // The popup's root never came: the step completed; so does the camera step without a target.
    EXPECT_EQ(At(), std::make_pair(0, 1));
    RunFor(TutorialEmcee::MissingTargetSeconds - 1);
    EXPECT_EQ(emcee->Step(), 1);
    // Then the camera step without a camera places nothing and moves on at the end of its frame.
    RunFor(1.5);
    EXPECT_EQ(emcee->Step(), 3);
}

TEST_F(TutorialEmceeTest, ASceneWaitMovesOnWhenTheSceneLoadsOrAfterItsBoundedWait) {
    Script({{"W", "W", "T:300"}});
    RunFor(0.5);
    EXPECT_EQ(emcee->Step(), 0);
    emcee->CompleteLoading();
    Frame();
    Frame();
    // The next wait starts afresh: no scene comes now, and the step gives up after its bound.
    EXPECT_EQ(emcee->Step(), 1);
    EXPECT_FALSE(emcee->IsLoading());
    RunFor(TutorialEmcee::SceneLoadingSeconds - 1);
    EXPECT_EQ(emcee->Step(), 1);
    RunFor(1.5);
    EXPECT_EQ(emcee->Step(), 2);
}

TEST_F(TutorialEmceeTest, ADialogueStartedBeforeItsSceneIsReadyShowsOnceTheSceneIs) {
    constexpr std::int32_t line = 2;
    auto row = std::make_shared<Model::Dialogue>();
    row->id = line;
    Model::GameData<Model::Dialogue>::LoadData(std::vector<std::shared_ptr<Model::Dialogue>>{row},
                                               [](const Model::Dialogue& d) { return d.Id(); });
    AddTemplate("UI_Prefabs/Test/Line", ScriptJson({{"D:2", "T:300"}}));
    for (const bool ready : {true, false}) {
        auto* city = Scene::Create<DialogueScene>(0);
        SceneManager::Instance()->SetCurrentScene(city);
        Frame();
        emcee = Open<ScriptEmcee>("UI_Prefabs/Test/Line");
        ASSERT_NE(emcee, nullptr);
        emcee->SetPhase(0);
        emcee->Play();
        RunFor(1.0);
        // No tap may pass the line before it shows: the catcher waits with it.
        EXPECT_TRUE(city->shown.empty());
        EXPECT_FALSE(emcee->FullScreenTouchShown());
        if (ready) {
            city->startEnds = true;
            RunFor(0.2);
            EXPECT_EQ(city->shown, std::vector<std::int32_t>{line});
            EXPECT_TRUE(emcee->FullScreenTouchShown());
        } else {
            // A scene that never gets ready holds the player no longer than a scene load.
            RunFor(TutorialEmcee::SceneLoadingSeconds);
            EXPECT_TRUE(city->shown.empty());
            EXPECT_TRUE(emcee->FullScreenTouchShown());
        }
        EXPECT_EQ(At(), std::make_pair(0, 0));
        TutorialEmcee::DestroyTutorial(emcee);
        SceneManager::Instance()->SetCurrentScene(&CurrentScene());
        Motor::Object::Destroy(city->gameObject());
        Frame();
    }
    Model::Dialogue::SetData(nullptr);
}

TEST(TutorialFindPathTest, TheRootNameIsTheTextBeforeTheFirstSlash) {
    const std::pair<const char*, const char*> cases[] = {{"HUD_Town/Group_Left/01_btn", "HUD_Town"},
                                                         {"Popup_Build", "Popup_Build"},
                                                         {"/Popup_Build/Btn", "/Popup_Build/Btn"},
                                                         {"", ""}};
    for (const auto& [path, root] : cases)
        EXPECT_EQ(TutorialFindPath::GetRootName(path), root) << path;
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
