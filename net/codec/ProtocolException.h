#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo::Net {

// A message body that cannot be written or read. A failed read names the contract (and the contracts it was
// nested in) where it failed, "Alliance > AllianceMemberComponent: Unexpected boolean value"; the caller
// receives no record.
class ProtocolException : public std::runtime_error {
public:
    explicit ProtocolException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo::Net
