/*
 * Builds a scene's UI root: Create parents the object and adds the component, whose Awake makes
 * the two layers and stretches them over the easel.
 */
#include "app/scenes/SceneEasel.h"

#include "engine/GameObject.h"

namespace Tarnwick::Skarvo::Client {

namespace {
UILayer* MakeLayer(const char* name, Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::CreateUI(name);
    object->transform()->SetParent(parent, false);
    return object->AddComponent<UILayer>();
}
} // namespace

void SceneEasel::Awake() {
    Easel::Awake();
    mainLayer = MakeLayer("[MainLayer]", transform());
    popupLayer = MakeLayer("[PopupLayer]", transform());
    Fill(mainLayer->transform());
    Fill(popupLayer->transform());
}

SceneEasel* SceneEasel::Create(Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::CreateUI("[Easel]");
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    // The parent is set before this because adding the component runs Awake at once; both layers
    // exist on return.
    return object->AddComponent<SceneEasel>();
}

} // namespace Tarnwick::Skarvo::Client
