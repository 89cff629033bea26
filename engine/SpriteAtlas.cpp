#include "engine/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace Motor {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<const Sprite>> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {
    for (const auto& sprite : sprites_)
        byName_.emplace(sprite->name(), sprite); // the first sprite of a name wins
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromBytes(std::span<const std::uint8_t> bytes,
                                                    std::string assetName, const TextureLookup& textures) {
    using Json = nlohmann::json;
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
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
                !s["rect"].is_array() || s["rect"].size() != 4)
                throw std::runtime_error("a sprite needs a \"name\" and a \"rect\" of four integers");
            std::int64_t r[4];
            for (int i = 0; i < 4; ++i) {
                if (!s["rect"][i].is_number_integer()) throw std::runtime_error("sprite rects are integers");
                r[i] = s["rect"][i].get<std::int64_t>();
            }
            if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > texture->width() ||
                r[1] + r[3] > texture->height())
                throw std::runtime_error("sprite " + s["name"].get<std::string>() +
                                         " lies outside the image");
            sprites.push_back(
                std::make_shared<Sprite>(s["name"].get<std::string>(), texture,
                                         Rect(static_cast<float>(r[0]), static_cast<float>(r[1]),
                                              static_cast<float>(r[2]), static_cast<float>(r[3]))));
        }
        return std::make_shared<SpriteAtlas>(doc["name"].get<std::string>(), std::move(sprites));
    } catch (const std::exception& ex) {
        Debug::LogError("Sprite atlas " + assetName + " refused: " + ex.what());
        return nullptr;
    }
}

} // namespace Motor
