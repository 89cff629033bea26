#pragma once

#include "app/scenes/Easel.h"
#include "app/scenes/UILayer.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// A scene's UI root "[Easel]": the main layer "[MainLayer]" for the scene's own screens and the popup
// layer "[PopupLayer]" under which its popups are created, made in that order when the easel is created.
class SceneEasel : public Easel {
public:
    void Awake() override;

    UILayer* MainLayer() const { return mainLayer.Get(); }
    UILayer* PopupLayer() const { return popupLayer.Get(); }

    // Makes an "[Easel]" with its two layers under `parent`.
    static SceneEasel* Create(Motor::Transform* parent);

private:
    Motor::Ref<UILayer> mainLayer;
    Motor::Ref<UILayer> popupLayer;
};

} // namespace Tarnwick::Skarvo::Client
