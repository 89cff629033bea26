#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Motor {

// A picture graphic: a sprite tinted by the colour. A filled image shows only the share fillAmount of
// its rectangle, from the fill origin (left or bottom) along the fill method.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    const std::shared_ptr<const Sprite>& sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    // A template names its image's sprite by the name the application's sprite store knows it by; the
    // resolver the application installs finds it. A name it does not find (or with no resolver) leaves
    // the image without a sprite, a plain rectangle of its colour.
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(std::string_view name)>;
    static void SetSpriteResolver(SpriteResolver resolver);
    // The installed resolver's sprite of that name; null for an empty name, an unknown one or no resolver.
    // The world's sprite renderers name their sprites the same way.
    static std::shared_ptr<const Sprite> ResolveSprite(std::string_view name);
    const std::string& spriteName() const noexcept { return spriteName_; }
    void SetSpriteByName(std::string name);

    float fillAmount() const noexcept { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string spriteName_;
    float fillAmount_ = 1.0f;
};

} // namespace Motor
