#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// The crash reporter's operations.
class IVxCrash {
public:
    virtual ~IVxCrash() = default;
    virtual void With(bool debuggable) = 0;
    virtual void Crash() = 0;
    virtual void SetUserIdentifier(const std::string& userIdentifier) = 0;
    virtual void SetUserName(const std::string& userName) = 0;
    virtual void Log(const std::string& msg) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogException(const std::string& exceptionType, const std::string& exceptionReason,
                              const std::vector<std::string>& stackTrace) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
};

} // namespace Tarnwick::Skarvo::Client
