/*
 * Shows one lord model out of a set, fits it to the viewer's rectangle on the screen and lets the
 * player try another in a popup. A tapped toggle goes through Select to SetCurrentCharacterID,
 * which makes the models on first use, activates the matching one and places them all through
 * StandModels. List position ties everything together: model and toggle number i stand for the row
 * whose Order is i + 1. The two free functions build what the view needs, a camera set apart from
 * the scenes and a background canvas drawn by that camera.
 */
#include "heroes/lord/LordModelScreens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/Easel.h"
#include "app/scenes/ResolutionAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/CharacterModelData.h"
#include "data/ToastTrait.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "heroes/lord/UserModelPreferences.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
constexpr float Pi = 3.14159265358979f;
// Models face the camera (half a turn about the vertical) in front of it, inside its clip range.
constexpr float FacingAngle = 180.0f;
// The depth of 30 is used twice: as the starting place and as the distance at which StandModels
// measures. It must stay between the clip planes set in MakeLordModelCamera (10 and 50) and nearer
// than the background plane (49).
constexpr Motor::Vector3 ModelPlace{0.0f, -6.0f, 30.0f};

std::shared_ptr<const Model::CharacterModelData> RowOf(int32_t id) {
    return Model::CharacterModelData::Get(id);
}
} // namespace

// ---- viewer ----

void LordModelUpdater::MakeModels() {
    // The flag is set before the work, so the models are made once per viewer, even when the table
    // gave no rows. The camera must therefore be in place before the first id is set, or the
    // models hang under the viewer itself.
    if (made) return;
    made = true;
    auto* camera = gameObject()->GetComponentInChildren<Motor::Camera>(true);
    Motor::Transform* parent = camera != nullptr ? camera->transform() : transform();
    for (const auto& row : Model::CharacterModelData::OrderedList()) {
        const std::string path = std::string(Model::CharacterModelData::ModelFolder) + row->Modeling();
        Motor::Transform* model = AssetAssist::Instantiate(path, parent);
        if (model == nullptr) {
            // A row whose asset is missing keeps its place in the list, empty.
            LogAssist::Error("Lord model asset \"" + path + "\" not found");
            Motor::GameObject* empty = Motor::GameObject::Create(row->Modeling());
            empty->transform()->SetParent(parent, false);
            model = empty->transform();
        }
        model->SetLocalPosition(ModelPlace);
        model->SetLocalRotation(Motor::Quaternion::Euler(0.0f, FacingAngle, 0.0f));
        // Models start inactive, so ShownModel returns null and a drag does nothing until an id is
        // chosen.
        model->gameObject()->SetActive(false);
        models.emplace_back(model->gameObject());
    }
}

void LordModelUpdater::SetCurrentCharacterID(int32_t id) {
    MakeModels();
    currentCharacterID = id;
    const auto data = CurrentData();
    if (!data) LogAssist::Warning("No lord model row " + std::to_string(id) + "; the first model is shown");
    // Order counts from 1 and the vector from 0: a row with Order 3 activates models[2]. The match
    // relies on orders running 1, 2, 3 without gaps.
    const int32_t order = data ? data->Order() : 1;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (Motor::GameObject* model = models[i].Get())
            model->SetActive(order == static_cast<int32_t>(i) + 1);
    // The fit is worked out again at each choice, from the rectangle and camera as they are at
    // that moment.
    StandModels();
}

void LordModelUpdater::StandModels() {
    auto* camera = gameObject()->GetComponentInChildren<Motor::Camera>(true);
    const auto* area = dynamic_cast<const Motor::RectTransform*>(transform());
    const Motor::Canvas* canvas = gameObject()->GetComponentInParent<Motor::Canvas>(true);
    if (camera == nullptr || area == nullptr || canvas == nullptr || camera->pixelHeight() <= 0) return;
    // The rectangle on the screen: the box around its corners as its canvas draws them.
    const Motor::Rect local = Motor::RectTransformUtility::LocalRect(*area);
    const Motor::Vector3 corners[2] = {{local.xMin(), local.yMin(), 0.0f},
                                       {local.xMax(), local.yMax(), 0.0f}};
    // Two opposite corners are enough for the box as long as the rectangle isn't rotated on the
    // screen. The minimum and absolute value below make the result independent of which corner
    // ends up higher.
    Motor::Vector2 screen[2];
    for (int i = 0; i < 2; ++i)
        screen[i] = Motor::CanvasRendering::WorldToScreen(
            canvas->drawingCanvas(), Motor::RectTransformUtility::LocalToWorld(*area, corners[i]));
    const float bottom = std::min(screen[0].y, screen[1].y), height = std::fabs(screen[1].y - screen[0].y);
    if (height <= 0.0f) return;
    // At the model's distance in front of the camera: world units per screen pixel, and the point of the
    // feet (in the rectangle's middle, above its lowest sixth, where a screen puts its name row).
    const float depth = ModelPlace.z;
    // An orthographic view has the same size at any depth, while a perspective one grows with it.
    // The factor Pi / 360 halves the field of view and turns it into radians: 30 degrees at depth
    // 30 on a camera 1000 pixels high gives 2 * 30 * tan(15°) / 1000, about 0.0161 units per
    // pixel.
    const float unitsPerPixel =
        camera->orthographic ? 2.0f * camera->orthographicSize / static_cast<float>(camera->pixelHeight())
                             : 2.0f * depth * std::tan(camera->fieldOfView * Pi / 360.0f) /
                                   static_cast<float>(camera->pixelHeight());
    // With a rectangle from pixel 100 to 600 the feet stand at 180. The model takes 400 pixels and
    // ends at 580, which leaves a small gap at the top.
    const Motor::Vector3 feet =
        camera->ScreenToWorldPoint({(screen[0].x + screen[1].x) * 0.5f, bottom + height * 0.16f, depth});
    Motor::Transform* eye = camera->transform();
    // The models are placed in local coordinates under the camera, so the world point has to be
    // brought into its space first.
    const Motor::Vector3 place = eye->InverseTransformPoint(feet);
    // The camera's own scale (a canvas above it) scales its children too.
    const float parentScale = std::max(std::fabs(eye->lossyScale().y), 1e-6f);
    // For 500 pixels at 0.0161 units each, the model should be about 6.43 units tall, so a height
    // of 8 gives a scale near 0.80. Dividing by the parent's scale keeps that size under a scaled
    // canvas; the lower bound above prevents a division by zero.
    const float scale = height * 0.8f * unitsPerPixel / (ModelHeight * parentScale);
    for (const auto& ref : models)
        if (Motor::GameObject* model = ref.Get()) {
            model->transform()->SetLocalPosition(place);
            model->transform()->SetLocalScale({scale, scale, scale});
        }
}

std::shared_ptr<const Model::CharacterModelData> LordModelUpdater::CurrentData() const {
    return RowOf(currentCharacterID);
}

// The first active model is the only one, because SetCurrentCharacterID switches all the others
// off. The object's own flag is tested, so the answer doesn't depend on whether the viewer itself
// is active.
Motor::GameObject* LordModelUpdater::ShownModel() const {
    for (const auto& model : models)
        if (Motor::GameObject* object = model.Get(); object != nullptr && object->activeSelf()) return object;
    return nullptr;
}

void LordModelUpdater::OnDrag(Motor::PointerEventData& eventData) {
    Turn(eventData.delta.x);
}

float LordModelUpdater::ShownAngle() const {
    Motor::GameObject* model = ShownModel();
    if (model == nullptr) return 0.0f;
    // For a turn about one axis, w is the cosine of half the angle: facing the camera gives w = 0
    // and so 180 degrees. Rounding can push w slightly past 1, where acos would return NaN, hence
    // the clamp.
    const float w = std::clamp(model->transform()->localRotation().w, -1.0f, 1.0f);
    return 2.0f * std::acos(w) * 180.0f / Pi;
}

void LordModelUpdater::Turn(float dragX) {
    Motor::GameObject* model = ShownModel();
    if (model == nullptr) return;
    Motor::Transform* t = model->transform();
    const Motor::Quaternion before = t->localRotation();
    t->SetLocalRotation(before * Motor::Quaternion::AngleAxis(dragX * DragFactor, {0.0f, 1.0f, 0.0f}));
    const float angle = ShownAngle();
    // The step is dropped whole, not cut to the limit. From 180 degrees, a drag of 40 turns the
    // model to 160, but a single drag of 120 would reach 120, below the minimum, and leaves it at
    // 180.
    if (angle < MinAngle || angle > MaxAngle) t->SetLocalRotation(before);
}

Motor::Camera* MakeLordModelCamera(Motor::Transform* parent) {
    if (parent == nullptr) return nullptr;
    Motor::GameObject* object = Motor::GameObject::Create("LordCamera");
    object->transform()->SetParent(parent, false);
    object->transform()->SetAsFirstSibling();
    auto* camera = object->AddComponent<Motor::Camera>();
    camera->fieldOfView = 30.0f;
    camera->nearClipPlane = 10.0f;
    camera->farClipPlane = 50.0f;
    // Far from every scene, so that it sees only the lord model.
    object->transform()->SetPosition({-5000.0f, -5000.0f, -5000.0f});
    ResolutionAssist::SetupCamera(camera);
    return camera;
}

Motor::Canvas* MakeLordBackground(Motor::Transform* screen, Motor::Camera* camera) {
    Motor::Transform* parent = screen != nullptr ? screen->parent() : nullptr;
    if (parent == nullptr || camera == nullptr) return nullptr;
    Motor::GameObject* object = Motor::GameObject::CreateUI("LordBackground");
    object->transform()->SetParent(parent, false);
    // Taking the screen's own index pushes the screen one place further: with the screen at 3, the
    // background gets 3 and the screen 4.
    object->transform()->SetSiblingIndex(screen->GetSiblingIndex());
    auto* canvas = object->AddComponent<Motor::Canvas>();
    canvas->renderMode = Motor::RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(camera);
    // With the far plane at 50 this is 49, behind the models at about 30 and still inside the clip
    // range.
    canvas->planeDistance = camera->farClipPlane - 1.0f;
    // The node is moved, not copied, so the screen no longer has it afterwards.
    if (Motor::Transform* bg = screen->Find("Bg")) bg->SetParent(object->transform(), false);
    auto* scaler = object->AddComponent<Motor::CanvasScaler>();
    scaler->uiScaleMode = Motor::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Motor::Vector2(Easel::DesignWidth, Easel::DesignHeight);
    scaler->matchWidthOrHeight = 1.0f;
    scaler->Handle();
    return canvas;
}

// ---- choice popup ----

void PopupChangeLordModel::Awake() {
    SemiPopupBase::Awake();
    if (Button* confirm = FindButton("Group/Btn/Group_Btn/01_Confirm", transform()))
        confirm->SetAction([this](void*, EventArgs<>&) { OnConfirm(); });
    if (Button* close = FindButton("Group/btn_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
    Motor::Transform* list = FindChild("Content", transform());
    content = list;
    if (list == nullptr) return;
    // The destruction must be immediate: a deferred one would leave childCount unchanged and this
    // loop would never end.
    while (list->childCount() > 0)
        Motor::Object::DestroyImmediate(list->GetChild(0)->gameObject());
    const auto rows = Model::CharacterModelData::OrderedList();
    for (const auto& row : rows) {
        Motor::Transform* item = AssetAssist::Instantiate(ItemPath, list);
        if (item == nullptr) continue;
        item->gameObject()->SetActive(true);
        if (Image* image = FindImage("Icon", item))
            if (auto sprite =
                    AssetAssist::LoadSprite(std::string(Model::CharacterModelData::IconFolder) + row->Icon()))
                image->SetImage(sprite);
    }
    // The items are placed by the list's layout group, which runs when asked.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(list))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    auto* group = list->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
    toggles = FindToggles(list);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        Toggle* toggle = toggles[i];
        toggle->SetToggleGroup(group);
        const int32_t modelID = i < rows.size() ? rows[i]->ID() : 0;
        // Select switches toggles itself, which can raise this event again; the selecting flag
        // stops that from recursing. The value test ignores the toggle that is being switched off,
        // and an id of 0 marks a toggle without a row.
        Subscribe(toggle->OnValueChanged, [this, modelID](void*, EventArgs<bool>& args) {
            if (args.Value() && !selecting && modelID != 0) Select(modelID);
        });
    }
}

void PopupChangeLordModel::OpenPopupMenu(LordModelUpdater* updater) {
    SemiPopupBase::OpenPopupMenu();
    // The layout places only active items: it runs again now that the popup shows.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    modelUpdater = updater;
    // The way back is the stored preference, not whatever the viewer happens to show at opening.
    backupModelNumber = UserModelPreferences::Instance()->ModelID();
    Select(backupModelNumber);
}

void PopupChangeLordModel::Select(int32_t modelID) {
    const auto row = Model::CharacterModelData::Get(modelID);
    selecting = true;
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const bool chosen = row && row->Order() == static_cast<int32_t>(i) + 1;
        toggles[i]->SetIsOn(chosen);
        // A toggle only redraws its mark when its state changes: one that starts off would show it.
        if (Motor::Toggle* toggle = toggles[i]->UIToggle())
            if (Motor::Graphic* mark = toggle->graphic()) mark->SetCanvasAlpha(chosen ? 1.0f : 0.0f);
    }
    selecting = false;
    // The viewer is optional: without one, only the toggles change.
    if (LordModelUpdater* updater = modelUpdater.Get()) updater->SetCurrentCharacterID(modelID);
}

void PopupChangeLordModel::OnConfirm() {
    LordModelUpdater* updater = modelUpdater.Get();
    // The choice is stored before the event and the profile update below, so whoever reads the
    // preference there gets the new model.
    if (updater != nullptr) UserModelPreferences::Instance()->Set(updater->CurrentCharacterID());
    auto* game = Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(Model::ToastTrait::LordModelChanged, std::string(), std::string(), 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(Model::ToastTrait::LordModelChanged, "", "", 0);
    ClosePopupMenu();
    UpdateInfoPopup.Invoke(this, EventArgs<>::Empty);
    SceneHelper::Content::UpdateProfile();
}

void PopupChangeLordModel::OnCloseClick() {
    // Nothing is stored before confirm, so resetting the viewer is all the undo that is needed.
    if (LordModelUpdater* updater = modelUpdater.Get()) updater->SetCurrentCharacterID(backupModelNumber);
    ClosePopupMenu();
}

void PopupChangeLordModel::OnBackgroundClick() {
    SemiPopupBase::OnBackgroundClick();
    if (LordModelUpdater* updater = modelUpdater.Get()) updater->SetCurrentCharacterID(backupModelNumber);
}

} // namespace Tarnwick::Skarvo::Client
