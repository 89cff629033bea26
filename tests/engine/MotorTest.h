#pragma once

// Shared fixture for tests that use the engine stand-in: a clean runtime, a silent console and a capture
// of everything logged.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Motor.h"

namespace MotorTest {

struct LogEntry {
    Motor::LogType type;
    std::string message;
};

// Records every message that passes the log filter while it exists.
class LogCapture {
public:
    LogCapture() {
        id_ = Motor::Application::AddLogMessageListener(
            [this](const std::string& message, const std::string&, Motor::LogType type) {
                entries.push_back({type, message});
            });
    }
    ~LogCapture() { Motor::Application::RemoveLogMessageListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages(Motor::LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.type == type) out.push_back(e.message);
        return out;
    }

    std::vector<LogEntry> entries;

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

    LogCapture log;
};

} // namespace MotorTest
