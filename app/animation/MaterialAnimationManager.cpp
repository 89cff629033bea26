#include "app/animation/MaterialAnimationManager.h"

#include <algorithm>

#include "app/scenes/SceneServices.h"
#include "core/LogAssist.h"

namespace Tarnwick::Skarvo::Client {

void MaterialAnimationManager::ConnectSceneServices() {
    SceneServices::Current().ClearMaterialAnimations = [] { Instance().Clear(); };
}

std::shared_ptr<MaterialAnimation>
MaterialAnimationManager::Get(const Motor::Material* material,
                              const std::function<bool(const MaterialAnimation&)>& condition) const {
    for (const auto& animation : Animations)
        if (animation->Equals(material) && (!condition || condition(*animation))) return animation;
    return nullptr;
}

void MaterialAnimationManager::Add(std::shared_ptr<MaterialAnimation> animation) {
    if (!animation) return;
    if (std::find(Animations.begin(), Animations.end(), animation) != Animations.end()) {
        LogAssist::Warning("Aready Contains Animation");
        return;
    }
    Animations.push_back(std::move(animation));
}

void MaterialAnimationManager::Update() {
    // By index over a copy: an animation may add another while it advances.
    const auto animations = Animations;
    for (const auto& animation : animations)
        animation->UpdateAnimation();
}

} // namespace Tarnwick::Skarvo::Client
