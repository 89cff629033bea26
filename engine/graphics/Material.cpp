#include "engine/graphics/Material.h"

#include "engine/graphics/Renderer.h"

namespace Motor {

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second.offset : Vector2(0.0f, 0.0f);
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = textures_.find(property);
    return it != textures_.end() ? it->second.scale : Vector2(1.0f, 1.0f);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), Placement{}).first;
    it->second.offset = offset;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), Placement{}).first;
    it->second.scale = scale;
}

std::shared_ptr<Material> Renderer::material() {
    if (!sharedMaterial_) return nullptr;
    if (!ownsCopy_) {
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
        sharedMaterial_->name += " (Instance)";
        ownsCopy_ = true;
    }
    return sharedMaterial_;
}

} // namespace Motor
