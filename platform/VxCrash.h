#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IVxCrash.h"

namespace Tarnwick::Skarvo::Client {

// The bridge to the crash-reporting SDK: static calls on the Crashlytics class through the engine's
// native-object interface. Without that class (a desktop run without the SDK stand-in) every call does
// nothing. A failure of a native call reaches the caller; every handle made on the way is released.
// Callable from any thread (the engine's log event may fire on any).
class VxCrash : public IVxCrash {
public:
    static constexpr const char* CrashlyticsClassName = "com.crashlytics.android.Crashlytics";
    static constexpr const char* FabricClassName = "io.fabric.sdk.android.Fabric";
    static constexpr const char* FabricBuilderClassName = "io.fabric.sdk.android.Fabric$Builder";

    static VxCrash& Instance();

    void With(bool debuggable) override;
    void Crash() override {}
    void SetUserIdentifier(const std::string& userIdentifier) override;
    void SetUserName(const std::string& userName) override;
    void SetUserEmail(const std::string& userEmail);
    void Log(const std::string& msg) override;
    void LogException(const std::exception& exception) override;
    void LogException(const std::string& exceptionType, const std::string& exceptionReason,
                      const std::vector<std::string>& stackTrace) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;

    // Texts cut at a separator with empty pieces dropped.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    static std::string Trim(std::string_view text);

private:
    VxCrash() = default;
    bool Available() const;
};

} // namespace Tarnwick::Skarvo::Client
