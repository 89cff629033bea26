/*
 * Keeps the process-wide shader table, the per-name textures and placements of a material, and the
 * way a renderer shares or copies its materials. A renderer reads through its first material slot
 * until material() replaces that slot with a private copy; ownsCopy_ records this, and assigning a
 * shared material resets it. Materials named by path come from one resolver installed for the
 * whole process.
 */
#include "engine/graphics/Material.h"

#include <map>

#include "engine/Texture2D.h"
#include "engine/graphics/Renderer.h"

namespace Motor {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    // std::less<> lets a string_view be looked up directly; a string is built only for a new name.
    // Any name yields a shader, never null.
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end())
        it = shaders.emplace(std::string(name), std::make_shared<const Shader>(std::string(name))).first;
    return it->second;
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view slot) const {
    auto it = slots_.find(slot);
    return it != slots_.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view slot, std::shared_ptr<const Texture2D> texture) {
    if (texture == nullptr) {
        // Erased rather than stored as null, so the map holds only real textures.
        if (auto it = slots_.find(slot); it != slots_.end()) slots_.erase(it);
        return;
    }
    slots_.insert_or_assign(std::string(slot), std::move(texture));
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = placements_.find(property);
    return it != placements_.end() ? it->second.offset : Vector2(0.0f, 0.0f);
}

Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = placements_.find(property);
    return it != placements_.end() ? it->second.scale : Vector2(1.0f, 1.0f);
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    auto it = placements_.find(property);
    // A new entry starts with scale (1, 1), so setting only the offset leaves the scale neutral.
    if (it == placements_.end()) it = placements_.emplace(std::string(property), Placement{}).first;
    it->second.offset = offset;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) {
    auto it = placements_.find(property);
    if (it == placements_.end()) it = placements_.emplace(std::string(property), Placement{}).first;
    it->second.scale = scale;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const noexcept {
    // Gives the returned reference something lasting to refer to when there are no slots.
    static const std::shared_ptr<Material> none;
    return sharedMaterials_.empty() ? none : sharedMaterials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) {
        if (material == nullptr) return;
        sharedMaterials_.push_back(std::move(material));
    } else {
        // Null is stored here too: the slot stays, so the materials after it keep their indices.
        sharedMaterials_.front() = std::move(material);
    }
    ownsCopy_ = false;
}

namespace {
// Built on first use, so a resolver can be installed even during static initialisation.
Renderer::MaterialResolver& MaterialResolverSlot() {
    static Renderer::MaterialResolver resolver;
    return resolver;
}
} // namespace

void Renderer::SetMaterialResolver(MaterialResolver resolver) {
    MaterialResolverSlot() = std::move(resolver);
}

std::shared_ptr<Material> Renderer::ResolveMaterial(std::string_view path) {
    return !path.empty() && MaterialResolverSlot() ? MaterialResolverSlot()(path) : nullptr;
}

// The name is kept even if it resolves to null. It is resolved once, here; a resolver installed
// later changes nothing until the name is set again.
void Renderer::SetMaterialByName(std::string path) {
    materialName_ = std::move(path);
    SetSharedMaterial(ResolveMaterial(materialName_));
}

std::shared_ptr<Material> Renderer::material() {
    if (sharedMaterials_.empty() || !sharedMaterials_.front()) return nullptr;
    std::shared_ptr<Material>& first = sharedMaterials_.front();
    if (!ownsCopy_) {
        // `first` refers to the slot itself, so sharedMaterial() returns the copy from now on.
        // "Rope" becomes "Rope (Instance)" once; later calls return the same copy.
        first = std::make_shared<Material>(*first);
        first->name += " (Instance)";
        ownsCopy_ = true;
    }
    return first;
}

} // namespace Motor
