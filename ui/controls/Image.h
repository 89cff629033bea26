#pragma once

#include <memory>

#include "core/scene/UIMonoObject.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/controls/UIBlocking.h"

namespace Tarnwick::Skarvo::Client {

// The own wrapper over an engine image, with the process-wide blank and warning sprites.
class Image : public UIMonoObject {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;

    // "UI_Img/00_BasicFrame/Blank", loaded on first use.
    static Sprite Blank();
    // The icon "Icon_128_Details", loaded on first use.
    static Sprite Warning();
    // Forgets both (a restart that drops the asset store).
    static void ResetSharedSprites();

    Motor::Image* MGUIImage();
    void SetMGUIComponent(Motor::Image* imageComponent) { mguiImage = imageComponent; }
    // A null sprite logs the error line and keeps the current one.
    void SetImage(Sprite image);
    void SetColor(Motor::Color color);
    void SetMotorUIScriptEnabled(bool isEnabled);

private:
    UICache<Motor::Image> mguiImage;
};

} // namespace Tarnwick::Skarvo::Client
