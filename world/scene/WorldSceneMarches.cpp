// The world scene's marches: the composer it opens and sends from, the speed-up popup and the march list's
// taps.
#include "world/scene/WorldScene.h"

#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "ui/popups/UIManager.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"

namespace Tarnwick::Skarvo::Client {

Marches::UIMarchTroopOrganizer* WorldScene::MarchComposer() {
    if (marchComposer.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        auto* composer = UIManager::Instance()->LoadUI<Marches::UIMarchTroopOrganizer>(
            Marches::UIMarchTroopOrganizer::AssetPath, PopupLayer()->transform());
        if (composer != nullptr) {
            composer->gameObject()->SetActive(false);
            marchComposer = composer;
        }
    }
    return marchComposer.Get();
}

UIMarchBuffPopup* WorldScene::MarchBuffPopup() {
    if (marchBuffPopup.Get() == nullptr && UIManager::Verify() && PopupLayer() != nullptr) {
        auto* popup = UIManager::Instance()->LoadUI<UIMarchBuffPopup>(UIMarchBuffPopup::AssetPath,
                                                                      PopupLayer()->transform());
        if (popup != nullptr) {
            popup->gameObject()->SetActive(false);
            marchBuffPopup = popup;
        }
    }
    return marchBuffPopup.Get();
}

void WorldScene::OpenMarchComposer(const std::string& targetName, Coordinate target,
                                   Skarvo::Model::World::MarchTrait trait) {
    Controller::GameController* game = Controller::GameController::Instance();
    Marches::UIMarchTroopOrganizer* composer = MarchComposer();
    if (game == nullptr || composer == nullptr) return;
    composer->InitMarching(targetName, target, trait, 0);
    composer->SetConfirmEvent([game](void*, const Marches::UITroopMarchSetOutEventArgs& args) {
        game->World().BeginMarch(args.Destination, args.Parameter, nullptr);
    });
}

void WorldScene::OnClickMarchQueue(UIMarchQueue* row) {
    Skarvo::Model::User* user = CurrentUser();
    if (row == nullptr || user == nullptr) return;
    const auto march = user->World().GetMarch(row->MarchID());
    if (!march) return;
    const double progress = march->GetProgress(user->Now());
    MoveCameraTo(Skarvo::Model::World::March::CalculateMovedCoordinate(march->Origin(), march->Destination(),
                                                                       progress));
}

void WorldScene::OnClickMarchShortcut(UIMarchQueue* row) {
    Skarvo::Model::User* user = CurrentUser();
    Controller::GameController* game = Controller::GameController::Instance();
    if (row == nullptr || user == nullptr || game == nullptr) return;
    const auto march = user->World().GetMarch(row->MarchID());
    if (!march) {
        LogAssist::Info("Can't find target march!");
        return;
    }
    switch (row->Factor ? row->Factor->ButtonType() : MarchButtonType::Invalid) {
    case MarchButtonType::Speed:
        if (UIMarchBuffPopup* popup = MarchBuffPopup())
            popup->Setup(Skarvo::Model::ModifierTrait::ShortenMarchRate, *march);
        break;
    case MarchButtonType::Return:
        game->World().Leave(march->ID(), nullptr);
        break;
    case MarchButtonType::Check:
        MoveCameraTo(march->Destination());
        break;
    default:
        break;
    }
}

} // namespace Tarnwick::Skarvo::Client
