/*
 * Calls arrive here by class and method name with an argument list, and leave as plain value
 * objects, as "name(args)" text in the shared StandInRecord, or as crash files. Reporting an
 * exception joins several of the classes: the Throwable and StackTraceElement classes build value
 * holders, setStackTrace hangs the array of frames on the throwable, and logException unpacks both
 * into a JSON file. A report carries the user names set before it, so the setUser calls have to
 * come ahead of logException.
 */
#include "platform/standin/StandInClasses.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "engine/NativeException.h"
#include "platform/KvAccount.h"
#include "platform/standin/KvAccountStandIn.h"

namespace Tarnwick::Skarvo::Client::StandIn {

namespace {
using Json = nlohmann::ordered_json;

// Joins the arguments with ", ": the string abc, true and 7 give "abc, true, 7". Strings are not
// quoted, so a comma inside one looks like a separator.
std::string ArgsText(const Motor::NativeArgs& args) {
    std::string text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        const auto& a = args[i];
        if (a.Is<std::string>())
            text += a.As<std::string>();
        else if (a.Is<bool>())
            text += a.As<bool>() ? "true" : "false";
        else if (a.Is<int32_t>() || a.Is<int64_t>())
            text += std::to_string(a.ToLong());
        else if (a.Is<double>() || a.Is<float>()) {
            // "%g" keeps six significant digits, so 1234567.0 reads 1.23457e+06; its longest
            // result fits well within the 32 characters.
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", a.ToDouble());
            text += buffer;
        } else if (a.IsNone())
            text += "null";
        else
            text += "<object>";
    }
    return text;
}

// A plain native object with named values.
class ValueObject final : public Motor::NativeObject {
public:
    // The values stay in constructor order and have no names, so their meaning depends on the
    // class: for a throwable the first is the message, for a stack trace element they are class,
    // method, file and line.
    ValueObject(std::string className, Motor::NativeArgs values)
        : NativeObject(std::move(className)), values(std::move(values)) {}
    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs& args) override {
        // With another argument count this falls through to NoSuchMethod, which must not return,
        // as no value follows it.
        if (method == "setStackTrace" && args.size() == 1) {
            stack = args[0].ToObject();
            return {};
        }
        if (method == "getMessage") return values.empty() ? Motor::NativeValue() : values[0];
        NoSuchMethod(method);
    }
    Motor::NativeArgs values;
    // Empty until setStackTrace is called; from then on it keeps the array alive for WriteReport.
    Motor::NativeHandle stack;
};

class DecorView final : public Motor::NativeObject {
public:
    explicit DecorView(std::shared_ptr<StandInRecord> record)
        : NativeObject("android.view.View"), record_(std::move(record)) {}
    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs& args) override {
        if (method != "setSystemUiVisibility") NoSuchMethod(method);
        record_->AddSystemUi("setSystemUiVisibility(" + ArgsText(args) + ")");
        return {};
    }

private:
    std::shared_ptr<StandInRecord> record_;
};

class WindowObject final : public Motor::NativeObject {
public:
    // The view is made once, so repeated getDecorView calls give the same object.
    explicit WindowObject(std::shared_ptr<StandInRecord> record)
        : NativeObject("android.view.Window"), view_(std::make_shared<DecorView>(std::move(record))) {}
    Motor::NativeValue Call(std::string_view method, const Motor::NativeArgs&) override {
        if (method != "getDecorView") NoSuchMethod(method);
        return view_;
    }

private:
    Motor::NativeHandle view_;
};
} // namespace

KvAccountClass::KvAccountClass(std::shared_ptr<StandInSettings> settings,
                               std::shared_ptr<StandInRecord> record)
    : NativeClass(KvAccount::NativeClassName), settings_(std::move(settings)), record_(std::move(record)) {}

Motor::NativeHandle KvAccountClass::Construct(const Motor::NativeArgs& args) {
    if (args.empty() || !args[0].ToObject())
        throw Motor::NativeException("KvAccountForMotorObject needs the activity");
    return std::make_shared<KvAccountStandIn>(settings_, record_);
}

CrashlyticsClass::CrashlyticsClass(std::shared_ptr<StandInRecord> record)
    : NativeClass("com.crashlytics.android.Crashlytics"), record_(std::move(record)) {}

Motor::NativeHandle CrashlyticsClass::Construct(const Motor::NativeArgs&) {
    return std::make_shared<ValueObject>("com.crashlytics.android.Crashlytics", Motor::NativeArgs{});
}

// An unset, empty or relative XDG_STATE_HOME is passed over in favour of HOME, and without HOME
// the reports go below the working directory.
std::filesystem::path CrashlyticsClass::CrashFolder() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "skarvo" / "crash";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "state" / "skarvo" / "crash";
    // The error_code overload does not throw; on failure it gives an empty path, which leaves the
    // relative ".skarvo-crash".
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".skarvo-crash";
}

Motor::NativeValue CrashlyticsClass::CallStatic(std::string_view method, const Motor::NativeArgs& args) {
    // Held through the whole call, file writing included, because WriteReport reads the user names
    // and raises the counter. WriteReport must not lock again: std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns before the call is recorded; a written report shows up in the record through
    // AddCrashReport instead.
    if (method == "logException") {
        if (args.size() == 1) WriteReport(args[0].ToObject());
        return {};
    }
    record_->AddCrashCall(std::string(method) + "(" + ArgsText(args) + ")");
    // These three calls are recorded like any other and also keep their first argument for later.
    if (method == "setUserIdentifier" && !args.empty())
        userIdentifier_ = args[0].ToText();
    else if (method == "setUserName" && !args.empty())
        userName_ = args[0].ToText();
    else if (method == "setUserEmail" && !args.empty())
        userEmail_ = args[0].ToText();
    return {};
}

void CrashlyticsClass::WriteReport(const Motor::NativeHandle& throwable) {
    // A null handle or an object of another class gives a null pointer here, and no report is
    // written.
    auto* t = dynamic_cast<ValueObject*>(throwable.get());
    if (t == nullptr) return;
    Json report = {{"userIdentifier", userIdentifier_}, {"userName", userName_}};
    report["reason"] = t->values.empty() ? std::string() : t->values[0].ToText();
    Json stack = Json::array();
    // Without a setStackTrace call the handle is null, the cast fails and the report gets an empty
    // stack.
    if (auto* array = dynamic_cast<Motor::NativeArray*>(t->stack.get())) {
        for (const auto& e : array->elements) {
            auto* element = dynamic_cast<ValueObject*>(e.ToObject().get());
            // Foreign or incomplete frames are left out one by one; the rest keep their order.
            if (element == nullptr || element->values.size() != 4) continue;
            stack.push_back({{"declaringClass", element->values[0].ToText()},
                             {"methodName", element->values[1].ToText()},
                             {"fileName", element->values[2].ToText()},
                             {"lineNumber", element->values[3].ToInt()}});
        }
    }
    // The report's type is the file name of the first frame kept, or empty text when there is
    // none.
    report["type"] = stack.empty() ? std::string() : stack[0]["fileName"].get<std::string>();
    report["stackTrace"] = stack;

    std::filesystem::path folder = CrashFolder();
    std::error_code ec;
    // A failure is not examined here: the file below then cannot be opened, and the stream check
    // returns.
    std::filesystem::create_directories(folder, ec);
    auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    // Names sort in writing order: the time in milliseconds and a counter, both zero-padded.
    char name[64];
    // At 1700000000000 ms the first report is "crash-001700000000000-000001.json". The counter
    // keeps two reports of the same millisecond apart.
    std::snprintf(name, sizeof name, "crash-%015lld-%06u.json", static_cast<long long>(stamp), ++counter_);
    std::filesystem::path file = folder / name;
    {
        // The inner block closes the file before it is recorded and the folder is listed.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // With the replace handler, invalid UTF-8 in a message becomes a replacement character;
        // the default handler would throw.
        out << report.dump(2, ' ', false, Json::error_handler_t::replace);
        if (!out) return;
    }
    record_->AddCrashReport(file);

    std::vector<std::filesystem::directory_entry> reports;
    // Only names starting with "crash-" count towards the limit, so other files in the folder are
    // never removed.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with("crash-")) reports.push_back(entry);
    if (reports.size() > kMaxReports) {
        std::sort(reports.begin(), reports.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        // The oldest names come first after sorting: with 53 reports and a limit of 50, i runs
        // from 0 to 2 and three files go.
        for (std::size_t i = 0; i + kMaxReports < reports.size(); ++i)
            std::filesystem::remove(reports[i].path(), ec);
    }
}

AdsPluginClass::AdsPluginClass(std::shared_ptr<StandInRecord> record)
    : NativeClass("com.morvex.mpub.ads.VxAdsMotorPlugin"), record_(std::move(record)) {}

Motor::NativeValue AdsPluginClass::CallStatic(std::string_view method, const Motor::NativeArgs& args) {
    record_->AddAdsCall(std::string(method) + "(" + ArgsText(args) + ")");
    return {};
}

RecordingClass::RecordingClass(std::string name, std::shared_ptr<StandInRecord> record)
    : NativeClass(std::move(name)), record_(std::move(record)) {}

// The new object keeps the arguments as its values, so getMessage on it answers the first one.
Motor::NativeHandle RecordingClass::Construct(const Motor::NativeArgs& args) {
    record_->AddCrashCall("new " + name() + "(" + ArgsText(args) + ")");
    return std::make_shared<ValueObject>(name(), args);
}

Motor::NativeValue RecordingClass::CallStatic(std::string_view method, const Motor::NativeArgs& args) {
    record_->AddCrashCall(name() + "." + std::string(method) + "(" + ArgsText(args) + ")");
    return {};
}

Motor::NativeHandle ThrowableClass::Construct(const Motor::NativeArgs& args) {
    return std::make_shared<ValueObject>("java.lang.Throwable", args);
}

Motor::NativeHandle StackTraceElementClass::Construct(const Motor::NativeArgs& args) {
    // WriteReport takes a frame only with these same four values.
    if (args.size() != 4) throw Motor::NativeException("StackTraceElement takes four arguments");
    return std::make_shared<ValueObject>("java.lang.StackTraceElement", args);
}

Motor::NativeValue BuildVersionClass::GetStatic(std::string_view field) const {
    // Any other field is left to the base class.
    if (field != "SDK_INT") return NativeClass::GetStatic(field);
    return settings_->sdkInt;
}

// The record is copied rather than moved, since both the activity and its window need it.
ActivityObject::ActivityObject(std::shared_ptr<StandInRecord> record)
    : NativeObject("android.app.Activity"), record_(record), window_(std::make_shared<WindowObject>(record)) {
}

Motor::NativeValue ActivityObject::Call(std::string_view method, const Motor::NativeArgs& args) {
    if (method == "getWindow") return window_;
    if (method == "runOnUiThread" && args.size() == 1) {
        // Runs on the calling thread and is finished when Call returns; an empty runnable is
        // ignored.
        if (auto runnable = args[0].ToObject()) runnable->Call("run", {});
        return {};
    }
    NoSuchMethod(method);
}

} // namespace Tarnwick::Skarvo::Client::StandIn
