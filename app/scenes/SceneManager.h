#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/Scene.h"
#include "core/scene/Bridge.h"
#include "core/scene/SingletonMono.h"
#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

// The one scene manager of the process: the current scene, the scenes covered by overlays, switching
// between base scenes through the empty placeholder scene, and the handler lookup of the event fan-out.
// Main thread only; the changes are step functions run by the manager's own object.
class SceneManager final : public SingletonMono<SceneManager> {
public:
    static constexpr std::string_view EmptySceneName = "EmptyScene";

    void Initialize() override;

    // Starts a change to scene class T (see the class comment of the change operation in the .cpp).
    template <class T> void ChangeScene(std::function<void()> onCompleted = nullptr) {
        ChangeScene(SceneType::Of<T>(), std::move(onCompleted));
    }
    void ChangeScene(SceneType type, std::function<void()> onCompleted = nullptr);
    // Back to the class that was current before the last change to a different class.
    void ChangePreviousScene(std::function<void()> onCompleted = nullptr);
    // Creates T above the current scene (the current one stays loaded, covered): at once, or, while an
    // overlay of the same class removed a moment ago is still unloading its engine scene, as soon as that
    // has gone, so that the new scene is made on an object of its own. A change of the base scene in
    // between drops the waiting overlay; a second one asked for while one waits replaces it.
    template <class T> void LoadOverlayScene() { LoadOverlayScene(SceneType::Of<T>()); }
    void LoadOverlayScene(SceneType type);
    // An overlay asked for waits for its predecessor's engine scene to unload.
    bool IsOverlayWaiting() const noexcept { return waitingOverlay.has_value(); }
    // Removes the topmost overlay at once; nothing without one.
    void RemoveOverlayScene();
    // Starts unloading an engine scene and returns without waiting.
    std::shared_ptr<Motor::AsyncOperation> UnloadSceneAsync(std::string_view targetSceneName);

    bool IsFirstSceneChange() const noexcept { return !previousSceneType.has_value(); }
    Scene* CurrentScene() const { return currentScene.Get(); }
    void SetCurrentScene(Scene* scene) { currentScene = scene; }
    const std::optional<SceneType>& TargetSceneType() const noexcept { return targetSceneType; }
    const std::optional<SceneType>& PreviousSceneType() const noexcept { return previousSceneType; }
    const std::vector<Motor::Ref<Scene>>& UnderScenes() const noexcept { return underScenes; }
    std::int64_t MaxMemory() const noexcept { return maxMemory; }
    // A change is running (its step functions have not ended).
    bool IsChanging() const noexcept { return changing; }

    template <class T> bool SceneIs() const { return dynamic_cast<T*>(CurrentScene()) != nullptr; }
    template <class T> T* SceneCast() const {
        Scene* scene = CurrentScene();
        return scene != nullptr && scene->ReadyToHandler ? dynamic_cast<T*>(scene) : nullptr;
    }
    // Every object handling T: the current scene's, then each covered scene's from the nearest down.
    template <class T> std::vector<T*> GetHandlers() const;
    template <class T> std::vector<T*> FindHandler(Scene* scene) const;
    template <class T> std::vector<T*> SceneCastAllPopups(Scene* scene) const;

    Client::Bridge Bridge;

private:
    Motor::Routine ChangeOperation(std::function<void()> onCompleted);
    Motor::Routine Placeholder();
    Motor::Routine OpenOverlayOnceUnloaded(std::shared_ptr<Motor::AsyncOperation> unload);
    void OpenOverlay(SceneType type);
    static std::int64_t TotalMemory();

    Motor::Ref<Scene> currentScene;
    std::int64_t maxMemory = 0;
    std::optional<SceneType> targetSceneType;
    std::optional<SceneType> currentSceneType;
    std::optional<SceneType> previousSceneType;
    std::vector<Motor::Ref<Scene>> underScenes; // the scene directly beneath the current one last
    bool changing = false;
    std::uint64_t changes = 0;  // changes begun, so that a replaced one knows it
    bool currentExited = false; // the current scene's Exit has run
    // The engine scenes of removed overlays while they unload, by name.
    std::vector<std::pair<std::string, std::shared_ptr<Motor::AsyncOperation>>> unloadingOverlays;
    std::optional<SceneType> waitingOverlay;
};

template <class T> std::vector<T*> SceneManager::GetHandlers() const {
    std::vector<T*> handlers = FindHandler<T>(CurrentScene());
    for (auto it = underScenes.rbegin(); it != underScenes.rend(); ++it) {
        std::vector<T*> more = FindHandler<T>(it->Get());
        handlers.insert(handlers.end(), more.begin(), more.end());
    }
    return handlers;
}

template <class T> std::vector<T*> SceneManager::FindHandler(Scene* scene) const {
    std::vector<T*> handlers;
    if (scene == nullptr || !scene->ReadyToHandler) return handlers;
    if (T* self = dynamic_cast<T*>(scene)) handlers.push_back(self);
    std::vector<T*> popups = SceneCastAllPopups<T>(scene);
    handlers.insert(handlers.end(), popups.begin(), popups.end());
    return handlers;
}

template <class T> std::vector<T*> SceneManager::SceneCastAllPopups(Scene* scene) const {
    std::vector<T*> popups;
    if (scene == nullptr || !scene->ReadyToHandler) return popups;
    UILayer* layer = scene->PopupLayer();
    if (layer == nullptr) return popups;
    // Popups under the layer, closed ones included, in the order of the object tree.
    for (Motor::Behaviour* behaviour : layer->GetComponentsInChildren<Motor::Behaviour>(true))
        if (behaviour != layer)
            if (T* handler = dynamic_cast<T*>(behaviour)) popups.push_back(handler);
    return popups;
}

} // namespace Tarnwick::Skarvo::Client
