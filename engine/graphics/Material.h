#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/graphics/Shader.h"

namespace Motor {

class Texture2D;

// A material as data: its shader, colour, main texture, named texture slots and the offset and scale of
// each named texture ("_MainTex" is the main texture). Materials are shared by shared_ptr; a copy (the copy
// constructor, or Renderer::material) is an independent working copy with its own slots.
class Material {
public:
    static constexpr std::string_view kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}
    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Texture2D> mainTexture;

    const std::shared_ptr<const Shader>& shader() const noexcept { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

    // Null when the slot is empty; SetTexture with null empties it.
    std::shared_ptr<const Texture2D> GetTexture(std::string_view slot) const;
    void SetTexture(std::string_view slot, std::shared_ptr<const Texture2D> texture);
    bool HasTexture(std::string_view slot) const { return GetTexture(slot) != nullptr; }

    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }
    // (0, 0) and (1, 1) for a texture never set.
    Vector2 GetTextureOffset(std::string_view property) const;
    Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    void SetTextureScale(std::string_view property, Vector2 scale);

private:
    struct Placement {
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };
    std::shared_ptr<const Shader> shader_;
    std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> slots_;
    std::map<std::string, Placement, std::less<>> placements_;
};

} // namespace Motor
