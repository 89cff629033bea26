/*
 * Keeps one hidden template, found by name on Awake, and clones it for each throne indicator asked
 * for; until Awake has found it, the create methods return null.
 */
#include "world/model/UIWorldIndicators.h"

#include "app/camera/TouchCamera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "world/features/ThroneWar.h"

namespace Tarnwick::Skarvo::Client {

void UIWorldIndicators::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* node = FindChild(TemplateName, transform())) {
        throneIndicatorTemplate = node->gameObject();
        node->gameObject()->SetActive(false);
    }
}

void UIWorldIndicators::Setup(TouchCamera* camera) {
    worldCamera = camera;
}

TouchCamera* UIWorldIndicators::WorldCamera() const {
    return worldCamera.Get();
}

Motor::GameObject* UIWorldIndicators::CreateIndicatorObject(Motor::Transform* parent) {
    Motor::GameObject* templ = throneIndicatorTemplate.Get();
    if (templ == nullptr) return nullptr;
    Motor::GameObject* copy =
        Motor::Object::Instantiate(templ, parent != nullptr ? parent : transform(), false);
    // Gives the copy the template's own name, whatever name Instantiate left on it.
    copy->SetName(templ->name());
    copy->SetActive(false);
    return copy;
}

UIThroneIndicator* UIWorldIndicators::CreateThroneIndicator(Motor::Transform* parent,
                                                            std::string_view defaultIcon, float offsetY) {
    Motor::GameObject* made = CreateIndicatorObject(parent);
    if (made == nullptr) return nullptr;
    // A widget already on the template's copy is reused, so no second one is added. An empty icon
    // name leaves the sprite untouched here.
    auto* indicator = made->GetOrAddComponent<UIThroneIndicator>();
    indicator->OffsetY = offsetY;
    indicator->IsBuff = true;
    if (!defaultIcon.empty()) indicator->SetDefaultSprite(defaultIcon);
    made->SetActive(false);
    return indicator;
}

} // namespace Tarnwick::Skarvo::Client
