/*
 * Drives an Animator from controllers written as inline JSON. Load turns the text into a
 * controller, Runtime::Tick advances the playing state, and clip events reach a Listener on the
 * same game object, whose recorded calls show what fired and in which order. A second test feeds
 * Load broken controllers and expects a null result with a reason.
 */
#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/IMessageReceiver.h"
#include "engine/Runtime.h"

namespace {

// Accepts "Mark" alone and returns false for other names, so the clip's "Other" event leaves no
// entry in calls.
class Listener : public Motor::Behaviour, public Motor::IMessageReceiver {
public:
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method != "Mark") return false;
        calls.push_back(text);
        return true;
    }
    std::vector<std::string> calls;
};

// The span views the string's own bytes without copying them, so text has to outlive the call.
std::shared_ptr<Motor::AnimatorController> Load(const std::string& text, std::string* error = nullptr) {
    return Motor::AnimatorController::FromJson(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "c", error);
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Motor::Runtime::Reset(); }
    void TearDown() override { Motor::Runtime::Reset(); }
};

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsInOrderOnEveryPass) {
    // The events are listed out of time order (0.75, 0, 0.25, 0.25) on purpose: they must fire by
    // time, not by position in the list.
    auto controller = Load(R"({"clips": [{"name": "Walk", "length": 1, "loop": true, "events": [
        {"time": 0.75, "function": "Mark", "parameter": "c"}, {"time": 0, "function": "Mark", "parameter": "a"},
        {"time": 0.25, "function": "Mark", "parameter": "b"}, {"time": 0.25, "function": "Other"}]}],
      "states": [{"name": "Walk", "clip": "Walk", "speed": 2}, {"name": "Die"}],
      "transitions": [{"from": "*", "to": "Die", "bool": "dead", "value": true}]})");
    ASSERT_TRUE(controller);
    auto* g = Motor::GameObject::Create("Walker");
    auto* listener = g->AddComponent<Listener>();
    auto* animator = g->AddComponent<Motor::Animator>();
    animator->runtimeAnimatorController = controller;
    Motor::Runtime::Tick(0.2f); // speed 2: 0.4 s of clip
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"a", "b"}));
    Motor::Runtime::Tick(0.3f); // to 1.0: wraps to the start, where "a" fires again
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"a", "b", "c", "a"}));
    EXPECT_FLOAT_EQ(animator->currentStateTime(), 0.0f);
    animator->speed = 0.5f;
    // Both speeds multiply: 0.25 s * 2 * 0.5 moves the clip 0.25 s, exactly onto "b", so an event
    // at the end of a step is included.
    Motor::Runtime::Tick(0.25f);
    EXPECT_EQ(listener->calls.back(), "b");
    animator->SetBool("dead", true);
    Motor::Runtime::Tick(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Die");
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo().empty());
    animator->StopPlayback();
    // Rebind returns to the first state and clears the parameters; a "dead" left true would let
    // the "*" transition lead back to Die.
    animator->Rebind();
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_FALSE(animator->GetBool("dead"));
    animator->SetFloat("speed", 1.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
}

TEST_F(AnimatorTest, ControllerDataIsCheckedBeforeUse) {
    for (const char* text :
         {"", "{", R"({"clips": [{"name": "A", "length": -1}]})",
          R"({"clips": [{"name": "A"}, {"name": "A"}]})", R"({"states": [{"name": "S", "clip": "X"}]})",
          R"({"states": [{"name": "S"}], "transitions": [{"from": "S", "to": "T"}]})",
          R"({"clips": [{"name": "A", "events": [{"time": "soon"}]}]})", R"({"clips": 5})"}) {
        // Declared inside the loop so that a message from an earlier text cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(Load(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
