#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/animation/AnimationAssist.h"
#include "data/ToastTrait.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// The one toast of the client: a short message with an icon for a few seconds (at least one). A new toast
// replaces the one on screen and restarts its time. At its end the "Close" trigger plays the template's
// closing animation, which hides the banner; a template without an animator has the banner hidden at once
// (the object stays active either way).
class ToastMessage : public UICanvasObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_Toast";

    ToastMessage() = default;
    ToastMessage(const ToastMessage& other) : UICanvasObject(other) {}

    bool Opened = false;

    // Finds "Group_Toast", its image "Group_Icon/Icon_Bg/Icon" and label "Text", and animates the group.
    void Awake() override;
    void LateUpdate() override;

    // The kind's formatted text (its "Toast" row's text key filled by the kind's argument pattern).
    void ShowToast(Model::ToastTrait toastTrait, std::string_view target, std::string_view action,
                   int32_t count);
    void Show(Model::ToastTrait trait, std::string_view message);
    void Show(float duration, std::string_view message);
    void Open(float duration, std::string_view message, std::string_view icon);

    // The kind's text with its arguments in place (the pattern of the kind).
    static std::string Format(Model::ToastTrait trait, std::string_view format, std::string_view target,
                              std::string_view action, int32_t count);
    float LifeTime() const { return lifeTime; }
    Label* Description() const { return descriptionLabel.Get(); }
    Image* Icon() const { return iconImage.Get(); }

private:
    UICache<Image> iconImage;
    UICache<Label> descriptionLabel;
    UICache<AnimationAssist> animatorAssist;
    // The banner the animations show and hide; hidden here when no animator plays them.
    UICache<Motor::Transform> banner;
    float lifeTime = 0;
    float lastTime = 0;
};

} // namespace Tarnwick::Skarvo::Client
