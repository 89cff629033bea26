/*
 * Turns the JSON bytes of an atlas into sprites that share one texture, and finds them by name.
 * FromBytes checks the document, fetches the image through the caller's lookup, then tests each
 * rect against that image's size, so the image has to be resolved before the sprites. A malformed
 * document or missing image gives a logged error and null, while a faulty sprite entry is logged
 * and left out. The constructor indexes the surviving sprites for GetSprite.
 */
#include "engine/SpriteAtlas.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace Motor {

namespace {

using Json = nlohmann::json;

// The rectangle of one sprite entry: four integers, x and y at 0 or more, width and height above 0, inside
// the image. Compared without sums, so that no value (up to the largest integers JSON carries) overflows.
std::optional<Rect> ReadSpriteRect(const Json& s, const Texture2D& texture, std::string& why) {
    // The tests run left to right and guard the lookups after them: operator[] on a const Json
    // must not be given a missing key.
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
        !s["rect"].is_array() || s["rect"].size() != 4) {
        why = "a sprite needs a \"name\" and a \"rect\" of four integers";
        return std::nullopt;
    }
    std::int64_t r[4];
    for (int i = 0; i < 4; ++i) {
        const Json& v = s["rect"][i];
        // Integers without a minus sign are parsed as unsigned, so one above INT64_MAX would turn
        // negative in the conversion below. 1.0 is refused too, being a float.
        if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX)) {
            why = "sprite rects are integers";
            return std::nullopt;
        }
        r[i] = v.get<std::int64_t>();
    }
    const std::int64_t width = texture.width(), height = texture.height();
    // In an image 64 wide, x 40 leaves 24, so width 24 passes and 32 is refused.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] > width || r[1] > height ||
        r[2] > width - r[0] || r[3] > height - r[1]) {
        why = "the rect lies outside the image";
        return std::nullopt;
    }
    return Rect(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                static_cast<float>(r[3]));
}

} // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<const Sprite>> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {
    // Reads sprites_, since the parameter has been moved from. Entries must not be null.
    // Duplicates stay in sprites_, so spriteCount() can exceed the number of names GetSprite
    // finds.
    for (const auto& sprite : sprites_)
        byName_.emplace(sprite->name(), sprite); // the first sprite of a name wins
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's std::less<> compares a string_view directly, without a temporary string.
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromBytes(std::span<const std::uint8_t> bytes,
                                                    std::string assetName, const TextureLookup& textures) {
    try {
        Json doc = Json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object() || !doc.contains("name") || !doc["name"].is_string() ||
            !doc.contains("texture") || !doc["texture"].is_string() || !doc.contains("sprites") ||
            !doc["sprites"].is_array())
            throw std::runtime_error("needs \"name\", \"texture\" and \"sprites\"");
        const std::string textureName = doc["texture"].get<std::string>();
        std::shared_ptr<const Texture2D> texture = textures ? textures(textureName) : nullptr;
        if (!texture) throw std::runtime_error("missing atlas image " + textureName);
        std::vector<std::shared_ptr<const Sprite>> sprites;
        for (const Json& s : doc["sprites"]) {
            std::string why;
            const std::optional<Rect> rect = ReadSpriteRect(s, *texture, why);
            if (!rect) {
                // One bad sprite costs only itself: the atlas keeps the others.
                const std::string name = s.is_object() && s.contains("name") && s["name"].is_string()
                                             ? s["name"].get<std::string>()
                                             : "?";
                Debug::LogError("Sprite atlas " + assetName + ": sprite " + name + " skipped: " + why);
                continue;
            }
            sprites.push_back(std::make_shared<Sprite>(s["name"].get<std::string>(), texture, *rect));
        }
        return std::make_shared<SpriteAtlas>(doc["name"].get<std::string>(), std::move(sprites));
    } catch (const std::exception& ex) {
        Debug::LogError("Sprite atlas " + assetName + " refused: " + ex.what());
        return nullptr;
    }
}

} // namespace Motor
