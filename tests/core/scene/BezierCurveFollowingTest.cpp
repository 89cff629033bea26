/*
 * Runs BezierCurveFollowing as an engine coroutine and watches what it reports. Follow moves a
 * transform along the curve, raises Start, calls ArrivePointAction with an index for each segment,
 * and at the end raises Finish or, with Loop set, begins again. FollowEditor does this with a
 * model that it makes from a prefab and that is destroyed at the finish. An exception inside the
 * coroutine does not reach the test: the engine logs it, so the tests look for failures in the
 * log.
 */
#include "core/scene/BezierCurveFollowing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/StandardExceptions.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "tests/support/MotorTest.h"

using Motor::Vector3;
using Tarnwick::Skarvo::EventArgs;
using Tarnwick::Skarvo::Client::BezierCurve;
using Tarnwick::Skarvo::Client::BezierCurveFollowing;

namespace {

using Factor = BezierCurveFollowing::AnimationFactor;

// A curve of points along x, 10 apart, with the follower component configured before its creation hook.
class BezierCurveFollowingTest : public MotorTest::EngineTest {
protected:
    // Activation is what runs the creation hooks, so the object stays inactive until points,
    // settings and handlers are in place. The handlers capture the fixture and write to its
    // counters. Points lie at x = 0, 10, 20 and so on, which puts the first one where a new mover
    // already stands.
    BezierCurveFollowing* MakeCurve(int points, bool loop) {
        curveObject = Motor::GameObject::Create("Curve");
        curveObject->SetActive(false);
        auto* curve = curveObject->AddComponent<BezierCurve>();
        for (int i = 0; i < points; ++i) {
            auto* point = Motor::GameObject::Create("P" + std::to_string(i))->transform();
            point->SetParent(curveObject->transform());
            point->SetPosition(Vector3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
            curve->AddPoint(point);
        }
        auto* following = curveObject->AddComponent<BezierCurveFollowing>();
        following->Loop = loop;
        following->Duration = 1.0f;
        following->ArrivePointAction = [this](int32_t index) { arrived.push_back(index); };
        following->Start += [this](void*, EventArgs<>&) { ++started; };
        following->Finish += [this](void*, EventArgs<>&) { ++finished; };
        curveObject->SetActive(true);
        return following;
    }

    static Motor::Transform* MakeMover() { return Motor::GameObject::Create("Mover")->transform(); }

    Motor::GameObject* curveObject = nullptr;
    std::vector<int32_t> arrived;
    int started = 0;
    int finished = 0;
};

} // namespace

TEST_F(BezierCurveFollowingTest, OnePointFailsBeforeStart) {
    BezierCurveFollowing* following = MakeCurve(1, false);
    following->StartCoroutine(following->Follow(MakeMover()));
    EXPECT_EQ(log.Messages(Motor::LogType::Exception),
              (std::vector<std::string>{"MotorException: There must be at least two points."}));
    // The number of points is checked before Start is raised, so subscribers see neither a start
    // nor an arrival.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(arrived.empty());
}

TEST_F(BezierCurveFollowingTest, RunWithoutLoopReportsEachPointThenFinishes) {
    BezierCurveFollowing* following = MakeCurve(3, false);
    following->EditorTesting = true;
    Motor::Transform* mover = MakeMover();
    following->StartCoroutine(following->Follow(mover));
    // StartCoroutine runs the coroutine at once up to its first wait, so Start has been raised
    // although no frame has passed.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(mover->position(), Vector3::zero);

    // 200 frames of 0.03 s make 6 s, against a Duration of 1 s.
    Frames(200, 0.03f);
    // The index belongs to the segment, not to the point reached: three points make two segments,
    // so 2 is not reported.
    EXPECT_EQ(arrived, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(finished, 1);
    // The flag was set by hand above; the end of the run has to clear it.
    EXPECT_FALSE(following->EditorTesting);
    // A point counts as reached from a short distance away, so the mover may stop a little before
    // x = 20.
    EXPECT_LT(Vector3::Distance(mover->position(), Vector3(20.0f, 0.0f, 0.0f)), 1.0f);
    // It turned from its initial heading (+z) toward the points (+x).
    EXPECT_LT(
        Motor::Quaternion::Angle(mover->localRotation(), Motor::Quaternion::LookRotation(Vector3::right)),
        80.0f);
    EXPECT_TRUE(log.Messages(Motor::LogType::Exception).empty());
}

TEST_F(BezierCurveFollowingTest, LoopStartsOverAtTheFirstPoint) {
    BezierCurveFollowing* following = MakeCurve(3, true);
    following->StartCoroutine(following->Follow(MakeMover()));
    Frames(400, 0.03f);
    ASSERT_GE(arrived.size(), 6u);
    // Two segments make the reports alternate 0, 1, 0, 1, so i % 2 is the index expected. At least
    // six reports mean that the run has started over twice or more.
    for (std::size_t i = 0; i < arrived.size(); ++i)
        EXPECT_EQ(arrived[i], static_cast<int32_t>(i % 2)) << "at " << i;
    EXPECT_EQ(finished, 0);
}

TEST_F(BezierCurveFollowingTest, AStepThatOvershootsThePointStopsOnItAndArrives) {
    // 4 units a frame would pass 8 and 12, never within 1.0 of the point at 10: the parameter stops at the
    // segment's end, so the mover stands on the point and the run finishes.
    BezierCurveFollowing* following = MakeCurve(2, false);
    following->Duration = 0.1f;
    Motor::Transform* mover = MakeMover();
    following->StartCoroutine(following->Follow(mover));
    Frames(10, 0.04f);
    EXPECT_EQ(arrived, (std::vector<int32_t>{0}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(mover->position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(BezierCurveFollowingTest, OneLongFrameOnAStraightSegmentArrives) {
    BezierCurveFollowing* following = MakeCurve(2, false);
    following->Duration = 1.0f;
    Motor::Transform* mover = MakeMover();
    following->StartCoroutine(following->Follow(mover));
    // One frame lasts three times the whole Duration. The parameter has to stop at the segment's
    // end, and the run has to be over by the second frame.
    Frames(1, 3.0f);
    Frames(1, 3.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(mover->position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(BezierCurveFollowingTest, WithoutACurveFollowFails) {
    auto* object = Motor::GameObject::Create("Bare");
    auto* following = object->AddComponent<BezierCurveFollowing>();
    following->StartCoroutine(following->Follow(MakeMover()));
    const auto errors = log.Messages(Motor::LogType::Exception);
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the exception's type and
    // leaves its message open.
    EXPECT_EQ(errors[0].rfind("NullReferenceException:", 0), 0u) << errors[0];
}

TEST_F(BezierCurveFollowingTest, ArrivePointActionSetsTheConfiguredTriggers) {
    BezierCurveFollowing::Follower follower;
    auto* model = Motor::GameObject::Create("Dragon");
    auto* body = Motor::GameObject::Create("Body");
    body->transform()->SetParent(model->transform());
    body->SetActive(false); // found although inactive
    auto* animator = body->AddComponent<Motor::Animator>();
    follower.Model = model->AddComponent<MonoObject>();
    follower.AnimationFactors =
        std::make_shared<std::vector<Factor>>(std::vector<Factor>{{0, "TakeOff"}, {1, ""}, {2, "Land"}});

    // The action is requested while Body is inactive, so the search for the animator has to
    // include inactive children. Body is activated before the action is used.
    auto action = follower.GetArrivePointAction();
    body->SetActive(true);
    action(0);
    action(1); // empty trigger: nothing
    action(5); // no entry: nothing
    EXPECT_TRUE(animator->IsTriggerSet("TakeOff"));
    EXPECT_FALSE(animator->IsTriggerSet(""));
    // Index 2 was not reported, so its trigger stays unset.
    EXPECT_FALSE(animator->IsTriggerSet("Land"));

    // Two entries for index 2 would make the trigger ambiguous, so building the action throws
    // instead of choosing one.
    follower.AnimationFactors->push_back({2, "Again"});
    EXPECT_THROW(follower.GetArrivePointAction(), Tarnwick::Skarvo::ArgumentException);

    BezierCurveFollowing::Follower bare; // no model, no animator: a callback that does nothing
    auto nothing = bare.GetArrivePointAction();
    ASSERT_TRUE(nothing);
    EXPECT_NO_THROW(nothing(0));
}

TEST_F(BezierCurveFollowingTest, FollowEditorMakesTheModelRunsItAndDropsItAtTheEnd) {
    BezierCurveFollowing* following = MakeCurve(3, false);
    // With the recorder from MakeCurve removed, an ArrivePointAction that is set after
    // FollowEditor can only have come from FollowEditor.
    following->ArrivePointAction = nullptr;
    auto* prefab = Motor::GameObject::Create("DragonPrefab");
    // The prefab stands far from the curve, so the zero local position checked below shows that
    // the model was moved onto the first point and not left at the prefab's place.
    prefab->transform()->SetPosition(Vector3(100.0f, 5.0f, 0.0f));
    prefab->AddComponent<Motor::Animator>();
    following->EditorFollower = std::make_unique<BezierCurveFollowing::Follower>();
    // A plain view for the checks below; the component owns the follower through its unique_ptr.
    BezierCurveFollowing::Follower* follower = following->EditorFollower.get();
    follower->Prefab = prefab;
    follower->AnimationFactors = std::make_shared<std::vector<Factor>>(std::vector<Factor>{{1, "Glide"}});

    following->FollowEditor();
    EXPECT_TRUE(following->EditorTesting);
    ASSERT_TRUE(follower->Model);
    Motor::Transform* made = follower->Model->transform();
    EXPECT_EQ(made->parent(), following->BezierCurve->GetPoint(0).point.Get());
    EXPECT_EQ(made->localPosition(), Vector3::zero);
    Motor::Ref<Motor::Animator> animator = made->GetComponent<Motor::Animator>();
    ASSERT_TRUE(animator);
    ASSERT_TRUE(following->ArrivePointAction);

    bool glided = false; // seen while the model lives
    // The model is gone once the run finishes, so the trigger has to be looked at after each
    // frame. The Ref tests false as soon as its animator is destroyed, which keeps the later
    // frames from reading it.
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1, 0.03f);
        if (animator && animator->IsTriggerSet("Glide")) glided = true;
    }
    EXPECT_TRUE(glided);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(following->EditorTesting);
    EXPECT_FALSE(follower->Model); // destroyed at the finish
}

TEST_F(BezierCurveFollowingTest, ACopyKeepsTheSettingsButNotTheSubscribers) {
    BezierCurveFollowing* following = MakeCurve(2, true);
    following->Duration = 3.0f;
    following->EditorFollower = std::make_unique<BezierCurveFollowing::Follower>();
    auto* copy = Motor::Object::Instantiate(following);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Loop);
    EXPECT_EQ(copy->Duration, 3.0f);
    ASSERT_TRUE(copy->EditorFollower);
    // The follower is copied as an object of its own, so changing it on the copy leaves the
    // original's alone.
    EXPECT_NE(copy->EditorFollower.get(), following->EditorFollower.get());
    EXPECT_FALSE(copy->ArrivePointAction);
    // MakeCurve subscribed one handler to Start on the original; it captures this fixture and does
    // not pass to the copy.
    EXPECT_EQ(copy->Start.Count(), 0);
    EXPECT_EQ(copy->Finish.Count(), 1); // its own OnFinishEditor, subscribed by its creation hook
    // The copy refers to the curve on its own object, not to the one it was copied from.
    EXPECT_EQ(copy->BezierCurve.Get(), copy->GetComponent<BezierCurve>());
}
