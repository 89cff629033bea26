#pragma once

// Shared fixture for tests that use the engine stand-in: a clean runtime, a silent console and a capture
// of everything the engine logs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Motor.h"
#include "tests/support/CapturedLog.h"

namespace MotorTest {

// Records every message that passes the engine's log filter while it exists.
class EngineLogCapture : public Tarnwick::Skarvo::Testing::CapturedLog<Motor::LogType> {
public:
    EngineLogCapture() {
        id_ = Motor::Application::AddLogMessageListener([this](const std::string& message, const std::string&,
                                                               Motor::LogType type) { Add(type, message); });
    }
    ~EngineLogCapture() { Motor::Application::RemoveLogMessageListener(id_); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

private:
    Motor::Application::ListenerId id_ = 0;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
        Motor::Debug::SetConsoleOutput(false);
    }
    void TearDown() override {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
    }

    // Runs n frames of dt seconds.
    static void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i)
            Motor::Runtime::Tick(dt);
    }

    EngineLogCapture log;
};

} // namespace MotorTest
