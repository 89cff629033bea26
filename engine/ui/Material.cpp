/*
 * Keeps one shared shader per name for the rest of the program's run, and fills, reads and empties
 * a material's named texture slots.
 */
#include "engine/ui/Material.h"

#include <map>

namespace Motor {

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    // An unknown name makes a new shader, so the result is never null.
    if (it == shaders.end())
        it = shaders.emplace(std::string(name), std::make_shared<const Shader>(std::string(name))).first;
    return it->second;
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture) {
    // Null removes the entry, so the map itself holds no null textures.
    if (texture == nullptr) {
        if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
        return;
    }
    textures_.insert_or_assign(std::string(name), std::move(texture));
}

} // namespace Motor
