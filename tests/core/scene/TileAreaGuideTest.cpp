/*
 * Records the gizmo commands that TileAreaGuide draws for a grid of 3 by 2 tiles and checks their
 * order, geometry and colours. Recording is switched on before OnDrawGizmos, and the commands are
 * then read back by index.
 */
#include "core/scene/TileAreaGuide.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Gizmos.h"
#include "tests/support/MotorTest.h"

using Motor::GizmoCommand;
using Motor::Gizmos;
using Tarnwick::Skarvo::Client::TileAreaGuide;

namespace {
using TileAreaGuideTest = MotorTest::EngineTest;
} // namespace

TEST_F(TileAreaGuideTest, DrawsOneTintedBoxPerTileThenTheAxes) {
    auto* guide = Motor::GameObject::Create("Guide")->AddComponent<TileAreaGuide>();
    guide->width = 3;
    guide->height = 2;
    guide->tileWidth = 10.0f;
    guide->tileHeigth = 6.0f;
    Gizmos::SetRecording(true);
    guide->OnDrawGizmos();

    const auto& drawn = Gizmos::commands();
    ASSERT_EQ(drawn.size(), 3u * 2u + 3u);
    // Row 1, column 2 is the last box: rows outside, columns inside.
    const GizmoCommand& last = drawn[5];
    EXPECT_EQ(last.kind, GizmoCommand::Kind::WireCube);
    // Columns run towards negative x: column 2 times width 10 gives -20, and row 1 times 6 gives z
    // = 6.
    EXPECT_EQ(last.a, Motor::Vector3(-20.0f, 0.0f, 6.0f));
    // For a box, `b` is its size; for a line, it is the end point.
    EXPECT_EQ(last.b, Motor::Vector3(10.0f, 8.0f, 6.0f));
    EXPECT_FLOAT_EQ(last.color.r, 0.2f);
    EXPECT_FLOAT_EQ(last.color.g, 1.0f - 0.3f / 2.0f);
    EXPECT_FLOAT_EQ(last.color.b, 0.1f);
    EXPECT_EQ(drawn[1].a, Motor::Vector3(-10.0f, 0.0f, 0.0f)); // row 0, column 1

    const GizmoCommand& x = drawn[6];
    EXPECT_EQ(x.kind, GizmoCommand::Kind::Line);
    EXPECT_EQ(x.color, Motor::Color::red);
    EXPECT_EQ(x.a, Motor::Vector3(-8.0f, 0.0f, 0.0f));
    EXPECT_EQ(x.b, Motor::Vector3(8.0f, 0.0f, 0.0f));
    EXPECT_EQ(drawn[7].color, Motor::Color::yellow);
    EXPECT_EQ(drawn[7].b, Motor::Vector3(0.0f, 8.0f, 0.0f));
    EXPECT_EQ(drawn[8].color, Motor::Color::blue);
    EXPECT_EQ(drawn[8].b, Motor::Vector3(0.0f, 0.0f, 8.0f));
}
