// Where the world camera draws the map's objects, for the window tests that tap them: the screen point of a
// tile object a tap reaches, the one nearest the player's castle of a kind, a button of the open tile menu.

#pragma once

#include <cmath>
#include <functional>
#include <optional>

#include "controllers/GameController.h"
#include "data/ContextList.h"
#include "data/PlantationTrait.h"
#include "engine/Camera.h"
#include "engine/ui/EventSystem.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/objects/SiteModels.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

using Model::World::Coordinate;

// A screen point where a tap reaches the tile object: the middle of its picture on the ground projected
// through the world camera, or a point near it, where the scene's tap reaches that object and no control of
// a canvas or throne mark is drawn.
inline std::optional<Motor::Vector2> PointOnTile(Client::WorldScene* world, Client::TileModel* model) {
    if (world == nullptr || model == nullptr || world->Camera.Get() == nullptr) return std::nullopt;
    const Motor::Camera* camera = world->Camera->CachedCamera();
    if (camera == nullptr) return std::nullopt;
    Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(
        model->Location().X, model->Location().Y, model->Size());
    at.y = 0.02f;
    const Motor::Vector3 centre = camera->WorldToScreenPoint(at);
    // A castle's footprint is wider than a site's, and its name plates cover its middle.
    const float reach = model->Size() > 1 ? 2.0f : 1.0f;
    for (const float dy : {0.f, 6.f, -6.f, 12.f, -12.f, 18.f, 24.f, -18.f})
        for (const float dx : {0.f, -6.f, 6.f, -12.f, 12.f, -18.f, 18.f}) {
            if ((std::abs(dx) > 12.f || std::abs(dy) > 12.f) && reach < 2.0f) continue;
            const Motor::Vector3 point(centre.x + dx * reach, centre.y + dy * reach, 0.f);
            if (point.x < 2 || point.y < 2 || point.x > camera->pixelWidth() - 2 ||
                point.y > camera->pixelHeight() - 2)
                continue;
            const Motor::GameObject* reached = world->DrawnAt(point);
            const auto* picked =
                reached != nullptr ? reached->GetComponentInParent<Client::TileModel>() : nullptr;
            if (picked == nullptr || picked->Location() != model->Location()) continue;
            if (!Motor::EventSystem::RaycastAll(Motor::Vector2(point.x, point.y)).empty()) continue;
            // A throne mark floating over the point takes its tap for the object the mark follows.
            if (const Motor::Transform* marked = world->ThroneMarkAt(point);
                marked != nullptr && marked->gameObject()->GetComponentInParent<Client::TileModel>() != model)
                continue;
            return Motor::Vector2(point.x, point.y);
        }
    return std::nullopt;
}

// The screen point where the tile object's footprint is drawn (off the screen too).
inline std::optional<Motor::Vector2> ProjectedTile(Client::WorldScene* world, Client::TileModel* model) {
    if (world == nullptr || model == nullptr || world->Camera.Get() == nullptr) return std::nullopt;
    const Motor::Camera* camera = world->Camera->CachedCamera();
    if (camera == nullptr) return std::nullopt;
    Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(
        model->Location().X, model->Location().Y, model->Size());
    at.y = 0.02f;
    const Motor::Vector3 s = camera->WorldToScreenPoint(at);
    return Motor::Vector2(s.x, s.y);
}

// The shown map object of type M that `matches` nearest to the player's castle (the sample world repeats
// its sites in every area).
template <class M> M* Shown(Client::WorldScene* world, const std::function<bool(M&)>& matches = nullptr) {
    M* found = nullptr;
    if (world == nullptr || world->GetWorldModel() == nullptr) return nullptr;
    const Coordinate castle =
        Client::Controller::GameController::Instance()->CurrentUser()->World().CityLocation();
    int32_t best = 0;
    world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
        auto* typed = dynamic_cast<M*>(&model);
        if (typed == nullptr || (matches && !matches(*typed))) return;
        const Coordinate d = model.Location() - castle;
        const int32_t distance = d.X * d.X + d.Y * d.Y;
        if (found == nullptr || distance < best) found = typed, best = distance;
    });
    return found;
}

// Whether a site holds food (the mines beside the castle may ask for a castle of a higher level).
inline bool IsFarm(Client::NormalResourceModel& site) {
    return site.PlantationTrait() == static_cast<int32_t>(Model::PlantationTrait::Food);
}

// The button of `function` on the tile's open menu.
inline Motor::Transform* MenuButton(Client::WorldScene* world, Model::FunctionType function) {
    if (world == nullptr) return nullptr;
    auto shown = [](Client::UIWorldModelContextMenu* m) {
        return m != nullptr && m->IsShow && m->gameObject()->activeInHierarchy();
    };
    // The menu of the tapped object, in the layout of its button count.
    Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
    for (int32_t buttons = 1; !shown(menu) && buttons <= 8; ++buttons)
        menu = world->ContextMenuLayout(buttons);
    if (!shown(menu)) return nullptr;
    const auto row = Model::ContextList::Get(world->OpenedContextID());
    if (!row) return nullptr;
    int32_t index = 0;
    for (Model::FunctionType each : row->Functions()) {
        if (each == Model::FunctionType::None || each == Model::FunctionType::Max) continue;
        if (each == function) {
            Client::Label* name = menu->ActionName(index);
            return name != nullptr ? name->transform()->parent() : nullptr;
        }
        ++index;
    }
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
