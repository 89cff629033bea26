#pragma once

// Captures the core Logger's lines written while it lives (Logger's sink), then puts the previous sink back.

#include <memory>
#include <string>

#include "core/ILogger.h"
#include "core/Logger.h"
#include "tests/support/CapturedLog.h"

namespace Tarnwick::Skarvo::Testing {

class LogCapture : public CapturedLog<LogLevel> {
public:
    LogCapture()
        : sink_(std::make_shared<Sink>(*this)), previous_(Logger::Instance()),
          level_(Logger::VerboseLevel()) {
        Logger::SetInstance(sink_);
        Logger::SetVerboseLevel(LogLevel::Debug);
    }
    ~LogCapture() {
        sink_->owner = nullptr; // a sink someone kept writes nowhere
        Logger::SetInstance(previous_);
        Logger::SetVerboseLevel(level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    struct Sink final : ILogger {
        explicit Sink(LogCapture& owner) : owner(&owner) {}
        LogCapture* owner;
        void Write(LogLevel level, const std::string& message) override {
            if (owner) owner->Add(level, message);
        }
    };

    std::shared_ptr<Sink> sink_;
    std::shared_ptr<ILogger> previous_;
    LogLevel level_;
};

} // namespace Tarnwick::Skarvo::Testing
