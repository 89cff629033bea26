// The world scene's marches: the composer it opens and sends from, the speed-up popup and the march list's
// taps.
#include "world/scene/WorldScene.h"

#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "engine/Screen.h"
#include "hud/SceneScreens.h"
#include "hud/ScreenOpeners.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "ui/popups/UIManager.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Client {

// Null when the slot is missing or holds something other than the troop organizer, so callers
// check the result before use.
Marches::UIMarchTroopOrganizer* WorldScene::MarchComposer() {
    auto slot = SlotOf(SceneScreens::UIMarchTroopOrganizer.popupType);
    return slot ? dynamic_cast<Marches::UIMarchTroopOrganizer*>(slot->Value()) : nullptr;
}

UIMarchBuffPopup* WorldScene::MarchBuffPopup() {
    if (marchBuffPopup.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        auto* popup = UIManager::Instance()->LoadUI<UIMarchBuffPopup>(UIMarchBuffPopup::AssetPath,
                                                                      PopupLayer()->transform());
        if (popup != nullptr) {
            // Loading only prepares the popup; it stays inactive until a caller sets it up, as the
            // Speed button does in OnClickMarchShortcut.
            popup->gameObject()->SetActive(false);
            marchBuffPopup = popup;
        }
    }
    return marchBuffPopup.Get();
}

void WorldScene::OpenMarchComposer(const std::string& targetName, Coordinate target,
                                   Skarvo::Model::World::MarchTrait trait, int32_t tileFamilyID) {
    Controller::GameController* game =
        Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
    Marches::UIMarchTroopOrganizer* composer = MarchComposer();
    if (game == nullptr || composer == nullptr) return;
    composer->InitMarching(targetName, target, trait, tileFamilyID);
    // The same composer serves ordinary marches and monster hunts, so each way of opening it
    // installs its own confirm function. This one starts the march with what the player finally
    // chose in the composer, and asks for no callback.
    composer->SetConfirmEvent([game](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
        game->World().BeginMarch(args.Destination, args.Parameter, nullptr);
    });
}

void WorldScene::CallTroopMarchUIForAttckMonster(const MonsterHuntEventArgs& args) {
    Marches::UIMarchTroopOrganizer* composer = MarchComposer();
    if (composer == nullptr) return;
    // The composer checks the free marching slots itself and stays closed without one.
    composer->InitHuntingMarching(args.Name, args.Coordinate, args.TileFamilyID, args.IsAutoHunt);
    // The composer can outlast this call, so its function holds a Ref and does nothing once the
    // scene is gone.
    Motor::Ref<WorldScene> self(this);
    composer->SetConfirmEvent([self](void*, const Marches::UITroopMarchSetOutEventArgs& set) {
        if (WorldScene* scene = self.Get()) scene->OnClickAttackNormalMonster(set);
    });
}

void WorldScene::OnClickAttackNormalMonster(const Marches::UITroopMarchSetOutEventArgs& args) {
    Controller::GameController* game =
        Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
    if (worldModel.Get() == nullptr || game == nullptr) return;
    // Only the auto-hunting kind of arguments carries the repeat flag and the tile family. A plain
    // set-out fails the cast and goes on with false and 0.
    const auto* automatic = dynamic_cast<const Marches::UIAutoHuntingMarchSet*>(&args);
    const bool repeat = automatic != nullptr && automatic->IsAutoHunt;
    const int32_t family = automatic != nullptr ? automatic->TileFamilyID : 0;
    // The reply may come after args has ended, so the name and the parameter are taken into locals
    // that the callback captures by value.
    const std::string targetName = args.TargetName;
    const auto parameter = args.Parameter;
    game->World().BeginMarch(
        args.Destination, args.Parameter,
        [game, repeat, family, targetName, parameter](std::shared_ptr<Skarvo::Model::World::March> march) {
            // A null march means none was begun, so neither the repeat hunt nor the toast may
            // follow.
            if (!march) return;
            if (repeat)
                game->World().AddAutoHunt(march->ID(), std::make_shared<Controller::AutoHunt>(
                                                           Controller::AutoHunt{parameter, family}));
            if (auto& show = game->Presenter().ShowToast)
                show(Skarvo::Model::ToastTrait::BattleMarch, targetName, "", 0);
        });
}

namespace {

using Skarvo::Model::World::MarchStatus;
using Skarvo::Model::World::MarchTrait;

// In these states the march is at its destination, so OnClickMarchQueue opens the tile there and
// not the march.
bool Staying(MarchStatus status) {
    return status == MarchStatus::Gathering || status == MarchStatus::Exploring ||
           status == MarchStatus::Reinforcing;
}

void OpenBriefing() {
    // Open reports whether the briefing screen could be opened; if not, the player gets a toast
    // instead of a press without any answer.
    if (!ScreenOpeners::Current().Open(AllianceBriefingScreen))
        if (Controller::GameController::Verify())
            if (auto& show = Controller::GameController::Instance()->Presenter().ShowToast)
                show(Skarvo::Model::ToastTrait::ComingSoon, "", "", 0);
}

} // namespace

void WorldScene::OnClickMarchQueue(UIMarchQueue* row) {
    Skarvo::Model::User* user = CurrentUser();
    if (row == nullptr || user == nullptr) return;
    const auto march = user->World().GetMarch(row->MarchID());
    if (!march) {
        LogAssist::Warning("Can't find target march!");
        return;
    }
    // The view goes to the march: the player looks at its site once its menu opens there.
    lookedAt.reset();
    // The target's tile size decides where its centre lies. It is used at the destination on the
    // way out and at the origin when withdrawing; the other end takes size 2.
    const int32_t s = MarchAppearanceModel::GetDestinationTileSize(march->Trait());
    const bool withdrawing = march->Status() == MarchStatus::Withdrawing;
    const Coordinate origin = march->Origin(), destination = march->Destination();
    // Progress moves the starting point along the route: from X 10 to X 30 with progress 0.25 it
    // is 15. The part travelled since the last update is added from there by f.
    const float p = static_cast<float>(march->Progress());
    const Motor::Vector3 start = TileModel::ConvertTileIndexToWorldCenterPosition(
        static_cast<float>(origin.X) + p * static_cast<float>(destination.X - origin.X),
        static_cast<float>(origin.Y) + p * static_cast<float>(destination.Y - origin.Y), withdrawing ? s : 2);
    const Motor::Vector3 end =
        TileModel::ConvertTileIndexToWorldCenterPosition(destination.X, destination.Y, withdrawing ? 2 : s);
    float f = 0.0f;
    if (march->Status() != MarchStatus::Preparing) {
        // f is the share of time gone between the last update and the end. With an update at tick
        // 100, an end at 300 and now at 150, it is 50 / 200 = 0.25. A march still preparing keeps
        // 0 and stays at its start.
        const int64_t span = (march->EndTime() - march->UpdateTime()).Ticks();
        // A march whose end is its last update stands at its end.
        f = span > 0
                ? static_cast<float>((user->Now() - march->UpdateTime()).Ticks()) / static_cast<float>(span)
                : 1.0f;
    }
    // A staying march is reached through its tile and a moving one through its own ID. In other
    // states, such as Preparing or Battle, nothing is clicked and just the camera moves.
    if (Staying(march->Status()))
        OnForceClick(destination);
    else if (march->Status() == MarchStatus::Marching || withdrawing)
        OnForceClick(march->ID());
    if (TouchCamera* camera = Camera.Get()) {
        // The march stands in the middle of what the HUD and the open list of marches leave of the screen,
        // its tile's menu beside the list rather than over the row just tapped.
        const Motor::Vector3 at = start + (end - start) * f;
        const Motor::Rect free = MenuFreeArea();
        const float width = static_cast<float>(Motor::Screen::width());
        const float height = static_cast<float>(Motor::Screen::height());
        // The centre of the free area is passed as a share of the screen: 1200 on a width of 1600
        // becomes 0.75. If any size is zero, the camera goes straight to the march, which also
        // keeps the divisions from dividing by zero.
        const Motor::Vector3 anchor =
            free.width > 0.0f && free.height > 0.0f && width > 0.0f && height > 0.0f
                ? camera->AnchorShowing(at, Motor::Vector2(free.center().x / width, free.center().y / height))
                : at;
        camera->SetCameraPosition(anchor.x, anchor.z);
        needUpdate = true;
    }
}

void WorldScene::OnClickMarchShortcut(UIMarchQueue* row) {
    Skarvo::Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::GameController::Instance();
    if (row == nullptr || user == nullptr || game == nullptr) return;
    const auto march = user->World().GetMarch(row->MarchID());
    if (!march) {
        LogAssist::Error("Can't find target march!");
        return;
    }
    // A row without a Factor is treated as Invalid and ends in the default case.
    switch (row->Factor ? row->Factor->ButtonType() : MarchButtonType::Invalid) {
    case MarchButtonType::Speed:
        if (UIMarchBuffPopup* popup = MarchBuffPopup())
            popup->Setup(Skarvo::Model::ModifierTrait::ShortenMarchRate, *march);
        break;
    case MarchButtonType::Return:
        game->World().Leave(march->ID(), nullptr);
        break;
    case MarchButtonType::Check: {
        TouchCamera* camera = Camera.Get();
        // Away from a battle there is nothing to bring into view, and without a camera nothing to
        // move, so the briefing opens at once.
        if (march->Status() != MarchStatus::Battle || camera == nullptr) {
            OpenBriefing();
            break;
        }
        // In battle the first press brings the view to the battle, the next one opens the briefing.
        const int32_t s = march->Trait() == MarchTrait::Gathering ? 1 : 2;
        const Motor::Vector3 target = TileModel::ConvertTileIndexToWorldCenterPosition(
            march->Destination().X, march->Destination().Y, s);
        const Motor::Vector3 at = camera->CameraPosition();
        // Height is set to 0 on both sides so that the camera's own height doesn't count. At a
        // distance of 1.5, a battle of size 2 opens the briefing, while a gathering march of size
        // 1 moves the view first.
        if (Motor::Vector3::Distance(Motor::Vector3(at.x, 0.0f, at.z),
                                     Motor::Vector3(target.x, 0.0f, target.z)) > static_cast<float>(s)) {
            camera->SetCameraPosition(target.x, target.z);
            needUpdate = true;
        } else {
            OpenBriefing();
        }
        break;
    }
    default:
        // A recall from the list offers nothing yet.
        break;
    }
}

} // namespace Tarnwick::Skarvo::Client
