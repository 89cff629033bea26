/*
 * Decodes 64-bit numbers, floats, 7-bit lengths, counts and strings from the content, and words
 * the errors for damaged data. Take is the shared step that checks a block of bytes and then moves
 * past it. String lengths are compared with the bytes left before anything is copied, and
 * malformed UTF-8 is repaired on the way out. The reads share one position and one budget, so they
 * must be called in the order in which the content was written.
 */
#include "data/BinaryReader.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "data/InvalidDataException.h"
#include "data/TableArena.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Appends `text` with each ill-formed UTF-8 part replaced by U+FFFD (one per maximal ill-formed subpart).
std::string SanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Bounds for the second byte only. The lead bytes E0 and F0 raise the lower bound to
        // refuse overlong forms, ED lowers the upper one to refuse surrogates, and F4 lowers it to
        // stay within U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // Counts the bytes that fit the sequence so far; 0 means the lead byte itself cannot start
        // one.
        std::size_t good = length == 0 ? 0 : 1;
        while (good > 0 && good < length && i + good < size) {
            const unsigned char next = bytes[i + good];
            const unsigned char lo = good == 1 ? low : 0x80;
            const unsigned char hi = good == 1 ? high : 0xBF;
            if (next < lo || next > hi) break;
            ++good;
        }
        if (length != 0 && good == length) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            // Skips only the bytes that fitted, so the byte that broke the sequence is looked at
            // again as a new start: E2 82 41 becomes one U+FFFD followed by 'A'.
            i += good == 0 ? 1 : good;
        }
    }
    return out;
}

bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        // Tests the top bit of eight bytes at once; memcpy makes the load valid at any alignment.
        if ((word & 0x8080808080808080ull) != 0) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

} // namespace

BinaryReader::Nesting::Nesting(BinaryReader& reader) : reader_(reader) {
    // Fails before the increment, because the destructor of an object whose constructor threw does
    // not run and could not undo it.
    if (reader_.depth_ >= MaxDepth) {
        reader_.Fail("records nest deeper than " + std::to_string(MaxDepth) + " levels");
    }
    ++reader_.depth_;
}

void BinaryReader::Fail(const std::string& reason) const {
    throw InvalidDataException("Damaged table data at byte " + std::to_string(position_) + ": " + reason +
                               ".");
}

void BinaryReader::FailShort(std::size_t needed) const {
    Fail("the data ends inside a value (" + std::to_string(needed) + " bytes needed, " +
         std::to_string(Remaining()) + " left)");
}

void BinaryReader::FailBudget(std::size_t count, std::size_t size, const char* what) const {
    Fail(std::to_string(count) + " " + what + (count == 1 ? "" : "s") + " of " + std::to_string(size) +
         " bytes would take the decoded table past its memory budget of " + std::to_string(budget_) +
         " bytes for " + std::to_string(data_.size()) + " bytes of content");
}

const uint8_t* BinaryReader::Take(std::size_t count) {
    // Checked before position_ moves, so the error names the offset where the block starts.
    if (count > Remaining()) FailShort(count);
    const uint8_t* at = data_.data() + position_;
    position_ += count;
    return at;
}

int64_t BinaryReader::ReadInt64() {
    const uint8_t* p = Take(8);
    uint64_t value = 0;
    // Goes from the last byte to the first, which makes the result independent of the host's byte
    // order.
    for (int i = 7; i >= 0; --i)
        value = value << 8 | p[i];
    return static_cast<int64_t>(value);
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<uint32_t>(ReadInt32()));
}

int32_t BinaryReader::Read7BitEncodedIntLong() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t part = ReadByte();
        // The fifth byte may add only three bits to the 28 already read, which keeps the result
        // from being negative. The test also refuses a set continuation bit there. For a shorter
        // case, AC 02 gives 44 + (2 << 7) = 300.
        if (shift == 28 && part > 0x07) Fail("a 7-bit encoded length does not fit 31 bits");
        value |= uint32_t{part & 0x7Fu} << shift;
        if ((part & 0x80) == 0) return static_cast<int32_t>(value);
    }
    Fail("a 7-bit encoded length is longer than five bytes"); // unreachable: the fifth byte ends it
}

std::optional<std::string> BinaryReader::ReadString() {
    if (ReadByte() == 0) return std::nullopt;
    const int32_t length = Read7BitEncodedInt();
    if (static_cast<std::size_t>(length) > Remaining()) {
        Fail("a string of " + std::to_string(length) + " bytes is longer than the " +
             std::to_string(Remaining()) + " bytes left");
    }
    Charge(static_cast<std::size_t>(length), 1, "string byte");
    const auto* start = reinterpret_cast<const char*>(Take(static_cast<std::size_t>(length)));
    const std::string_view text(start, static_cast<std::size_t>(length));
    if (IsAscii(text)) return std::string(text);
    return SanitizeUtf8(text);
}

TableText BinaryReader::ReadText() {
    if (ReadByte() == 0) return TableText();
    const int32_t length = Read7BitEncodedInt();
    if (static_cast<std::size_t>(length) > Remaining()) {
        Fail("a string of " + std::to_string(length) + " bytes is longer than the " +
             std::to_string(Remaining()) + " bytes left");
    }
    const auto* start = reinterpret_cast<const char*>(Take(static_cast<std::size_t>(length)));
    const std::string_view text(start, static_cast<std::size_t>(length));
    if (IsAscii(text)) {
        Charge(TableText::EncodedSize(text.size()), 1, "string byte");
        return StoreText(text);
    }
    const std::string repaired = SanitizeUtf8(text);
    // Charges the repaired size, since a single bad byte grows to the three bytes of U+FFFD.
    Charge(TableText::EncodedSize(repaired.size()), 1, "string byte");
    return StoreText(repaired);
}

TableText BinaryReader::StoreText(std::string_view text) const {
    // The view points into the arena's copy, so the text stays valid only as long as the arena
    // does.
    if (rowArena_) return TableText::View(rowArena_->StoreText(text));
    return TableText(text);
}

int32_t BinaryReader::ReadCount(std::size_t minElementSize, const char* what) {
    const int32_t count = ReadInt32();
    if (count < 0) Fail(std::string("negative ") + what + " count " + std::to_string(count));
    // Divides rather than multiplies, so a huge count cannot overflow the test. With 10 bytes left
    // and elements of 4 bytes, a count of 3 is refused. A minimum size of 0 skips the test.
    if (minElementSize > 0 && static_cast<std::size_t>(count) > Remaining() / minElementSize) {
        Fail(std::string(what) + " count " + std::to_string(count) + " is larger than the " +
             std::to_string(Remaining()) + " bytes left can hold");
    }
    return count;
}

} // namespace Tarnwick::Skarvo::Model
