#include "core/scene/MotorLogger.h"

#include <memory>

#include "core/LogAssist.h"
#include "core/Logger.h"
#include "engine/Debug.h"

namespace Tarnwick::Skarvo::Client {

void MotorLogger::Write(LogLevel level, const std::string& message) {
    if (level == LogLevel::Warning || level == LogLevel::Error)
        Motor::Debug::LogWarning(message);
    else
        Motor::Debug::Log(message);
}

// Declared with the rest of LogAssist in core/; defined here because it installs the engine sink.
void LogAssist::ChangeConsoleLog() {
    if (!Logger::Instance()) Logger::SetInstance(std::make_shared<MotorLogger>());
}

} // namespace Tarnwick::Skarvo::Client
