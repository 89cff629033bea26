#pragma once

// The scrolling line of a march on the world map: a line renderer from the march's origin to its
// destination, 0.1 above the ground, whose material tells how the march relates to the player (hostile,
// peace, scout or the default). Every line of one kind shares one working copy of its material through the
// material-animation registry, so all of them scroll in step at the cost of one offset change per frame.

#include <memory>
#include <string>

#include "app/animation/MaterialAnimation.h"
#include "app/scenes/Model.h"
#include "engine/Color.h"
#include "engine/Vector3.h"

namespace Motor {
class LineRenderer;
class Material;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

// The scroll of a line material: the copy's main texture offset runs along the line.
class MarchLineIndicatorAnimation final : public MaterialAnimation {
public:
    explicit MarchLineIndicatorAnimation(std::shared_ptr<Motor::Material> material)
        : MaterialAnimation(std::move(material)) {}
    // offset += frame time x Speed; "_MainTex" offset (-offset, 0); wraps past 360.
    void UpdateAnimation() override;
    void Advance(float deltaTime);

    float offset = 0.0f;
    float Speed = 1.0f;
};

class MarchLineIndicatorModel final : public Client::Scenes::Model {
public:
    static constexpr const char* IndicatorDefault = "Materials/Waypoint_Default";
    static constexpr const char* IndicatorHostile = "Materials/Waypoint_Hostile";
    static constexpr const char* IndicatorPeace = "Materials/Waypoint_Peace";
    static constexpr const char* IndicatorScout = "Materials/Waypoint_Scout";
    static constexpr float Width = 0.15f;

    MarchLineIndicatorModel() = default;
    MarchLineIndicatorModel(const MarchLineIndicatorModel& other) : Client::Scenes::Model(other) {}

    // Attaches the renderer with the default material (tiled, 0.15 wide).
    void Awake() override;

    // The first and last points, at (x, 0.1, z); nothing without a renderer.
    void SetStartPosition(Motor::Vector3 position);
    void SetEndPosition(Motor::Vector3 position);
    // Red hostile, blue peace, yellow scout; any other colour keeps the material.
    void SetMaterial(Motor::Color colour);

    Motor::LineRenderer* Renderer() const { return renderer; }
    // The process-wide material of a path (one per path, so the registry finds its animation by it).
    static std::shared_ptr<Motor::Material> LoadLineMaterial(const std::string& path);
    // The shared working copy for a path: the registered line animation's, made and registered when none.
    static std::shared_ptr<Motor::Material> SharedLineMaterial(const std::string& path);

private:
    Motor::LineRenderer* renderer = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
