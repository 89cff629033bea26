/*
 * Carries the details of one purchase, from which ToString makes the JSON text anew on each call,
 * so changes made through setters or fields show in the next text.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

// A store purchase request.
class VxPPaymentInfo {
public:
    // In the initialiser the outer name is the member and the inner one the parameter, which is
    // moved from; an empty id is accepted.
    explicit VxPPaymentInfo(std::string productId) : productId(std::move(productId)) {}

    const std::string& ProductId() const { return productId; }
    void SetProductId(std::string v) { productId = std::move(v); }
    const std::optional<KvAJson::TextMap>& Meta() const { return meta; }
    void SetMeta(std::optional<KvAJson::TextMap> v) { meta = std::move(v); }
    const std::optional<KvAJson::TextMap>& ServicePayload() const { return servicePayload; }
    void SetServicePayload(std::optional<KvAJson::TextMap> v) { servicePayload = std::move(v); }
    const std::optional<std::string>& ItemId() const { return itemId; }
    void SetItemId(std::optional<std::string> v) { itemId = std::move(v); }
    const std::optional<std::string>& CharacterId() const { return characterId; }
    void SetCharacterId(std::optional<std::string> v) { characterId = std::move(v); }

    // "productId", "itemId", "characterId", "meta", "servicePayload", each left out when missing.
    std::string ToString() const;

    std::string productId;
    // Missing and empty differ: without a map the member is left out of the text, while an empty
    // map is still written as an object.
    std::optional<KvAJson::TextMap> meta;
    std::optional<KvAJson::TextMap> servicePayload;
    std::optional<std::string> itemId;
    std::optional<std::string> characterId;
};

} // namespace Tarnwick::Skarvo::Client
