/*
 * Keeps a map from account name to SHA-256 token digest and a queue of the same names in binding
 * order, both guarded by one mutex. Admit adds to them at login, Validate only reads them, and
 * Saved and Restore turn them into text and back. The two containers must change together: the
 * queue picks which binding to evict, and Saved looks up each queued name in the map.
 */
#include "tools/localserver/LocalAccountTokens.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "model/records/LoginParameter.h"

namespace Tarnwick::Skarvo::Tools {

namespace {
// CRYPTO_memcmp takes the same time wherever the digests differ, so timing does not show how much
// matched.
bool Same(const LocalAccountTokens::Digest& a, const LocalAccountTokens::Digest& b) {
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace

LocalAccountTokens::Digest LocalAccountTokens::DigestOf(const std::string& token) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("The token digest failed");
    return digest;
}

std::optional<std::string> LocalAccountTokens::AccountName(const Model::LoginParameter* parameter) {
    if (!parameter || !parameter->Key()) return std::nullopt;
    return std::to_string(static_cast<int32_t>(parameter->Platform())) + ":" + *parameter->Key();
}

bool LocalAccountTokens::Admit(const Model::LoginParameter* parameter) {
    const auto account = AccountName(parameter);
    if (!account) return true;
    const bool development = parameter->Platform() == Model::LoginPlatform::Invalid;
    const std::string token = parameter->Token().value_or("");
    if (token.empty() && !development) return false;
    // Hashed before the lock is taken, so other callers do not wait for it.
    const Digest digest = DigestOf(token);
    std::lock_guard lock(mutex);
    // try_emplace leaves an existing digest untouched, so a later login is compared with the first
    // token and cannot replace it.
    const auto [entry, added] = bound.try_emplace(*account, digest);
    if (!added) return Same(entry->second, digest);
    ++changes;
    order.push_back(*account);
    while (order.size() > MaxAccounts) {
        bound.erase(order.front());
        order.pop_front();
    }
    return true;
}

bool LocalAccountTokens::Validate(const std::string& key, const std::string& token) const {
    if (token.empty()) return false;
    const Digest digest = DigestOf(token);
    const std::string suffix = ":" + key;
    std::lock_guard lock(mutex);
    // The key comes without a platform, so every platform's binding of it must match; with none
    // bound the answer is true. The first colon must be where the suffix starts: key "b" matches
    // "3:b" but not "3:a:b".
    for (const auto& [account, held] : bound)
        if (account.size() > suffix.size() && account.ends_with(suffix) &&
            account.find(':') == account.size() - suffix.size() && !Same(held, digest))
            return false;
    return true;
}

std::vector<std::string> LocalAccountTokens::Saved() const {
    static const char* hex = "0123456789abcdef";
    std::lock_guard lock(mutex);
    std::vector<std::string> saved;
    saved.reserve(order.size() * 2);
    for (const std::string& account : order) {
        const Digest& digest = bound.at(account);
        std::string text;
        for (uint8_t byte : digest) {
            // High nibble first, as Restore reads it: byte 0x4f becomes "4f".
            text += hex[byte >> 4];
            text += hex[byte & 15];
        }
        saved.push_back(account);
        saved.push_back(std::move(text));
    }
    return saved;
}

void LocalAccountTokens::Restore(const std::vector<std::string>& saved) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::lock_guard lock(mutex);
    bound.clear();
    order.clear();
    ++changes;
    // An unpaired last entry is ignored.
    for (std::size_t i = 0; i + 1 < saved.size(); i += 2) {
        const std::string& account = saved[i];
        const std::string& text = saved[i + 1];
        Digest digest{};
        bool readable = !account.empty() && text.size() == digest.size() * 2;
        for (std::size_t k = 0; readable && k < digest.size(); ++k) {
            const int high = nibble(text[2 * k]), low = nibble(text[2 * k + 1]);
            readable = high >= 0 && low >= 0;
            digest[k] = static_cast<uint8_t>(high * 16 + low);
        }
        // For a repeated account the first pair wins, and skipping the push keeps its name from
        // being queued twice.
        if (!readable || !bound.try_emplace(account, digest).second) continue;
        order.push_back(account);
    }
    while (order.size() > MaxAccounts) {
        bound.erase(order.front());
        order.pop_front();
    }
}

uint64_t LocalAccountTokens::Changes() const {
    std::lock_guard lock(mutex);
    return changes;
}

} // namespace Tarnwick::Skarvo::Tools
