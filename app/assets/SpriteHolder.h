#pragma once

#include "app/assets/AssetHolder.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Client {

// Sprites come only from the sprite atlases collected after patching: the last path segment is the
// sprite's name, asked of the atlases in the store's order.
class SpriteHolder final : public AssetHolder<Motor::Sprite> {
public:
    using AssetHolder::AssetHolder;
    Asset Load(std::string_view path) override;
};

} // namespace Tarnwick::Skarvo::Client
