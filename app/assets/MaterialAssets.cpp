/*
 * Copies colour, texture and texture scale from a data asset onto a material, checking each
 * field's stored type and size before using it.
 */
#include "app/assets/MaterialAssets.h"

#include <variant>
#include <vector>

#include "app/assets/AssetAssist.h"

namespace Tarnwick::Skarvo::Client {

bool ApplyMaterialAsset(Motor::Material& material, std::string_view path) {
    const auto asset = AssetAssist::LoadMaterial(path);
    if (!asset) return false;
    const auto* colour = std::get_if<std::vector<double>>(&asset->Get("color"));
    // Three numbers mean opaque: [1, 0.5, 0] gets alpha 1. Other lengths leave the colour alone.
    if (colour != nullptr && (colour->size() == 3 || colour->size() == 4))
        material.color = Motor::Color(static_cast<float>((*colour)[0]), static_cast<float>((*colour)[1]),
                                      static_cast<float>((*colour)[2]),
                                      colour->size() == 4 ? static_cast<float>((*colour)[3]) : 1.0f);
    const auto* texture = std::get_if<std::string>(&asset->Get("texture"));
    // An empty path or a failed load keeps the current texture.
    if (texture != nullptr && !texture->empty())
        if (auto loaded = AssetAssist::LoadTexture(*texture)) material.mainTexture = loaded;
    const auto* scale = std::get_if<std::vector<double>>(&asset->Get("textureScale"));
    if (scale != nullptr && scale->size() == 2)
        material.SetMainTextureScale(
            Motor::Vector2(static_cast<float>((*scale)[0]), static_cast<float>((*scale)[1])));
    // True means the asset was found, even if none of its fields could be applied.
    return true;
}

} // namespace Tarnwick::Skarvo::Client
