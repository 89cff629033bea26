// The world's tests read the sample tables (tile families, castle levels, monsters), loaded once.
#include <gtest/gtest.h>

#include "tests/support/SampleTables.h"

namespace {
[[maybe_unused]] ::testing::Environment* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new Tarnwick::Skarvo::Testing::SampleTables::Environment);
} // namespace
