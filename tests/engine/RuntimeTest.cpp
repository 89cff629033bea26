/*
 * Drives the engine loop by hand and checks the clock, the fixed steps run per frame, the refusal
 * of bad or nested ticks, and what a reset leaves behind. Small behaviours attached to game
 * objects count their callbacks, and the tests read those counts once the frames have run. Time,
 * screen, input and render settings are global, so a value set in a test holds for the ticks that
 * follow it until something changes or resets it.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class StepCounter : public Behaviour {
public:
    void FixedUpdate() override {
        ++fixedSteps;
        // Sampled inside the callback because the same call gives the fixed step here and the
        // scaled frame time in Update. A 0.1 s frame at scale 0.5 gives 0.02 here and 0.05 there.
        fixedDelta = Time::deltaTime();
    }
    void Update() override {
        ++updates;
        frameDelta = Time::deltaTime();
    }
    int fixedSteps = 0;
    int updates = 0;
    float fixedDelta = 0.0f;
    float frameDelta = 0.0f;
};

class RuntimeTest : public MotorTest::EngineTest {};

TEST_F(RuntimeTest, TimeAdvancesWithTheScaleAndRealTimeDoesNot) {
    Time::SetTimeScale(0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);

    Time::SetTime(10.0);
    // The scale is still 0.5, so this frame adds 0.25 s to the 10 s just set.
    Runtime::Tick(0.5f);
    EXPECT_FLOAT_EQ(Time::time(), 10.25f) << "values set by a test are the base the loop goes on from";
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), std::invalid_argument);
}

struct FixedCase {
    float frameTime;
    float timeScale;
    // Whole 0.02 s steps that fit in the scaled frame: 0.1 s at scale 0.5 is 0.05 s, so two steps
    // with 0.01 s left over.
    int expectedSteps;
};

class FixedStepTest : public RuntimeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, FixedStepsAccumulateScaledTime) {
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::SetTimeScale(GetParam().timeScale);
    Runtime::Tick(GetParam().frameTime);
    EXPECT_EQ(counter->fixedSteps, GetParam().expectedSteps);
    // With no step run, fixedDelta still holds its initial 0 and the comparison would fail.
    if (counter->fixedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
    }
    // The cap limits the steps alone: in the 5 s case Update still sees the full 5 s.
    EXPECT_FLOAT_EQ(counter->frameDelta, GetParam().frameTime * GetParam().timeScale);
}

INSTANTIATE_TEST_SUITE_P(Steps, FixedStepTest,
                         ::testing::Values(FixedCase{0.01f, 1.0f, 0}, FixedCase{0.02f, 1.0f, 1},
                                           FixedCase{0.1f, 1.0f, 5}, FixedCase{0.1f, 0.5f, 2},
                                           FixedCase{0.1f, 0.0f, 0},
                                           // a long frame is capped at a third of a second of steps
                                           FixedCase{5.0f, 1.0f, 16}));

TEST_F(RuntimeTest, PartialStepsCarryOverToLaterFrames) {
    auto* counter = GameObject::Create("c")->AddComponent<StepCounter>();
    Frames(4, 0.015f); // 0.06 s in total
    // The remainders carry the count: 0.015 gives no step, 0.030 one (0.010 left), 0.025 one
    // (0.005 left), 0.020 one. Without the carry each frame would be too short for any step.
    EXPECT_EQ(counter->fixedSteps, 3);
    EXPECT_EQ(counter->updates, 4);
}

class Reenterer : public Behaviour {
public:
    void Update() override { Runtime::Tick(0.1f); }
};

TEST_F(RuntimeTest, TickRefusesBadFrameTimesAndReentry) {
    EXPECT_THROW(Runtime::Tick(-0.1f), std::invalid_argument);
    EXPECT_THROW(Runtime::Tick(std::numeric_limits<float>::infinity()), std::invalid_argument);
    GameObject::Create("r")->AddComponent<Reenterer>();
    Runtime::Tick(0.1f);
    // The nested Tick throws inside Update; the outer one logs that exception and finishes
    // normally. A frame count of 1 then shows that no refused call counted as a frame.
    ASSERT_EQ(log.Messages(LogType::Exception).size(), 1u);
    EXPECT_NE(log.Messages(LogType::Exception)[0].find("logic_error"), std::string::npos);
    EXPECT_EQ(Time::frameCount(), 1);
}

class DestroyCounter : public Behaviour {
public:
    // The counter belongs to the test, since the component no longer exists when the count is
    // read. It must outlive the component.
    explicit DestroyCounter(int* count) : count_(count) {}
    void OnDestroy() override { ++*count_; }

private:
    int* count_;
};

TEST_F(RuntimeTest, ResetDestroysEverythingAndRestoresTheDefaults) {
    int destroyed = 0;
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<DestroyCounter>(&destroyed);
    Object::DontDestroyOnLoad(keeper);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(keeper->transform());
    child->AddComponent<DestroyCounter>(&destroyed);
    Ref<GameObject> ref = child;
    Time::SetTimeScale(0.25f);
    Screen::SetResolution(10, 10);
    Input::acceleration = {1, 2, 3};
    RenderSettings::fog = true;
    Application::isPlaying = false;
    Frames(3);

    Runtime::Reset();
    // Both the object kept across loads and its child are destroyed, once each. The raw pointers
    // must not be used from here on; the Ref turns false instead.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Runtime::objectCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Input::acceleration, Vector3::zero);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_TRUE(Application::isPlaying);
}

} // namespace
