/*
 * Forwards crash-report data to the Crashlytics SDK by class and method name, and rebuilds
 * exceptions as Java throwables. With hands Fabric the Crashlytics kit and the current activity;
 * the setters and Log forward single values. Both LogException overloads end in the same path,
 * which parses text stack lines into java.lang.StackTraceElement objects. The object holds no data
 * of its own, so availability is looked up again each time the SDK is to be reached.
 */
#include "platform/VxCrash.h"

#include <charconv>

#include "engine/Debug.h"
#include "engine/NativeInterface.h"

namespace Tarnwick::Skarvo::Client {

VxCrash& VxCrash::Instance() {
    static VxCrash instance;
    return instance;
}

bool VxCrash::Available() const {
    return Motor::NativeInterface::HasClass(CrashlyticsClassName);
}

// Scans for the separator and keeps only non-empty pieces, so "a::b" cut at ":" gives "a" and "b",
// and an empty text gives an empty list. The separator must not be empty: start moves on by its
// length, and the loop relies on that to end.
std::vector<std::string> VxCrash::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t at = text.find(separator, start);
        std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!piece.empty()) pieces.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return pieces;
}

std::string VxCrash::Trim(std::string_view text) {
    auto begin = text.find_first_not_of(" \t\r\n\f\v");
    // Text made only of whitespace has no first character to keep; without this return, begin
    // would be npos and substr would throw.
    if (begin == std::string_view::npos) return {};
    auto end = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(begin, end - begin + 1));
}

void VxCrash::With(bool debuggable) {
    if (!Available() || !Motor::NativeInterface::HasClass(FabricClassName)) return;
    Motor::NativeHandle activity = Motor::NativeInterface::CurrentActivity();
    Motor::NativeHandle builder = Motor::NativeInterface::New(FabricBuilderClassName, {activity});
    Motor::NativeHandle crashlytics = Motor::NativeInterface::New(CrashlyticsClassName);
    auto kits = std::make_shared<Motor::NativeArray>(std::vector<Motor::NativeValue>{crashlytics});
    if (debuggable) {
        // kits and debuggable are set on the builder before build, whose result is what Fabric
        // receives; the other branch gives Fabric the activity and kits directly.
        builder->Call("kits", {kits});
        builder->Call("debuggable", {true});
        Motor::NativeValue built = builder->Call("build", {});
        Motor::NativeInterface::CallStatic(FabricClassName, "with", {built});
    } else {
        Motor::NativeInterface::CallStatic(FabricClassName, "with", {activity, kits});
    }
}

void VxCrash::SetUserIdentifier(const std::string& userIdentifier) {
    if (Available())
        Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setUserIdentifier", {userIdentifier});
}
void VxCrash::SetUserName(const std::string& userName) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setUserName", {userName});
}
void VxCrash::SetUserEmail(const std::string& userEmail) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setUserEmail", {userEmail});
}
void VxCrash::Log(const std::string& msg) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "log", {msg});
}
void VxCrash::SetString(const std::string& key, const std::string& value) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setString", {key, value});
}
void VxCrash::SetBool(const std::string& key, bool value) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setBool", {key, value});
}
void VxCrash::SetDouble(const std::string& key, double value) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setDouble", {key, value});
}
void VxCrash::SetFloat(const std::string& key, float value) {
    if (Available()) Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setFloat", {key, value});
}
void VxCrash::SetInt(const std::string& key, int value) {
    if (Available())
        Motor::NativeInterface::CallStatic(CrashlyticsClassName, "setInt", {static_cast<int32_t>(value)});
}

void VxCrash::LogException(const std::exception& exception) {
    std::string text = Motor::Debug::ExceptionText(exception);
    // Cuts at the first ": " only, so "IOError: disk: full" becomes type "IOError" and message
    // "disk: full". Text without it becomes the type, with an empty message.
    auto colon = text.find(": ");
    std::string type = colon == std::string::npos ? text : text.substr(0, colon);
    std::string message = colon == std::string::npos ? std::string() : text.substr(colon + 2);
    LogException(type, message, {});
}

void VxCrash::LogException(const std::string& exceptionType, const std::string& exceptionReason,
                           const std::vector<std::string>& stackTrace) {
    if (!Available()) return;
    Motor::NativeHandle throwable = Motor::NativeInterface::New("java.lang.Throwable", {exceptionReason});
    auto elements = std::make_shared<Motor::NativeArray>(std::vector<Motor::NativeValue>{},
                                                         "java.lang.StackTraceElement");
    // The Throwable is built from the reason alone, so this leading frame is what carries the
    // exception type: the reason stands in the method slot and the type in the file slot.
    elements->elements.emplace_back(Motor::NativeInterface::New(
        "java.lang.StackTraceElement", {"", exceptionReason, exceptionType, int32_t{0}}));
    for (const std::string& line : stackTrace) {
        std::string method = line;
        std::string file;
        int32_t number = 0;
        // A line such as "Foo.Bar () in Map.cs:42" gives method "Foo.Bar ()", file "Map.cs" and
        // number 42. A line without " in " is kept whole as the method, with an empty file and
        // number 0.
        if (line.find(" in ") != std::string::npos) {
            auto pieces = Split(line, " in ");
            method = pieces.empty() ? std::string() : pieces[0];
            if (pieces.size() > 1) {
                const std::string& place = pieces[1];
                auto colon = place.find(':');
                file = Trim(place.substr(0, colon));
                if (colon != std::string::npos) {
                    std::string digits = Trim(place.substr(colon + 1));
                    int32_t parsed = 0;
                    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
                    // The number counts only if every character was read and it fits int32_t;
                    // "42x" leaves it at 0. from_chars does not skip leading spaces, hence the
                    // Trim above.
                    if (ec == std::errc() && end == digits.data() + digits.size()) number = parsed;
                }
            }
        }
        elements->elements.emplace_back(
            Motor::NativeInterface::New("java.lang.StackTraceElement", {"", method, file, number}));
    }
    // These frames replace the throwable's own, so the report shows the passed trace rather than
    // the place where this bridge created the object.
    throwable->Call("setStackTrace", {elements});
    Motor::NativeInterface::CallStatic(CrashlyticsClassName, "logException", {throwable});
}

} // namespace Tarnwick::Skarvo::Client
