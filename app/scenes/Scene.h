#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneEasel.h"
#include "core/TypeName.h"
#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

class Scene;

// A scene class as a value: its short name and how to create it.
struct SceneType {
    std::string_view name;
    Scene* (*create)(std::int32_t layerOrder) = nullptr;

    template <class T> static SceneType Of();
    friend bool operator==(const SceneType& a, const SceneType& b) noexcept { return a.create == b.create; }
};

// The root object of one whole screen of the game (title, city, world map, battle replay, ...). Each scene
// lives in an engine scene of its own name, owns a UI easel with a main and a popup layer and a table of
// popups created on first use, and receives fanned-out events once ReadyToHandler is set.
class Scene : public MonoObject {
public:
    // Creates a scene of class T in a new engine scene named after T (made active), on the object of that
    // name when one exists, else on a new one; the creation hook runs at once. Called by the scene manager.
    template <class T> static T* Create(std::int32_t layerOrder);

    std::string Name;
    Motor::Ref<SceneEasel> Easel;
    bool ReadyToHandler = false;
    std::int32_t LayerOrder = 0;
    SceneType Type;
    std::shared_ptr<LazyPopup> PurchasePopup;

    UILayer* MainLayer() const { return Easel ? Easel->MainLayer() : nullptr; }
    UILayer* PopupLayer() const { return Easel ? Easel->PopupLayer() : nullptr; }

    // Registers the lazy holder of popup type T; null (with an error) when T is defined already.
    template <class T> std::shared_ptr<LazyPopup> DefineLazyPopup(std::function<T*()> valueFactory) {
        return DefineLazyPopup(TypeName<T>(),
                               [f = std::move(valueFactory)]() -> Motor::Component* { return f(); });
    }
    std::shared_ptr<LazyPopup> DefineLazyPopup(std::string_view key,
                                               std::function<Motor::Component*()> valueFactory);
    template <class T> std::shared_ptr<LazyPopup> GetPopupLazy() const { return GetPopupLazy(TypeName<T>()); }
    std::shared_ptr<LazyPopup> GetPopupLazy(std::string_view key) const;
    template <class T> bool ExistPopupLazy(std::string& key) const {
        key = std::string(TypeName<T>());
        return lazyPopups.find(key) != lazyPopups.end();
    }

    // Step functions the start sequences wait on.
    Motor::Routine LoadSceneAssetAsync(std::string assetName, bool isActive);
    Motor::Routine LoadTutorialSceneAsset();
    void SetActiveSceneAsset(std::string_view assetName);
    void SetActiveGameObjectsOfSceneAsset(std::string_view assetName, bool isActive);
    Motor::Transform* FindTransform(std::string_view name) const;
    Motor::GameObject* FindObject(std::string_view name) const;

    // ---- hooks ----
    void Awake() override;
    void Start() override;
    virtual Motor::Routine StartSequence() { co_return; }
    virtual void UpdateResource();
    virtual void OnMainLayerRestored(void* sender, EventArgs<>& e);
    virtual void OnMainLayerMinimized(void* sender, EventArgs<>& e);
    virtual void Exit();
    virtual void OnInputEscape() {}
    virtual void SetUnder() {}
    virtual void Restore() {}
    virtual void InitializeLazy();

private:
    static Scene* CreateOn(std::string_view name, std::int32_t layerOrder, SceneType type,
                           Scene* (*add)(Motor::GameObject&));

    std::map<std::string, std::shared_ptr<LazyPopup>, std::less<>> lazyPopups;
    bool sendFunnelLoading50 = false;
};

template <class T> SceneType SceneType::Of() {
    static_assert(std::is_base_of_v<Scene, T>, "SceneType: T must derive from Scene");
    return SceneType{TypeName<T>(),
                     [](std::int32_t layerOrder) -> Scene* { return Scene::Create<T>(layerOrder); }};
}

template <class T> T* Scene::Create(std::int32_t layerOrder) {
    return static_cast<T*>(CreateOn(TypeName<T>(), layerOrder, SceneType::Of<T>(),
                                    [](Motor::GameObject& g) -> Scene* { return g.AddComponent<T>(); }));
}

} // namespace Tarnwick::Skarvo::Client
