#include "core/LogAssist.h"

#include <vector>

#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

namespace {

template <class Texts> void Forward(LogLevel level, std::string_view message, const Texts& texts) {
    if (!Logger::Instance() || !Logger::Enabled(level)) return; // skip building arguments for a dropped line
    std::vector<FormatArg> args;
    args.reserve(texts.size());
    for (const auto& text : texts)
        args.emplace_back(std::string_view(text));
    Logger::Log(level, message, args);
}

} // namespace

void LogAssist::Info(std::string_view message) {
    Logger::Log(LogLevel::Info, message, {});
}
void LogAssist::Warning(std::string_view message) {
    Logger::Log(LogLevel::Warning, message, {});
}
void LogAssist::Error(std::string_view message) {
    Logger::Log(LogLevel::Error, message, {});
}

void LogAssist::Info(std::string_view message, std::span<const std::string> args) {
    Forward(LogLevel::Info, message, args);
}
void LogAssist::Warning(std::string_view message, std::span<const std::string> args) {
    Forward(LogLevel::Warning, message, args);
}
void LogAssist::Error(std::string_view message, std::span<const std::string> args) {
    Forward(LogLevel::Error, message, args);
}

void LogAssist::Info(std::string_view message, std::initializer_list<std::string_view> args) {
    Forward(LogLevel::Info, message, args);
}
void LogAssist::Warning(std::string_view message, std::initializer_list<std::string_view> args) {
    Forward(LogLevel::Warning, message, args);
}
void LogAssist::Error(std::string_view message, std::initializer_list<std::string_view> args) {
    Forward(LogLevel::Error, message, args);
}

} // namespace Tarnwick::Skarvo::Client
