/*
 * Holds an image's sprite and fill share, and shortens the quad to that share. Names are looked up
 * through one resolver shared by the whole process.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransformUtility.h"

namespace Motor {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

namespace {
Image::SpriteResolver& Resolver() {
    static Image::SpriteResolver resolver;
    return resolver;
}
} // namespace

void Image::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

std::shared_ptr<const Sprite> Image::ResolveSprite(std::string_view name) {
    // Calling an empty std::function throws, so the resolver is tested before the call.
    return !name.empty() && Resolver() ? Resolver()(name) : nullptr;
}

void Image::SetSpriteByName(std::string name) {
    // The name is kept even when nothing is found. It is resolved only here, so a resolver
    // installed later has no effect until the name is set again.
    spriteName_ = std::move(name);
    SetSprite(ResolveSprite(spriteName_));
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    const Rect r = RectTransformUtility::LocalRect(*rt);
    float x1 = r.xMax(), y1 = r.yMax();
    if (type == Type::Filled) {
        if (fillAmount_ <= 0.0f) return;
        // Only the far edge moves: xMin -50, width 100 and a share of 0.25 put x1 at -25.
        if (fillMethod == FillMethod::Vertical)
            y1 = r.yMin() + r.height * fillAmount_;
        else
            x1 = r.xMin() + r.width * fillAmount_;
    }
    AddRectQuad(vh, r.xMin(), r.yMin(), x1, y1, color);
}

} // namespace Motor
