#pragma once

#include <array>
#include <functional>

#include "app/scenes/ModelAnchorTrait.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

// A model's anchor points: for each trait the child "anchor/<trait in lower case>" when the model has one,
// else a position function (the model's position; a bubble 30 units above it; a city building's name at
// its "Level" child). Reads allocate nothing.
class ModelAnchor {
public:
    static constexpr int kTraitCount = 5;
    using PositionFunc = std::function<Motor::Vector3()>;

    // Empty tables, no host.
    ModelAnchor() = default;
    // Builds the table of the model.
    explicit ModelAnchor(Tarnwick::Skarvo::Client::Scenes::Model* host);

    // The world position of the anchor.
    Motor::Vector3 operator[](ModelAnchorTrait trait) const;
    void SetDefaultActions(ModelAnchorTrait trait);
    void SetDefaultAnchorFunc(ModelAnchorTrait trait, PositionFunc func);

    Tarnwick::Skarvo::Client::Scenes::Model* Host = nullptr;
    Motor::Ref<Motor::Transform> CityBuildingLevelTag;

private:
    std::array<Motor::Ref<Motor::Transform>, kTraitCount> anchors{};
    std::array<PositionFunc, kTraitCount> getPositionAction{};
};
