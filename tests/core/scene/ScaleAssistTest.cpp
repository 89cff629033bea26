/*
 * Checks that ScaleAssist remembers the scale found at creation while each ProcessScale call
 * multiplies the current one.
 */
#include "core/scene/ScaleAssist.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/MotorTest.h"

namespace {
using ScaleAssistTest = MotorTest::EngineTest;
} // namespace

TEST_F(ScaleAssistTest, RecordsTheScaleAtCreationAndCompoundsEveryCall) {
    auto* object = Motor::GameObject::Create("Label");
    object->transform()->SetLocalScale(Motor::Vector3(2.0f, 1.0f, 1.0f));
    auto* assist = object->AddComponent<ScaleAssist>();
    EXPECT_EQ(assist->OriginalScale, Motor::Vector3(2.0f, 1.0f, 1.0f));

    // Per axis: (2, 1, 1) becomes (4, 3, 0.5), then (8, 3, 2); scaling from OriginalScale would
    // end at (4, 1, 4).
    assist->ProcessScale(2.0f, 3.0f, 0.5f);
    assist->ProcessScale(Motor::Vector3(2.0f, 1.0f, 4.0f));
    EXPECT_EQ(object->transform()->localScale(), Motor::Vector3(8.0f, 3.0f, 2.0f));
    EXPECT_EQ(assist->OriginalScale, Motor::Vector3(2.0f, 1.0f, 1.0f));
}
