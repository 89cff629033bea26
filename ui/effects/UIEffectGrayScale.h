/*
 * Puts a grey material on the graphic through the UIEffectAssist of the same object, and leaves it
 * to that assist to choose what follows when the effect is disabled.
 */
#pragma once

#include <memory>

#include "core/scene/UIMonoObject.h"
#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

class UIEffectAssist;

// Renders its graphic grey while enabled (texts and pictures have their own grey shaders).
class UIEffectGrayScale : public UIMonoObject {
public:
    static constexpr const char* PictureShaderName = "UI/Unlit/UIGray";
    static constexpr const char* TextShaderName = "UI/Unlit/UITextGray";

    UIEffectGrayScale() = default;
    // Copies the base only: a copy starts without a material and makes its own when it is enabled.
    UIEffectGrayScale(const UIEffectGrayScale& other) : UIMonoObject(other) {}

    static std::shared_ptr<Motor::Material>& GrayScaleMaterial();
    static std::shared_ptr<Motor::Material>& TextGrayScaleMaterial();
    std::shared_ptr<Motor::Material> EffectMaterial;

    void Initialize();
    void OnEnable() override;
    void OnDisable() override;

private:
    UICache<UIEffectAssist> materialAssist;
};

} // namespace Tarnwick::Skarvo::Client
