#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// A text handed out by a design row: a view of the bytes, valid as long as the row (or a record nested in
// it) is held. Reads as a std::string_view and turns into a std::string wherever one is asked for, so a
// caller can keep a copy, concatenate or pass it to a std::string parameter.
class TextView : public std::string_view {
public:
    constexpr TextView() noexcept = default;
    constexpr TextView(std::string_view text) noexcept : std::string_view(text) {}
    constexpr TextView(const char* text) noexcept : std::string_view(text) {}
    constexpr TextView(const char* data, std::size_t size) noexcept : std::string_view(data, size) {}

    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
};

inline std::string operator+(const std::string& left, TextView right) {
    std::string out;
    out.reserve(left.size() + right.size());
    out.append(left).append(right);
    return out;
}
inline std::string operator+(std::string&& left, TextView right) {
    left.append(right);
    return std::move(left);
}
inline std::string operator+(TextView left, const std::string& right) {
    std::string out;
    out.reserve(left.size() + right.size());
    out.append(left).append(right);
    return out;
}
inline std::string operator+(TextView left, TextView right) {
    std::string out;
    out.reserve(left.size() + right.size());
    out.append(left).append(right);
    return out;
}
inline std::string operator+(const char* left, TextView right) {
    return std::string(left) + right;
}
inline std::string operator+(TextView left, const char* right) {
    return left + std::string_view(right);
}
inline std::string operator+(TextView left, std::string_view right) {
    std::string out;
    out.reserve(left.size() + right.size());
    out.append(left).append(right);
    return out;
}
inline std::string operator+(char left, TextView right) {
    return std::string(1, left) + right;
}
inline std::string operator+(TextView left, char right) {
    std::string out(left);
    out.push_back(right);
    return out;
}
inline std::string& operator+=(std::string& left, TextView right) {
    return left.append(right);
}

// A nullable string field of a design row, one pointer wide. A row read from a table file points into the
// texts its table packs into its own memory (TableArena::StoreText), held as long as any row or nested
// record of the table is; a row built in code, or a copy of a row, owns its text. Copying always makes an
// owning copy: a copied row never depends on the table it came from.
//
// The bytes pointed at are the encoded form of the file: the UTF-8 byte length as an unsigned LEB128
// number, then the bytes.
class TableText {
public:
    TableText() noexcept = default;
    TableText(std::nullopt_t) noexcept {}
    TableText(const char* text) { Own(std::string_view(text)); }
    TableText(std::string_view text) { Own(text); }
    TableText(const std::string& text) { Own(text); }
    TableText(const std::optional<std::string>& text) {
        if (text) Own(*text);
    }
    TableText(const TableText& other) {
        if (other.has_value())
            Own(*other);
        else
            bits_ = other.bits_ & MarkBit;
    }
    TableText(TableText&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    TableText& operator=(const TableText& other) {
        if (this != &other) *this = TableText(other);
        return *this;
    }
    TableText& operator=(TableText&& other) noexcept {
        if (this != &other) {
            Free();
            bits_ = other.bits_;
            other.bits_ = 0;
        }
        return *this;
    }
    ~TableText() { Free(); }

    // A view of encoded bytes that someone else keeps for longer than this text.
    static TableText View(const uint8_t* encoded) noexcept {
        TableText text;
        text.bits_ = reinterpret_cast<std::uintptr_t>(encoded) | ViewBit;
        return text;
    }
    // Whether the text is a view (false when it is absent or owned).
    bool IsView() const noexcept { return has_value() && (bits_ & ViewBit) != 0; }

    bool has_value() const noexcept { return (bits_ & ~MarkBit) != 0; }
    explicit operator bool() const noexcept { return has_value(); }
    // The text; empty when absent.
    TextView operator*() const noexcept { return has_value() ? Decode() : TextView(); }
    TextView value() const {
        if (!has_value()) throw std::bad_optional_access();
        return Decode();
    }
    std::string value_or(std::string_view fallback) const {
        return has_value() ? std::string(Decode()) : std::string(fallback);
    }
    struct Arrow {
        TextView text;
        const TextView* operator->() const noexcept { return &text; }
    };
    Arrow operator->() const noexcept { return Arrow{**this}; }
    // The text as an optional, for code that keeps its own copy.
    std::optional<std::string> ToOptional() const {
        if (!has_value()) return std::nullopt;
        return std::string(Decode());
    }
    operator std::optional<std::string>() const { return ToOptional(); }
    void reset() noexcept {
        Free();
        bits_ = 0;
    }

    friend bool operator==(const TableText& left, const TableText& right) noexcept {
        if (left.has_value() != right.has_value()) return false;
        return !left.has_value() || *left == *right;
    }
    friend bool operator==(const TableText& left, std::nullopt_t) noexcept { return !left.has_value(); }
    friend bool operator==(const TableText& left, std::string_view right) noexcept {
        return left.has_value() && *left == right;
    }
    friend bool operator==(const TableText& left, const std::string& right) noexcept {
        return left.has_value() && *left == std::string_view(right);
    }
    friend bool operator==(const TableText& left, const char* right) noexcept {
        return left.has_value() && *left == std::string_view(right);
    }
    friend bool operator==(const TableText& left, const std::optional<std::string>& right) noexcept {
        if (left.has_value() != right.has_value()) return false;
        return !left.has_value() || *left == std::string_view(*right);
    }
    friend std::ostream& operator<<(std::ostream& out, const TableText& text) {
        return text.has_value() ? out << std::string_view(*text) : out << "(null)";
    }

    // The most bytes the encoded length of a text takes.
    static constexpr std::size_t MaxLengthBytes = 5;
    // Writes the encoded form of `text` to `out` (which holds at least EncodedSize(text.size()) bytes).
    static void Encode(std::string_view text, uint8_t* out) noexcept;
    static constexpr std::size_t EncodedSize(std::size_t size) noexcept {
        std::size_t bytes = 1;
        for (std::size_t rest = size >> 7; rest != 0; rest >>= 7)
            ++bytes;
        return bytes + size;
    }

private:
    friend class TranslatedText;

    static_assert(sizeof(std::uintptr_t) == 8, "the flags live in the pointer's top bits");
    // Set on views; user-space pointers never reach the top bits. An owned text (a heap block) is its
    // plain pointer, so that a leak checker scanning memory for pointers sees who holds the block.
    static constexpr std::uintptr_t ViewBit = std::uintptr_t{1} << 63;
    // A mark of the owner's (TranslatedText) on an absent text, kept by copies and moves and ignored by
    // everything else: it is never set beside a pointer.
    static constexpr std::uintptr_t MarkBit = std::uintptr_t{1} << 62;
    // Present, or absent and marked.
    bool PresentOrMarked() const noexcept { return bits_ != 0; }
    void MarkAbsent() noexcept {
        Free();
        bits_ = MarkBit;
    }

    const uint8_t* Encoded() const noexcept {
        return reinterpret_cast<const uint8_t*>(bits_ & ~(ViewBit | MarkBit));
    }
    TextView Decode() const noexcept {
        const uint8_t* at = Encoded();
        if (*at < 0x80) return TextView(reinterpret_cast<const char*>(at + 1), *at);
        return DecodeLong(at);
    }
    static TextView DecodeLong(const uint8_t* at) noexcept;
    void Own(std::string_view text);
    void Free() noexcept {
        if (has_value() && (bits_ & ViewBit) == 0) delete[] Encoded();
    }

    std::uintptr_t bits_ = 0;
};

// The text of a nullable table string, "" when it is absent.
inline TextView TextOrEmpty(const TableText& text) noexcept {
    return *text;
}

} // namespace Tarnwick::Skarvo::Model
