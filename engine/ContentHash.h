#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Motor {

class ReadOnlyFile;

// The 128-bit content hash of a bundle: the first 16 bytes of the SHA-256 digest of its bytes. Written as
// 32 lower-case hexadecimal digits (the form of the "hashes" list and of the cache's file names).
struct ContentHash {
    std::array<std::uint8_t, 16> bytes{};

    static ContentHash Of(std::span<const std::uint8_t> data);
    // The hash of a file's bytes, read in pieces (never all at once); nothing when it cannot be read.
    static std::optional<ContentHash> OfFile(const std::filesystem::path& file);
    // The hash of an open file's bytes, read in pieces; nothing when a read fails.
    static std::optional<ContentHash> OfFile(const ReadOnlyFile& file);
    // 32 hexadecimal digits (either case); nothing for anything else.
    static std::optional<ContentHash> Parse(std::string_view text);
    std::string ToHex() const;

    friend bool operator==(const ContentHash&, const ContentHash&) = default;
};

} // namespace Motor
