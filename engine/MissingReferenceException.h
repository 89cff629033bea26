#pragma once

#include <stdexcept>
#include <string>

namespace Motor {

// Thrown when code reaches through a Ref whose object has been destroyed (or that never held one).
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Motor
