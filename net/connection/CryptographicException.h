#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo::Model::Net {

// A failure of the cipher or the key handshake's RSA step (bad padding, a key that cannot be imported).
class CryptographicException : public std::runtime_error {
public:
    explicit CryptographicException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo::Model::Net
