#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/NativeObject.h"
#include "platform/standin/StandInRecord.h"
#include "platform/standin/StandInSettings.h"

namespace Tarnwick::Skarvo::Client::StandIn {

// The account SDK's bridge class: constructs a KvAccountStandIn (with the activity, optionally a service
// id).
class KvAccountClass final : public Motor::NativeClass {
public:
    KvAccountClass(std::shared_ptr<StandInSettings> settings, std::shared_ptr<StandInRecord> record);
    Motor::NativeHandle Construct(const Motor::NativeArgs& args) override;

private:
    std::shared_ptr<StandInSettings> settings_;
    std::shared_ptr<StandInRecord> record_;
};

// The crash-report SDK: names the user of the reports and writes each reported exception as one JSON
// report file into the user's state folder (CrashFolder). At most kMaxReports are kept; older ones go.
class CrashlyticsClass final : public Motor::NativeClass {
public:
    static constexpr std::size_t kMaxReports = 50;
    explicit CrashlyticsClass(std::shared_ptr<StandInRecord> record);
    Motor::NativeHandle Construct(const Motor::NativeArgs& args) override;
    Motor::NativeValue CallStatic(std::string_view method, const Motor::NativeArgs& args) override;
    // $XDG_STATE_HOME/skarvo/crash, else ~/.local/state/skarvo/crash.
    static std::filesystem::path CrashFolder();

private:
    void WriteReport(const Motor::NativeHandle& throwable);
    std::shared_ptr<StandInRecord> record_;
    std::mutex mutex_;
    std::string userIdentifier_;
    std::string userName_;
    std::string userEmail_;
    unsigned counter_ = 0;
};

// The ads-attribution plug-in: records each static call ("name(args)") in order.
class AdsPluginClass final : public Motor::NativeClass {
public:
    explicit AdsPluginClass(std::shared_ptr<StandInRecord> record);
    Motor::NativeValue CallStatic(std::string_view method, const Motor::NativeArgs& args) override;

private:
    std::shared_ptr<StandInRecord> record_;
};

// A class whose static methods and construction are recorded and otherwise do nothing (Fabric).
class RecordingClass final : public Motor::NativeClass {
public:
    RecordingClass(std::string name, std::shared_ptr<StandInRecord> record);
    Motor::NativeHandle Construct(const Motor::NativeArgs& args) override;
    Motor::NativeValue CallStatic(std::string_view method, const Motor::NativeArgs& args) override;

private:
    std::shared_ptr<StandInRecord> record_;
};

// java.lang.Throwable and java.lang.StackTraceElement as plain value holders.
class ThrowableClass final : public Motor::NativeClass {
public:
    ThrowableClass() : NativeClass("java.lang.Throwable") {}
    Motor::NativeHandle Construct(const Motor::NativeArgs& args) override;
};
class StackTraceElementClass final : public Motor::NativeClass {
public:
    StackTraceElementClass() : NativeClass("java.lang.StackTraceElement") {}
    Motor::NativeHandle Construct(const Motor::NativeArgs& args) override;
};

// android.os.Build$VERSION: the static SDK_INT of the settings.
class BuildVersionClass final : public Motor::NativeClass {
public:
    explicit BuildVersionClass(std::shared_ptr<StandInSettings> settings)
        : NativeClass("android.os.Build$VERSION"), settings_(std::move(settings)) {}
    Motor::NativeValue GetStatic(std::string_view field) const override;

private:
    std::shared_ptr<StandInSettings> settings_;
};

// The desktop's activity: its window and decor view record the immersive-mode call (a no-op here), and
// runOnUiThread runs the runnable at once.
class ActivityObject final : public Motor::NativeObject {
public:
    explicit ActivityObject(std::shared_ptr<StandInRecord> record);
    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs& args) override;

private:
    std::shared_ptr<StandInRecord> record_;
    Motor::NativeHandle window_;
};

} // namespace Tarnwick::Skarvo::Client::StandIn
