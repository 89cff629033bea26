// Steps the new player's popup openings share: the confirm of the popup on top, the way back to the city
// from the minimap, and the city HUD's alliance button with the alliance list's join of an open alliance.

#pragma once

#include "alliance/AllianceListPopup.h"
#include "app/scenes/SceneManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/ScreensReadOpenings.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing::NewPlayerOpeningSteps {

using Step = ScreenOpening::Step;

// The open popup on top of the UI manager's stack with its confirm button showing, if any.
inline Motor::Transform* OpenPopupConfirm() {
    if (!Client::UIManager::Verify()) return nullptr;
    Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
    if (popup == nullptr || !popup->IsOpen) return nullptr;
    return CityOpeningSteps::FindActive(popup->transform(), "02_Confirm");
}

// Back to the city from the minimap where the server list left the player: the minimap closed by the back
// key, then the world map left by its HUD's city button.
inline Motor::Transform* CityButton() {
    if (!Client::SceneManager::Verify()) return nullptr;
    auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
    Client::UIBaseHUD* hud = scene != nullptr && scene->ReadyToHandler ? scene->HUD() : nullptr;
    Motor::Transform* node =
        hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/btn_World/btn") : nullptr;
    return node != nullptr && node->gameObject()->activeInHierarchy() ? node : nullptr;
}
inline Step LeaveMinimap(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityOpeningSteps::City() == nullptr && CityButton() == nullptr) tap.back();
        return true;
    };
}
inline Step ToCity(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (CityOpeningSteps::City() != nullptr) return true;
        Motor::Transform* city = CityButton();
        return city != nullptr && tap.onVisible(city);
    };
}

// The city HUD's alliance button.
inline Step OnAllianceButton(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CityScene* city = CityOpeningSteps::City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* button =
            hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/Group_Menu/05_btn") : nullptr;
        return button != nullptr && button->gameObject()->activeInHierarchy() && tap.onVisible(button);
    };
}

// The join button of the alliance list's first open alliance (one that takes a player in without
// approval): the player joins it as its newest member.
inline Step JoinOpenAlliance(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::UIAllianceListItem>()) {
            if (!row->gameObject()->activeInHierarchy() || !row->Data || !row->Data->Leaflet ||
                row->Data->RequireApproval())
                continue;
            Client::Button* join = row->RedButton();
            if (join != nullptr && join->gameObject()->activeInHierarchy() &&
                tap.onVisible(join->transform()))
                return true;
        }
        return false;
    };
}

} // namespace Tarnwick::Skarvo::Testing::NewPlayerOpeningSteps
