#include "app/scenes/SceneManager.h"

#include <unistd.h>

#include <fstream>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneServices.h"
#include "core/Logger.h"
#include "core/scene/SimpleEventManager.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

namespace {
void Call(const std::function<void()>& f) {
    if (f) f();
}
} // namespace

void SceneManager::Initialize() {
    SingletonMono::Initialize();
    // The placeholder scene between two base scenes is always there, empty.
    Motor::SceneManager::RegisterBuiltinScene(std::string(EmptySceneName), {});
}

void SceneManager::ChangeScene(SceneType type, std::function<void()> onCompleted) {
    targetSceneType = type;
    if (currentSceneType != type) previousSceneType = currentSceneType;
    currentSceneType = type;
    StartCoroutine(ChangeOperation(std::move(onCompleted)));
}

void SceneManager::ChangePreviousScene(std::function<void()> onCompleted) {
    if (!previousSceneType) {
        Logger::Warning("There is no previous scene to change back to.", {});
        return;
    }
    targetSceneType = previousSceneType;
    currentSceneType = previousSceneType;
    StartCoroutine(ChangeOperation(std::move(onCompleted)));
}

// A change, over at least four frames:
//   1. sounds stop, popups close, the loading screen is requested (not on the first change); end of frame;
//   2. overlays are removed, the current scene exits, the placeholder scene replaces everything;
//   3. the new scene is created, the placeholder scene is unloaded;
//   4. onCompleted, then the loading screen's progress 0.9 and its release.
// A change asked for while another is under way replaces it: the earlier one stops at its next step
// (releasing its loading screen) and creates nothing, so that only the scene asked for last is made.
Motor::Routine SceneManager::ChangeOperation(std::function<void()> onCompleted) {
    const std::uint64_t change = ++changes;
    changing = true;
    // The scene asked for: removing the overlays below restores the scene under them as the current one.
    const std::optional<SceneType> wanted = currentSceneType;
    const SceneServices& services = SceneServices::Current();
    Call(services.StopAllSound);
    Call(services.CloseAllPopup);
    const bool showLoading = !IsFirstSceneChange();
    if (showLoading) Call(services.RequestShowLoading);
    const auto superseded = [this, change, showLoading, &services] {
        if (change == changes) return false;
        if (showLoading) Call(services.RequestHideLoading);
        return true;
    };
    co_await Motor::WaitForEndOfFrame{};
    if (superseded()) co_return;

    while (!underScenes.empty())
        RemoveOverlayScene();
    // A replaced change may have let the scene exit already.
    if (Scene* scene = CurrentScene(); scene != nullptr && !currentExited) {
        currentExited = true;
        scene->Exit();
    }
    co_await Placeholder();
    if (superseded()) co_return;

    currentSceneType = wanted;
    currentScene = currentSceneType->create(0);
    currentExited = false;
    co_await Motor::SceneManager::UnloadSceneAsync(EmptySceneName);

    if (onCompleted) onCompleted();
    if (showLoading) {
        if (services.CalcLoadingProgress) services.CalcLoadingProgress(0.9f);
        Call(services.RequestHideLoading);
    }
    if (change == changes) changing = false;
}

Motor::Routine SceneManager::Placeholder() {
    co_await Motor::SceneManager::LoadSceneAsync(std::string(EmptySceneName), Motor::LoadSceneMode::Single);

    const SceneServices& services = SceneServices::Current();
    Call(services.ClearEscapeActions);
    Call(services.ClearMaterialAnimations);
    Call(services.ClearCommonPopups);
    if (SimpleEventManager::Verify()) SimpleEventManager::Instance()->ClearEvents();

    if (Scene* scene = CurrentScene()) co_await Motor::SceneManager::UnloadSceneAsync(scene->Name);

    AssetAssist::UnloadUnusedAssets();
    const std::int64_t memory = services.TotalMemory ? services.TotalMemory() : TotalMemory();
    if (memory > maxMemory) {
        maxMemory = memory;
        Call(services.RequestCollection);
    }
}

void SceneManager::LoadOverlayScene(SceneType type) {
    if (CurrentScene() == nullptr) {
        Logger::Warning("If there is no current scene, this function is not available.", {});
        return;
    }
    // Until its engine scene has gone, a scene of the same name would be made on the old scene's object
    // and go with it.
    std::erase_if(unloadingOverlays,
                  [](const auto& entry) { return !entry.second || entry.second->isDone(); });
    for (const auto& [name, unload] : unloadingOverlays) {
        if (name != type.name) continue;
        const bool waiting = waitingOverlay.has_value();
        waitingOverlay = type;
        if (!waiting) StartCoroutine(OpenOverlayOnceUnloaded(unload));
        return;
    }
    OpenOverlay(type);
}

Motor::Routine SceneManager::OpenOverlayOnceUnloaded(std::shared_ptr<Motor::AsyncOperation> unload) {
    const std::uint64_t change = changes;
    Motor::Ref<Scene> over(CurrentScene());
    const auto unloaded = [unload] { return unload->isDone(); };
    co_await Motor::WaitUntil(unloaded);
    const std::optional<SceneType> type = std::exchange(waitingOverlay, std::nullopt);
    // A change begun meanwhile, or another scene put over the one it was asked over, drops it.
    if (!type || change != changes || CurrentScene() == nullptr || CurrentScene() != over.Get()) co_return;
    LoadOverlayScene(*type);
}

void SceneManager::OpenOverlay(SceneType type) {
    Scene* current = CurrentScene();
    current->SetUnder();
    underScenes.emplace_back(current);
    currentSceneType = type;
    currentScene = type.create(static_cast<std::int32_t>(underScenes.size()));
    currentExited = false;
}

void SceneManager::RemoveOverlayScene() {
    if (underScenes.empty()) return;
    Call(SceneServices::Current().ClearCommonPopups);
    if (Scene* overlay = CurrentScene()) {
        overlay->Exit();
        unloadingOverlays.emplace_back(overlay->Name, UnloadSceneAsync(overlay->Name));
    }
    currentScene = underScenes.back();
    currentExited = false;
    underScenes.pop_back();
    if (Scene* restored = CurrentScene()) {
        currentSceneType = restored->Type;
        restored->Restore();
    }
}

std::shared_ptr<Motor::AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view targetSceneName) {
    return Motor::SceneManager::UnloadSceneAsync(targetSceneName);
}

std::int64_t SceneManager::TotalMemory() {
    // Resident set size of the process.
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    long long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<std::int64_t>(resident) * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace Tarnwick::Skarvo::Client
