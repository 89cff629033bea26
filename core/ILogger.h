#pragma once

#include <string>

#include "core/LogLevel.h"

namespace Tarnwick::Skarvo {

// The sink that receives every finished log line.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(LogLevel level, const std::string& message) = 0;
};

} // namespace Tarnwick::Skarvo
