/*
 * Appends values to a growing byte buffer in the layout BinaryReader expects, lowest byte first
 * whatever the host's byte order.
 */
#include "data/BinaryWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace Tarnwick::Skarvo::Model {

void BinaryWriter::WriteInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteInt64(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteSingle(float value) {
    WriteInt32(static_cast<int32_t>(std::bit_cast<uint32_t>(value)));
}

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
    // Unsigned, so the shift brings in zeros and a negative value ends after five bytes. 300 is
    // written as AC 02: the low seven bits with the continuation bit, then 2.
    auto rest = static_cast<uint32_t>(value);
    while (rest >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(rest));
}

void BinaryWriter::WriteString(std::optional<std::string_view> value) {
    if (!value) {
        WriteByte(0);
        return;
    }
    // Checked before the presence byte is written, so a refused text leaves the buffer unchanged.
    if (value->size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::length_error("A table string is limited to 2,147,483,647 bytes.");
    }
    WriteByte(1);
    Write7BitEncodedInt(static_cast<int32_t>(value->size()));
    bytes_.insert(bytes_.end(), value->begin(), value->end());
}

} // namespace Tarnwick::Skarvo::Model
