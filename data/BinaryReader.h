#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/TableText.h"

namespace Tarnwick::Skarvo::Model {

class TableArena;

// Handed to a record's constructor by the table reader when the record takes it: the record leaves out the
// default parts that the read sets anyway (a default cost's empty resource and item map, each its own heap
// block), and makes up any the file leaves absent in its AfterRead.
struct UnreadRecord {
    explicit UnreadRecord() = default;
};

// The little-endian reader that every row type's DeserializeFrom reads from: it walks the decompressed
// content of one table file front to back. Every read checks the bytes left first and throws
// InvalidDataException naming the offset, so damaged content never reads past the data; counts and lengths
// are checked against what the remaining bytes could hold before anything is allocated for them.
class BinaryReader {
public:
    // Records nest no deeper than this; deeper content is damaged (no row type nests that far).
    static constexpr int32_t MaxDepth = 32;

    // What decoding may allocate is bounded by a budget that fits the content: one byte of content can
    // stand for a pointer, an absent string or a whole empty row, so the budget is a multiple of the size
    // (the most a valid table takes by far), capped so that content near the inflate cap cannot take
    // gigabytes before it is refused.
    static constexpr std::size_t BudgetPerByte = 32;
    static constexpr std::size_t BudgetFloor = std::size_t{1} << 20;
    static constexpr std::size_t MaxBudget = std::size_t{512} << 20;
    static constexpr std::size_t BudgetFor(std::size_t contentSize) {
        return contentSize > (MaxBudget - BudgetFloor) / BudgetPerByte
                   ? MaxBudget
                   : BudgetFloor + contentSize * BudgetPerByte;
    }

    explicit BinaryReader(std::span<const uint8_t> data) : BinaryReader(data, BudgetFor(data.size())) {}
    BinaryReader(std::span<const uint8_t> data, std::size_t allocationBudget)
        : data_(data), budgetLeft_(allocationBudget), budget_(allocationBudget) {}

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return data_.size() - position_; }

    uint8_t ReadByte() {
        if (position_ >= data_.size()) FailShort(1);
        return data_[position_++];
    }
    bool ReadBoolean() { return ReadByte() != 0; }
    int32_t ReadInt32() {
        if (Remaining() < 4) FailShort(4);
        const uint8_t* p = data_.data() + position_;
        position_ += 4;
        return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                    uint32_t{p[3]} << 24);
    }
    int64_t ReadInt64();
    float ReadSingle();
    // The 7-bit groups of an unsigned LEB128 number, low group first, at most five bytes and 31 bits.
    int32_t Read7BitEncodedInt() {
        if (position_ < data_.size() && data_[position_] < 0x80) return data_[position_++];
        return Read7BitEncodedIntLong();
    }
    // A presence byte, then (when present) the UTF-8 byte length and the bytes. Malformed UTF-8 comes out
    // with U+FFFD for each ill-formed part, so every text the tables hand out is valid UTF-8.
    std::optional<std::string> ReadString();
    // The same string as a row field: copied into the row arena (a view of the copy), or a text of its
    // own when there is no arena.
    TableText ReadText();
    // `text` as a row field: in the row arena when there is one, else a text of its own.
    TableText StoreText(std::string_view text) const;

    // A signed 32-bit element count, refused when negative or when `count` elements of at least
    // `minElementSize` bytes each cannot fit in what is left. `what` names the value for the message.
    int32_t ReadCount(std::size_t minElementSize, const char* what);

    // Takes `bytes` of memory the decoder is about to allocate (`count` items of `size` bytes) from the
    // budget; throws, naming `what`, when the budget cannot cover it.
    void Charge(std::size_t count, std::size_t size, const char* what) {
        if (size != 0 && count > budgetLeft_ / size) FailBudget(count, size, what);
        budgetLeft_ -= count * size;
    }
    std::size_t BudgetLeft() const { return budgetLeft_; }

    // Guards one level of record nesting; throws past MaxDepth.
    class Nesting {
    public:
        explicit Nesting(BinaryReader& reader);
        ~Nesting() { --reader_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        BinaryReader& reader_;
    };

    [[noreturn]] void Fail(const std::string& reason) const;

    // Where the table's rows (records read outside any other record) are placed; none: each row is its
    // own allocation.
    const std::shared_ptr<TableArena>& RowArena() const { return rowArena_; }
    void UseRowArena(std::shared_ptr<TableArena> arena) { rowArena_ = std::move(arena); }
    // How many records enclose the current read (0 while a row itself is started).
    int32_t Depth() const { return depth_; }

private:
    const uint8_t* Take(std::size_t count);
    [[noreturn]] void FailShort(std::size_t needed) const;
    [[noreturn]] void FailBudget(std::size_t count, std::size_t size, const char* what) const;
    int32_t Read7BitEncodedIntLong();

    std::span<const uint8_t> data_;
    std::size_t position_ = 0;
    int32_t depth_ = 0;
    std::size_t budgetLeft_;
    std::size_t budget_;
    std::shared_ptr<TableArena> rowArena_;
};

} // namespace Tarnwick::Skarvo::Model
