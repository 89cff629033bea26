/*
 * Builds a scene object, wires its layers and popups, and offers loading steps for start
 * sequences. CreateOn prepares the engine scene and adds the component; Awake then makes the
 * easel, subscribes to its main layer and fills the popup table, and Start launches StartSequence.
 * The declared popups are built later, when a holder's value is first read, by the loader in
 * SceneServices. The callbacks of SceneServices are looked up at the time of use, and a missing
 * one is skipped.
 */
#include "app/scenes/Scene.h"

#include "app/assets/AssetAssist.h"
#include "app/scenes/BaseScreens.h"
#include "app/scenes/SceneServices.h"
#include "core/Logger.h"
#include "core/Subscription.h"
#include "core/scene/MotorExtensions.h"
#include "engine/SceneManager.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void Funnel(std::string_view step) {
    if (auto& send = SceneServices::Current().SendFunnel) send(step);
}

void LoadingProgress(float progress) {
    if (auto& calc = SceneServices::Current().CalcLoadingProgress) calc(progress);
}

} // namespace

Scene* Scene::CreateOn(std::string_view name, std::int32_t layerOrder, SceneType type,
                       Scene* (*add)(Motor::GameObject&)) {
    const std::string sceneName(name);
    Motor::Scene engineScene = Motor::SceneManager::GetSceneByName(sceneName);
    if (!engineScene.IsValid()) engineScene = Motor::SceneManager::CreateScene(sceneName);
    // Made active before the object is looked up or created, so that a new object lands in this
    // engine scene.
    Motor::SceneManager::SetActiveScene(engineScene);

    Motor::Transform* existing = AssetAssist::FindObject(sceneName);
    Motor::GameObject* object =
        existing != nullptr ? existing->gameObject() : AssetAssist::CreateInstance(sceneName)->gameObject();
    // Adding the component runs Awake at once, so Name, LayerOrder and Type still hold their
    // defaults there; code that needs them must run after this method has set them.
    Scene* scene = add(*object);
    scene->Name = sceneName;
    scene->LayerOrder = layerOrder;
    scene->Type = type;
    Logger::Info(MotorExtensions::ToHighlightLog("Created " + sceneName + ".", HighlightLogColors::Blue), {});
    return scene;
}

void Scene::Awake() {
    MonoObject::Awake();
    // The easel comes first, because MainLayer is null without it and the subscriptions would be
    // skipped.
    Easel = SceneEasel::Create(transform());
    if (UILayer* main = MainLayer()) {
        // The layer is the scene's own, yet a raise must never reach a scene already destroyed.
        Subscribe(main->Restored, [this](void* sender, EventArgs<>& e) { OnMainLayerRestored(sender, e); });
        Subscribe(main->Minimized, [this](void* sender, EventArgs<>& e) { OnMainLayerMinimized(sender, e); });
    }
    // An override of Awake must define its popups after calling this one, or the clearing drops
    // them.
    lazyPopups.clear();
    InitializeLazy();
}

void Scene::Start() {
    StartCoroutine(StartSequence());
}

void Scene::InitializeLazy() {
    for (const ScreenDeclaration* popup : BaseScreens::All) {
        // Copied into strings that the factory owns, since it may run long after this loop. The
        // loader and the popup layer are likewise fetched when the popup is first read.
        const std::string type(popup->popupType);
        const std::string path(popup->path);
        auto holder = DefineLazyPopup(type, [this, type, path]() -> Motor::Component* {
            auto& load = SceneServices::Current().LoadPopupUI;
            UILayer* layer = PopupLayer();
            return load && layer != nullptr ? load(type, path, layer->transform()) : nullptr;
        });
        // Matched by the declaration's address. A key defined earlier yields a null holder here,
        // and UpdateResource then does nothing.
        if (popup == &BaseScreens::UIPurchasePopup) PurchasePopup = holder;
    }
}

std::shared_ptr<LazyPopup> Scene::DefineLazyPopup(std::string_view key,
                                                  std::function<Motor::Component*()> valueFactory) {
    if (lazyPopups.find(key) != lazyPopups.end()) {
        Logger::Error("Defined a Lazy<{0}> already .", {key});
        return nullptr;
    }
    auto holder = std::make_shared<LazyPopup>(std::move(valueFactory));
    lazyPopups.emplace(std::string(key), holder);
    return holder;
}

std::shared_ptr<LazyPopup> Scene::GetPopupLazy(std::string_view key) const {
    auto it = lazyPopups.find(key);
    return it != lazyPopups.end() ? it->second : nullptr;
}

// Refreshes the purchase popup where it exists and is open, without ever creating it; with no
// IsPopupOpen callback it counts as closed.
void Scene::UpdateResource() {
    if (!PurchasePopup || !PurchasePopup->IsValueCreated()) return;
    Motor::Component* popup = PurchasePopup->CreatedValue();
    const SceneServices& services = SceneServices::Current();
    if (popup == nullptr || !services.IsPopupOpen || !services.IsPopupOpen(popup)) return;
    if (services.PurchasePopupUpdatedResource) services.PurchasePopupUpdatedResource(popup);
}

void Scene::OnMainLayerRestored(void*, EventArgs<>&) {
    if (UILayer* main = MainLayer()) main->SetActive(true);
}

void Scene::OnMainLayerMinimized(void*, EventArgs<>&) {
    if (UILayer* main = MainLayer()) main->SetActive(false);
}

void Scene::Exit() {
    lazyPopups.clear();
    const SceneServices& services = SceneServices::Current();
    if (services.ClearAlliancePreferences) services.ClearAlliancePreferences();
    if (services.ClearChatReceiveHandlers) services.ClearChatReceiveHandlers();
}

// The name is taken by value because the coroutine frame must own it across the waits.
Motor::Routine Scene::LoadSceneAssetAsync(std::string assetName, bool isActive) {
    auto operation = Motor::SceneManager::LoadSceneAsync(assetName, Motor::LoadSceneMode::Additive);
    if (!operation) co_return; // the engine has logged the missing scene asset
    while (!operation->isDone()) {
        LoadingProgress(operation->progress());
        co_await Motor::WaitForEndOfFrame{};
    }
    if (isActive) SetActiveSceneAsset(assetName);
}

Motor::Routine Scene::LoadTutorialSceneAsset() {
    auto operation = Motor::SceneManager::LoadSceneAsync("WorldMap", Motor::LoadSceneMode::Additive);
    // Sent before the check below, so a load that fails to start still leaves this step in the
    // funnel.
    Funnel("worldmap loading");
    if (!operation) co_return;
    while (!operation->isDone()) {
        const float progress = operation->progress();
        LoadingProgress(progress);
        // The flag makes this a one-time step: polls of 0.3, 0.5 and 0.8 send it at 0.5. A load
        // that finishes without a poll at 0.5 or more does not send it.
        if (progress >= 0.5f && !sendFunnelLoading50) {
            Funnel("worldmap loading50");
            sendFunnelLoading50 = true;
        }
        co_await Motor::WaitForEndOfFrame{};
    }
    SetActiveSceneAsset("WorldMap");
}

void Scene::SetActiveSceneAsset(std::string_view assetName) {
    Motor::Scene scene = Motor::SceneManager::GetSceneByName(assetName);
    // A name with no valid engine scene leaves the active one unchanged.
    if (scene.IsValid()) Motor::SceneManager::SetActiveScene(scene);
}

void Scene::SetActiveGameObjectsOfSceneAsset(std::string_view assetName, bool isActive) {
    Motor::Scene scene = Motor::SceneManager::GetSceneByName(assetName);
    for (Motor::GameObject* root : scene.GetRootGameObjects())
        root->SetActive(isActive);
}

Motor::Transform* Scene::FindTransform(std::string_view name) const {
    return AssetAssist::FindObject(name);
}

Motor::GameObject* Scene::FindObject(std::string_view name) const {
    Motor::Transform* found = AssetAssist::FindObject(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

} // namespace Tarnwick::Skarvo::Client
