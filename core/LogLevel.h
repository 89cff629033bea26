#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo {

enum class LogLevel : int32_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Statement = 4 };

} // namespace Tarnwick::Skarvo
