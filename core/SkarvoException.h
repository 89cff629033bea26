#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/ExceptionCode.h"

namespace Tarnwick::Skarvo {

// The exception of a broken game rule. A code-only exception carries the code's name as its message: the
// start-up code maps uncaught exceptions back to codes by that name, so it is part of the contract.
class SkarvoException : public std::runtime_error {
public:
    // Lines starting with this mark where a server-side trace enters from a request; the rest is dropped.
    static constexpr std::string_view RoutingMarker =
        "   at Tarnwick.Skarvo.Server.Routing.RequestPackage.Invoke()";

    SkarvoException();
    explicit SkarvoException(const std::string& message);
    explicit SkarvoException(ExceptionCode code);
    SkarvoException(ExceptionCode code, const std::string& message);

    ExceptionCode Code() const { return code; }
    void SetCode(ExceptionCode value) { code = value; }
    // True when the thrower supplied its own message text.
    bool CustomMessage() const { return customMessage; }
    std::string Message() const { return what(); }

    // C++ has no stack trace of its own; whoever has one (a server reply, a crash handler) may attach it.
    const std::string& StackTrace() const { return stackTrace; }
    void SetStackTrace(std::string value) { stackTrace = std::move(value); }

    // "ErrorCode {0}[: {1}]", a line break, then the stack lines (see ToString(std::string_view)).
    std::string ToString() const { return ToString(stackTrace); }
    std::string ToString(std::string_view stack) const;

private:
    bool customMessage = false;
    ExceptionCode code = ExceptionCode::Unknown;
    std::string stackTrace;
};

} // namespace Tarnwick::Skarvo
