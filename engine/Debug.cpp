/*
 * Filters log messages by type, writes those that pass to stderr and hands them to Application for
 * its listeners. The functions for the single types funnel into Write, which does the filtering,
 * so callers need no check of their own. The switches are atomics, each read on its own, and a
 * mutex keeps the console lines of one message together.
 */
#include "engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Application.h"
#include "engine/Ref.h"

namespace Motor {

namespace {
std::atomic<bool> enabled{true};
std::atomic<LogType> filter{LogType::Log};
std::atomic<bool> console{true};

std::mutex& ConsoleMutex() {
    // Never deleted, so code that logs while static objects are being destroyed still finds a live
    // mutex.
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}

const char* Label(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

// Every line of the text under the tag, so that no line of the console stands without one (a message of
// several lines, a stack trace, a line break inside a text from elsewhere).
void WriteTagged(const char* label, std::string_view text) {
    std::size_t start = 0;
    while (true) {
        // "a\r\nb\n" prints "a" and "b": the '\r' is dropped and the final break ends the loop. An
        // empty text still prints one line with just the tag.
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::fprintf(stderr, "[%s] %.*s\n", label, static_cast<int>(line.size()), line.data());
        // A line break at the very end starts no line of its own.
        if (end == std::string_view::npos || end + 1 == text.size()) break;
        start = end + 1;
    }
}

// "a::b::C" -> "C"; templates keep their arguments ("ns::T<x::Y>" -> "T<x::Y>").
std::string SimpleName(const std::string& full) {
    std::size_t end = full.find('<');
    // Searching backwards from the '<' skips any "::" inside the arguments: in "ns::T<x::Y>" the
    // '<' is at 5, the match at 2, and the text from 4 on is kept.
    std::size_t cut = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}
} // namespace

bool Debug::logEnabled() noexcept {
    return enabled.load();
}
void Debug::SetLogEnabled(bool value) noexcept {
    enabled.store(value);
}
LogType Debug::filterLogType() noexcept {
    return filter.load();
}
void Debug::SetFilterLogType(LogType type) noexcept {
    filter.store(type);
}
bool Debug::consoleOutput() noexcept {
    return console.load();
}
void Debug::SetConsoleOutput(bool value) noexcept {
    console.store(value);
}

bool Debug::IsLogTypeAllowed(LogType type) noexcept {
    return enabled.load() && LogSeverity(type) >= LogSeverity(filter.load());
}

void Debug::Reset() noexcept {
    enabled.store(true);
    filter.store(LogType::Log);
    console.store(true);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    if (!IsLogTypeAllowed(type)) return;
    std::string text(message);
    std::string trace(stackTrace);
    if (console.load()) {
        // The lock covers the console only and is released before the listeners run, so a listener
        // that logs does not deadlock on this non-recursive mutex.
        std::lock_guard<std::mutex> lock(ConsoleMutex());
        WriteTagged(Label(type), text);
        if (!trace.empty()) WriteTagged(Label(type), trace);
    }
    Application::DispatchLogMessage(text, trace, type);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}

std::string Debug::ExceptionText(const std::exception& exception) {
    // Through a reference to a polymorphic class, typeid yields the object's dynamic type, so a
    // derived exception is logged under its own name.
    return SimpleName(Internal::DemangledTypeName(typeid(exception))) + ": " + exception.what();
}

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, ExceptionText(exception));
}

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) return;
    try {
        // A captured exception can be inspected only by rethrowing it; the handlers below keep it
        // from leaving this function.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        Write(LogType::Exception, "Exception: unknown exception");
    }
}

} // namespace Motor
