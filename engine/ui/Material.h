#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Texture2D.h"
#include "engine/ui/Shader.h"

namespace Motor {

// A shader with its named texture slots and colour. Copying a material copies its slots.
class Material {
public:
    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}
    Material(const Material&) = default;

    const std::shared_ptr<const Shader>& shader() const noexcept { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }
    Color color = Color::white;

    // Null when the slot is empty; SetTexture with null empties it.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture);
    bool HasTexture(std::string_view name) const { return GetTexture(name) != nullptr; }

private:
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

} // namespace Motor
