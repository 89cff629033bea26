#pragma once

#include <string>
#include <string_view>

namespace Motor {

// A component that takes text messages addressed to a method of its scene object by name (see
// NativeMessages). Returns false when it has no method of that name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

} // namespace Motor
