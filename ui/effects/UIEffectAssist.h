#pragma once

#include <functional>
#include <memory>

#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

class UIEffectGradient;
class UIEffectGrayScale;

// Sits beside the effects of one UI graphic: remembers the graphic's own material and colour and picks
// the material the graphic uses as the gradient and grey effects come and go.
class UIEffectAssist : public UIMonoObject {
public:
    using Update2DTexture = std::function<void(const std::shared_ptr<Motor::Material>&)>;

    UIEffectAssist() = default;
    UIEffectAssist(const UIEffectAssist& other)
        : UIMonoObject(other), OriginalMaterial(other.OriginalMaterial), OrigianlColor(other.OrigianlColor) {}

    std::shared_ptr<Motor::Material> OriginalMaterial;
    Motor::Color OrigianlColor = Motor::Color::white;

    Motor::Graphic* UIGraphic();
    UIEffectGradient* EffectGradient() const { return effectGradient.Get(); }
    void SetEffectGradient(UIEffectGradient* e) { effectGradient = e; }
    UIEffectGrayScale* EffectGrayScale() const { return effectGrayScale.Get(); }
    void SetEffectGrayScale(UIEffectGrayScale* e) { effectGrayScale = e; }
    // The graphic's material; null without a graphic.
    std::shared_ptr<Motor::Material> CurrentMaterial();

    void Awake() override;
    void InitializeOriginalMaterial();
    void SetOnUpdateEffectTexture(Update2DTexture callback) { onUpdateEffectTexture = std::move(callback); }
    void UpdateEffectTexture();
    void AppearGradient();
    void DisappearGradient();
    void AppearGrayScale();
    void DisappearGrayScale();

private:
    bool GradientOn() const;
    bool GrayOn() const;
    void RestoreOriginal();
    Update2DTexture onUpdateEffectTexture;
    UICache<Motor::Graphic> uiGraphic;
    UICache<UIEffectGradient> effectGradient;
    UICache<UIEffectGrayScale> effectGrayScale;
};

} // namespace Tarnwick::Skarvo::Client
