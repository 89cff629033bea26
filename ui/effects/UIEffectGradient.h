#pragma once

#include <memory>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Behaviour.h"
#include "engine/Texture2D.h"
#include "engine/Vector2.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Graphic.h"
#include "engine/graphics/Material.h"
#include "engine/ui/UIVertex.h"

namespace Tarnwick::Skarvo::Client {

class UIEffectAssist;

// Paints a colour gradient across its graphic, character by character for texts (each six-vertex quad
// spans the whole gradient) or over the whole graphic: the vertices' second texture coordinates span
// 0..1 and the gradient shader reads "_GradientTex" there.
class UIEffectGradient : public Motor::Behaviour, public Motor::IMeshModifier {
public:
    static constexpr int DEFAULT_TEXTURE_SIZE = 16;
    static constexpr int ONE_TEXT_VERTEX = 6;
    static constexpr const char* ShaderName = "UI/Unlit/UITextGradientByTexture";

    UIEffectGradient() = default;
    UIEffectGradient(const UIEffectGradient& other)
        : Behaviour(other), gradientPicker(other.gradientPicker), textureSize(other.textureSize),
          gradientDegrees(other.gradientDegrees), m_splitTextGradient(other.m_splitTextGradient) {}

    // Shared template material on the gradient shader, made once.
    static std::shared_ptr<Motor::Material>& GradientMaterial();

    Motor::Gradient gradientPicker;
    bool hasGradient = false; // a gradient was set (in the template); a default white one otherwise
    Motor::Vector2 textureSize{DEFAULT_TEXTURE_SIZE, DEFAULT_TEXTURE_SIZE};
    int gradientDegrees = 0;
    bool m_splitTextGradient = true;
    std::shared_ptr<Motor::Material> EffectMaterial;

    const std::shared_ptr<const Motor::Texture2D>& Texture() const noexcept { return texture2D; }

    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the gradient texture (and gives it to `material` when given).
    void UpdateTexture(const std::shared_ptr<Motor::Material>& material);
    void ModifyMesh(Motor::VertexHelper& vh) override;
    void ModifyVertices(std::vector<Motor::UIVertex>& vertices) const;

private:
    std::shared_ptr<const Motor::Texture2D> texture2D;
    UICache<UIEffectAssist> effectAssist;
};

} // namespace Tarnwick::Skarvo::Client
