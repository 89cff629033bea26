#include "data/Gzip.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "data/InvalidDataException.h"

using namespace Tarnwick::Skarvo::Model;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

// The same member with its stated size (the last four bytes) replaced.
Bytes WithStatedSize(Bytes gzip, uint32_t size) {
    for (int i = 0; i < 4; ++i)
        gzip[gzip.size() - 4 + i] = static_cast<uint8_t>(size >> (8 * i));
    return gzip;
}

} // namespace

// The one-call inflate trusts the stated size only as far as the data bears it out: a member whose size
// field is wrong is still checked by the streaming inflate, which finds the mismatch.
TEST(GzipTest, AStatedSizeThatDisagreesWithTheContentIsCaught) {
    const Bytes content = Counting(100'000);
    const Bytes gzip = Gzip::Compress(content);
    EXPECT_EQ(Gzip::Decompress(gzip), content);
    for (const uint32_t stated : {0u, 99'999u, 100'001u, 4'000'000'000u}) {
        EXPECT_THROW(Gzip::Decompress(WithStatedSize(gzip, stated)), InvalidDataException) << stated;
    }
}

TEST(GzipTest, TheCapHoldsForTheOneCallInflate) {
    const Bytes gzip = Gzip::Compress(Counting(5000));
    EXPECT_EQ(Gzip::Decompress(gzip, 5000).size(), 5000u);
    EXPECT_THROW(Gzip::Decompress(gzip, 4999), InvalidDataException);
}
