/*
 * Scrolls and colours the line drawn for a march. SetMaterial turns a colour into a material path,
 * SharedLineMaterial finds or registers the animation for that path, and the renderer receives the
 * animation's cloned material instead of the cached source. Advance then moves that clone's
 * offset, so renderers sharing it need no work of their own. Awake has to run first, because the
 * setters return early while the renderer is null.
 */
#include "world/marches/MarchLineIndicator.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/animation/MaterialAnimationManager.h"
#include "app/assets/MaterialAssets.h"
#include "engine/DataAsset.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"

namespace Tarnwick::Skarvo::Client {

void MarchLineIndicatorAnimation::UpdateAnimation() {
    Advance(Motor::Time::deltaTime());
}

void MarchLineIndicatorAnimation::Advance(float deltaTime) {
    offset += deltaTime * Speed;
    ClonedMaterial->SetMainTextureOffset(Motor::Vector2(-offset, 0.0f));
    // The wrap comes after the write, so 360.5 is shown once and the next frame continues from
    // 0.5. The step is a whole number, which leaves a repeating texture in the same phase.
    if (offset > 360.0f) offset -= 360.0f;
}

std::shared_ptr<Motor::Material> MarchLineIndicatorModel::LoadLineMaterial(const std::string& path) {
    static std::map<std::string, std::shared_ptr<Motor::Material>> materials;
    // A new path inserts an empty pointer here, and the reference lets the block below fill that
    // cache entry in place.
    auto& material = materials[path];
    if (!material) {
        material = std::make_shared<Motor::Material>(path);
        // The kind shows in its colour until the waypoint art gives it a texture.
        material->color = path == IndicatorHostile ? Motor::Color::red
                          : path == IndicatorPeace ? Motor::Color::blue
                          : path == IndicatorScout ? Motor::Color::yellow
                                                   : Motor::Color::white;
        // The material asset of that path: its colour, and its texture by the texture's own path.
        ApplyMaterialAsset(*material, path);
    }
    return material;
}

std::shared_ptr<Motor::Material> MarchLineIndicatorModel::SharedLineMaterial(const std::string& path) {
    const std::shared_ptr<Motor::Material> source = LoadLineMaterial(path);
    auto& registry = MaterialAnimationManager::Instance();
    // The lookup key is the source material, not the clone. An animation of another type under
    // that key is not reused.
    if (auto found = registry.Get(source.get()))
        if (dynamic_cast<MarchLineIndicatorAnimation*>(found.get()) != nullptr) return found->ClonedMaterial;
    auto animation = std::make_shared<MarchLineIndicatorAnimation>(source);
    registry.Add(animation);
    return animation->ClonedMaterial;
}

void MarchLineIndicatorModel::Awake() {
    renderer = gameObject()->GetOrAddComponent<Motor::LineRenderer>();
    renderer->SetSharedMaterial(SharedLineMaterial(IndicatorDefault));
    renderer->textureMode = Motor::LineRenderer::TextureMode::Tile;
    renderer->startWidth = renderer->endWidth = Width;
}

void MarchLineIndicatorModel::SetStartPosition(Motor::Vector3 position) {
    if (renderer == nullptr) return;
    renderer->SetPosition(0, Motor::Vector3(position.x, 0.1f, position.z));
}

void MarchLineIndicatorModel::SetEndPosition(Motor::Vector3 position) {
    if (renderer == nullptr) return;
    renderer->SetPosition(renderer->positionCount() - 1, Motor::Vector3(position.x, 0.1f, position.z));
}

void MarchLineIndicatorModel::SetMaterial(Motor::Color colour) {
    if (renderer == nullptr) return;
    // The colours must match exactly; a slightly different red yields null and changes nothing.
    const char* path = colour == Motor::Color::red      ? IndicatorHostile
                       : colour == Motor::Color::blue   ? IndicatorPeace
                       : colour == Motor::Color::yellow ? IndicatorScout
                                                        : nullptr;
    if (path != nullptr) renderer->SetSharedMaterial(SharedLineMaterial(path));
}

} // namespace Tarnwick::Skarvo::Client
