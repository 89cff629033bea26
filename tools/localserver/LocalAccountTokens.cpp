#include "tools/localserver/LocalAccountTokens.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "model/records/LoginParameter.h"

namespace Tarnwick::Skarvo::Tools {

namespace {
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
    const Digest digest = DigestOf(token);
    std::lock_guard lock(mutex);
    const auto [entry, added] = bound.try_emplace(*account, digest);
    if (!added) return Same(entry->second, digest);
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
    for (const auto& [account, held] : bound)
        if (account.size() > suffix.size() && account.ends_with(suffix) &&
            account.find(':') == account.size() - suffix.size() && !Same(held, digest))
            return false;
    return true;
}

} // namespace Tarnwick::Skarvo::Tools
