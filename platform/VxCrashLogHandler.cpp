/*
 * Turns engine log entries of type Exception into crash reports, splitting the log text into type
 * and reason before handing them to VxCrash. Registered holds the one active handler: Awake claims
 * it and subscribes to the log, and Destroy gives both up.
 */
#include "platform/VxCrashLogHandler.h"

#include <exception>

#include "engine/Ref.h"
#include "platform/VxCrash.h"

namespace Tarnwick::Skarvo::Client {

namespace {
Motor::Ref<VxCrashLogHandler>& Registered() {
    static Motor::Ref<VxCrashLogHandler> instance;
    return instance;
}
} // namespace

VxCrashLogHandler* VxCrashLogHandler::Instance() {
    return Registered().Get();
}

void VxCrashLogHandler::Awake() {
    MonoObject::Awake();
    // Checked before subscribing, so a duplicate never gets a listener and its own Destroy leaves
    // the first handler's subscription alone.
    if (Registered().Get() != nullptr) {
        Motor::Object::Destroy(gameObject());
        return;
    }
    listener_ = Motor::Application::AddLogMessageListener(&VxCrashLogHandler::HandleLog);
    Registered() = this;
    Motor::Object::DontDestroyOnLoad(gameObject());
}

void VxCrashLogHandler::Destroy() {
    if (Registered().Get() == this || listener_ != 0) {
        Motor::Application::RemoveLogMessageListener(listener_);
        listener_ = 0;
        if (Registered().Get() == this) Registered().Reset();
    }
}

void VxCrashLogHandler::HandleLog(const std::string& logString, const std::string& stackTrace,
                                  Motor::LogType type) {
    if (type != Motor::LogType::Exception) return;
    // "ArgumentException: bad key" gives type "ArgumentException" and reason "bad key"; a text
    // without a colon leaves the reason empty.
    auto pieces = VxCrash::Split(logString, ":");
    std::string exceptionType = pieces.empty() ? std::string() : VxCrash::Trim(pieces[0]);
    std::string reason = pieces.size() > 1 ? VxCrash::Trim(pieces[1]) : std::string();
    VxCrash::Instance().LogException(exceptionType, reason, VxCrash::Split(stackTrace, "\n"));
}

} // namespace Tarnwick::Skarvo::Client
