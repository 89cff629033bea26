#pragma once

// The codec tests' golden-byte tables: each case writes one body, and the bytes it must come out as are
// given in hex. SKARVO_GOLDEN_TABLE turns a table into one parameterised test per case, named after it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"

namespace Tarnwick::Skarvo::Net::Testing {

struct Golden {
    const char* name;
    std::function<std::vector<uint8_t>()> write;
    const char* bytes;
};

// A case writing a record of T that `set` fills first.
template <class T, class Set> std::function<std::vector<uint8_t>()> Record(Set set) {
    return [set] {
        T record;
        set(record);
        return SkarvoSerializer::SerializeRecord(record);
    };
}

inline std::string GoldenName(const testing::TestParamInfo<Golden>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class GoldenBytes : public testing::TestWithParam<Golden> {};

} // namespace Tarnwick::Skarvo::Net::Testing

#define SKARVO_GOLDEN_TABLE(Suite, table)                                                                    \
    class Suite : public ::Tarnwick::Skarvo::Net::Testing::GoldenBytes {};                                   \
    TEST_P(Suite, WritesExactly) {                                                                           \
        EXPECT_EQ(::Tarnwick::Skarvo::Net::Testing::ToHex(GetParam().write()),                               \
                  ::Tarnwick::Skarvo::Net::Testing::ToHex(                                                   \
                      ::Tarnwick::Skarvo::Net::Testing::Hex(GetParam().bytes)));                             \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(table),                                         \
                             ::Tarnwick::Skarvo::Net::Testing::GoldenName)
