#pragma once

// The overlay canvas of the world map's throne indicators ("World_Indicators"): it keeps the world camera
// and makes each indicator from its hidden template "AppointIndicator". The indicator widget itself and
// what it follows belong to the throne's indicator system. Main thread only.

#include <memory>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class TouchCamera;

class UIWorldIndicators : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/HUD/Mark/World_Indicators";
    static constexpr const char* TemplateName = "AppointIndicator";

    UIWorldIndicators() = default;
    UIWorldIndicators(const UIWorldIndicators& other) : UICanvasObject(other) {}

    void Awake() override;
    void Setup(TouchCamera* camera);
    TouchCamera* WorldCamera() const;
    Motor::GameObject* IndicatorTemplate() const { return throneIndicatorTemplate.Get(); }

    // A new hidden copy of the template under `parent`; null without a template.
    Motor::GameObject* CreateIndicatorObject(Motor::Transform* parent);
    // A new hidden indicator of widget type T on such a copy, given the kept camera, this overlay, its
    // default sprite and the buff look: T offers Configure(TouchCamera*, UICanvasObject*, sprite, bool).
    template <class T>
    T* CreateThroneIndicator(Motor::Transform* parent, std::shared_ptr<const Motor::Sprite> defaultSprite) {
        Motor::GameObject* made = CreateIndicatorObject(parent);
        if (made == nullptr) return nullptr;
        T* indicator = made->GetOrAddComponent<T>();
        indicator->Configure(WorldCamera(), this, std::move(defaultSprite), true);
        made->SetActive(false);
        return indicator;
    }

private:
    Motor::Ref<Motor::GameObject> throneIndicatorTemplate;
    Motor::Ref<TouchCamera> worldCamera;
};

} // namespace Tarnwick::Skarvo::Client
