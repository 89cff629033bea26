/*
 * Drives the drag preview and the selection frame, two scene models that recolour their images
 * every LateUpdate from the shared TriangleWave. In the preview, SetLocation turns a world point
 * into a clamped tile, has CheckBuildable renew the verdict if the tile changed, then moves the
 * object; Tint reads that verdict. The frame keeps its colour in a member that SetColor, Awake and
 * LateUpdate share.
 */
#include "world/model/PutDownModel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

// The second half of each period is mirrored: t 1.5 with length 1 gives 2 - 1.5 = 0.5. A negative
// t counts as its absolute value; a non-finite t or a length of zero or less gives 0.
float TriangleWave(float t, float length) {
    if (length <= 0.0f || !std::isfinite(t)) return 0.0f;
    const float phase = std::fmod(std::fabs(t), 2.0f * length);
    return phase <= length ? phase : 2.0f * length - phase;
}

void PutDownModel::SetLocation(Motor::Vector3 worldPostion) {
    // The lowest tile stops at 1200 less the size, so a footprint of 2 ends at 1198 and still
    // covers 1199.
    const int32_t limit = 1200 - std::max(Size, 1);
    // Taking 1 off first fits a footprint of 2: world 0 becomes tile 599, whose centre for size 2
    // is again 0.
    const int32_t x = std::clamp(TileModel::ConvertTileIndexX(worldPostion.x - 1.0f), 0, limit);
    const int32_t y = std::clamp(TileModel::ConvertTileIndexY(worldPostion.z - 1.0f), 0, limit);
    const Motor::Vector3 centre = TileModel::ConvertTileIndexToWorldCenterPosition(x, y, Size);
    if (Skarvo::Model::World::Coordinate(x, y) != Location) {
        // Location is stored before the check because the delegate receives this object and can
        // read it. The position is set last, so the callbacks run while the object still stands at
        // its old place.
        Location = Skarvo::Model::World::Coordinate(x, y);
        CheckBuildable();
        if (ChangedLocationAction) ChangedLocationAction();
    }
    SetPosition(centre);
}

// Without a delegate the last verdict stands. A move that flips the verdict calls
// ChangedLocationAction twice, here and in SetLocation.
void PutDownModel::CheckBuildable() {
    if (!CheckBuildableDelegate) return;
    const bool before = IsBuildable;
    IsBuildable = CheckBuildableDelegate(*this);
    if (before != IsBuildable && ChangedLocationAction) ChangedLocationAction();
}

// Alpha is blended like the other channels, so at k = 1 the preview has half the base colour's
// alpha.
Motor::Color PutDownModel::Tint(float seconds) const {
    const Motor::Color base = IsBuildable ? Motor::Color::green : Motor::Color::red;
    const float k = TriangleWave(seconds, 1.0f);
    const Motor::Color white = Motor::Color::white;
    return Motor::Color(white.r + (base.r * 0.5f - white.r) * k, white.g + (base.g * 0.5f - white.g) * k,
                        white.b + (base.b * 0.5f - white.b) * k, white.a + (base.a * 0.5f - white.a) * k);
}

void PutDownModel::Awake() {
    renderers.clear();
    for (Motor::SpriteRenderer* image : GetComponentsInChildren<Motor::SpriteRenderer>(true))
        renderers.emplace_back(image);
}

void PutDownModel::LateUpdate() {
    const Motor::Color tint = Tint(Motor::Time::realtimeSinceStartup());
    for (auto& held : renderers)
        if (Motor::SpriteRenderer* image = held.Get()) {
            // An image without a material of its own gets one, so the tint stays on this preview.
            if (image->sharedMaterial() == nullptr)
                image->SetSharedMaterial(std::make_shared<Motor::Material>());
            image->material()->color = tint;
        }
    // Raised every frame, whether or not the preview moved.
    MoveUpdate.Invoke(this, EventArgs<>::Empty);
}

// Once the Ref no longer yields a frame, the next call makes a new one.
SelectedTileModel* SelectedTileModel::Instance() {
    static Motor::Ref<SelectedTileModel> instance;
    if (SelectedTileModel* live = instance.Get()) return live;
    Motor::GameObject* object = Motor::GameObject::Create("[SelectedTileModel]");
    instance = object->AddComponent<SelectedTileModel>();
    return instance.Get();
}

// Location (10, 20) with size 2 puts the frame at (-589, 0, -579), scaled to 2 by 2.
void SelectedTileModel::SetPosition(Skarvo::Model::World::Coordinate location, int32_t size) {
    Location = location;
    Client::Scenes::Model::SetPosition(
        TileModel::ConvertTileIndexToWorldCenterPosition(location.X, location.Y, size));
    SetScale(static_cast<float>(size), static_cast<float>(size));
}

void SelectedTileModel::SetScale(float width, float height) {
    transform()->SetLocalScale(Motor::Vector3(width, 1.0f, height));
    // The frame's texture repeats once per tile.
    if (Motor::SpriteRenderer* image = renderer.Get())
        if (image->material() != nullptr)
            image->material()->SetMainTextureScale(Motor::Vector2(width, height));
}

Motor::Vector3 SelectedTileModel::Scale() const {
    return transform()->localScale();
}

void SelectedTileModel::Awake() {
    auto* image = gameObject()->GetOrAddComponent<Motor::SpriteRenderer>();
    image->facing = Motor::SpriteRenderer::Facing::Lying;
    image->size = Motor::Vector2(1.0f, 1.0f);
    image->pivot = Motor::Vector2(0.5f, 0.5f);
    // Above the ground plane and the territory areas, under the standing objects.
    image->sortingOrder = 1;
    auto material = std::make_shared<Motor::Material>(Motor::Shader::Find("Custom/WorldTile"));
    material->color = color;
    image->SetSharedMaterial(std::move(material));
    renderer = image;
}

// The value is kept even without a renderer, for Awake to apply. Its alpha lasts only until the
// next LateUpdate, which writes the pulse over it.
void SelectedTileModel::SetColor(Motor::Color value) {
    color = value;
    if (Motor::SpriteRenderer* image = renderer.Get())
        if (image->material() != nullptr) image->material()->color = value;
}

float SelectedTileModel::PulseAlpha(float seconds) {
    return TriangleWave(seconds, 1.0f) * 0.25f + 0.3f;
}

void SelectedTileModel::LateUpdate() {
    color.a = PulseAlpha(Motor::Time::realtimeSinceStartup());
    if (Motor::SpriteRenderer* image = renderer.Get())
        if (image->material() != nullptr) image->material()->color = color;
}

} // namespace Tarnwick::Skarvo::Client
