#pragma once

#include <cstdint>

namespace SkarvoBench {

// The number of C++ allocations (every form of operator new) the benchmark process has made so far; the
// difference over a loop is what the loop allocated. Memory C libraries take with malloc is not counted.
std::uint64_t AllocationCount() noexcept;

} // namespace SkarvoBench
