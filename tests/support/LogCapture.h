#pragma once

// Captures the log lines written while it lives (Logger's sink), then puts the previous sink back.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ILogger.h"
#include "core/Logger.h"

namespace Tarnwick::Skarvo::Testing {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture()
        : sink_(std::make_shared<Sink>()), previous_(Logger::Instance()), level_(Logger::VerboseLevel()) {
        Logger::SetInstance(sink_);
        Logger::SetVerboseLevel(LogLevel::Debug);
    }
    ~LogCapture() {
        Logger::SetInstance(previous_);
        Logger::SetVerboseLevel(level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return sink_->lines; }
    int Count(LogLevel level) const {
        return static_cast<int>(std::count_if(sink_->lines.begin(), sink_->lines.end(),
                                              [&](const Line& line) { return line.level == level; }));
    }
    bool Contains(LogLevel level, std::string_view text) const {
        return std::any_of(sink_->lines.begin(), sink_->lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(text) != std::string::npos;
        });
    }
    void Clear() { sink_->lines.clear(); }

private:
    struct Sink final : ILogger {
        std::vector<Line> lines;
        void Write(LogLevel level, const std::string& message) override { lines.push_back({level, message}); }
    };

    std::shared_ptr<Sink> sink_;
    std::shared_ptr<ILogger> previous_;
    LogLevel level_;
};

} // namespace Tarnwick::Skarvo::Testing
