#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Easel.h"
#include "app/scenes/Scene.h"
#include "app/scenes/UILayer.h"
#include "core/LogAssist.h"
#include "core/RequestCounter.h"
#include "core/scene/SingletonMono.h"
#include "data/Popup.h"
#include "data/ToastTrait.h"
#include "engine/Camera.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Client {

class LoadingScreen;
class LoadingSpinner;
class ToastMessage;
class NewsTickerMessage;
class TouchCamera;
class Tooltip;

// The one hub of the screens: the shared screens (block overlay, loading screen, spinner, toast, news
// ticker), the loading of UI templates with their texts translated, the current scene's layers and easel,
// the screen metrics and world-to-screen mapping, the "Popup" table, and the cache and stack of the common
// popups. Main thread only.
//
// Without a current scene (or a scene without an easel) the common popups and the templates loaded without
// a parent go under the manager's own easel.
class UIManager : public SingletonMono<UIManager> {
public:
    static constexpr float onScreenRate = 1.2f;

    void Initialize() override;

    // Installs the scene manager's calls of the UI manager (close all popups, the loading screen, the
    // common popup cache) and the touch camera's (pointer over the UI, the 3D camera's registration).
    static void ConnectSceneServices();

    // ---- shared screens and messages ----
    LoadingSpinner* Spinner();
    LoadingScreen* Loading();
    ToastMessage* Toast();
    NewsTickerMessage* NewsTicker();
    // The two shared tooltips, made (hidden) on first use from their templates with the screen types the
    // item and hero screens register; none before a type is registered.
    Tooltip* ItemTooltip();
    Tooltip* HeroSkillTooltip();
    template <class T> void SetItemTooltipType() {
        itemTooltipLoader = [this] {
            return LoadUI<T>("UI_Prefabs/Common/Tooltip_Icon", CommonEaselTransform());
        };
    }
    template <class T> void SetHeroSkillTooltipType() {
        heroSkillTooltipLoader = [this] {
            return LoadUI<T>("UI_Prefabs/Hero/Tooltip_01_Skill", CommonEaselTransform());
        };
    }
    // The block overlay, made (hidden) on the first change of the block counter.
    UICanvasObject* Block() const { return block.Get(); }
    Easel* CommonEasel() const { return commonEasel.Get(); }

    void ShowToast(Model::ToastTrait trait, std::string_view target, std::string_view action, int32_t num);
    void Show(Model::ToastTrait trait, std::string_view message);
    void Show(std::string_view message);
    void ShowNewsTicker(float duration, int32_t repeat, std::string_view message);

    void RequestShowLoading();
    void RequestHideLoading();
    void CalcLoadingProgress(float progress);
    void BlockUIInput() { uiblockRequest.Get(); }
    void ReleaseUIInput() { uiblockRequest.Release(); }
    void RequestHideMainLayer() { mainLayerHideRequest.Get(); }
    void RequestShowMainLayer() { mainLayerHideRequest.Release(); }
    const RequestCounter& UIBlockRequest() const { return uiblockRequest; }
    const RequestCounter& MainLayerHideRequest() const { return mainLayerHideRequest; }

    // ---- templates, scenes and layers ----
    // The template at `path` under `parent` (the current easel without one), its texts translated; a
    // canvas object gets the UI camera and may widen the screen metrics. Null (with an error) for a
    // missing template.
    template <class T> T* LoadUI(std::string_view path, Motor::Transform* parent = nullptr);
    template <class T> T* LoadPopupUI(std::string_view path, Motor::Transform* parent, bool autoClose) {
        T* loaded = LoadUI<T>(path, parent);
        if (loaded != nullptr && autoClose) loaded->gameObject()->SetActive(false);
        return loaded;
    }
    // A UI root "[Easel]" with T on it under `parent` (the active scene without one).
    template <class T> T* CreateEasel(Motor::Transform* parent) {
        return AssetAssist::AttachComponent<T>(CreateEaselObject(parent));
    }
    // The current scene's easel, else the manager's own.
    Motor::Transform* CurrentEasel() const;
    UILayer* SceneMainLayer() const;
    UILayer* ScenePopupLayer() const;
    // The current scene's lazy holder of popup type T (none without a scene or such a holder), and its
    // popup, made on first access.
    template <class T> std::shared_ptr<LazyPopup> GetScenePopupLazy() const;
    template <class T> T* GetScenePopup() const {
        auto lazy = GetScenePopupLazy<T>();
        return lazy ? lazy->template ValueAs<T>() : nullptr;
    }
    // The skeleton-animation template of that name under the parent at local position zero, its skeleton
    // given the screen helper; none (with an error) when the template is missing.
    Motor::GameObject* GetSkeleton(std::string_view templateName, Motor::Transform* parent);
    // Whether the pointer, or the first touch, is over a UI object; a touch keeps the answer it had when it
    // began.
    static bool OnTouchOverUI();
    // Whether the UI under the pointer, or under the first touch where it began, lets a drag through to the
    // 3D view (it lies under a UIWorldDrag).
    static bool OnTouchDragsWorld();
    // The UI object the event system holds as selected (the one the last press went to); null when none.
    static Motor::GameObject* GetLastClickedUI();
    // Every text under the object, inactive ones included, replaced by its translation.
    static void Localization(Motor::Transform* target);
    // The template name of a path: the part after its last "/".
    static std::string_view ContentGuideName(std::string_view path) {
        const auto slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
    // Whether the template's first-time guide exists and was not yet shown.
    bool CheckContentGuild(std::string_view path) const;
    // Opens the template's guide when it is due; never the forge's, which its screen opens itself.
    void ShowContentGuide(std::string_view path);

    // ---- the "Popup" table ----
    // Loaded from "Popup" on first use.
    const Model::Popup& PopupTable();
    std::shared_ptr<const Model::Popup> GetPopup(std::string_view key) { return PopupTable().Get(key); }
    // Drops the table so that the next use loads it again.
    void ResetPopupTable() { popupTable.reset(); }

    // ---- common popups ----
    // The template path of a common popup type (the screens of later parts add theirs).
    template <class T> void RegisterCommonPopupPath(std::string path) {
        commonPopupAssetPaths[std::type_index(typeid(T))] = std::move(path);
    }
    // The cached instance of T, made on first request; every call moves it under the current easel.
    template <class T> T* GetCommonPopup();
    // Sets up the cached T with the factor and pushes it; null (with an error) when there is no instance.
    template <class T> T* LoadPopup(std::shared_ptr<PopupFactor> factor, std::function<void()> closeAction);
    // False (with an error) without a row; otherwise closes every stacked popup unless the row overwrites.
    bool CheckDataAndOverwrite(std::string_view id, const std::shared_ptr<const Model::Popup>& data);
    // Closes the popup on top of the stack; nothing when the stack is empty.
    void PopInStack();
    // Takes that popup out of the stack wherever it stands and closes it; nothing when it is not stacked
    // (an OK that opened a popup over it, or closed it already, leaves the new one open).
    void PopInStack(CommonPopupBase* popup);
    // Closes every stacked popup without its closing sound or close action (only what must follow it
    // either way, CommonPopupBase::SetSweptAction, runs), then empties the stack.
    void CloseCommonPopups();
    // CloseCommonPopups, then destroys every cached instance.
    void ClearCommonPopups();
    // CloseCommonPopups, then closes every open popup under the current easel.
    void CloseAllPopup();
    std::size_t StackCount() const { return popupStack.size(); }
    CommonPopupBase* StackTop() const { return popupStack.empty() ? nullptr : popupStack.back().Get(); }

    // ---- opening calls (null when the row is missing) ----
    CommonPopupBase* CreateBasicPopup(std::string_view id, std::optional<std::string> title = std::nullopt,
                                      std::optional<std::string> message = std::nullopt, int32_t amount = 0,
                                      PopupAmountFactor::Sprite icon = nullptr,
                                      PopupFactor::OkHandler ok = nullptr,
                                      PopupFactor::NoHandler no = nullptr,
                                      std::function<void()> close = nullptr, bool noSound = false);
    CommonPopupBase* CreateWarning(std::string_view message);
    CommonPopupBase* CreateUnmanagedBasicPopup(std::optional<std::string> title,
                                               std::optional<std::string> message, std::string okText,
                                               std::optional<std::string> cancelText,
                                               PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                               std::function<void()> close, bool noSound);
    CommonPopupBase* CreateTextSliderPopup(
        std::string_view popupID, int32_t min, int32_t max, std::optional<std::string> title,
        std::optional<std::string> message, int32_t amountPerUnit, int32_t maxUnit, bool isDefaultMinValue,
        PopupAmountFactor::Sprite icon, int32_t cashPerUnit, std::shared_ptr<const Model::Item> item,
        int32_t goal, PopupFactor::OkHandler ok, PopupFactor::NoHandler no, std::function<void()> close);
    CommonPopupBase*
    CreateTextSliderPopup(std::string_view popupID, int32_t max, std::optional<std::string> title,
                          std::optional<std::string> message, int32_t amountPerUnit, int32_t maxUnit,
                          bool isDefaultMinValue, PopupAmountFactor::Sprite icon, int32_t cashPerUnit,
                          std::shared_ptr<const Model::Item> item, int32_t goal, PopupFactor::OkHandler ok,
                          PopupFactor::NoHandler no, std::function<void()> close) {
        return CreateTextSliderPopup(popupID, 1, max, std::move(title), std::move(message), amountPerUnit,
                                     maxUnit, isDefaultMinValue, std::move(icon), cashPerUnit,
                                     std::move(item), goal, std::move(ok), std::move(no), std::move(close));
    }
    CommonPopupBase* CreateInputTextPopup(std::string_view id, int32_t amount, PopupAmountFactor::Sprite icon,
                                          PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                          std::function<void()> close);
    CommonPopupBase* CreateCashShortenPopup(std::string_view id, const ICityQueueDescriptor& queueDescriptor,
                                            PopupAmountFactor::Sprite icon, PopupFactor::OkHandler ok,
                                            PopupFactor::NoHandler no, std::function<void()> close);
    CommonPopupBase* CreateInstantPopup(std::string_view id, std::optional<std::string> title,
                                        std::optional<std::string> message,
                                        std::shared_ptr<const Model::Cost> cost, int32_t cash,
                                        int32_t freeMinute, PopupAmountFactor::Sprite icon,
                                        PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                        std::function<void()> close);
    // Reward popups have no No handler: `no` is not used.
    CommonPopupBase* CreateRewardPopup(std::string_view id, std::shared_ptr<const Model::Reward> reward,
                                       std::string description, PopupFactor::OkHandler ok,
                                       PopupFactor::NoHandler no, std::function<void()> close);
    CommonPopupBase* CreateRewardDescPopup(std::string_view id, std::shared_ptr<const Model::Reward> reward,
                                           std::string description, std::function<void()> close);

    // ---- shortage messages (about the current user) ----
    // Nothing when the cost can be paid; else the missing item's message, or the missing resource's toast.
    void ShowNotEnoughCostPopup(const Model::Cost& cost);
    // One toast, for the first of food, wood, iron and mana that the inventory cannot cover.
    void ShowNotEnoughResourceToast(const Model::Cost& cost);
    // The popup of a shard or of a torch, medal or spirit currency; a toast naming any other item.
    void ShowNowEnoughItemsToast(const Model::Item& item);

    // ---- cameras and screen mapping ----
    Motor::Camera* UICamera() const { return uiCamera.Get(); }
    TouchCamera* WorldCamera() const;
    void Set3DCamera(TouchCamera* cam);
    float ScreenSizeX = 0;
    float ScreenSizeY = 0;
    Motor::Vector2 HalfScreenSize;
    Motor::Vector3 ConvertWorldToScreenPoint(Motor::Vector3 worldPosition) const;
    // Screen-centred UI coordinates of a world position; (0, 0) without a world camera.
    Motor::Vector2 GetWorldToScreenPostion(Motor::Vector3 worldPosition) const;
    Motor::Vector3 GetWorldToScreenPostion(Motor::Vector3 worldPosition, Motor::Vector2 resolution) const;
    // Strictly inside the screen widened by onScreenRate on all four sides.
    bool IsOnScreen(Motor::Vector2 screePosition) const;
    static float GetScreenAngel(Motor::Vector2 pos) { return std::atan2(pos.y, pos.x); }

private:
    static Scene* CurrentSceneOrNull();
    static Motor::GameObject* CreateEaselObject(Motor::Transform* parent);
    // A loaded template whose root is a canvas covers the rectangle it is put in.
    static void FitCanvasRoot(Motor::Transform* root);
    void AfterLoad(UICanvasObject* canvasObject);
    Motor::Transform* CommonEaselTransform() const {
        return commonEasel.Get() != nullptr ? commonEasel.Get()->transform() : nullptr;
    }
    Tooltip* SharedTooltip(Motor::Ref<Tooltip>& slot, const std::function<Tooltip*()>& loader);
    template <class T> T* LoadShared(Motor::Ref<T>& slot, const std::string& path, bool hide);
    Motor::Camera* WorldCameraCamera() const;

    Motor::Ref<LoadingSpinner> loadingSpeinner;
    Motor::Ref<Tooltip> heroSkillTooltip;
    Motor::Ref<Tooltip> itemTooltip;
    std::function<Tooltip*()> heroSkillTooltipLoader;
    std::function<Tooltip*()> itemTooltipLoader;
    Motor::Ref<UICanvasObject> block;
    Motor::Ref<LoadingScreen> loading;
    Motor::Ref<ToastMessage> toast;
    Motor::Ref<NewsTickerMessage> newsTicker;
    std::vector<Motor::Ref<CommonPopupBase>> popupStack;
    std::map<std::type_index, Motor::Ref<CommonPopupBase>> commonPopups;
    std::map<std::type_index, std::string> commonPopupAssetPaths;
    std::unique_ptr<Model::Popup> popupTable;
    RequestCounter mainLayerHideRequest;
    Motor::Ref<Easel> commonEasel;
    RequestCounter uiblockRequest;
    Motor::Ref<Motor::Camera> uiCamera;
    Motor::Ref<TouchCamera> worldCamera;
};

// ---- templates ----

template <class T> T* UIManager::LoadUI(std::string_view path, Motor::Transform* parent) {
    if (parent == nullptr) parent = CurrentEasel();
    T* loaded = AssetAssist::Instantiate<T>(path, parent);
    if (loaded == nullptr) {
        LogAssist::Error("====== Error - UIManager::LoadUI - (Prefab NULL) - " + std::string(path));
        return nullptr;
    }
    loaded->PrefabPath = std::string(path);
    Localization(loaded->transform());
    FitCanvasRoot(loaded->transform());
    if constexpr (std::is_base_of_v<UICanvasObject, T>) AfterLoad(loaded);
    return loaded;
}

template <class T> std::shared_ptr<LazyPopup> UIManager::GetScenePopupLazy() const {
    Scene* scene = CurrentSceneOrNull();
    return scene != nullptr ? scene->template GetPopupLazy<T>() : nullptr;
}

template <class T> T* UIManager::LoadShared(Motor::Ref<T>& slot, const std::string& path, bool hide) {
    if (T* live = slot.Get()) return live;
    T* loaded = LoadUI<T>(path, commonEasel.Get() != nullptr ? commonEasel.Get()->transform() : nullptr);
    if (loaded != nullptr && hide) loaded->gameObject()->SetActive(false);
    slot = loaded;
    return loaded;
}

template <class T> T* UIManager::GetCommonPopup() {
    const std::type_index key(typeid(T));
    auto cached = commonPopups.find(key);
    CommonPopupBase* popup = cached != commonPopups.end() ? cached->second.Get() : nullptr;
    if (popup == nullptr) {
        auto path = commonPopupAssetPaths.find(key);
        if (path == commonPopupAssetPaths.end()) return nullptr;
        popup = LoadUI<T>(path->second, CurrentEasel());
        if (popup == nullptr) return nullptr;
        popup->gameObject()->SetActive(false);
        commonPopups[key] = popup;
    }
    popup->transform()->SetParent(CurrentEasel(), false);
    return dynamic_cast<T*>(popup);
}

template <class T>
T* UIManager::LoadPopup(std::shared_ptr<PopupFactor> factor, std::function<void()> closeAction) {
    T* popup = GetCommonPopup<T>();
    if (popup == nullptr) {
        LogAssist::Error("Error : Nothing popup type of {0}",
                         {factor && factor->popupData ? std::string_view(factor->popupData->PrefabType())
                                                      : std::string_view()});
        return nullptr;
    }
    popup->SetAction([popup] { UIManager::Instance()->PopInStack(popup); }, std::move(closeAction));
    popup->Setup(std::move(factor));
    popupStack.emplace_back(popup);
    return popup;
}

} // namespace Tarnwick::Skarvo::Client
