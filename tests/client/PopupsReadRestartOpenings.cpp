// The popups of a returning lord who came home from a lost defence bleeding: the stitching asked, then, the
// stitch kept, the paid recovery offered (played first, as the city's openings find the lord recovering).
// The popups the new player meets once his alliance is left and his gathering march is out, through to a
// move of servers and the client's restart it brings: an open alliance's join the server refuses while the
// march is out; the move offered again once the march is called home; and, the move confirmed, the client
// restarted and logged in anew, the server list's second move refused for the one move spent.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "data/FunctionType.h"
#include "data/Popup.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/NewPlayerOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/ReloginCheck.h"
#include "tests/client/WorldOpeningSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"
#include "world/marches/UIMarchQueue.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/UIWorldHUD.h"
#include "world/scene/WorldScene.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using CityOpeningSteps::City;
using CityOpeningSteps::FindActive;
using WorldOpeningSteps::MoveToOtherServer;
using WorldOpeningSteps::OnMinimap;
using WorldOpeningSteps::OnWorldHud;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::ToWorld;
using WorldOpeningSteps::World;

// The open popup on top of the UI manager's stack, and its row's id ("" when none is open).
Client::CommonPopupBase* OpenTop() {
    Client::CommonPopupBase* top =
        Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
    return top != nullptr && top->IsOpen ? top : nullptr;
}
std::string OpenTopID() {
    Client::CommonPopupBase* top = OpenTop();
    const auto* factor = top != nullptr ? top->GetFactor<Client::PopupFactor>() : nullptr;
    return factor != nullptr && factor->popupData ? std::string(factor->popupData->ID()) : std::string();
}

template <class T> T* Shown() {
    for (T* found : Motor::Object::FindObjectsOfType<T>(false))
        if (found->gameObject()->activeInHierarchy()) return found;
    return nullptr;
}

// What is played before an opening, a tap at a time, until it says it is done.
using Chore = std::function<bool()>;

// One tap toward the world map: the minimap closed by the back key, the city's world button.
void TowardWorld(const ScreenTaps& tap) {
    if (Shown<Client::UIMinimap>() != nullptr)
        tap.back();
    else if (World() == nullptr)
        ToWorld(tap)(nullptr);
}

// The gathering march called home by its row's return button on the world HUD's march list: done once no
// march of the player's is out.
Chore MarchCalledHome(const ScreenTaps& tap) {
    return [&tap] {
        Model::User* user = Player();
        if (user == nullptr) return false;
        if (user->World().Marches().Count() == 0) return true;
        Client::WorldScene* world = World();
        if (world == nullptr || Shown<Client::UIMinimap>() != nullptr) {
            TowardWorld(tap);
            return false;
        }
        Client::UIWorldHUD* hud = world->WorldHUD();
        if (hud == nullptr || hud->MarchQueueList() == nullptr) return false;
        for (Client::UIMarchQueue* row :
             hud->MarchQueueList()->transform()->GetComponentsInChildren<Client::UIMarchQueue>())
            if (row->gameObject()->activeInHierarchy() && row->Factor &&
                row->Factor->ButtonType() == Client::MarchButtonType::Return)
                if (Motor::Transform* button = FindActive(row->transform(), "Button")) tap.onVisible(button);
        return false;
    };
}

// The move to another server confirmed as a player confirms it, from the minimap's server list: one tap at
// a time toward its question, then its OK (the new login armed first); done once the OK is tapped.
Chore MoveConfirmed(const ScreenTaps& tap, std::shared_ptr<NewLoginWait> login) {
    return [&tap, login] {
        if (OpenTopID() == "MoveServer") {
            Motor::Transform* ok = FindActive(OpenTop()->transform(), "02_Confirm");
            login->Arm();
            return ok != nullptr && tap.onVisible(ok);
        }
        if (auto* list = Shown<Client::UIServerListPopup>())
            MoveToOtherServer(tap)(list);
        else if (Shown<Client::UIMinimap>() != nullptr)
            OnMinimap(tap, "btn_ServerMap")(nullptr);
        else if (World() != nullptr)
            OnWorldHud(tap, "Btn_WorldMap")(nullptr);
        else
            ToWorld(tap)(nullptr);
        return false;
    };
}

// The restart's new login followed: once the client restarted, the start-up's questions answered as the
// round's first login answers them and the login's rewards closed; done once the new login's city stands.
Chore LoggedInAnew(std::shared_ptr<NewLoginWait> login) {
    return [login] {
        if (login->Came([] { return City() != nullptr; })) return true;
        if (!login->Restarted()) return false;
        if (Client::CommonPopupBase* top = OpenTop();
            top != nullptr && FindActive(top->transform(), "02_Confirm") != nullptr)
            top->InvokeOkCallback();
        for (auto* reward : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
            if (reward->isActiveAndEnabled()) reward->OnCloseClick();
        return false;
    };
}

// The chores played in order, every twelfth frame: true once the last is done.
std::function<bool()> InTurn(std::vector<Chore> chores) {
    auto state = std::make_shared<std::pair<std::size_t, int>>(0, 0);
    return [chores = std::move(chores), state] {
        auto& [done, frames] = *state;
        if (done == chores.size()) return true;
        if (++frames % 12 != 0) return false;
        if (chores[done]()) ++done;
        return done == chores.size();
    };
}

// The server list's move to another server, from wherever the round left the player.
std::vector<Step> ServerListMove(const ScreenTaps& tap) {
    return {NewPlayerOpeningSteps::LeaveMinimap(tap),
            ToWorld(tap),
            CityOpeningSteps::Wait(),
            OnWorldHud(tap, "Btn_WorldMap"),
            OnMinimap(tap, "btn_ServerMap"),
            CityOpeningSteps::Wait(),
            MoveToOtherServer(tap)};
}

} // namespace

std::vector<PopupOpening> BleedingLordPopupOpenings(const ScreenTaps& tap) {
    using CityOpeningSteps::OnStackTop;
    using CityOpeningSteps::Ring;
    using CityOpeningSteps::TapPath;
    const auto health = Ring(Model::FunctionType::LordHP);
    const auto stitching = TapPath(tap, "Group_Contents", "2/btn");
    return {
        {"PopupPreventBleeding", {"the bleeding lord's stitching in his health screen", {health, stitching}}},
        // Stitched (the gold paid), he recovers: his paid recovery is offered, as the city's openings find
        // it.
        {"PopupRecoveryLord",
         {"the lord's paid recovery once his bleeding is stitched",
          {health, stitching, OnStackTop(tap, "03_Amount"), CityOpeningSteps::Wait(),
           TapPath(tap, "Group_Contents", "1/btn")}}},
    };
}

void AddRestartPopupOpenings(NewPlayerRound& round, const ScreenTaps& tap) {
    using namespace NewPlayerOpeningSteps;
    const std::size_t first = round.openings.size();
    auto login = std::make_shared<NewLoginWait>();
    // Before each opening (by its place from the first of these): what is played for it.
    std::vector<std::function<bool()>> before = {
        [] { return true; },
        InTurn({MarchCalledHome(tap)}),
        InTurn({MoveConfirmed(tap, login), LoggedInAnew(login)}),
    };
    // With his gathering march out, the join of an open alliance from the city's alliance list: the server
    // refuses it for the march.
    round.openings.push_back(
        {"CantJoinAllianceMarch",
         {"an open alliance's join with a gathering march out",
          {LeaveMinimap(tap), ToCity(tap), OnAllianceButton(tap), JoinOpenAlliance(tap)}}});
    // The march called home, the move is offered again.
    round.openings.push_back(
        {"MoveServer", {"the server list's move once the march is home", ServerListMove(tap)}});
    // The move confirmed, the client restarts and logs in anew; the one move spent, a second is refused.
    round.openings.push_back(
        {"TeleportUnableLimit",
         {"the server list's second move, after a kept move's new login", ServerListMove(tap)}});
    round.ready = [ready = std::move(round.ready), first, before = std::move(before)](std::size_t next) {
        if (!ready(next)) return false;
        return next < first || next - first >= before.size() || before[next - first]();
    };
}

} // namespace Tarnwick::Skarvo::Testing
