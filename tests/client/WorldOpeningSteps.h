// Steps the read checks' world map openings share: the world scene once it is ready, the player, and the
// taps that take him to the map, on its HUD and minimap, on an object of the map and its menu's buttons,
// and to another server's move.

#pragma once

#include <functional>
#include <string>

#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tests/client/WorldTapPoints.h"
#include "ui/controls/Button.h"
#include "world/features/ThroneWar.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/WorldScene.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Testing::WorldOpeningSteps {

inline Client::WorldScene* World() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* world = Client::SceneManager::Instance()->SceneCast<Client::WorldScene>();
    return world != nullptr && world->ReadyToHandler && world->GetWorldModel() != nullptr ? world : nullptr;
}

inline Model::User* Player() {
    return Client::Controller::GameController::Verify()
               ? Client::Controller::GameController::Instance()->CurrentUser().get()
               : nullptr;
}

// The city HUD's world button, where the round still stands in the city; nothing on the world map.
inline ScreenOpening::Step ToWorld(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (World() != nullptr) return true;
        Client::CityScene* city = CityOpeningSteps::City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* button =
            hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/btn_World/btn") : nullptr;
        return button != nullptr && button->gameObject()->activeInHierarchy() && tap.onVisible(button);
    };
}

// A tap on the world HUD's node of that name (the minimap's button beside the march list).
inline ScreenOpening::Step OnWorldHud(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
        Motor::Transform* node =
            hud != nullptr ? CityOpeningSteps::FindActive(hud->transform(), name) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the minimap's node of that name (its server list's button).
inline ScreenOpening::Step OnMinimap(const ScreenTaps& tap, std::string name) {
    return [&tap, name](Client::PopupMenuBase*) {
        for (Client::UIMinimap* minimap : Motor::Object::FindObjectsOfType<Client::UIMinimap>(false))
            if (Motor::Transform* node = CityOpeningSteps::FindActive(minimap->transform(), name))
                return tap.onVisible(node);
        return false;
    };
}

// A tap on the move button of the server list's first row of another server.
inline ScreenOpening::Step MoveToOtherServer(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (Client::UIServerListItem* row :
             shown->transform()->GetComponentsInChildren<Client::UIServerListItem>())
            if (Client::Button* move = row->MoveButton();
                move != nullptr && move->gameObject()->activeInHierarchy())
                return tap.onVisible(move->transform());
        return false;
    };
}

// A tap on the object `find` gives: the view is brought over it first when no tap reaches it where it is.
using Find = std::function<Client::TileModel*(Client::WorldScene*)>;
inline ScreenOpening::Step TapObject(const ScreenTaps& tap, Find find) {
    return [&tap, find](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::TileModel* model = world != nullptr ? find(world) : nullptr;
        if (model == nullptr) return false;
        auto point = FirstHour::PointOnTile(world, model);
        if (!point) {
            // The view over the object, its labels and the throne's marks brought along at once: the tap is
            // read before the next frame draws them.
            world->MoveCameraTo(model->Location());
            if (Client::WorldModelTagManager* tags = world->TagManager()) tags->RefreshAll();
            for (auto* mark : Motor::Object::FindObjectsOfType<Client::UIThroneIndicator>())
                if (mark->Target() != nullptr) mark->UpdatePosition();
            point = FirstHour::PointOnTile(world, model);
        }
        if (!point) return false;
        tap.at(*point);
        return true;
    };
}

// A tap on the button of `function` in the open tile menu.
inline ScreenOpening::Step TapFunction(const ScreenTaps& tap, Model::FunctionType function) {
    return [&tap, function](Client::PopupMenuBase*) {
        Motor::Transform* button = FirstHour::MenuButton(World(), function);
        return button != nullptr && tap.onVisible(button);
    };
}

} // namespace Tarnwick::Skarvo::Testing::WorldOpeningSteps
