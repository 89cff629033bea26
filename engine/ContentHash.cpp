/*
 * Computes content hashes with OpenSSL's SHA-256 and converts them to and from hexadecimal text.
 * Of digests a buffer in one step, while the OfFile overloads feed the same digest piece by piece,
 * so equal bytes give equal hashes either way. Each keeps the first 16 digest bytes. ToHex and
 * Parse are inverses, except that Parse also takes upper-case digits.
 */
#include "engine/ContentHash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ReadOnlyFile.h"

namespace Motor {

ContentHash ContentHash::Of(std::span<const std::uint8_t> data) {
    // The smart pointer frees the context on every way out, the throw included.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1 || length < 16)
        throw std::runtime_error("ContentHash: SHA-256 digest failed");
    ContentHash hash;
    for (std::size_t i = 0; i < hash.bytes.size(); ++i)
        hash.bytes[i] = digest[i];
    return hash;
}

std::optional<ContentHash> ContentHash::OfFile(const std::filesystem::path& file) {
    const auto opened = ReadOnlyFile::Open(file);
    if (!opened) return std::nullopt;
    return OfFile(*opened);
}

// A failed read returns nothing, while a failed digest step throws. An empty file skips the loop
// and still gets the digest of zero bytes.
std::optional<ContentHash> ContentHash::OfFile(const ReadOnlyFile& file) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("ContentHash: SHA-256 digest failed");
    std::vector<std::uint8_t> piece(64u << 10);
    for (std::uint64_t offset = 0; offset < file.size();) {
        // The last piece is cut to what remains: a file of 150000 bytes is read as 65536, 65536
        // and 18928.
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), file.size() - offset));
        if (!file.ReadAt(offset, {piece.data(), length})) return std::nullopt;
        if (EVP_DigestUpdate(ctx.get(), piece.data(), length) != 1)
            throw std::runtime_error("ContentHash: SHA-256 digest failed");
        offset += length;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1 || length < 16)
        throw std::runtime_error("ContentHash: SHA-256 digest failed");
    ContentHash hash;
    for (std::size_t i = 0; i < hash.bytes.size(); ++i)
        hash.bytes[i] = digest[i];
    return hash;
}

std::optional<ContentHash> ContentHash::Parse(std::string_view text) {
    // Checked first, so the loop can index up to text[31] without passing the end.
    if (text.size() != 32) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    ContentHash hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int hi = nibble(text[2 * i]);
        const int lo = nibble(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "3f" gives 3 * 16 + 15 = 63.
        hash.bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return hash;
}

std::string ContentHash::ToHex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : bytes) {
        // High half first, matching Parse: 63 is written as '3' (63 >> 4) and then 'f' (63 & 15).
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

} // namespace Motor
