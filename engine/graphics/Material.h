#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace Motor {

class Texture2D;

// A material as data: shader name, colour, main texture and the offset and scale of each named texture
// ("_MainTex" is the main texture). Materials are shared by shared_ptr; a copy (the copy constructor, or
// Renderer::material) is an independent working copy.
class Material {
public:
    static constexpr std::string_view kMainTex = "_MainTex";

    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    std::string shader;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::shared_ptr<const Texture2D> mainTexture;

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
    std::map<std::string, Placement, std::less<>> textures_;
};

} // namespace Motor
