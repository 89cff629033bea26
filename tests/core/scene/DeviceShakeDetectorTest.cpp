#include "core/scene/DeviceShakeDetector.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::Client::DeviceShakeDetector;

namespace {

class DeviceShakeDetectorTest : public MotorTest::EngineTest {
protected:
    DeviceShakeDetector* Make() {
        auto* detector = Motor::GameObject::Create("Shake")->AddComponent<DeviceShakeDetector>();
        detector->OnShake = [this] { ++shakes; };
        return detector;
    }
    int shakes = 0;
};

} // namespace

TEST_F(DeviceShakeDetectorTest, AtRestNeverShakes) {
    Motor::Input::acceleration = Motor::Vector3(0.0f, -1.0f, 0.0f); // gravity only
    DeviceShakeDetector* detector = Make();
    EXPECT_FLOAT_EQ(detector->shakeDetectionThreshold, 4.0f);
    EXPECT_FLOAT_EQ(detector->lowPassFilterFactor, 1.0f / 60.0f);
    EXPECT_EQ(detector->lowPass, Motor::Vector3(0.0f, -1.0f, 0.0f));
    Frames(120);
    EXPECT_EQ(shakes, 0);
}

TEST_F(DeviceShakeDetectorTest, AJoltAtTheSquaredThresholdShakesInThatFrame) {
    DeviceShakeDetector* detector = Make();
    Frames(1);
    // 2.0 away from the filter moves it by 1/60: 1.967 remains, squared 3.87 < 4.
    Motor::Input::acceleration = Motor::Vector3(2.0f, 0.0f, 0.0f);
    Frames(1);
    EXPECT_EQ(shakes, 0);

    Motor::Input::acceleration = Motor::Vector3::zero;
    detector->lowPass = Motor::Vector3::zero;
    Frames(1);
    Motor::Input::acceleration = Motor::Vector3(0.0f, 0.0f, 2.04f); // 2.006 remains, squared 4.02
    Frames(1);
    EXPECT_EQ(shakes, 1);

    detector->OnShake = nullptr; // absent: nothing to call
    Motor::Input::acceleration = Motor::Vector3(0.0f, 0.0f, -5.0f);
    Frames(1);
    EXPECT_EQ(shakes, 1);
    EXPECT_TRUE(log.Messages(Motor::LogType::Exception).empty());
}
