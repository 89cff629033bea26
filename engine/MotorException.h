#pragma once

#include <stdexcept>

namespace Motor {

// The engine's general error, for a misuse that the engine or a game script reports in the engine's name
// (logged as "MotorException: <message>").
class MotorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Motor
