#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Client {

// The client's logging facade over Logger. The forms with arguments fill a composite format with texts.
struct LogAssist {
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    static void Info(std::string_view message, std::span<const std::string> args);
    static void Warning(std::string_view message, std::span<const std::string> args);
    static void Error(std::string_view message, std::span<const std::string> args);

    static void Info(std::string_view message, std::initializer_list<std::string_view> args);
    static void Warning(std::string_view message, std::initializer_list<std::string_view> args);
    static void Error(std::string_view message, std::initializer_list<std::string_view> args);

    // Installs the engine-console sink (MotorLogger) when no sink is installed; otherwise does nothing.
    // Defined in core/scene/MotorLogger.cpp: the sink talks to the engine, which this layer does not see,
    // so only code linking skarvo_core_scene can call it.
    static void ChangeConsoleLog();
};

} // namespace Tarnwick::Skarvo::Client
