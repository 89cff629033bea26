/*
 * Connects the city, the world map and the tutorial's world to the tutorials through callbacks
 * that Install sets and Uninstall clears. When the city starts, its routine creates the content
 * tutorials, plays the intro if the player's phase has one, then sets the light for the phase and
 * starts the first-time tutorial. CompleteTutorial ends that tutorial and hands over to the HUD's
 * guidance.
 */
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Waits.h"
#include "hud/HudScene.h"
#include "hud/TutorialStage.h"
#include "hud/WorldOnboarding.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "platform/FunnelManager.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/GuidanceProcessor.h"
#include "tutorial/IntroEmcee.h"
#include "tutorial/IntroPreferences.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Model::User* Player() {
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr;
}

// The callback is optional: a city that sets none keeps its light as it is.
void SetLight(const CityOnboarding& city, CityOnboarding::Light light) {
    if (city.SetLight) city.SetLight(light);
}

} // namespace

void IntroductionHelper::Install() {
    RegisterTutorialSteps();
    RegisterIntroPhases();
    CityOnboarding::Start() = [](CityOnboarding city) { return Start(std::move(city)); };
    // The world map's content tutorials run with the map's camera.
    WorldOnboarding::LendCamera() = [](TouchCamera* camera) { ContentsTutorialConnector::Create(camera); };
    // The tutorial's world lends the running tutorial its camera and ends its wait for the scene.
    TutorialStage::LendCamera() = [](TouchCamera* camera) {
        // Looked up on each call, not captured, because a new start replaces the emcee; with none
        // running the camera is ignored.
        if (IntroTutorialEmcee* emcee = IntroTutorialEmcee::Instance()) emcee->SetTouch3DCamera(camera);
    };
    TutorialStage::Loaded() = [] {
        if (IntroTutorialEmcee* emcee = IntroTutorialEmcee::Instance()) emcee->CompleteLoading();
    };
    ConnectContentsTutorials();
}

void IntroductionHelper::Uninstall() {
    // The callbacks go before the tutorial is destroyed, so the city can no longer start another
    // through them.
    CityOnboarding::Start() = nullptr;
    WorldOnboarding::LendCamera() = nullptr;
    TutorialStage::LendCamera() = nullptr;
    TutorialStage::Loaded() = nullptr;
    IntroTutorialEmcee::DestroyTutorial();
    DisconnectContentsTutorials();
}

// Takes the city by value, as Intro does: a coroutine keeps its parameters in its own frame, so
// they outlive the caller across the waits.
Motor::Routine IntroductionHelper::Start(CityOnboarding city) {
    // The content tutorials still ahead of the player, with the city's camera.
    ContentsTutorialConnector::Create(city.Camera);
    const Model::User* user = Player();
    if (user == nullptr) co_return;
    const std::int32_t phase = user->General().TutorialPhase();
    // A phase with neither intro nor tutorial ends here with the light untouched; the content
    // tutorials have already been created.
    if (!HasIntro(phase) && !HasTutorial(phase)) co_return;
    if (HasIntro(phase)) co_await Intro(city);
    StartTutorial(city);
}

Motor::Routine IntroductionHelper::Intro(CityOnboarding city) {
    SetLight(city, CityOnboarding::Light::Sunset);
    // Keeps Sunset and Stop apart by the rest of a frame, so that Stop does not replace Sunset at
    // once.
    co_await Motor::WaitForEndOfFrame{};
    SetLight(city, CityOnboarding::Light::Stop);
    IntroPreferences record = IntroPreferences::Load();
    FunnelManager::Instance().SendFunnel("start intro");
    UIManager* ui = UIManager::Verify() ? UIManager::Instance() : nullptr;
    if (ui != nullptr) ui->RequestHideMainLayer();
    RegisterIntroPhases();
    Motor::Transform* asset = AssetAssist::Instantiate(IntroEmcee::AssetPath, nullptr);
    if (asset != nullptr) {
        Motor::Ref<IntroEmcee> emcee(asset->gameObject()->AddComponent<IntroEmcee>());
        emcee.Get()->Camera = city.Camera;
        emcee.Get()->StartProcess();
        // Ends on completion and also when the emcee is gone, so an intro destroyed midway does
        // not hold up the tutorial.
        const auto playing = [emcee] { return emcee.Get() != nullptr && !emcee.Get()->IsComplete; };
        co_await Motor::WaitWhile(playing);
        Motor::Object::Destroy(asset->gameObject());
    } else {
        // A missing intro is only logged: the main layer is still shown again, the record saved,
        // and Start goes on to the tutorial.
        LogAssist::Error(std::string("Intro: no intro at ") + IntroEmcee::AssetPath +
                         "; the tutorial starts");
    }
    if (ui != nullptr && UIManager::Verify()) ui->RequestShowMainLayer();
    // The user is fetched again after the waits; if there is none, the record is saved without
    // this step.
    if (const Model::User* user = Player()) record.Through(user->ID());
    record.Save();
}

void IntroductionHelper::StartTutorial(const CityOnboarding& city) {
    const Model::User* user = Player();
    // Read anew, as the intro may have taken many frames since Start read the phase.
    const std::int32_t phase = user != nullptr ? user->General().TutorialPhase() : 8;
    switch (TutorialLight(phase)) {
    // The light also decides whether a tutorial starts: Clock returns here, while the other three
    // break and go on to load it.
    case Light::Clock:
        SetLight(city, CityOnboarding::Light::Clock);
        return;
    case Light::Morning:
        SetLight(city, CityOnboarding::Light::Morning);
        break;
    case Light::Midnight:
        SetLight(city, CityOnboarding::Light::Midnight);
        break;
    case Light::Sunset:
        SetLight(city, CityOnboarding::Light::Sunset);
        break;
    }
    // CompleteLoading must follow StartTutorial, which already plays the first step: a step that
    // waits for a scene clears the loading flag as it begins, so an earlier signal would be lost.
    if (IntroTutorialEmcee* emcee = IntroTutorialEmcee::StartTutorial(phase, city.Camera))
        emcee->CompleteLoading();
}

void IntroductionHelper::CompleteTutorial() {
    // Hidden first, since Instance() gives null once DestroyTutorial has dropped the reference.
    if (IntroTutorialEmcee* emcee = IntroTutorialEmcee::Instance()) emcee->gameObject()->SetActive(false);
    IntroTutorialEmcee::DestroyTutorial();
    if (!SceneManager::Verify()) return;
    // In a scene without a HUD, or with another kind of guidance, the casts give null and nothing
    // is called.
    if (auto* hud = dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene()))
        if (auto* guidance = dynamic_cast<GuidanceProcessor*>(hud->Guidance())) guidance->FingerCallNow();
}

} // namespace Tarnwick::Skarvo::Client
