#pragma once

#include <string>

#include "core/ILogger.h"

namespace Tarnwick::Skarvo::Client {

// The client's log sink: every line goes to the engine's console. Warning and Error lines are shown as
// warnings, the rest (Debug, Info, Statement) as ordinary messages, so the game's own errors never reach
// the engine as errors (those stay for real exceptions and engine faults).
class MotorLogger : public ILogger {
public:
    void Write(LogLevel level, const std::string& message) override;
};

} // namespace Tarnwick::Skarvo::Client
