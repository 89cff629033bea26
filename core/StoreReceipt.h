#pragma once

// A store purchase's receipt: the store that completes a purchase signs it for the account that paid and
// the product bought, with a key the local servers share (made when they start, never kept in the
// repository), and the game server pays only a receipt it can verify for that account and product. The
// receipt travels as the purchase's stamp token: a nonce and the HMAC-SHA256 of the account, the product
// and the nonce, in hex ("<32 hex>-<64 hex>").

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::StoreReceipt {

// The key in hex (64 characters): 32 random bytes.
std::string NewKey();
// A receipt of `account` buying `product`, signed with `key`; empty when the key is no key.
std::string Sign(std::string_view key, std::string_view account, std::string_view product);
// Whether `token` is a receipt `key` signed for `account` and `product` (compared in constant time).
bool Verify(std::string_view key, std::string_view account, std::string_view product, std::string_view token);
// Whether `key` is a key: 64 hex digits.
bool IsKey(std::string_view key);

// The key file the local servers hand the key over in: written readable by the user alone (0600, made
// so before the key goes in); false when it could not be written. Reading answers the key, or nothing when
// the file is missing, larger than a key or holds none.
bool WriteKeyFile(const std::filesystem::path& file, const std::string& key);
std::optional<std::string> ReadKeyFile(const std::filesystem::path& file);

} // namespace Tarnwick::Skarvo::StoreReceipt
