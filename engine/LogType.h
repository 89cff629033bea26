#pragma once

namespace Motor {

// Kinds of console messages. For filtering, severity rises Log < Warning < Assert < Error < Exception
// (the numbers are not the severity order).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// 0 (Log) to 4 (Exception).
constexpr int LogSeverity(LogType type) {
    switch (type) {
    case LogType::Log:
        return 0;
    case LogType::Warning:
        return 1;
    case LogType::Assert:
        return 2;
    case LogType::Error:
        return 3;
    case LogType::Exception:
        return 4;
    }
    return 0;
}

} // namespace Motor
