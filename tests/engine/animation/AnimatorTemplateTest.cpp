// The animator as a template carries it: its state machine written inline under "controller", played as
// the screens play it (a state by name, a trigger's switch, the clip now playing and its length).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "tests/support/MotorTest.h"

namespace {

using Motor::Animator;

// A show and a hide played by name, and a slide switched by triggers from a resting state.
constexpr const char* kShowHide =
    R"({"clips": [{"name": "Show", "length": 1.2}, {"name": "Hide", "length": 0.4}],
  "states": [{"name": "Show", "clip": "Show"}, {"name": "Hide", "clip": "Hide"}]})";
constexpr const char* kSlide = R"({"clips": [{"name": "In", "length": 0.25}, {"name": "Out", "length": 0.5}],
  "states": [{"name": "Rest"}, {"name": "In", "clip": "In"}, {"name": "Out", "clip": "Out"}],
  "transitions": [{"from": "*", "to": "In", "trigger": "In"}, {"from": "*", "to": "Out", "trigger": "Out"}]})";

struct TemplateCase {
    const char* what;
    std::string controller; // the field's value as written in the template
    bool read;
    const char* play;    // a state played by name, or none
    const char* trigger; // a trigger set, or none
    const char* state;   // the state one frame later
    float clipLength;    // the length of the clip it plays then (0: none)
};

class AnimatorTemplateTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Motor::RegisterAnimatorType();
    }
    Animator* Instantiate(const std::string& fields) {
        auto prefab = Motor::Prefab::Parse(
            R"({"name": "Banner", "components": [{"type": "Animator", "fields": )" + fields + "}]}",
            "UI_Prefabs/Test/Banner");
        if (!prefab) return nullptr;
        return prefab->Instantiate()->GetComponent<Animator>();
    }
};

TEST_F(AnimatorTemplateTest, TheControllerATemplateCarriesIsPlayedOrRefusedWithAWarning) {
    const std::vector<TemplateCase> cases = {
        {"a state played by name", kShowHide, true, "Hide", nullptr, "Hide", 0.4f},
        {"the first state without a call", kShowHide, true, nullptr, nullptr, "Show", 1.2f},
        {"a trigger switches from the resting state", kSlide, true, nullptr, "Out", "Out", 0.5f},
        {"a resting state plays no clip", kSlide, true, nullptr, nullptr, "Rest", 0.0f},
        {"an unknown state name is ignored", kSlide, true, "Gone", nullptr, "Rest", 0.0f},
        {"a state naming no clip of the controller",
         R"({"clips": [], "states": [{"name": "Show", "clip": "Show"}]})", false, "Show", nullptr, "", 0.0f},
        {"a number", "3", false, "Show", nullptr, "", 0.0f},
        {"a text", R"("Show")", false, "Show", nullptr, "", 0.0f},
        {"a list", R"([{"name": "Show"}])", false, "Show", nullptr, "", 0.0f},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        Animator* animator = Instantiate(R"({"speed": 2, "controller": )" + c.controller + "}");
        ASSERT_NE(animator, nullptr);
        EXPECT_FLOAT_EQ(animator->speed, 2.0f) << "the other fields are read either way";
        EXPECT_EQ(animator->runtimeAnimatorController != nullptr, c.read);
        const auto warnings = log.Messages(Motor::LogType::Warning);
        if (c.read) {
            EXPECT_EQ(warnings, std::vector<std::string>{});
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings.front().find("'Animator.controller'"), std::string::npos) << warnings.front();
            EXPECT_NE(warnings.front().find("UI_Prefabs/Test/Banner"), std::string::npos) << warnings.front();
        }
        if (c.play != nullptr) animator->Play(c.play);
        if (c.trigger != nullptr) animator->SetTrigger(c.trigger);
        Motor::Runtime::Tick(0.01f);
        EXPECT_EQ(animator->currentStateName(), c.state);
        const auto clips = animator->GetCurrentAnimatorClipInfo();
        EXPECT_FLOAT_EQ(clips.empty() ? 0.0f : clips.front()->length, c.clipLength);
    }
}

// Hidden at the end of its slide-out and shown again, the animator starts from its resting state: the
// slide-out's trigger, set on every frame while it played, does not send the next slide-in straight out.
TEST_F(AnimatorTemplateTest, ASwitchedOffAnimatorForgetsItsStateAndTriggers) {
    Animator* animator = Instantiate(std::string(R"({"controller": )") + kSlide + "}");
    ASSERT_NE(animator, nullptr);
    animator->SetTrigger("In");
    Motor::Runtime::Tick(0.3f);
    EXPECT_EQ(animator->currentStateName(), "In");
    for (int frame = 0; frame < 3; ++frame) {
        animator->SetTrigger("Out");
        Motor::Runtime::Tick(0.2f);
    }
    EXPECT_EQ(animator->currentStateName(), "Out");
    EXPECT_TRUE(animator->IsTriggerSet("Out")) << "set again while the state already plays";
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_FALSE(animator->IsTriggerSet("Out"));
    animator->SetTrigger("In");
    for (int frame = 0; frame < 3; ++frame)
        Motor::Runtime::Tick(0.02f);
    EXPECT_EQ(animator->currentStateName(), "In");

    // The controller's text is what the template wrote, for a template written back.
    const Motor::TypeInfo* type = Motor::TypeRegistry::Find("Animator");
    ASSERT_NE(type, nullptr);
    const Motor::FieldInfo* field = type->FindField("controller");
    ASSERT_NE(field, nullptr);
    const Motor::FieldValue written = field->get(*animator);
    const auto* text = std::get_if<std::string>(&written);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->find("\"Rest\""), std::string::npos) << *text;
}

} // namespace
