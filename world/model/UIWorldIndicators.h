#pragma once

// The overlay canvas of the world map's throne indicators ("World_Indicators"): it keeps the world camera
// and makes each indicator from its hidden template "AppointIndicator". The indicator widget itself and
// what it follows belong to the throne's indicator system. Main thread only.

#include <string_view>

#include "engine/Ref.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class TouchCamera;
class UIThroneIndicator;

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
    // A new hidden throne indicator under `parent` (this overlay when null) with its default icon (none when
    // empty) and its height above what it follows; null without a template.
    UIThroneIndicator* CreateThroneIndicator(Motor::Transform* parent, std::string_view defaultIcon,
                                             float offsetY);

private:
    Motor::Ref<Motor::GameObject> throneIndicatorTemplate;
    Motor::Ref<TouchCamera> worldCamera;
};

} // namespace Tarnwick::Skarvo::Client
