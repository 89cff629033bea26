#pragma once

// Who may log in as an account of the local game server. The platform stand-in's sign-in hands its account
// a token that stays with the account; the first login that names the account (its platform and key) binds
// the account to that token, and every later login or validation of the account must carry the same one.
// Only a digest of each token is held, never the token, and at most MaxAccounts of them (the oldest binding
// goes first: its account's player went long before, as the game server keeps far fewer players).

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class LoginParameter;
}

namespace Tarnwick::Skarvo::Tools {

class LocalAccountTokens {
public:
    using Digest = std::array<uint8_t, 32>;
    static constexpr std::size_t MaxAccounts = 1u << 16;

    // Whether a login with `parameter` may have its account's player: a login that names no account (no
    // key) always may (it is an account of its own); one that names an account must carry a token (the
    // development login, which has none, counts its absence as its token) and, once the account is bound,
    // the account's token. The first admitted login of an account binds it.
    bool Admit(const Model::LoginParameter* parameter);
    // Whether "account/Validate" accepts the serial and token: false when an account of that key is bound
    // to another token, or the token is empty.
    bool Validate(const std::string& key, const std::string& token) const;

    // The bindings, oldest first, as pairs of entries: the account's name, then its digest in hex (the game
    // file keeps them, so that a kept account stays its first token's after the server starts again); and
    // the bindings taken back from such a list, in place of those held (a pair it cannot read is left out).
    std::vector<std::string> Saved() const;
    void Restore(const std::vector<std::string>& saved);
    // Counts the changes of the bindings (the game file encodes them again only then).
    uint64_t Changes() const;

    // The account's name a login binds ("<platform number>:<key>"), or nothing for a login without a key.
    static std::optional<std::string> AccountName(const Model::LoginParameter* parameter);
    static Digest DigestOf(const std::string& token);

private:
    mutable std::mutex mutex;
    std::map<std::string, Digest> bound;
    std::deque<std::string> order; // the bound accounts, oldest first
    uint64_t changes = 0;
};

} // namespace Tarnwick::Skarvo::Tools
