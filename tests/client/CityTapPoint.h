#pragma once

// Where a player's tap reaches a model of the city in the window's tests.

#include <optional>

#include "app/camera/TouchCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/scene/CityScene.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/EventSystem.h"

namespace Tarnwick::Skarvo::Testing {

// A screen point where a tap reaches the city model: its projection through the city's camera, or a point
// near it, where the camera's tap reaches that model (drawn there on top, or its box met first) and no
// control of a canvas is drawn.
inline std::optional<Motor::Vector2> CityTapPoint(Client::CityScene* city, Client::Scenes::Model* model) {
    if (city == nullptr || model == nullptr || city->Camera.Get() == nullptr) return std::nullopt;
    const Motor::Camera* camera = city->Camera->CachedCamera();
    if (camera == nullptr) return std::nullopt;
    const Motor::Vector3 centre = camera->WorldToScreenPoint(model->transform()->position());
    for (const float dy : {0.f, 8.f, 16.f, 24.f, -8.f, 32.f, 40.f})
        for (const float dx : {0.f, -8.f, 8.f}) {
            const Motor::Vector3 at(centre.x + dx, centre.y + dy, 0.f);
            if (at.x < 2 || at.y < 2 || at.x > camera->pixelWidth() - 2 || at.y > camera->pixelHeight() - 2)
                continue;
            Motor::GameObject* reached = city->Camera->TapReaches(at);
            if (reached == nullptr || Client::BuildingModel::GetBuildingModel(reached) != model) continue;
            if (!Motor::EventSystem::RaycastAll(Motor::Vector2(at.x, at.y)).empty()) continue;
            return Motor::Vector2(at.x, at.y);
        }
    return std::nullopt;
}

} // namespace Tarnwick::Skarvo::Testing
