#include "city/scene/CityScene.h"

#include <cstdio>
#include <string>

#include "app/scenes/SceneServices.h"
#include "controllers/AttendanceController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/client/DataManager.h"
#include "engine/Time.h"
#include "platform/LumoManager.h"

namespace Tarnwick::Skarvo::Client {

void CityScene::Awake() {
    Scene::Awake();
    // Held until the start has finished (released at its end).
    if (auto& show = SceneServices::Current().RequestShowLoading) show();
}

void CityScene::LogLoadingTime() {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", Motor::Time::realtimeSinceStartupAsDouble());
    LogAssist::Info(std::string("Loading Time Check == ") + seconds + "(City)");
}

Motor::Routine CityScene::StartSequence() {
    LogLoadingTime();
    if (DataManager::Verify()) DataManager::Instance()->LoadLocalization();
    co_await LoadSceneAssetAsync(SceneAssetName, true);
    co_await Scene::StartSequence();
    LogLoadingTime();

    if (Controller::GameController::Verify()) Controller::GameController::Instance()->Attendance().Check();
    if (auto& hide = SceneServices::Current().RequestHideLoading) hide();
    ReadyToHandler = true;
    LogAssist::Info("City: ready");
    if (LumoManager* lumo = LumoManager::Instance()) lumo->ShowStartBanner();
}

} // namespace Tarnwick::Skarvo::Client
