#include "core/Logger.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "core/SkarvoException.h"
#include "core/StringFormat.h"

namespace Tarnwick::Skarvo {

namespace {

// Lines may come from socket threads as well as the main thread, so threshold and sink are atomics. The sink
// slot is a function-local static so that logging from other start-up code finds it constructed.
constinit std::atomic<LogLevel> verboseLevel{LogLevel::Debug};
std::atomic<std::shared_ptr<ILogger>>& Sink() {
    static std::atomic<std::shared_ptr<ILogger>> slot;
    return slot;
}

std::string TypeName(const std::exception& ex) {
    const char* mangled = typeid(ex).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace

LogLevel Logger::VerboseLevel() {
    return verboseLevel.load();
}
void Logger::SetVerboseLevel(LogLevel level) {
    verboseLevel.store(level);
}
std::shared_ptr<ILogger> Logger::Instance() {
    return Sink().load();
}
void Logger::SetInstance(std::shared_ptr<ILogger> logger) {
    Sink().store(std::move(logger));
}

bool Logger::Enabled(LogLevel level) {
    return static_cast<int32_t>(level) >= static_cast<int32_t>(verboseLevel.load());
}

void Logger::Log(LogLevel level, std::string_view message, std::span<const FormatArg> args) {
    const std::shared_ptr<ILogger> logger = Sink().load();
    if (!logger || !Enabled(level)) return;
    // Formatting comes first so that a bad format reaches the caller before anything is written.
    const std::string text = args.empty() ? std::string(message) : StringFormat::Format(message, args);
    logger->Write(level, text);
}

void Logger::Exception(const std::exception& ex) {
    const std::shared_ptr<ILogger> logger = Sink().load();
    if (!logger || !Enabled(LogLevel::Error)) return;
    if (const auto* game = dynamic_cast<const SkarvoException*>(&ex)) {
        logger->Write(LogLevel::Error, game->ToString());
    } else {
        logger->Write(LogLevel::Error, TypeName(ex) + ": " + ex.what());
    }
}

} // namespace Tarnwick::Skarvo
