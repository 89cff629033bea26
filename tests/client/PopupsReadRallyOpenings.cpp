// The rally's popups as the sample alliance's Master opens them on the world map: a rally declared on the
// neighbour's castle from its menu (past the shield's warning and the composer's confirmation), then the
// alliance's war screen from the map's alliance button, whose rally row's disband asks first.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "data/AllianceContent.h"
#include "data/ContextList.h"
#include "data/FunctionType.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "tests/client/AllianceOpeningSteps.h"
#include "tests/client/PopupsReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Step = ScreenOpening::Step;
using Model::FunctionType;
using Model::World::Coordinate;

using AllianceOpeningSteps::OnTheAllianceButton;
using AllianceOpeningSteps::OnTheMap;
using AllianceOpeningSteps::OnTheRallyRow;
using AllianceOpeningSteps::OnTheWarEntry;
using AllianceOpeningSteps::ShownNamed;
using WorldOpeningSteps::Player;
using WorldOpeningSteps::World;

// The neighbour's castle beside the player's (of no alliance of his), brought into view and tapped where
// the world camera draws it, at a point no control covers.
Step OnTheNeighboursCastle(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Model::User* user = Player();
        if (world == nullptr || user == nullptr) return false;
        const int32_t alliance = user->Alliance().AllianceID();
        const Coordinate own = user->World().CityLocation();
        // The nearest: the friends' and the union's leaders stand farther off.
        Client::UserCastleModel* castle = nullptr;
        const auto away = [own](const Coordinate& at) {
            const int dx = at.X - own.X, dy = at.Y - own.Y;
            return dx * dx + dy * dy;
        };
        world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
            auto* other = dynamic_cast<Client::UserCastleModel*>(&model);
            if (other != nullptr && other->Location() != own &&
                (alliance == 0 || other->AllianceID() != alliance) &&
                (castle == nullptr || away(other->Location()) < away(castle->Location())))
                castle = other;
        });
        if (castle == nullptr) return false;
        world->MoveCameraTo(castle->Location());
        const Motor::Camera* camera = world->Camera ? world->Camera->CachedCamera() : nullptr;
        if (camera == nullptr) return false;
        Motor::Vector3 at = Client::TileModel::ConvertTileIndexToWorldCenterPosition(
            castle->Location().X, castle->Location().Y, castle->Size());
        at.y = 0.02f;
        const Motor::Vector3 centre = camera->WorldToScreenPoint(at);
        for (const float dy : {0.f, 8.f, -8.f, 16.f, -16.f})
            for (const float dx : {0.f, -8.f, 8.f, -16.f, 16.f}) {
                const Motor::Vector2 point(centre.x + dx, centre.y + dy);
                const Motor::GameObject* reached = world->DrawnAt(Motor::Vector3(point.x, point.y, 0.f));
                const auto* picked =
                    reached != nullptr ? reached->GetComponentInParent<Client::TileModel>() : nullptr;
                if (picked == nullptr || picked->Location() != castle->Location()) continue;
                if (!Motor::EventSystem::RaycastAll(point).empty()) continue;
                tap.at(point);
                return true;
            }
        return false;
    };
}

// The button of `function` in the open tile menu.
Step OnMenuFunction(const ScreenTaps& tap, FunctionType function) {
    return [&tap, function](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::UIWorldModelContextMenu* menu = world != nullptr ? world->WorldModelContextMenu() : nullptr;
        if (menu == nullptr || !menu->IsShow) return false;
        const auto row = Model::ContextList::Get(world->OpenedContextID());
        if (!row) return false;
        int32_t index = 0;
        for (FunctionType each : row->Functions()) {
            if (each == FunctionType::None || each == FunctionType::Max) continue;
            if (each == function) {
                Client::Label* name = menu->ActionName(index);
                return name != nullptr && tap.onVisible(name->transform()->parent());
            }
            ++index;
        }
        return false;
    };
}

// The OK of the question the last step asked (the shield's warning before a rally); nothing when none.
Step OkIfAsked(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        Motor::Transform* ok = top != nullptr && top->IsOpen ? top->FindChild("02_Confirm") : nullptr;
        if (ok != nullptr && ok->gameObject()->activeInHierarchy()) tap.onVisible(ok);
        return true;
    };
}

// The march composer's confirmation.
Step ConfirmTheComposer(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::WorldScene* world = World();
        Client::Marches::UIMarchTroopOrganizer* composer =
            world != nullptr ? world->MarchComposer() : nullptr;
        Motor::Transform* confirm = composer != nullptr && composer->IsOpen
                                        ? ShownNamed(composer->transform(), "Btn_Confirm")
                                        : nullptr;
        return confirm != nullptr && tap.onVisible(confirm);
    };
}

} // namespace

std::vector<PopupOpening> WorldRallyPopupOpenings(const ScreenTaps& tap) {
    // The shielded city's warning comes first (put away unanswered), then the rally past it.
    return {{"CancelShield",
             {"the neighbour's castle's Rally while the city's shield is up",
              OnTheMap(tap, {OnTheNeighboursCastle(tap), OnMenuFunction(tap, FunctionType::Rally)})}},
            {"RallyDisband",
             {"the war screen's rally row's disband, after a rally declared on the neighbour's castle",
              OnTheMap(tap, {OnTheNeighboursCastle(tap), OnMenuFunction(tap, FunctionType::Rally),
                             OkIfAsked(tap), ConfirmTheComposer(tap), OnTheAllianceButton(tap),
                             OnTheWarEntry(tap), OnTheRallyRow(tap, "Disband_Btn")})}}};
}

} // namespace Tarnwick::Skarvo::Testing
