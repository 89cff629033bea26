/*
 * Works out a canvas's scale factor from the size of its view and resizes the canvas so that it
 * covers that view; Handle does the whole job and asks FactorFor for the factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Motor {

float CanvasScaler::FactorFor(Vector2 view) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (!(view.x > 0.0f && view.y > 0.0f && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets twice as wide and half as high cancel out at 0.5. For a reference
    // of 800 by 600, a view of 1600 by 600 and match 0.5, the logs are 1 and 0 and the factor is
    // 2^0.5, about 1.41.
    const float logWidth = std::log2(view.x / referenceResolution.x);
    const float logHeight = std::log2(view.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !isActiveAndEnabled()) return;
    const bool throughCamera = canvas->drawsThroughCamera();
    if (!throughCamera && !canvas->isRootCanvas()) return;
    Vector2 view(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (throughCamera) {
        const Rect r = canvas->worldCamera()->pixelRect();
        view = Vector2(r.width, r.height);
    }
    const float factor = FactorFor(view);
    canvas->SetScaleFactor(factor);
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    const Vector2 size(view.x / factor, view.y / factor);
    // Size alone is set here, as CanvasRendering::WorldToScreen applies the view's centre and the
    // scale factor itself.
    if (throughCamera) {
        RectTransformUtility::SetSize(*rect, size);
        return;
    }
    rect->SetSizeDelta(size);
    rect->SetLocalPosition(Vector3(view.x / 2.0f, view.y / 2.0f, 0.0f));
    rect->SetLocalScale(Vector3(factor, factor, 1.0f));
}

} // namespace Motor
