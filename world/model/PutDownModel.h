#pragma once

// The ghost of an alliance building or of the player's castle that the player drags over the map before
// confirming where to build or move: it snaps to whole tiles, asks its rule whether the footprint is
// allowed and tints itself green or red. The selection frame is the flat square over a selected tile.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/scenes/Model.h"
#include "core/EventHandler.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/graphics/SpriteRenderer.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

class PutDownModel : public Client::Scenes::Model {
public:
    PutDownModel() = default;
    PutDownModel(const PutDownModel& other) : Client::Scenes::Model(other) {}

    int32_t TargetModelID = 0;
    int32_t Size = 2;
    bool IsBuildable = false;
    std::function<bool(PutDownModel&)> CheckBuildableDelegate;
    std::function<void()> ChangedLocationAction;
    Skarvo::Model::World::Coordinate Location;
    EventHandler<> MoveUpdate;

    // Snaps to the tile under a world point, keeping the whole footprint on the map.
    void SetLocation(Motor::Vector3 worldPostion);
    void CheckBuildable();
    // The tint of this frame: white toward half the base colour by the triangle wave.
    Motor::Color Tint(float seconds) const;
    // Collects the images under the preview, which the tint colours every frame.
    void Awake() override;
    void LateUpdate() override;
    const std::vector<Motor::Ref<Motor::SpriteRenderer>>& Renderers() const { return renderers; }

private:
    std::vector<Motor::Ref<Motor::SpriteRenderer>> renderers;
};

class SelectedTileModel : public Client::Scenes::Model {
public:
    SelectedTileModel() = default;
    SelectedTileModel(const SelectedTileModel& other) : Client::Scenes::Model(other) {}

    // The one frame of the process, made on first use.
    static SelectedTileModel* Instance();

    // Frames the size x size square whose lowest tile is `location`.
    using Client::Scenes::Model::SetPosition;
    void SetPosition(Skarvo::Model::World::Coordinate location, int32_t size);
    void SetScale(float width, float height);
    void SetColor(Motor::Color color);
    Motor::Color Color() const { return color; }
    Motor::Vector3 Scale() const;
    // The pulse of this frame: the colour's alpha between 0.3 and 0.55 over 2 s.
    static float PulseAlpha(float seconds);
    // Lays the square on the ground: a flat image of one tile, in its own material.
    void Awake() override;
    void LateUpdate() override;
    Motor::SpriteRenderer* Renderer() const { return renderer.Get(); }

    Skarvo::Model::World::Coordinate Location;

private:
    Motor::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    Motor::Ref<Motor::SpriteRenderer> renderer;
};

// The triangle wave rising from 0 to length in `length` seconds and falling back in the next.
float TriangleWave(float t, float length);

} // namespace Tarnwick::Skarvo::Client
