/*
 * Makes and checks receipts that tie an account and a product to a random nonce through an HMAC,
 * and passes the shared key through a file. Sign draws the nonce and Verify cuts it back out of
 * the token; both hand it to Mac as hex text, so they compute over the same message. Keys and MACs
 * enter through FromHex, which settles their length and spelling. Failures come back as an empty
 * string, false or nothing, and no state is kept between calls.
 */
#include "core/StoreReceipt.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace Tarnwick::Skarvo::StoreReceipt {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t NonceBytes = 16;
constexpr std::size_t MacBytes = 32;

std::string Hex(const uint8_t* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(Digits[bytes[i] >> 4]);
        out.push_back(Digits[bytes[i] & 15]);
    }
    return out;
}

// Upper-case digits give -1 as well, so each byte has just one accepted spelling.
int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Lower-case hex of exactly `count` bytes, or nothing.
template <std::size_t N> std::optional<std::array<uint8_t, N>> FromHex(std::string_view text) {
    // Tested first, because the loop below indexes the text without further bounds checks.
    if (text.size() != N * 2) return std::nullopt;
    std::array<uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i) {
        const int high = Nibble(text[2 * i]);
        const int low = Nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "2f" this is 2 << 4 | 15, which is 47.
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return bytes;
}

// The MAC of the account, the product and the nonce, each with its length before it, so that no two
// triples sign alike.
std::optional<std::array<uint8_t, MacBytes>> Mac(std::string_view key, std::string_view account,
                                                 std::string_view product, std::string_view nonce) {
    const auto keyBytes = FromHex<KeyBytes>(key);
    if (!keyBytes) return std::nullopt;
    std::string message = "skarvo-store-receipt-1";
    // Account "ab" with product "c" adds "\n2:ab\n1:c", while "a" with "bc" adds "\n1:a\n2:bc";
    // joined bare, both would read "abc".
    for (const std::string_view part : {account, product, nonce}) {
        message += '\n';
        message += std::to_string(part.size());
        message += ':';
        message += part;
    }
    std::array<uint8_t, MacBytes> mac{};
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), keyBytes->data(), static_cast<int>(keyBytes->size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(),
             &length) == nullptr ||
        length != MacBytes)
        return std::nullopt;
    return mac;
}

} // namespace

std::string NewKey() {
    std::array<uint8_t, KeyBytes> key{};
    // Any result but 1 means the buffer was not filled with random bytes, so it must not be turned
    // into a key.
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return {};
    return Hex(key.data(), key.size());
}

bool IsKey(std::string_view key) {
    return FromHex<KeyBytes>(key).has_value();
}

// The nonce is new on each call, so signing the same purchase twice gives different tokens. The
// result is also empty when no random bytes could be had.
std::string Sign(std::string_view key, std::string_view account, std::string_view product) {
    std::array<uint8_t, NonceBytes> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return {};
    const std::string nonceHex = Hex(nonce.data(), nonce.size());
    const auto mac = Mac(key, account, product, nonceHex);
    if (!mac) return {};
    return nonceHex + "-" + Hex(mac->data(), mac->size());
}

bool Verify(std::string_view key, std::string_view account, std::string_view product,
            std::string_view token) {
    // A token has 32 + 1 + 64 = 97 characters, with the dash at index 32. The size is tested first
    // so that this index and the substr calls below stay inside the token.
    if (token.size() != NonceBytes * 2 + 1 + MacBytes * 2 || token[NonceBytes * 2] != '-') return false;
    const std::string_view nonce = token.substr(0, NonceBytes * 2);
    // The MAC covers the nonce as text, so the decoded bytes are not needed; this only tests that
    // it is hex.
    if (!FromHex<NonceBytes>(nonce)) return false;
    const auto given = FromHex<MacBytes>(token.substr(NonceBytes * 2 + 1));
    const auto expected = Mac(key, account, product, nonce);
    // Both values are tested before they are dereferenced: a malformed MAC leaves the first empty,
    // a malformed key the second.
    return given && expected && CRYPTO_memcmp(given->data(), expected->data(), MacBytes) == 0;
}

bool WriteKeyFile(const std::filesystem::path& file, const std::string& key) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The mode given to open counts only when the file is created, so a file that already existed
    // gets its permissions here, before the first write.
    bool written = ::fchmod(fd, 0600) == 0;
    std::size_t sent = 0;
    while (written && sent < key.size()) {
        // write may take fewer bytes than asked, so the loop goes on from what was sent.
        const ssize_t n = ::write(fd, key.data() + sent, key.size() - sent);
        if (n <= 0)
            written = false;
        else
            sent += static_cast<std::size_t>(n);
    }
    // close stands first so that it also runs after a failed write; with the operands swapped, &&
    // would skip it and leak the descriptor.
    return ::close(fd) == 0 && written;
}

std::optional<std::string> ReadKeyFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Room for 64 digits and a line end of up to two characters. A shorter file sets the stream's
    // fail state, but gcount still tells how much arrived.
    std::string text(KeyBytes * 2 + 2, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!IsKey(text)) return std::nullopt;
    return text;
}

} // namespace Tarnwick::Skarvo::StoreReceipt
