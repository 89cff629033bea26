#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "ui/controls/Image.h"
#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

// A button with a caption and an icon, the image "Icon" below it.
class LabelIconButton : public LabelButton {
public:
    Image* ButtonIcon() {
        if (Image* cached = buttonIcon.Get()) return cached;
        Image* found = FindImage("Icon", transform());
        buttonIcon = found;
        return found;
    }
    // A null sprite is refused by the image with its error line.
    void SetIcon(std::shared_ptr<const Motor::Sprite> sprite) {
        if (Image* icon = ButtonIcon()) icon->SetImage(std::move(sprite));
    }

private:
    UICache<Image> buttonIcon;
};

} // namespace Tarnwick::Skarvo::Client
