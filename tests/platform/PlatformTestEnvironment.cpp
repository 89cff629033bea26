#include <gtest/gtest.h>

#include "tests/support/SampleTables.h"

namespace {
// The billing listener reads the IAP rows and the lord's stamina rules read the constants.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new Tarnwick::Skarvo::Testing::SampleTables::Environment);
} // namespace
