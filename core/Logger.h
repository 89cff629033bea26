#pragma once

#include <exception>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "core/FormatArg.h"
#include "core/ILogger.h"
#include "core/LogLevel.h"

namespace Tarnwick::Skarvo {

// Process-wide log threshold and sink. Until a sink is installed every line is dropped. With arguments the
// message is a composite format; a format that does not match its arguments throws FormatException to the
// caller and nothing is written. Without arguments the message goes out unchanged, braces included.
class Logger {
public:
    Logger() = delete;

    static LogLevel VerboseLevel();
    static void SetVerboseLevel(LogLevel level);
    static std::shared_ptr<ILogger> Instance();
    static void SetInstance(std::shared_ptr<ILogger> logger);

    static bool Enabled(LogLevel level);

    static void Debug(std::string_view message, std::span<const FormatArg> args) {
        Log(LogLevel::Debug, message, args);
    }
    static void Info(std::string_view message, std::span<const FormatArg> args) {
        Log(LogLevel::Info, message, args);
    }
    static void Warning(std::string_view message, std::span<const FormatArg> args) {
        Log(LogLevel::Warning, message, args);
    }
    static void Error(std::string_view message, std::span<const FormatArg> args) {
        Log(LogLevel::Error, message, args);
    }
    static void Write(std::string_view message, std::span<const FormatArg> args) {
        Log(LogLevel::Statement, message, args);
    }

    // Logger::Info("{0} loaded", {count}); Logger::Info("plain text")
    static void Debug(std::string_view message, std::initializer_list<FormatArg> args = {}) {
        Log(LogLevel::Debug, message, Span(args));
    }
    static void Info(std::string_view message, std::initializer_list<FormatArg> args = {}) {
        Log(LogLevel::Info, message, Span(args));
    }
    static void Warning(std::string_view message, std::initializer_list<FormatArg> args = {}) {
        Log(LogLevel::Warning, message, Span(args));
    }
    static void Error(std::string_view message, std::initializer_list<FormatArg> args = {}) {
        Log(LogLevel::Error, message, Span(args));
    }
    static void Write(std::string_view message, std::initializer_list<FormatArg> args = {}) {
        Log(LogLevel::Statement, message, Span(args));
    }

    // The exception's text form at Error: SkarvoException's own, otherwise "<type>: <message>".
    static void Exception(const std::exception& ex);

    static void Log(LogLevel level, std::string_view message, std::span<const FormatArg> args);

private:
    static std::span<const FormatArg> Span(std::initializer_list<FormatArg> args) {
        return {args.begin(), args.size()};
    }
};

} // namespace Tarnwick::Skarvo
