/*
 * Holds at most one running first-time tutorial in a function-local reference and replaces it on
 * each start. StartTutorial loads it and hands it a camera and a phase; from there the base
 * class's coroutines carry it from step to step. SyncPhase adds the report to the player's account
 * on the way.
 */
#include "tutorial/IntroTutorialEmcee.h"

#include "app/camera/TouchCamera.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "net/connection/AccountController.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Motor::Ref<IntroTutorialEmcee>& Running() {
    static Motor::Ref<IntroTutorialEmcee> running;
    return running;
}

Model::User* Player() {
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr;
}

} // namespace

IntroTutorialEmcee* IntroTutorialEmcee::Instance() {
    return Running().Get();
}

IntroTutorialEmcee* IntroTutorialEmcee::StartTutorial(std::int32_t startPhase, TouchCamera* camera) {
    // Runs before the checks that can fail, so after a null return no earlier tutorial is left and
    // Instance() gives null.
    DestroyTutorial();
    if (!UIManager::Verify()) return nullptr;
    RegisterTutorialSteps();
    UIManager& ui = *UIManager::Instance();
    Easel* easel = ui.CommonEasel();
    auto* emcee = ui.LoadUI<IntroTutorialEmcee>(AssetPath, easel != nullptr ? easel->transform() : nullptr);
    if (emcee == nullptr) {
        LogAssist::Error(std::string("Tutorial: no tutorial at ") + AssetPath);
        return nullptr;
    }
    Running() = emcee;
    if (Motor::Canvas* canvas = emcee->UICanvas()) {
        canvas->overrideSorting = true;
        canvas->SetSortingOrder(SortingOrder);
    }
    emcee->SetTouch3DCamera(camera);
    // SetPhase gathers the steps that Play runs, so it comes first. With a phase out of range the
    // list stays empty and Play does nothing, but the emcee is still returned.
    emcee->SetPhase(startPhase);
    emcee->Play();
    return emcee;
}

void IntroTutorialEmcee::DestroyTutorial() {
    TutorialEmcee::DestroyTutorial(Running().Get());
    Running() = nullptr;
}

bool IntroTutorialEmcee::IsFinish() const {
    const Model::User* user = Player();
    // Without a user this is false, so waits in the base class that end on a finished tutorial
    // carry on.
    return user != nullptr && user->General().FinishedTutorial();
}

void IntroTutorialEmcee::SyncPhase() {
    using Controller::GameController;
    if (GameController::Verify()) {
        auto& account = GameController::Instance()->Account();
        // Phase() is still the old phase here, because the base's coroutine waits for the end of
        // the frame before it moves on: leaving phase 3 sends 4.
        account.ChangeToturialPhase(Phase() + 1);
        if (IsFinish()) account.ComplteTutorial();
    }
    TutorialEmcee::SyncPhase();
}

} // namespace Tarnwick::Skarvo::Client
