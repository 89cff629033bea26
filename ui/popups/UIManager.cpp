/*
 * Runs the game's shared user interface: it opens common popups and keeps their stack, lends out
 * toasts, tooltips and loading screens, and converts world points to canvas points. Initialize has
 * to come first, as it reads the screen size, takes the UI camera and registers the popup paths;
 * ConnectSceneServices then lets scenes and the touch camera call in through function hooks. An
 * opening call looks up its table row, lets CheckDataAndOverwrite close the stack if the row asks
 * for it, packs the arguments into a factor and passes that to LoadPopup. Scene layers and the
 * easel are looked up at the time of use, because the current scene can change or be absent.
 */
#include "ui/popups/UIManager.h"

#include <algorithm>

#include "app/animation/UISkeletonAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneServices.h"
#include "core/Logger.h"
#include "data/ResourceType.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/UISound.h"
#include "ui/controls/UIWorldDrag.h"
#include "ui/popups/LoadingScreen.h"
#include "ui/popups/LoadingSpinner.h"
#include "ui/popups/NewsTickerMessage.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/Tooltip.h"
#include "ui/popups/UIBasicPopup.h"
#include "ui/popups/UIInputTextPopup.h"
#include "ui/popups/UIInstantPopup.h"
#include "ui/popups/UIRewardPopup.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Verify is asked before Instance, so a missing scene manager gives null here, and the callers
// treat that like having no scene.
Scene* CurrentScene() {
    return SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
}

void PlayOpenSound(const Model::Popup& row) {
    UISound::PlayPopEffect(
        row.TitleType() == Model::PopupTitleType::Warning ? "UI_AlertConfirm" : "UI_PopupOpen", 1.0f);
}

} // namespace

void UIManager::Initialize() {
    ScreenSizeX = static_cast<float>(Motor::Screen::width());
    ScreenSizeY = static_cast<float>(Motor::Screen::height());
    // The blocking overlay is loaded at the first change of the request count and from then on is
    // active exactly while the count is above 0. If it cannot be loaded, the next change tries
    // again.
    uiblockRequest.Changed.Add([this](void*, EventArgs<>&) {
        if (block.Get() == nullptr) LoadShared(block, "UI_Prefabs/UIBlock", true);
        if (UICanvasObject* overlay = block.Get())
            overlay->gameObject()->SetActive(uiblockRequest.Count() > 0);
    });
    // The hook is read once, here, and AfterLoad passes the result to each canvas it sets up. It
    // therefore has to be installed before Initialize runs; without it this call leaves uiCamera
    // as it was.
    if (auto& camera = UIHooks::Current().UICamera) uiCamera = camera();
    // Every copy of a template made through the asset helper has its texts translated, as popups have.
    AssetAssist::SetLocalizer([](Motor::Transform* copy) { Localization(copy); });
    Motor::Transform* events = AssetAssist::CreateInstance("(EventSystem)", transform());
    auto* eventSystem = events->gameObject()->AddComponent<Motor::EventSystem>();
    // max(8, dpi × 8 / 160): the headless screen reports no density, which leaves the floor of 8 pixels.
    eventSystem->dragThreshold = 8.0f;
    // The device's touches and pointer reach the screens through it.
    events->gameObject()->AddComponent<Motor::StandaloneInputModule>();
    // The main layer is fetched when the event fires, not when the handler is added, so a request
    // made after a scene change acts on the new scene's layer. A scene without a main layer is
    // skipped.
    mainLayerHideRequest.One.Add([](void*, EventArgs<>&) {
        if (UILayer* layer = UIManager::Instance()->SceneMainLayer()) layer->Minimize();
    });
    mainLayerHideRequest.Zero.Add([](void*, EventArgs<>&) {
        if (UILayer* layer = UIManager::Instance()->SceneMainLayer()) layer->Restore();
    });
    mainLayerHideRequest.Changed.Add([this](void*, EventArgs<>&) {
        LogAssist::Info("MainLayerHideRequest.Count : " + std::to_string(mainLayerHideRequest.Count()));
    });
    // The fallback parent for screens: CurrentEasel returns it when there is no scene or the scene
    // has no easel of its own.
    commonEasel = CreateEasel<Easel>(transform());
    // These are the popup classes that the opening calls below hand to LoadPopup, each tied to the
    // asset it is built from.
    RegisterCommonPopupPath<UIBasicPopup>("UI_Prefabs/Common/Popup_Basic");
    RegisterCommonPopupPath<UITextSliderPopup>(UITextSliderPopup::AssetPath);
    RegisterCommonPopupPath<UIInputTextPopup>("UI_Prefabs/Common/Popup_NameTextField");
    RegisterCommonPopupPath<UIInstantPopup>("UI_Prefabs/Academy/Popup_Academy_Skill_GetNow");
    RegisterCommonPopupPath<UIRewardPopup>("UI_Prefabs/Common/Popup_Reward");
    RegisterCommonPopupPath<UIRewardDescPopup>("UI_Prefabs/Common/Popup_RewardDesc");
}

void UIManager::ConnectSceneServices() {
    // The hooks below capture nothing and ask for the instance at each call, so they hold no
    // pointer to the manager that connected them.
    SceneServices& services = SceneServices::Current();
    services.CloseAllPopup = [] { UIManager::Instance()->CloseAllPopup(); };
    services.RequestShowLoading = [] { UIManager::Instance()->RequestShowLoading(); };
    services.RequestHideLoading = [] { UIManager::Instance()->RequestHideLoading(); };
    services.CalcLoadingProgress = [](float progress) {
        UIManager::Instance()->CalcLoadingProgress(progress);
    };
    services.ClearCommonPopups = [] { UIManager::Instance()->ClearCommonPopups(); };
    TouchCamera::OverUI = [] { return UIManager::OnTouchOverUI(); };
    TouchCamera::DragsThroughUI = [] { return UIManager::OnTouchDragsWorld(); };
    TouchCamera::Register3DCamera = [](TouchCamera* camera) { UIManager::Instance()->Set3DCamera(camera); };
    // Scene code hands over a plain component, so the popup type is found by a cast. Null, or a
    // component that is no popup menu, counts as not open.
    services.IsPopupOpen = [](Motor::Component* popup) {
        auto* menu = dynamic_cast<PopupMenuBase*>(popup);
        return menu != nullptr && menu->IsOpen;
    };
}

// ---- shared screens ----

LoadingSpinner* UIManager::Spinner() {
    return LoadShared(loadingSpeinner, LoadingSpinner::AssetPath, true);
}

LoadingScreen* UIManager::Loading() {
    return LoadShared(loading, LoadingScreen::AssetPath, true);
}

// Returns the tooltip in the slot while it lives, else makes one with the loader and keeps it
// there, switched off until someone shows it. If the loader gives null the slot stays empty and
// the next call runs the loader again.
Tooltip* UIManager::SharedTooltip(Motor::Ref<Tooltip>& slot, const std::function<Tooltip*()>& loader) {
    if (Tooltip* live = slot.Get()) return live;
    if (!loader) return nullptr;
    Tooltip* made = loader();
    if (made != nullptr) made->gameObject()->SetActive(false);
    slot = made;
    return made;
}

Tooltip* UIManager::ItemTooltip() {
    return SharedTooltip(itemTooltip, itemTooltipLoader);
}

Tooltip* UIManager::HeroSkillTooltip() {
    return SharedTooltip(heroSkillTooltip, heroSkillTooltipLoader);
}

ToastMessage* UIManager::Toast() {
    return LoadShared(toast, ToastMessage::AssetPath, true);
}

NewsTickerMessage* UIManager::NewsTicker() {
    return LoadShared(newsTicker, NewsTickerMessage::AssetPath, true);
}

void UIManager::ShowToast(Model::ToastTrait trait, std::string_view target, std::string_view action,
                          int32_t num) {
    if (ToastMessage* t = Toast()) t->ShowToast(trait, target, action, num);
}

void UIManager::Show(Model::ToastTrait trait, std::string_view message) {
    if (ToastMessage* t = Toast()) t->Show(trait, message);
}

void UIManager::Show(std::string_view message) {
    if (ToastMessage* t = Toast()) t->Show(1.0f, message);
}

void UIManager::ShowNewsTicker(float duration, int32_t repeat, std::string_view message) {
    if (NewsTickerMessage* ticker = NewsTicker()) ticker->Open(duration, repeat, message);
}

// Takes one request on the loading screen, to be given back by one RequestHideLoading. Callers
// have to keep the two paired, since several can want the screen at once.
void UIManager::RequestShowLoading() {
    if (LoadingScreen* screen = Loading()) screen->ShowRequest.Get();
}

void UIManager::RequestHideLoading() {
    if (LoadingScreen* screen = Loading()) screen->ShowRequest.Release();
}

void UIManager::CalcLoadingProgress(float progress) {
    if (LoadingScreen* screen = Loading()) screen->CalculateProgress(progress);
}

// ---- templates and layers ----

Scene* UIManager::CurrentSceneOrNull() {
    return CurrentScene();
}

// Makes a copy of a skeleton template under the parent, placed at the parent's origin. A missing
// template is logged and gives null; a template without a skeleton animation is still returned,
// just without the UISkeletonAssist.
Motor::GameObject* UIManager::GetSkeleton(std::string_view templateName, Motor::Transform* parent) {
    auto prefab = AssetAssist::LoadSkeletonPrefab(templateName);
    if (!prefab) {
        LogAssist::Error("Load Failed Skeleton Prefab. => Name : {0}", {templateName});
        return nullptr;
    }
    Motor::Transform* instance = AssetAssist::Instantiate(prefab, nullptr);
    if (instance == nullptr) return nullptr;
    // The false keeps the template's own local rotation and scale instead of preserving its world
    // placement; the position is then set to zero in the next step.
    instance->SetParent(parent, false);
    instance->SetLocalPosition(Motor::Vector3());
    auto* skeleton = instance->gameObject()->GetComponent<Motor::SkeletonAnimation>();
    // The root is tried first, then its children, inactive ones included. The assist is added to
    // the object that carries the animation, which need not be the root returned to the caller.
    if (skeleton == nullptr) skeleton = instance->GetComponentInChildren<Motor::SkeletonAnimation>(true);
    if (skeleton != nullptr) skeleton->gameObject()->GetOrAddComponent<UISkeletonAssist>();
    return instance->gameObject();
}

Motor::GameObject* UIManager::GetLastClickedUI() {
    Motor::EventSystem* events = Motor::EventSystem::current();
    return events != nullptr ? events->currentSelectedGameObject() : nullptr;
}

// Tells whether the pointer or first touch is over the interface. A touch is judged once, where it
// began, and keeps that answer until it ends: one that starts on the map and slides over a button
// still counts as off the interface. This needs a call in the frame in which the touch begins, as
// later calls only repeat the stored answer.
bool UIManager::OnTouchOverUI() {
    static bool lastTouchValue = false;
    auto over = [](Motor::Vector2 point) { return !Motor::EventSystem::RaycastAll(point).empty(); };
    // Without touches the mouse position is tested afresh at each call, and the stored touch
    // answer is neither read nor changed.
    if (Motor::Input::touchCount() == 0) {
        if (Motor::EventSystem::current() == nullptr) return false;
        const Motor::Vector3 mouse = Motor::Input::mousePosition;
        return over(Motor::Vector2(mouse.x, mouse.y));
    }
    const Motor::Touch& first = Motor::Input::GetTouch(0);
    if (first.phase == Motor::TouchPhase::Began) lastTouchValue = over(first.position);
    return lastTouchValue;
}

bool UIManager::OnTouchDragsWorld() {
    auto dragsWorld = [](Motor::Vector2 point) {
        const std::vector<Motor::RaycastResult> hits = Motor::EventSystem::RaycastAll(point);
        // Just the first hit decides. A point with a UIWorldDrag lower in the list but another
        // control first gives false, and so does a point with no hit at all.
        return !hits.empty() && hits.front().gameObject->GetComponentInParent<UIWorldDrag>() != nullptr;
    };
    if (Motor::Input::touchCount() == 0) {
        if (Motor::EventSystem::current() == nullptr) return false;
        const Motor::Vector3 mouse = Motor::Input::mousePosition;
        return dragsWorld(Motor::Vector2(mouse.x, mouse.y));
    }
    // Kept apart from the stored value in OnTouchOverUI, since the same touch can be over the
    // interface and yet drag the world.
    static bool lastTouchValue = false;
    const Motor::Touch& first = Motor::Input::GetTouch(0);
    if (first.phase == Motor::TouchPhase::Began) lastTouchValue = dragsWorld(first.position);
    return lastTouchValue;
}

// The scene's easel comes first, then the common one; null is possible when neither exists, so
// callers have to allow for it.
Motor::Transform* UIManager::CurrentEasel() const {
    if (Scene* scene = CurrentScene(); scene != nullptr && scene->Easel) return scene->Easel->transform();
    return commonEasel.Get() != nullptr ? commonEasel.Get()->transform() : nullptr;
}

UILayer* UIManager::SceneMainLayer() const {
    Scene* scene = CurrentScene();
    return scene != nullptr ? scene->MainLayer() : nullptr;
}

UILayer* UIManager::ScenePopupLayer() const {
    Scene* scene = CurrentScene();
    return scene != nullptr ? scene->PopupLayer() : nullptr;
}

// The text an element holds is used as the translation key, so this belongs right after a copy is
// made, before real content is written into it. Inactive children are included, which lets parts
// that are switched on later appear translated.
void UIManager::Localization(Motor::Transform* target) {
    if (target == nullptr) return;
    for (Motor::Text* text : target->GetComponentsInChildren<Motor::Text>(true))
        text->SetText(Localization::Translator::Get(text->text()));
}

// Without an installed hook no guide is due, so ShowContentGuide then opens nothing.
bool UIManager::CheckContentGuild(std::string_view path) const {
    auto& due = UIHooks::Current().ContentGuideDue;
    return due && due(ContentGuideName(path));
}

void UIManager::ShowContentGuide(std::string_view path) {
    const std::string_view name = ContentGuideName(path);
    // This one guide is kept from opening by this call even when it is due; CheckContentGuild
    // still reports it.
    if (name == "Forge_Equipment" || !CheckContentGuild(path)) return;
    if (auto& open = UIHooks::Current().OpenContentGuide) open(name);
}

Motor::GameObject* UIManager::CreateEaselObject(Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::CreateUI("[Easel]");
    // With a parent the easel lives and dies with it. Without one it is put into the active scene,
    // so it belongs to that scene.
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    else
        AssetAssist::MoveGameObjectToActiveScene(object);
    return object;
}

void UIManager::FitCanvasRoot(Motor::Transform* root) {
    // Roots without a canvas keep the size and anchors of their template.
    if (root->gameObject()->GetComponent<Motor::Canvas>() != nullptr) Easel::Fill(root);
}

// Prepares a newly loaded canvas for the UI camera, then measures it, and takes over its size when
// it is taller than the one known so far.
void UIManager::AfterLoad(UICanvasObject* canvasObject) {
    canvasObject->InitializedCanvas(uiCamera.Get());
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(canvasObject->transform())) {
        const Motor::Rect r = Motor::RectTransformUtility::LocalRect(*rect);
        // Height alone decides, and width and height are replaced together so they come from one
        // canvas. From 1080 x 1920, a canvas of 1080 x 2340 becomes the new size, while one of
        // 1200 x 1900 changes nothing.
        if (r.height > ScreenSizeY) {
            ScreenSizeX = r.width;
            ScreenSizeY = r.height;
        }
    }
}

// ---- the table ----

const Model::Popup& UIManager::PopupTable() {
    // The table is read at the first request. If reading throws a standard exception it is logged
    // and the table is kept as it stands, so the caller still gets a valid reference and the load
    // is not repeated.
    if (!popupTable) {
        auto table = std::make_unique<Model::Popup>();
        try {
            table->LoadData("Popup");
        } catch (const std::exception& error) {
            Logger::Exception(error);
        }
        popupTable = std::move(table);
    }
    return *popupTable;
}

// ---- the stack ----

bool UIManager::CheckDataAndOverwrite(std::string_view id, const std::shared_ptr<const Model::Popup>& data) {
    // An unknown id ends the opening before the stack is touched, so popups already open stay as
    // they are.
    if (!data) {
        LogAssist::Error("Error : Nothing popup data by id : {0}", {id});
        return false;
    }
    // A row marked as overwrite opens on top of the stack; any other row first closes what is
    // stacked, from the top down.
    if (!data->IsOverwrite()) {
        // Close actions may open popups again; a bounded number of pops keeps that from running forever.
        constexpr int maxPops = 1024;
        int pops = 0;
        while (!popupStack.empty() && pops++ < maxPops)
            PopInStack();
        // Reaching the limit is logged but does not refuse the new popup: the function still
        // returns true and it opens above what is left.
        if (!popupStack.empty()) LogAssist::Error("Error : Popups keep reopening while the stack is closed");
    }
    return true;
}

void UIManager::PopInStack() {
    if (popupStack.empty()) return;
    Motor::Ref<CommonPopupBase> top = popupStack.back();
    // The entry leaves the stack before Close runs, because closing can open or pop other popups
    // and these must find a stack without it. An entry whose popup is gone is simply dropped.
    popupStack.pop_back();
    if (CommonPopupBase* popup = top.Get()) popup->Close();
}

// Closes a given popup wherever it stands and leaves the ones above it in place. A popup that is
// not in the stack is not closed.
void UIManager::PopInStack(CommonPopupBase* popup) {
    // The topmost entry of it: one instance of a kind stands in the stack once per opening.
    for (auto it = popupStack.rbegin(); it != popupStack.rend(); ++it)
        if (it->Get() == popup) {
            // The base of a reverse iterator lies one element further on, hence the step. In a
            // stack A, B, A the search for A stops at index 2, and the base after the step is
            // index 2 again. The erase makes the loop's iterators invalid, so the function has to
            // return straight after.
            popupStack.erase(std::next(it).base());
            if (popup != nullptr) popup->Close();
            return;
        }
}

void UIManager::CloseCommonPopups() {
    // The stack is moved aside first, so popups opened by a close action land in the new, empty
    // stack and are not swept away by this loop. The clear makes sure of that emptiness, as a
    // moved-from vector has no promised content.
    std::vector<Motor::Ref<CommonPopupBase>> stacked = std::move(popupStack);
    popupStack.clear();
    for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
        CommonPopupBase* popup = it->Get();
        // One instance can be stacked several times. Its topmost entry closes it, and the lower
        // ones are then passed over unless it has been opened again meanwhile.
        if (popup == nullptr || !popup->IsOpen) continue;
        popup->ClosePopupMenu();
        // The swept action is taken from the popup after it has closed, so whatever it opens does
        // not meet that popup still open.
        if (auto swept = popup->TakeSweptAction()) swept();
    }
}

void UIManager::ClearCommonPopups() {
    // Closing comes before destroying, so close actions still find their popup alive. Clearing the
    // map afterwards leaves no entries for the destroyed objects.
    CloseCommonPopups();
    for (auto& [type, ref] : commonPopups)
        if (CommonPopupBase* popup = ref.Get()) Motor::Object::Destroy(popup->gameObject());
    commonPopups.clear();
}

// Closes the stacked common popups first and then the popup menus under the scene's easel. Without
// a scene or an easel the work ends after the stack.
void UIManager::CloseAllPopup() {
    CloseCommonPopups();
    Scene* scene = CurrentScene();
    if (scene == nullptr || !scene->Easel) return;
    std::vector<PopupMenuBase*> popups =
        scene->Easel->transform()->GetComponentsInChildren<PopupMenuBase>(true);
    // Goes through the menus from last to first, the reverse of the order in which the search
    // lists them. The search includes inactive objects, and those that are not open are left alone
    // by the loop condition.
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        // A popup may reopen itself from its own close; give up after a bounded number of tries.
        for (int tries = 0; (*it)->IsOpen && tries < 16; ++tries)
            (*it)->ClosePopupMenu();
    }
}

// ---- opening calls ----

CommonPopupBase* UIManager::CreateBasicPopup(std::string_view id, std::optional<std::string> title,
                                             std::optional<std::string> message, int32_t amount,
                                             PopupAmountFactor::Sprite icon, PopupFactor::OkHandler ok,
                                             PopupFactor::NoHandler no, std::function<void()> close,
                                             bool noSound) {
    // The steps shared by the opening calls below: find the row, give null if there is none, let
    // the row decide on the stack, then build the factor. The stack is thus settled before the new
    // popup loads, and a failed lookup makes no sound.
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    auto factor =
        std::make_shared<PopupAmountFactor>(data, std::move(title), std::move(message), amount,
                                            std::move(icon), std::move(ok), std::move(no), false, noSound);
    if (!noSound) PlayOpenSound(*data);
    return LoadPopup<UIBasicPopup>(std::move(factor), std::move(close));
}

// Relies on a row with the id "Warning" in the popup table; without it the result is null and the
// error is logged.
CommonPopupBase* UIManager::CreateWarning(std::string_view message) {
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return CreateBasicPopup("Warning", std::nullopt, std::string(message));
}

CommonPopupBase* UIManager::CreateUnmanagedBasicPopup(std::optional<std::string> title,
                                                      std::optional<std::string> message, std::string okText,
                                                      std::optional<std::string> cancelText,
                                                      PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                                      std::function<void()> close, bool noSound) {
    // The row is built in code instead of being read from the table, so the caller's texts for the
    // buttons can go into it directly.
    auto row = std::make_shared<Model::Popup>();
    row->Set("Basic", Model::PopupOkType::Text, Model::PopupTitleType::Normal, "Warning", std::move(okText),
             std::move(cancelText), "", false, "UI_Confirm", "Center");
    std::shared_ptr<const Model::Popup> data = row;
    // The row exists at this point, so the empty id, which serves just the error message, is not
    // printed. The call is still needed for its handling of the stack.
    if (!CheckDataAndOverwrite("", data)) return nullptr;
    auto factor = std::make_shared<PopupAmountFactor>(data, std::move(title), std::move(message), 0, nullptr,
                                                      std::move(ok), std::move(no), true, noSound);
    if (!noSound) PlayOpenSound(*data);
    return LoadPopup<UIBasicPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateTextSliderPopup(
    std::string_view popupID, int32_t min, int32_t max, std::optional<std::string> title,
    std::optional<std::string> message, int32_t amountPerUnit, int32_t maxUnit, bool isDefaultMinValue,
    PopupAmountFactor::Sprite icon, int32_t cashPerUnit, std::shared_ptr<const Model::Item> item,
    int32_t goal, PopupFactor::OkHandler ok, PopupFactor::NoHandler no, std::function<void()> close) {
    auto data = GetPopup(popupID);
    if (!CheckDataAndOverwrite(popupID, data)) return nullptr;
    // Unlike the basic popup, this one has no switch for silence: the opening sound is fixed and
    // does not depend on the row's title type.
    auto factor = std::make_shared<PopupTextSliderFactor>(
        data, std::move(title), std::move(message), min, max, amountPerUnit, maxUnit, cashPerUnit,
        std::move(icon), isDefaultMinValue, std::move(ok), std::move(no), false, std::move(item), goal);
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return LoadPopup<UITextSliderPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateInputTextPopup(std::string_view id, int32_t amount,
                                                 PopupAmountFactor::Sprite icon, PopupFactor::OkHandler ok,
                                                 PopupFactor::NoHandler no, std::function<void()> close) {
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    // Title and message are left out on purpose of the call's signature: UIInputTextPopup takes
    // its hint from the row's message. The OK handler can read what was typed through InputText.
    auto factor =
        std::make_shared<PopupAmountFactor>(data, std::nullopt, std::nullopt, amount, std::move(icon),
                                            std::move(ok), std::move(no), false, false);
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return LoadPopup<UIInputTextPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateCashShortenPopup(std::string_view id,
                                                   const ICityQueueDescriptor& queueDescriptor,
                                                   PopupAmountFactor::Sprite icon, PopupFactor::OkHandler ok,
                                                   PopupFactor::NoHandler no, std::function<void()> close) {
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    auto processor = queueDescriptor.GetQueueProcessor();
    // There is no cost and the fixed price is 0, so nothing is priced at layout; UIInstantPopup
    // works out time and price each frame from the processor. If the descriptor has no processor,
    // the popup opens without a running price and does not close by itself.
    auto factor = std::make_shared<PopupInstantFactor>(
        data, queueDescriptor.GetQueueingShortenName(), queueDescriptor.GetQueueingShortenDesc(), nullptr,
        processor ? processor->FreeSeconds() : 0, 0, std::move(icon), processor, std::move(ok), std::move(no),
        false);
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return LoadPopup<UIInstantPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateInstantPopup(std::string_view id, std::optional<std::string> title,
                                               std::optional<std::string> message,
                                               std::shared_ptr<const Model::Cost> cost, int32_t cash,
                                               int32_t freeMinute, PopupAmountFactor::Sprite icon,
                                               PopupFactor::OkHandler ok, PopupFactor::NoHandler no,
                                               std::function<void()> close) {
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    // The factor takes freeMinute before cash, while this function takes cash first. Both are
    // int32_t, so the compiler would not notice them swapped. The null is the queue: the price is
    // set once at layout and not followed.
    auto factor = std::make_shared<PopupInstantFactor>(data, std::move(title), std::move(message),
                                                       std::move(cost), freeMinute, cash, std::move(icon),
                                                       nullptr, std::move(ok), std::move(no), false);
    UISound::PlayPopEffect("UI_PopupOpen", 1.0f);
    return LoadPopup<UIInstantPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateRewardPopup(std::string_view id,
                                              std::shared_ptr<const Model::Reward> reward,
                                              std::string description, PopupFactor::OkHandler ok,
                                              PopupFactor::NoHandler /*no*/, std::function<void()> close) {
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    // The factor has no place for a No handler, so the one passed in is ignored.
    auto factor = std::make_shared<PopupRewardDescFactor>(data, std::move(reward), std::move(description),
                                                          std::move(ok), false);
    UISound::PlayPopEffect("UI_Reward", 1.0f);
    return LoadPopup<UIRewardPopup>(std::move(factor), std::move(close));
}

CommonPopupBase* UIManager::CreateRewardDescPopup(std::string_view id,
                                                  std::shared_ptr<const Model::Reward> reward,
                                                  std::string description, std::function<void()> close) {
    auto data = GetPopup(id);
    if (!CheckDataAndOverwrite(id, data)) return nullptr;
    // Shares the factor type with CreateRewardPopup but has no OK handler; a caller that wants to
    // know about the end of the popup uses close.
    auto factor = std::make_shared<PopupRewardDescFactor>(data, std::move(reward), std::move(description),
                                                          nullptr, false);
    UISound::PlayPopEffect("UI_Reward", 1.0f);
    return LoadPopup<UIRewardDescPopup>(std::move(factor), std::move(close));
}

// ---- shortage messages ----

namespace {

Model::User* CurrentUser() {
    auto& user = UIHooks::Current().CurrentUser;
    return user ? user() : nullptr;
}

} // namespace

// Tells the player what is missing for a cost, and does nothing when the cost can be paid or
// nobody is logged in.
void UIManager::ShowNotEnoughCostPopup(const Model::Cost& cost) {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    std::shared_ptr<const Model::Item> item;
    if (user->Inventory().TryAvailable(cost, item)) return;
    // After a failed check, a filled item names the missing thing; an empty one means that the
    // resources fall short, and these are examined one by one.
    if (item)
        ShowNowEnoughItemsToast(*item);
    else
        ShowNotEnoughResourceToast(cost);
}

void UIManager::ShowNotEnoughResourceToast(const Model::Cost& cost) {
    Model::User* user = CurrentUser();
    auto resource = cost.Resource();
    if (user == nullptr || !resource) return;
    using Model::ResourceType;
    // The order of this list is the order of importance: the first resource that falls short is
    // named and the rest are not looked at. With both Wood and Mana missing, the player sees the
    // message for Wood alone.
    for (ResourceType type :
         {ResourceType::Food, ResourceType::Wood, ResourceType::Iron, ResourceType::Mana}) {
        if (!user->Inventory().Available(type, resource->GetValue(type))) {
            ShowToast(Model::ToastTrait::NoResource, ::TextKey::Get(Model::ToString(type)), "", 0);
            return;
        }
    }
}

// Shards and three of the currencies have a popup row of their own; any other item gets a toast
// with its name. An empty id marks the second case.
void UIManager::ShowNowEnoughItemsToast(const Model::Item& item) {
    std::string_view id;
    if (item.Trait() == Model::ItemTrait::Shard) {
        id = "RequireSoulShard";
    } else if (item.Trait() == Model::ItemTrait::Currency) {
        switch (item.CurrencyTrait()) {
        case Model::ItemCurrencyTrait::Torch:
            id = "RequireTorch";
            break;
        case Model::ItemCurrencyTrait::Medal:
            id = "RequireMedal";
            break;
        case Model::ItemCurrencyTrait::Spirit:
            id = "RequireWarriorsSpirit";
            break;
        // Other currencies leave the id empty and so end in the toast.
        default:
            break;
        }
    }
    if (!id.empty())
        CreateBasicPopup(id);
    else
        ShowToast(Model::ToastTrait::NoResource, item.Name(), "", 0);
}

// ---- cameras ----

TouchCamera* UIManager::WorldCamera() const {
    return worldCamera.Get();
}

// Gives null both when no camera is registered and when the registered one is gone, so the
// conversions below need a single check.
Motor::Camera* UIManager::WorldCameraCamera() const {
    TouchCamera* cam = worldCamera.Get();
    return cam != nullptr ? cam->CachedCamera() : nullptr;
}

void UIManager::Set3DCamera(TouchCamera* cam) {
    worldCamera = cam;
    // The half size is taken from the screen size known at this moment. IsOnScreen and the canvas
    // conversion below depend on it, so a camera has to be registered before their results mean
    // anything.
    HalfScreenSize = Motor::Vector2(ScreenSizeX * 0.5f, ScreenSizeY * 0.5f);
}

// Without a camera the result is the zero vector, which a caller cannot tell from a real point
// there; the two conversions below do the same.
Motor::Vector3 UIManager::ConvertWorldToScreenPoint(Motor::Vector3 worldPosition) const {
    Motor::Camera* cam = WorldCameraCamera();
    return cam != nullptr ? cam->WorldToScreenPoint(worldPosition) : Motor::Vector3();
}

Motor::Vector2 UIManager::GetWorldToScreenPostion(Motor::Vector3 worldPosition) const {
    Motor::Camera* cam = WorldCameraCamera();
    if (cam == nullptr) return Motor::Vector2();
    const Motor::Vector3 v = cam->WorldToViewportPoint(worldPosition);
    // Viewport coordinates run from 0 to 1 across the view, and subtracting half the size moves
    // the origin to the centre. On 1080 x 1920 with a half size of 540 x 960, the viewport point
    // (0.75, 0.5) becomes (270, 0).
    return Motor::Vector2(v.x * ScreenSizeX - HalfScreenSize.x, v.y * ScreenSizeY - HalfScreenSize.y);
}

Motor::Vector3 UIManager::GetWorldToScreenPostion(Motor::Vector3 worldPosition,
                                                  Motor::Vector2 resolution) const {
    Motor::Camera* cam = WorldCameraCamera();
    if (cam == nullptr) return Motor::Vector3();
    const Motor::Vector3 v = cam->WorldToViewportPoint(worldPosition);
    // The same conversion for a canvas size given by the caller, in the form UIFreeCanvas expects
    // of its projection. For 800 x 600 the viewport point (1, 0.25) becomes (400, -150). The depth
    // is dropped, so a point behind the camera is not marked as such.
    return Motor::Vector3(resolution.x * v.x - resolution.x * 0.5f, resolution.y * v.y - resolution.y * 0.5f,
                          0);
}

// Expects a point measured from the centre, as GetWorldToScreenPostion returns it. The bounds are
// exclusive: with a rate of 1 and a half width of 540, x = 539 is inside and x = 540 is not. While
// the half size is zero, no point counts as on the screen.
bool UIManager::IsOnScreen(Motor::Vector2 p) const {
    const float x = onScreenRate * HalfScreenSize.x;
    const float y = onScreenRate * HalfScreenSize.y;
    return -x < p.x && p.x < x && -y < p.y && p.y < y;
}

} // namespace Tarnwick::Skarvo::Client
