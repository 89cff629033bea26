#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/DataAsset.h"
#include "engine/Prefab.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"

namespace Motor::Internal {

// Turns the bytes of an asset file into the asset type asked for; nothing when they do not decode (the
// decoder logs why). `textures` finds images next to an atlas file; `reread`, when set, reads the bytes
// again later (an image then keeps no copy of its file until it is drawn).
template <class T>
std::shared_ptr<const T> DecodeAsset(std::span<const std::uint8_t> bytes, const std::string& name,
                                     const SpriteAtlas::TextureLookup& textures,
                                     Texture2D::PngSource reread = {}) {
    if constexpr (std::is_same_v<T, TextAsset>) {
        return TextAsset::FromBytes(bytes, name);
    } else if constexpr (std::is_same_v<T, Texture2D>) {
        return Texture2D::FromBytes(bytes, name, std::move(reread));
    } else if constexpr (std::is_same_v<T, Prefab>) {
        return Prefab::FromBytes(bytes, name);
    } else if constexpr (std::is_same_v<T, SpriteAtlas>) {
        return SpriteAtlas::FromBytes(bytes, name, textures);
    } else if constexpr (std::is_same_v<T, DataAsset>) {
        return DataAsset::FromBytes(bytes, name);
    } else {
        static_assert(sizeof(T) == 0, "DecodeAsset: not an asset type");
        return nullptr;
    }
}

// The folder part of an asset name ("a/b/c.png" -> "a/"; "" when there is none).
inline std::string FolderOf(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

} // namespace Motor::Internal
