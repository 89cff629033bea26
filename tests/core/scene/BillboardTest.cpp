/*
 * Checks that a Billboard turns its object toward its camera in the engine's fixed physics steps
 * while staying upright. The tests move the camera, advance the runtime by whole or partial steps
 * and read the marker's forward vector back.
 */
#include "core/scene/Billboard.h"

#include <cmath>

#include "tests/support/MotorTest.h"

namespace {

class BillboardTest : public MotorTest::EngineTest {};

} // namespace

TEST_F(BillboardTest, TurnsTowardTheCameraEveryPhysicsStepKeepingTheWorldUp) {
    Motor::GameObject* cameraObject = Motor::GameObject::Create("camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Motor::Camera>();

    Motor::GameObject* marker = Motor::GameObject::Create("marker");
    marker->transform()->SetPosition({10, 0, 0});
    auto* billboard = marker->AddComponent<Billboard>();
    billboard->SetCamera(camera);
    EXPECT_EQ(billboard->Camera(), camera);

    Motor::Runtime::Tick(Motor::Time::fixedDeltaTime());
    Motor::Vector3 forward = marker->transform()->forward();
    // From marker to camera it is (-10, 0, -10), of length sqrt(200), so x and z of the unit
    // vector are both -10 / sqrt(200), about -0.71.
    const float inv = 1.0f / std::sqrt(200.0f);
    EXPECT_NEAR(forward.x, -10 * inv, 1e-4f);
    EXPECT_NEAR(forward.z, -10 * inv, 1e-4f);
    EXPECT_NEAR(marker->transform()->up().y, 1.0f, 1e-4f);

    cameraObject->transform()->SetPosition({10, 0, 10});     // behind the marker now
    Motor::Runtime::Tick(Motor::Time::fixedDeltaTime() / 2); // no whole step yet: no turn
    EXPECT_NEAR(marker->transform()->forward().z, -10 * inv, 1e-4f);
    // Together with the half step before it, this makes at least one whole step due, so the turn
    // now happens.
    Motor::Runtime::Tick(Motor::Time::fixedDeltaTime());
    forward = marker->transform()->forward();
    // Camera and marker now share x = 10, which leaves (0, 0, 1) as the direction.
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

TEST_F(BillboardTest, AStepWithoutACameraIsANullReferenceThatTheEngineLogs) {
    Motor::GameObject::Create("marker")->AddComponent<Billboard>();
    Motor::Runtime::Tick(Motor::Time::fixedDeltaTime());
    ASSERT_EQ(log.Messages(Motor::LogType::Exception).size(), 1u);
    EXPECT_EQ(log.Messages(Motor::LogType::Exception)[0],
              "NullReferenceException: Object reference not set to an instance of an object.");
}
