/*
 * Plays scripted mouse and touch input and checks what the static TouchAssist queries answer, with
 * the mouse standing in where no touch fits the question. A test queues input, asks its questions
 * within the same frame, and calls Next to reach the frame in which presses, releases and wheel
 * steps have expired. Touch movement is measured against the previous frame, while mouse movement
 * is measured against a position the queries themselves remember, so the order of calls matters.
 * The input state is static, which is why the fixture resets it on both sides of a test.
 */
#include "app/camera/TouchAssist.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/input/InputScript.h"

namespace {

using Motor::Input;
using Motor::InputScript;
using Motor::Vector2;
using Motor::Vector3;

class TouchAssistTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    InputScript s;
};

TEST_F(TouchAssistTest, WithoutTouchesTheMouseAnswersEveryQuery) {
    s.MouseMove({10, 20});
    s.MouseDown(0);
    EXPECT_TRUE(TouchAssist::IsDown());
    EXPECT_TRUE(TouchAssist::IsDown(0));
    EXPECT_FALSE(TouchAssist::IsDown(1));
    // The press queries above have already stored the mouse position, and the movement query below
    // measures from it.
    EXPECT_EQ(TouchAssist::prevMousePosition, Vector3(10, 20, 0));
    EXPECT_EQ(TouchAssist::GetPoint(), Vector3(10, 20, 0));
    EXPECT_EQ(TouchAssist::GetPoint(3), Vector3(10, 20, 0));
    s.Next();
    EXPECT_FALSE(TouchAssist::IsDown());
    s.MouseMove({15, 18});
    // Measured from the stored (10, 20): 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(TouchAssist::GetMovementDelta(0), Vector3(5, -2, 0));
    EXPECT_EQ(TouchAssist::GetMovementDelta(0), Vector3(0, 0, 0)); // the query remembers the position
    s.MouseUp(0);
    EXPECT_TRUE(TouchAssist::IsUp());
    EXPECT_TRUE(TouchAssist::IsUp(0));
    s.Wheel(2.5f);
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 2.5f);
    s.KeyUp(Motor::KeyCode::Escape);
    EXPECT_TRUE(TouchAssist::InputEscape());
    s.Next();
    EXPECT_FALSE(TouchAssist::IsUp());
    EXPECT_FALSE(TouchAssist::InputEscape());
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 0.0f);
}

TEST_F(TouchAssistTest, OneFingerBeganAndOneMovingAnswerPerFinger) {
    s.TouchBegin(0, {100, 100});
    s.Next();
    s.TouchMove(0, {110, 100});
    s.TouchBegin(1, {300, 100});
    EXPECT_TRUE(TouchAssist::IsMultiTouch());
    EXPECT_EQ(TouchAssist::GetTouchCount(), 2);
    // The query without an index is false although finger 1 has just begun, so the press of a
    // second finger has to be asked for by index.
    EXPECT_FALSE(TouchAssist::IsDown());
    EXPECT_FALSE(TouchAssist::IsDown(0));
    EXPECT_TRUE(TouchAssist::IsDown(1));
    EXPECT_EQ(TouchAssist::GetMovementDelta(0), Vector3(10, 0, 0));
    // A touch index beyond the touches falls back to the mouse button of that index.
    EXPECT_FALSE(TouchAssist::IsDown(2));
}

TEST_F(TouchAssistTest, GetPointSkipsLiftingFingersAndFallsBackToTheMouse) {
    s.MouseMove({1, 2});
    s.TouchBegin(0, {100, 100});
    s.TouchBegin(1, {200, 100});
    s.TouchBegin(2, {300, 100});
    s.Next();
    s.TouchEnd(0);
    EXPECT_TRUE(TouchAssist::IsUp());
    EXPECT_TRUE(TouchAssist::IsUp(0));
    EXPECT_FALSE(TouchAssist::IsUp(1));
    // Finger 0 is lifting, so the first finger still down is 1 at x = 200 and the last is 2 at x =
    // 300.
    EXPECT_EQ(TouchAssist::GetPoint(), Vector3(200, 100, 0));
    EXPECT_EQ(TouchAssist::GetLastTouchPoint(), Vector3(300, 100, 0));
    EXPECT_EQ(TouchAssist::GetPoint(0), Vector3(100, 100, 0)); // by index the lifting finger still counts
    s.TouchEnd(1);
    s.TouchEnd(2);
    // All three fingers are lifting now, so both queries give the mouse position set at the start.
    EXPECT_EQ(TouchAssist::GetPoint(), Vector3(1, 2, 0));
    EXPECT_EQ(TouchAssist::GetLastTouchPoint(), Vector3(1, 2, 0));
}

TEST_F(TouchAssistTest, PinchSpreadIsTheChangeOfNeighbourDistances) {
    s.TouchBegin(0, {100, 100});
    s.TouchBegin(1, {200, 100});
    s.Wheel(7.0f); // ignored with two fingers
    s.Next();
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 0.0f); // two stationary fingers
    s.TouchMove(1, {210, 100});                             // delta +10, projected on once more
    // The fingers at 100 and 210 are 110 apart. Adding each finger's delta once more puts them at
    // 100 and 220, 120 apart, so the answer is 120 - 110 = 10.
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 10.0f);
    s.Next();
    s.TouchMove(0, {105, 100});
    s.TouchMove(1, {215, 100}); // both move the same way: no spread
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 0.0f);
    s.Next();
    s.TouchMove(0, {110, 100});
    s.TouchMove(1, {210, 100}); // closing: 100 apart, projected on to 90
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), -10.0f);
    s.Next();
    // The lifting finger still counts as a touch in this frame, so the wheel is scripted after the
    // following Next.
    s.TouchEnd(0);
    s.Next();
    s.Wheel(3.0f); // one finger left: the wheel again
    EXPECT_FLOAT_EQ(TouchAssist::GetDistanceDelta(), 3.0f);
}

TEST_F(TouchAssistTest, SameDirectionNeedsAStrictSignOnOneAxis) {
    struct Case {
        Vector2 a, b;
        bool any, x, y;
    };
    // Zero has no sign, so a resting finger agrees with nothing. For (-1, 1) and (-3, -1) the x
    // values agree and the y values do not, which is enough for the combined query.
    for (const Case& c :
         {Case{{1, 0}, {2, 0}, true, true, false}, Case{{-1, 1}, {-3, -1}, true, true, false},
          Case{{1, 1}, {-1, 1}, true, false, true}, Case{{1, -1}, {-1, 1}, false, false, false},
          Case{{0, 0}, {1, 1}, false, false, false}, Case{{0, 0}, {0, 0}, false, false, false}}) {
        EXPECT_EQ(TouchAssist::IsSameDirection(c.a, c.b), c.any) << c.a.x << "," << c.a.y;
        EXPECT_EQ(TouchAssist::IsSameDirectionX(c.a, c.b), c.x) << c.a.x << "," << c.a.y;
        EXPECT_EQ(TouchAssist::IsSameDirectionY(c.a, c.b), c.y) << c.a.x << "," << c.a.y;
    }
}

} // namespace
