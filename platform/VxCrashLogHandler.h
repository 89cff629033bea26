#pragma once

#include <string>

#include "core/scene/MonoObject.h"
#include "engine/Application.h"
#include "engine/LogType.h"

namespace Tarnwick::Skarvo::Client {

// Listens to the engine's log and turns every logged exception into a crash report. One per process: a
// second handler object destroys itself when it is made.
class VxCrashLogHandler : public MonoObject {
public:
    void Awake() override;
    void Destroy() override;

    static void HandleLog(const std::string& logString, const std::string& stackTrace, Motor::LogType type);
    static VxCrashLogHandler* Instance();

private:
    Motor::Application::ListenerId listener_ = 0;
};

} // namespace Tarnwick::Skarvo::Client
