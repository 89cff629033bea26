/*
 * Runs small intros made of JSON phases and checks their order, timing, skipping and what they
 * leave on the screen. Helper functions write the phases as template text, Play builds the asset
 * and starts its emcee, and RunFor moves time on in whole frames. Two hidden markers in each asset
 * show which phases have run, as a phase that switches a marker on leaves a lasting trace. The
 * later tests look at the intro's screen itself: its narration lines, its size and its skip button
 * with the confirmation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "data/TextKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/IntroEmcee.h"
#include "tutorial/UIIntro.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {
namespace {

// One phase object: its kind and settings, and sub-phases.
std::string Phase(const std::string& name, const std::string& kind, const std::string& fields,
                  const std::string& children = "") {
    // The fields are spliced in as they are, so the caller has to pass valid JSON members without
    // the outer braces.
    std::string out = R"({"name": ")" + name + R"(", "components": [{"type": ")" + kind +
                      R"(", "fields": {)" + fields + "}}]";
    // Sub-phases are nested as child objects; the "children" key is left out when there are none.
    if (!children.empty()) out += R"(, "children": [)" + children + "]";
    return out + "}";
}
// isSequencer is written only when true, so the other cases run with the phase's default.
std::string Delay(const std::string& name, double seconds, bool sequencer = false,
                  const std::string& children = "") {
    return Phase(name, "IntroDelay",
                 R"("time": )" + std::to_string(seconds) + (sequencer ? R"(, "isSequencer": true)" : ""),
                 children);
}
// Leaves its marker active for good, so a test can ask later whether this phase was ever reached.
std::string Show(const std::string& name, const std::string& marker) {
    return Phase(name, "IntroActivateObject", R"("targetFullPath": ")" + marker + R"(", "isActive": true)");
}

// The asset is the intro played last; Shown and PhaseAt look there and not at an earlier one of
// the same test.
class IntroEmceeTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // Phases are named by type in the templates, so their types must be registered before Play
        // builds one.
        RegisterIntroPhases();
        AddSampleTemplate(UIIntro::AssetPath);
        AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    }
    void TearDown() override {
        // The reference is empty when a test never got as far as playing an intro, hence the
        // check. The intro goes before the base fixture takes down the screen.
        if (Motor::Transform* a = asset.Get()) Motor::Object::Destroy(a->gameObject());
        ScreenFixture::TearDown();
    }
    // The intro asset with these phases (and two hidden markers), its emcee attached and started.
    IntroEmcee* Play(const std::string& phases) {
        // The counter gives each intro its own path, because one test can play several with
        // different phases.
        const std::string path = "UI_Prefabs/Test/Intro" + std::to_string(++intros);
        AddTemplate(path, R"({"name": "intro", "children": [{"name": "UI"},
          {"name": "MarkerB", "active": false}, {"name": "MarkerF", "active": false},
          {"name": "Phase", "children": [)" +
                              phases + "]}]}");
        asset = AssetAssist::Instantiate(path, nullptr);
        EXPECT_NE(asset.Get(), nullptr);
        if (asset.Get() == nullptr) return nullptr;
        // The emcee is attached once the asset is complete, so the phases are already there when
        // it starts.
        IntroEmcee* emcee = asset.Get()->gameObject()->AddComponent<IntroEmcee>();
        emcee->StartProcess();
        return emcee;
    }
    // The marker has to exist in the asset, as the result of Find is used without a check.
    bool Shown(const char* marker) const { return asset.Get()->Find(marker)->gameObject()->activeSelf(); }
    IntroPhase* PhaseAt(const std::string& path) const {
        return asset.Get()->Find("Phase/" + path)->gameObject()->GetComponent<IntroPhase>();
    }
    // Rounds up to whole frames, so it can run up to about one frame longer than asked; the tests
    // keep their limits well apart from the times they check.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    Motor::Ref<Motor::Transform> asset;
    int intros = 0;
};

TEST_F(IntroEmceeTest, OnlyASequencerWaitsForItsSubPhases) {
    for (const bool sequencer : {false, true}) {
        // A lasts 0.2 s and its sub-phase 2.0 s. At 0.6 s a plain A is over and B has run, while a
        // sequencer is still held by "Long". At 2.6 s both kinds are done, even if the two times
        // are added up to 2.2 s.
        IntroEmcee* emcee =
            Play(Delay("A", 0.2, sequencer, Delay("Long", 2.0)) + ", " + Show("B", "MarkerB"));
        RunFor(0.6);
        EXPECT_EQ(Shown("MarkerB"), !sequencer) << "sequencer " << sequencer;
        EXPECT_FALSE(PhaseAt("A/Long")->Ended());
        RunFor(2.0);
        EXPECT_TRUE(Shown("MarkerB"));
        // The plain case completes as well, after its sub-phase has had time to finish.
        EXPECT_TRUE(emcee->IsComplete);
    }
}

TEST_F(IntroEmceeTest, SkippingPlaysTheFinalPhaseOnceAndNothingStillQueued) {
    // The final phase lasts 0.3 s and switches on its marker through a sub-phase. 0.1 s after the
    // skip the marker is on but the phase is not over; 0.4 s later it is.
    IntroEmcee* emcee = Play(Delay("A", 5.0) + ", " + Show("B", "MarkerB") + ", " +
                             Delay("Final", 0.3, true, Show("F", "MarkerF")));
    RunFor(0.2);
    emcee->Skip();
    emcee->Skip(); // a second skip changes nothing
    RunFor(0.1);
    EXPECT_TRUE(Shown("MarkerF"));
    EXPECT_FALSE(emcee->IsComplete) << "the final phase still plays";
    RunFor(0.4);
    EXPECT_TRUE(emcee->IsComplete);
    EXPECT_TRUE(PhaseAt("Final")->Ended());
    EXPECT_EQ(emcee->Queued(), 0u);
    // By now 6.7 s have passed, more than A's 5.0 s, so B would have shown itself if the skipped
    // queue were still running.
    RunFor(6.0);
    EXPECT_FALSE(Shown("MarkerB")) << "a queued phase played";

    // Without a "Final" phase the skip just ends the intro.
    IntroEmcee* bare = Play(Delay("A", 5.0) + ", " + Show("B", "MarkerB"));
    RunFor(0.2);
    // A single frame is enough here, as there is nothing left to play.
    bare->Skip();
    Frame();
    EXPECT_TRUE(bare->IsComplete);
}

TEST_F(IntroEmceeTest, NarrationShowsEachLineForItsTimeThenClears) {
    // The keys are parted by commas, with a blank after only the first one, so the split has to
    // trim them for "$$Two" to be found.
    IntroEmcee* emcee =
        Play(Phase("Words", "IntroSpeach", R"("speachKeys": "$$One, $$Two,$$Three", "retainTime": 1.0)"));
    ASSERT_NE(emcee->UI.Get(), nullptr) << "no intro screen";
    UIIntro& ui = *emcee->UI.Get();
    // "-" stands for a slot that is missing or hidden, which keeps it apart from a visible label
    // without text.
    const auto text = [&](std::size_t i) {
        Label* l = ui.Slot(i);
        return l != nullptr && l->gameObject()->activeSelf() ? l->Text().value_or("") : std::string("-");
    };
    Frame();
    EXPECT_EQ(text(0), TextKey::Get("$$One"));
    EXPECT_EQ(text(1), "-");
    // Line i goes into slot i and each is kept for 1.0 s, so the second follows after one second
    // and the third after two.
    RunFor(1.0);
    EXPECT_EQ(text(1), TextKey::Get("$$Two"));
    RunFor(1.0);
    EXPECT_EQ(text(2), TextKey::Get("$$Three"));
    EXPECT_FALSE(emcee->IsComplete);
    // Three lines of 1.0 s end at 3.0 s; the extra tenth lets the phase finish and clear all its
    // slots together.
    RunFor(1.1);
    EXPECT_EQ(text(0), "-");
    EXPECT_EQ(text(2), "-");
    EXPECT_TRUE(emcee->IsComplete);
    // A line past the slots changes nothing.
    ui.PlaySpeach(ui.SlotCount(), "$$Four");
    EXPECT_EQ(text(0), "-");
}

// The intro asset holds its screen under a plain object: the screen still covers the window, its lines
// across the middle, not piled at a corner.
TEST_F(IntroEmceeTest, TheIntroScreenCoversTheWindowThoughItsHolderHasNoRectangle) {
    IntroEmcee* emcee = Play(Phase("Words", "IntroSpeach", R"("speachKeys": "$$One", "retainTime": 1.0)"));
    ASSERT_NE(emcee->UI.Get(), nullptr) << "no intro screen";
    Frame();
    // Without a rectangle of its own the screen couldn't be measured, so the cast is checked
    // first.
    auto* rect = dynamic_cast<Motor::RectTransform*>(emcee->UI.Get()->transform());
    ASSERT_NE(rect, nullptr);
    const Motor::Rect shown = Motor::RectTransformUtility::WorldRect(*rect);
    const float w = static_cast<float>(Motor::Screen::width());
    const float h = static_cast<float>(Motor::Screen::height());
    // The edges are compared with the window's actual size, with one unit of tolerance for
    // rounding.
    EXPECT_NEAR(shown.xMin(), 0.0f, 1.0f);
    EXPECT_NEAR(shown.yMin(), 0.0f, 1.0f);
    EXPECT_NEAR(shown.width, w, 1.0f);
    EXPECT_NEAR(shown.height, h, 1.0f);
    Label* line = emcee->UI.Get()->Slot(0);
    ASSERT_NE(line, nullptr);
    auto* lineRect = dynamic_cast<Motor::RectTransform*>(line->transform());
    ASSERT_NE(lineRect, nullptr);
    const Motor::Rect at = Motor::RectTransformUtility::WorldRect(*lineRect);
    EXPECT_NEAR(at.center().x, w / 2, 1.0f) << "the first line stands across the middle";
    // A centred line could still be as wide as the window or wider, so both ends must lie strictly
    // inside.
    EXPECT_GT(at.xMin(), 0.0f);
    EXPECT_LT(at.xMax(), w);
}

TEST_F(IntroEmceeTest, ADialogueWithoutLinesEndsAtOnce) {
    // No line can be found for this key, so the phase has to end by itself; no tap will come to
    // end it.
    IntroEmcee* emcee = Play(Phase("Talk", "IntroDialogueUI", R"("dialogueKey": 424242)"));
    RunFor(0.2);
    EXPECT_TRUE(emcee->IsComplete);
}

TEST_F(IntroEmceeTest, AnimatedModelsReceiveTheirSoundCallsAndTheLordIsHandedToTheCity) {
    std::vector<Motor::Transform*> lords;
    // The hook is shared and the callback refers to a local list, so it is taken out again below
    // before the list goes away.
    IntroCityLord::SpawnLord() = [&lords](Motor::Transform* target) { lords.push_back(target); };
    // The first phase waits, so the models get their animators before the animation phase looks.
    IntroEmcee* emcee = Play(Delay("Wait", 0.1) + ", " +
                             Phase("Animate", "IntroModelsAnimationControl",
                                   R"("targetFullPath": "MarkerB", "EventName": "Cheer")") +
                             ", " + Phase("Lord", "IntroCityLord", R"("targetFullPath": "MarkerF")"));
    Motor::Transform* models = asset.Get()->Find("MarkerB");
    std::vector<Motor::Animator*> animators;
    for (const char* name : {"Knight", "Archer"}) {
        auto* model = Motor::GameObject::Create(name);
        // False keeps the model's local placement when it gets its parent.
        model->transform()->SetParent(models, false);
        animators.push_back(model->AddComponent<Motor::Animator>());
    }
    // Well past the 0.1 s wait, so the animation and lord phases have both run.
    RunFor(0.5);
    IntroCityLord::SpawnLord() = nullptr;
    EXPECT_TRUE(emcee->IsComplete);
    for (Motor::Animator* animator : animators) {
        // The phase's EventName arrives as a trigger on each animator below the target, not just
        // on the first.
        EXPECT_TRUE(animator->IsTriggerSet("Cheer"));
        auto* sound = animator->gameObject()->GetComponent<IntroAnimationSound>();
        ASSERT_NE(sound, nullptr) << "a model of the prologue has no sound receiver";
        // The receiver answers true for a call it handles and false for one it doesn't know.
        EXPECT_TRUE(sound->ReceiveMessage("AttackSound", ""));
        EXPECT_FALSE(sound->ReceiveMessage("Footstep", ""));
    }
    // Comparing the whole list also proves that the lord was handed over exactly once.
    EXPECT_EQ(lords, std::vector<Motor::Transform*>{asset.Get()->Find("MarkerF")});
}

TEST_F(IntroEmceeTest, TheSkipButtonAsksOnceAndTheConfirmationSkips) {
    // The phase named "Final" switches on the marker directly, so the marker shows that the skip
    // went through it.
    IntroEmcee* emcee = Play(Delay("A", 5.0) + ", " + Show("Final", "MarkerF"));
    ASSERT_NE(emcee->UI.Get(), nullptr);
    UIIntro& ui = *emcee->UI.Get();
    ASSERT_TRUE(ui.BlockerShown());
    // The confirmation is the sample "Popup" table's row.
    Model::DataLoader::SetInstance(std::make_shared<Testing::FolderDataLoader>(SKARVO_SAMPLE_ASSETS_DIR));
    // Drops the popup table kept so far, so that the next lookup reads it through the loader
    // installed just above.
    UI().ResetPopupTable();
    ui.ClickSkip();
    // The loader is needed only while the click looks up its popup row.
    Model::DataLoader::SetInstance(nullptr);
    ASSERT_NE(UI().StackTop(), nullptr) << "no confirmation";
    // The question stands over the narration's lines.
    ASSERT_NE(UI().StackTop()->UICanvas(), nullptr);
    EXPECT_GT(UI().StackTop()->UICanvas()->sortingOrder(), ui.UICanvas()->sortingOrder());
    // While the question is open the intro is on hold and the blocker is down.
    EXPECT_TRUE(ui.Holding);
    EXPECT_FALSE(ui.BlockerShown());
    const std::size_t stacked = UI().StackCount();
    ui.ClickSkip(); // a second tap while the confirmation is open
    EXPECT_EQ(UI().StackCount(), stacked);
    // Accepting releases the hold and skips. A's 5.0 s are far from over, so only the skip can
    // complete the intro this early.
    UI().StackTop()->InvokeOkCallback();
    RunFor(0.2);
    EXPECT_FALSE(ui.Holding);
    EXPECT_TRUE(Shown("MarkerF"));
    EXPECT_TRUE(emcee->IsComplete);
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
