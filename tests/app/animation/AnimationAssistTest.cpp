/*
 * Animations are driven here with hand-chosen frame times, and the tests check which callbacks
 * ran, in what order and for which object. Most tests parse a small two-state controller, attach
 * it to an object with an Animator and an AnimationAssist, register callbacks by clip name, then
 * advance the runtime and compare the record. The callbacks are backed by events stored in the
 * clip, so objects with the same controller share those events. Registration therefore comes
 * before the frames that should fire it. The last test repeats the round trip with the shipped
 * resources.
 */
#include "app/animation/AnimationAssist.h"

#include <string>
#include <vector>

#include "app/animation/EffectAnimation.h"
#include "engine/Animator.h"
#include "engine/animation/SkeletonData.h"
#include "engine/graphics/Renderer.h"
#include "tests/app/AppTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

// Attack lasts 0.5 s and does not loop, so its end is reached once per play and the exit
// transition can then lead back to Idle. The times in the tests below are worked out from these
// lengths.
constexpr const char* kController = R"({
  "clips": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "Attack", "length": 0.5}],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Attack", "clip": "Attack"}],
  "transitions": [{"from": "Idle", "to": "Attack", "trigger": "attack"},
                  {"from": "Attack", "to": "Idle", "exit": true}]
})";

// Every call parses a new controller, so events added to its clips in one test cannot show up in
// another. The bytes are viewed in place through the span, which is why the string has to live
// until FromJson returns. EXPECT is used because the fatal ASSERT form cannot stand in a function
// that returns a value.
std::shared_ptr<Motor::AnimatorController> Controller() {
    const std::string text = kController;
    std::string error;
    auto c = Motor::AnimatorController::FromJson(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "Monster", &error);
    EXPECT_TRUE(c) << error;
    return c;
}

class AnimationAssistTest : public AppTest::AppTest {
protected:
    // The object is inactive while it is put together, so the Animator already has its controller,
    // and AnimationAssist already finds an Animator beside it, when activation starts them.
    AnimationAssist* Make(const char* name, const std::shared_ptr<Motor::AnimatorController>& controller) {
        auto* g = Motor::GameObject::Create(name);
        g->SetActive(false);
        g->AddComponent<Motor::Animator>()->runtimeAnimatorController = controller;
        auto* assist = g->AddComponent<AnimationAssist>();
        g->SetActive(true);
        return assist;
    }
    static void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Motor::Runtime::Tick(dt);
    }
};

// Covers one Attack from trigger to exit. The callbacks append to a local list by reference, so
// the list shows both the order and the number of calls.
TEST_F(AnimationAssistTest, StartAndEndCallbacksRunOnTheClipTimeline) {
    auto controller = Controller();
    AnimationAssist* a = Make("Orc", controller);
    std::vector<std::string> calls;
    a->RegisterStartEvent("Attack", [&] { calls.push_back("start"); });
    a->RegisterEndEvent("Attack", [&] { calls.push_back("end"); });
    a->RegisterEndEvent("Attack", [&] { calls.push_back("end2"); }); // same key: in registration order
    a->RegistEvent("Attack", 0.25f, [&] { calls.push_back("hit"); });
    // A clip name the controller does not have is accepted without effect: the clip below still
    // has three events and "never" is not recorded.
    a->RegisterStartEvent("Missing", [&] { calls.push_back("never"); });
    // Four callbacks were registered for Attack but the two end callbacks have the same name and
    // time, so they share one event: start, 0.25 s and 0.5 s make three.
    EXPECT_EQ(controller->FindClip("Attack")->events.size(), 3u);
    // The end event was added before the 0.25 s one and still sits last, so the list is ordered by
    // time and not by registration.
    EXPECT_EQ(controller->FindClip("Attack")->events[2].stringParameter, "Attack0.5");

    Tick(0.1f); // the default state, Idle, plays
    EXPECT_TRUE(a->EqualStateName("Idle"));
    a->SetTrigger("attack");
    Tick(0.1f); // the trigger starts Attack and its start event fires with the first step
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    EXPECT_EQ(a->GetCurrentAnimationClip()->name, "Attack");
    Tick(0.1f);
    EXPECT_EQ(calls.size(), 1u); // 0.2 s
    Tick(0.1f);
    EXPECT_EQ(calls.back(), "hit"); // 0.3 s
    // Attack goes from 0.3 s to its full 0.5 s in this step, which fires the shared end event and
    // with it both end callbacks.
    Tick(0.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "hit", "end", "end2"}));
    Tick(0.1f); // the exit transition goes back to Idle
    EXPECT_TRUE(a->EqualStateName("Idle"));
    EXPECT_EQ(calls.size(), 4u);
}

// Both objects use the same controller and so the same clip. The second registration finds the end
// event already there and adds no other, yet the event must reach only the object whose Animator
// is playing.
TEST_F(AnimationAssistTest, TwoObjectsShareOneEndEventAndEachRunsItsOwnCallback) {
    auto controller = Controller();
    AnimationAssist* first = Make("A", controller);
    AnimationAssist* second = Make("B", controller);
    int firstEnds = 0, secondEnds = 0;
    first->RegisterEndEvent("Attack", [&] { ++firstEnds; });
    second->RegisterEndEvent("Attack", [&] { ++secondEnds; });
    EXPECT_EQ(controller->FindClip("Attack")->events.size(), 1u);
    first->Play("Attack");
    // Two frames of 0.3 s make 0.6 s, which passes the end at 0.5 s once. The second object stays
    // in Idle meanwhile, so its counter must remain 0.
    Tick(0.3f, 2);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);
    second->Play("Attack");
    Tick(0.3f, 2);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 1);
}

// Takes the two ways an Animator can be off one at a time: first the component disabled, then its
// object inactive. Calls made in that time are dropped and queries answer false or null.
TEST_F(AnimationAssistTest, GuardedOperationsDoNothingWhileTheAnimatorIsOff) {
    AnimationAssist* a = Make("Orc", Controller());
    Tick(0.1f);
    a->AnimatorComponent()->SetEnabled(false);
    a->SetTrigger("attack");
    EXPECT_FALSE(a->AnimatorComponent()->IsTriggerSet("attack")); // not queued either
    a->SetBool("dead", true);
    EXPECT_FALSE(a->AnimatorComponent()->GetBool("dead"));
    EXPECT_FALSE(a->EqualStateName("Idle"));
    EXPECT_EQ(a->GetCurrentAnimationClip(), nullptr);
    // Enabled again first, so that the inactive object is the only reason left for the next query
    // to fail.
    a->AnimatorComponent()->SetEnabled(true);
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->EqualStateName("Idle"));
    a->gameObject()->SetActive(true);
    // One call switches both components, the assist itself and the Animator it works on.
    a->SetEnable(false);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(a->AnimatorComponent()->enabled());
}

// A key is the clip name followed directly by the time in its short form, so 1.0 gives "Die1" and
// not "Die1.0". Times count as equal within a small tolerance: gaps of 0.005 and 0.009 pass, a gap
// of 0.25 does not.
TEST_F(AnimationAssistTest, ActionKeysAndTheTimeRule) {
    EXPECT_EQ(AnimationAssist::GetActionKey("Die", 0.5f), "Die0.5");
    EXPECT_EQ(AnimationAssist::GetActionKey("Die", 1.0f), "Die1");
    EXPECT_EQ(AnimationAssist::GetActionKey("Die", 0.0f), "Die0");
    struct Case {
        float a, b;
        bool equal;
    };
    for (Case c : {Case{0.5f, 0.505f, true}, Case{0.25f, 0.5f, false}, Case{0.0f, 0.5f, false},
                   Case{1.0f, 1.009f, true}, Case{0.0f, 0.009f, true}}) {
        EXPECT_EQ(AnimationAssist::EqualTime(c.a, c.b), c.equal) << c.a << " " << c.b;
    }
}

TEST_F(AnimationAssistTest, ParticleLifetimeOfTheFirstSystemBelow) {
    Tarnwick::Skarvo::Testing::LogCapture log;
    auto* root = Motor::GameObject::Create("Fx");
    // With no particle system on the object or below it the answer is 0 and an information line is
    // logged, not an error.
    EXPECT_FLOAT_EQ(AnimationAssist::GetParticleSystemLifetimeMax(root), 0.0f);
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Info, "Not found ParticalSystem Component"));
    auto* child = Motor::GameObject::Create("Spark");
    child->transform()->SetParent(root->transform(), false);
    child->SetActive(false); // inactive ones count
    child->AddComponent<Motor::ParticleSystem>()->main.startLifetime.constantMax = 1.75f;
    EXPECT_FLOAT_EQ(AnimationAssist::GetParticleSystemLifetimeMax(root), 1.75f);
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Info, "SparktotalLength : 1.75"));
}

TEST_F(AnimationAssistTest, EffectAnimationShowsAndHidesItsObject) {
    auto* g = Motor::GameObject::Create("Banner");
    g->SetActive(false);
    g->AddComponent<Motor::Animator>()->runtimeAnimatorController = Controller();
    auto* effect = g->AddComponent<EffectAnimation>();
    g->SetActive(true);
    Tick(0.1f);
    effect->Stop();
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FALSE(effect->AnimatorComponent()->isPlayingBack());
    // The qualified name selects the base class version, which shows the object again and resumes
    // playback. The plain call below runs EffectAnimation's own Play, which leaves the state at
    // time 0 although Idle had already run for 0.1 s.
    effect->AnimationAssist::Play();
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(effect->AnimatorComponent()->isPlayingBack());
    effect->Play();
    EXPECT_TRUE(effect->EqualStateName("Idle"));
    EXPECT_FLOAT_EQ(effect->AnimatorComponent()->currentStateTime(), 0.0f);
}

} // namespace

namespace {

class SampleAnimationTest : public AppTest::AppTest {};

TEST_F(SampleAnimationTest, ShippedControllerAndSkeletonLoad) {
    Motor::Resources::SetFolder(SKARVO_BUILTIN_RESOURCES_DIR);
    auto controllerBytes = Motor::Resources::LoadBytes("Animation/Monster");
    auto skeletonBytes = Motor::Resources::LoadBytes("Animation/Hero");
    // The folder is reset before the assertions because a failing ASSERT leaves the test at once
    // and would keep the setting for the tests that follow.
    Motor::Resources::SetFolder({});
    ASSERT_TRUE(controllerBytes);
    ASSERT_TRUE(skeletonBytes);
    std::string error;
    auto controller = Motor::AnimatorController::FromJson(*controllerBytes, "Monster", &error);
    ASSERT_TRUE(controller) << error;
    auto* g = Motor::GameObject::Create("Monster");
    g->SetActive(false);
    g->AddComponent<Motor::Animator>()->runtimeAnimatorController = controller;
    auto* assist = g->AddComponent<AnimationAssist>();
    g->SetActive(true);
    int hits = 0;
    assist->RegisterEndEvent("Attack", [&] { ++hits; });
    Motor::Runtime::Tick(0.1f);
    assist->SetTrigger("attack");
    // Six frames of 0.1 s have to be enough for the shipped Attack to start, reach its end exactly
    // once and return to Idle.
    for (int i = 0; i < 6; ++i)
        Motor::Runtime::Tick(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(assist->EqualStateName("Idle"));
    EXPECT_TRUE(Motor::SkeletonData::FromJson(*skeletonBytes, "Hero", &error)) << error;
}

} // namespace
