#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model {

// The inverse of BinaryReader: builds the decompressed content of a table file (for the table builder and
// for test fixtures).
class BinaryWriter {
public:
    void WriteByte(uint8_t value) { bytes_.push_back(value); }
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void Write7BitEncodedInt(int32_t value);
    // Presence byte 0 for an absent text; otherwise 1, the UTF-8 byte length (7-bit encoded) and the bytes.
    void WriteString(std::optional<std::string_view> value);
    void WriteBytes(const std::vector<uint8_t>& bytes) {
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace Tarnwick::Skarvo::Model
