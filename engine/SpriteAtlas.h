#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace Motor {

// A sprite atlas: one texture and the named sprites cut from it. Read from a ".spriteatlas" JSON asset:
//
//   {"name": "UI_Icon", "texture": "UI_Icon.png",
//    "sprites": [{"name": "Icon_128_Gold", "rect": [0, 0, 32, 32]}, ...]}
//
// "texture" is the atlas image next to the atlas file; rects are x, y, width, height in pixels from the
// image's top left and must lie inside it.
class SpriteAtlas {
public:
    // Finds the atlas image by its name relative to the atlas file's folder.
    using TextureLookup = std::function<std::shared_ptr<const Texture2D>(std::string_view fileName)>;

    SpriteAtlas(std::string name, std::vector<std::shared_ptr<const Sprite>> sprites);
    // Nothing (with an error naming the asset) for a malformed atlas or a missing image.
    static std::shared_ptr<SpriteAtlas> FromBytes(std::span<const std::uint8_t> bytes, std::string assetName,
                                                  const TextureLookup& textures);

    const std::string& name() const noexcept { return name_; }
    int spriteCount() const noexcept { return static_cast<int>(sprites_.size()); }
    // The sprite of that name, or null.
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    const std::vector<std::shared_ptr<const Sprite>>& sprites() const noexcept { return sprites_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> byName_;
};

} // namespace Motor
