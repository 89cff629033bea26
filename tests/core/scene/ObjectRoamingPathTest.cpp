/*
 * Drives an ObjectRoamingPath frame by frame and checks the order in which it visits its child
 * points, when it stays or walks, and which triggers reach the figure's animator. MakePath
 * assembles a path with the given number of points around the shared figure and hooks its Stay and
 * Walk events, which append to states. The tests then either call the count and state methods
 * directly or run frames and compare positions, targets and event times. The remaining tests cover
 * a path with a single point, a path without a figure, and gizmo drawing.
 */
#include "core/scene/ObjectRoamingPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Gizmos.h"
#include "engine/Time.h"
#include "tests/support/MotorTest.h"

using Motor::Vector3;
using Tarnwick::Skarvo::EventArgs;
using Tarnwick::Skarvo::Client::ObjectRoamingPath;
using Tarnwick::Skarvo::Client::RoamingState;

namespace {

// A path object with points along x, 10 apart, and a figure standing on the first point. The component
// is configured on the inactive path object and created by activating it, as a scene load would.
class ObjectRoamingPathTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BaseTimer::SetGlobalTimeScale(0.0f);
        figure = Motor::GameObject::Create("Figure");
        animator = figure->AddComponent<Motor::Animator>();
    }

    // By the time this returns, activation has already chosen the first target and state, so
    // whatever matters at creation has to be set before SetActive(true).
    ObjectRoamingPath* MakePath(int points, bool idleStart) {
        pathObject = Motor::GameObject::Create("Path");
        pathObject->SetActive(false);
        for (int i = 0; i < points; ++i) {
            auto* point = Motor::GameObject::Create("P" + std::to_string(i))->transform();
            point->SetParent(pathObject->transform());
            point->SetPosition(Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
        }
        auto* roaming = pathObject->AddComponent<ObjectRoamingPath>();
        roaming->UseStartingPointIdle = idleStart;
        // At 50 units a second one 10-unit leg takes 0.2 s, so a lap over four points (0 to 30 and
        // back) takes 1.2 s.
        roaming->MoveSpeed = 50.0f;
        roaming->StayTime = 1.0f;
        roaming->SetRoamingObject(figure->transform());
        // Attached before activation because an idle start raises its first Stay while the path is
        // being activated; attached later, states would begin with Walk.
        roaming->Stay += [this](void*, EventArgs<>&) {
            states.push_back({"Stay", Motor::Time::time(), X()});
        };
        roaming->Walk += [this](void*, EventArgs<>&) {
            states.push_back({"Walk", Motor::Time::time(), X()});
        };
        pathObject->SetActive(true);
        return roaming;
    }

    // Reads the original figure even after a test has handed the path another one.
    float X() const { return figure->transform()->position().x; }

    // One raised event, with the engine time and the figure's x at the moment it was raised.
    struct Change {
        std::string state;
        float time;
        float x;
    };

    Motor::GameObject* figure = nullptr;
    Motor::Animator* animator = nullptr;
    Motor::GameObject* pathObject = nullptr;
    std::vector<Change> states;
};

} // namespace

// The two ends turn differently: the last point is targeted once (2, 3, 2), the first twice in a
// row (1, 0, 0, 1).
TEST_F(ObjectRoamingPathTest, VisitsTheFourPointsUpAndDownArrivingTwiceAtTheFirst) {
    ObjectRoamingPath* roaming = MakePath(4, false);
    // The starting value is taken before the loop, so seven steps give eight entries.
    std::vector<int32_t> visits{roaming->CurrentRoamingCount()};
    for (int i = 0; i < 7; ++i) {
        roaming->IncleaseRoamingCount();
        visits.push_back(roaming->CurrentRoamingCount());
        EXPECT_EQ(roaming->CurrentRoamingPath.Get(), pathObject->transform()->GetChild(visits.back()));
    }
    EXPECT_EQ(visits, (std::vector<int32_t>{1, 2, 3, 2, 1, 0, 0, 1}));
}

TEST_F(ObjectRoamingPathTest, WalksBackAndForthWithoutStaying) {
    ObjectRoamingPath* roaming = MakePath(4, false);
    // Starting in Walk sets the Move trigger but raises no event, which is why states is still
    // empty at the end.
    EXPECT_EQ(roaming->GetRoamingState(), RoamingState::Walk);
    EXPECT_TRUE(animator->IsTriggerSet("Move"));

    std::vector<int32_t> targets;
    float farthest = 0.0f;
    // Sixty frames cover at most 150 units, two and a half laps of 60, enough for a whole lap of
    // targets.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, 0.05f); // 2.5 units a frame
        farthest = std::max(farthest, X());
        // Only changes of target are kept, so the double visit to point 0 shows as one entry here,
        // unlike in the count test.
        if (targets.empty() || targets.back() != roaming->CurrentRoamingCount())
            targets.push_back(roaming->CurrentRoamingCount());
    }
    EXPECT_GE(farthest, 29.0f);
    ASSERT_GE(targets.size(), 6u);
    EXPECT_EQ(std::vector<int32_t>(targets.begin(), targets.begin() + 6),
              (std::vector<int32_t>{1, 2, 3, 2, 1, 0}));
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ObjectRoamingPathTest, IdleStartStaysAtTheFirstPointEachTimeOnTheWayDown) {
    ObjectRoamingPath* roaming = MakePath(4, true);
    EXPECT_EQ(roaming->GetRoamingState(), RoamingState::Stay);
    EXPECT_TRUE(animator->IsTriggerSet("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Move"));

    // Ten simulated seconds; the four entries read below need about 3.2 s: a 1 s stay, a 1.2 s lap
    // and another 1 s stay.
    Frames(200, 0.05f);
    // The creation hook's stay came before the frames; then walks and stays alternate.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states[0].state, "Stay");
    EXPECT_EQ(states[1].state, "Walk");
    EXPECT_GE(states[1].time, 1.0f);
    EXPECT_EQ(states[2].state, "Stay");
    EXPECT_LT(states[2].x, 1.0f); // back at the first point
    EXPECT_EQ(states[3].state, "Walk");
    // The stay lasts StayTime, with room for float rounding below and for two 0.05 s frames above.
    EXPECT_GE(states[3].time - states[2].time, 1.0f - 1e-4f);
    EXPECT_LT(states[3].time - states[2].time, 1.1f);
    // A full lap (up to 30 and back) lies between the two stays.
    EXPECT_GE(states[2].time - states[1].time, 2.0f * 30.0f / 50.0f - 0.1f);
}

TEST_F(ObjectRoamingPathTest, StateChangesSetTriggersAndRaiseOnce) {
    ObjectRoamingPath* roaming = MakePath(3, false);
    roaming->ChangeWork(); // already walking: nothing
    EXPECT_TRUE(states.empty());

    // The first call changes the state; the second finds Stay already current and raises nothing,
    // hence one entry.
    roaming->ChangeStay();
    roaming->ChangeStay();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_TRUE(animator->IsTriggerSet("Idle"));
    // Move was set when walking began, so entering Stay has to clear it; otherwise both triggers
    // would be pending.
    EXPECT_FALSE(animator->IsTriggerSet("Move"));
    EXPECT_TRUE(roaming->StayTimer().IsPlaying());

    // A new figure set while staying starts idle.
    auto* other = Motor::GameObject::Create("Other");
    auto* otherAnimator = other->AddComponent<Motor::Animator>();
    roaming->SetRoamingObject(other->transform());
    EXPECT_TRUE(otherAnimator->IsTriggerSet("Idle"));
    EXPECT_FALSE(otherAnimator->IsTriggerSet("Move"));
    EXPECT_EQ(roaming->RoamingAnimatorAssist.Get(), otherAnimator);

    roaming->ChangeWork();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1].state, "Walk");
    EXPECT_TRUE(otherAnimator->IsTriggerSet("Move"));
    EXPECT_FALSE(otherAnimator->IsTriggerSet("Idle"));
    EXPECT_FALSE(roaming->StayTimer().IsPlaying());
}

TEST_F(ObjectRoamingPathTest, AnInactiveAnimatorTakesNoTriggers) {
    auto* hidden = Motor::GameObject::Create("Hidden");
    auto* hiddenAnimator = hidden->AddComponent<Motor::Animator>();
    hidden->SetActive(false);
    ObjectRoamingPath* roaming = MakePath(3, false);
    // On an active figure this would set Move and ChangeStay would set Idle, so both triggers are
    // checked.
    roaming->SetRoamingObject(hidden->transform());
    roaming->ChangeStay();
    EXPECT_FALSE(hiddenAnimator->IsTriggerSet("Move"));
    EXPECT_FALSE(hiddenAnimator->IsTriggerSet("Idle"));
}

TEST_F(ObjectRoamingPathTest, APathOfOnePointHasNoTarget) {
    ObjectRoamingPath* roaming = MakePath(1, false);
    EXPECT_FALSE(roaming->CurrentRoamingPath);
    // Put away from the only point at x = 0, so that a step towards it would show in X().
    figure->transform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    Frames(10, 0.05f);
    EXPECT_EQ(X(), 5.0f);
    EXPECT_EQ(roaming->CurrentRoamingCount(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ObjectRoamingPathTest, NothingMovesWithoutAFigure) {
    // Built by hand because MakePath assigns a figure.
    pathObject = Motor::GameObject::Create("Path");
    for (int i = 0; i < 2; ++i)
        Motor::GameObject::Create("P")->transform()->SetParent(pathObject->transform());
    auto* roaming = pathObject->AddComponent<ObjectRoamingPath>();
    Frames(5, 0.05f);
    // The count keeps its starting target, 1: with no figure there is no arrival to advance it.
    EXPECT_EQ(roaming->CurrentRoamingCount(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ObjectRoamingPathTest, DrawsAGreenSphereAtEachChild) {
    MakePath(3, false);
    Motor::Gizmos::SetRecording(true);
    pathObject->GetComponent<ObjectRoamingPath>()->OnDrawGizmos();
    const auto& drawn = Motor::Gizmos::commands();
    ASSERT_EQ(drawn.size(), 3u);
    // Commands come in child order, so sphere i sits at x = 10 * i: 0, 10 and 20.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, Motor::GizmoCommand::Kind::WireSphere);
        EXPECT_EQ(drawn[i].color, Motor::Color::green);
        EXPECT_EQ(drawn[i].radius, 1.0f);
        EXPECT_EQ(drawn[i].a, Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
    }
}
