#include <gtest/gtest.h>

#include "tests/support/SampleTables.h"

namespace {
// Every model test reads the sample tables; they are loaded once for the process.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new Tarnwick::Skarvo::Testing::SampleTables::Environment);
} // namespace
