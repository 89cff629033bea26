#pragma once

#include <stdexcept>
#include <string>

namespace Motor {

// A failure of the native-object interface: an unknown class, method or field, a constructor that
// refuses its arguments, or an error the native side raised during a call.
class NativeException : public std::runtime_error {
public:
    explicit NativeException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Motor
