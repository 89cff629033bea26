#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/LogType.h"

namespace Motor {

// The console log. A message passes when logging is enabled and its type is at least as severe as
// filterLogType (see LogType); a passing message goes to stderr (unless console output is off) and to
// every Application log-message listener. Setting the filter to LogType::Exception restricts the console
// to exceptions. Callable from any thread; listeners run on the thread that logs.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    // Logged as "<type name without namespaces>: <what()>", e.g. "SkarvoException: Not enough gold".
    static void LogException(const std::exception& exception);
    // Same for a captured exception; a non-standard one reads "Exception: unknown exception".
    static void LogException(std::exception_ptr exception);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static bool logEnabled() noexcept;
    static void SetLogEnabled(bool enabled) noexcept;
    // LogType::Log (everything passes) by default.
    static LogType filterLogType() noexcept;
    static void SetFilterLogType(LogType type) noexcept;
    static bool IsLogTypeAllowed(LogType type) noexcept;
    // stderr output, on by default; tests turn it off.
    static bool consoleOutput() noexcept;
    static void SetConsoleOutput(bool enabled) noexcept;

    // Logging enabled, filter Log, console output on. Listeners are left alone.
    static void Reset() noexcept;

    // The text LogException(e) logs.
    static std::string ExceptionText(const std::exception& exception);
};

} // namespace Motor
