/*
 * On waking, replaces the renderer's shared material with an animated clone, which the manager
 * lets other sheets find.
 */
#include "app/animation/SpriteSheet.h"

#include "app/animation/MaterialAnimationManager.h"
#include "app/animation/SpriteAnimation.h"
#include "engine/GameObject.h"
#include "engine/graphics/Renderer.h"

namespace Tarnwick::Skarvo::Client {

void SpriteSheet::Awake() {
    MonoObject::Awake();
    mainRenderer = GetComponent<Motor::Renderer>();
    if (mainRenderer == nullptr || !mainRenderer->sharedMaterial()) return;
    auto& manager = MaterialAnimationManager::Instance();
    auto existing = manager.Get(mainRenderer->sharedMaterial().get());
    // A sheet that joins an existing animation takes that one's grid and speed; its own Columns,
    // Rows and FramesPerSecond go unused. Another kind of animation fails the cast.
    if (auto sprite = std::dynamic_pointer_cast<SpriteAnimation>(existing)) {
        mainRenderer->SetSharedMaterial(sprite->ClonedMaterial);
        return;
    }
    auto animation = std::make_shared<SpriteAnimation>(mainRenderer->sharedMaterial(), Columns, Rows,
                                                       FramesPerSecond, false);
    manager.Add(animation);
    mainRenderer->SetSharedMaterial(animation->ClonedMaterial);
}

} // namespace Tarnwick::Skarvo::Client
