/*
 * Shows building names while a touch is held and keeps the tags placed by their buildings. Bind
 * prepares the hidden tags at construction, at most one per slot model. A press reported by the
 * camera starts a delay through Show, after which ShowAll enables the shared canvas and fills in
 * the names; a release cancels the wait and disables the canvas. Shown tags place and scale
 * themselves in LateUpdate.
 */
#include "city/scene/NameTagSystem.h"

#include <algorithm>

#include "app/camera/TouchCamera.h"
#include "app/scenes/UILayer.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "core/Subscription.h"
#include "data/BuildingSlot.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// ---- CityNameTagItem ----

void CityNameTagItem::SetSlotModel(SlotModel* slot) {
    nameLabel = FindLabel("Name/Text_Name", transform());
    // The canvas is sought among the parents, so the item must already hang under it; Bind creates
    // the copy there before calling this.
    canvasObject = GetComponentInParent<UICanvasObject>();
    slotModel = slot;
}

void CityNameTagItem::SetCamera(TouchCamera* camera) {
    touchCamera = camera;
    if (camera != nullptr) scaleEquation = camera->GetScaleSimpleEquation(MinSize, MaxSize);
}

void CityNameTagItem::SetNameText(const std::string& text) {
    if (Label* label = nameLabel.Get()) label->SetLabel(text);
}

Motor::Vector3 CityNameTagItem::GetScale(Motor::Vector3 worldPosition) const {
    // Stays 1 when there is no world camera or the equation has no line yet.
    float s = 1.0f;
    TouchCamera* world = UIManager::Verify() ? UIManager::Instance()->WorldCamera() : nullptr;
    if (world != nullptr && scaleEquation.HasLine()) {
        Motor::Transform* eye =
            world->CachedCamera() != nullptr ? world->CachedCamera()->transform() : world->transform();
        s = std::max(scaleEquation.MinSize(),
                     scaleEquation.GetValue(Motor::Vector3::Distance(eye->position(), worldPosition)));
    }
    return {s, s, 1.0f};
}

void CityNameTagItem::LateUpdate() {
    UIMonoObject::LateUpdate();
    SlotModel* slot = slotModel.Get();
    BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
    TouchCamera* camera = touchCamera.Get();
    // Without a building or a camera the tag simply keeps its last place and scale.
    if (model == nullptr || camera == nullptr || !UIManager::Verify() ||
        UIManager::Instance()->WorldCamera() == nullptr)
        return;
    const Motor::Vector3 anchor = model->GetAnchorPosition(ModelAnchorTrait::Name);
    Motor::Vector2 size;
    if (UICanvasObject* owner = canvasObject.Get())
        if (Motor::RectTransform* rect = owner->RectTransform()) {
            const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*rect);
            size = Motor::Vector2(area.width, area.height);
        }
    const Motor::Vector3 screen = camera->GetWorldToScreenPostion(anchor, size);
    // A screen y of 400 puts the tag at 350.
    if (Motor::RectTransform* own = RectTransform())
        own->SetAnchoredPosition({screen.x, screen.y - BelowAnchor});
    transform()->SetLocalScale(GetScale(anchor));
}

// ---- NameTagSystem ----

std::unique_ptr<NameTagSystem> NameTagSystem::Creation(CityScene& scene) {
    return std::make_unique<NameTagSystem>(scene);
}

NameTagSystem::NameTagSystem(CityScene& owner) : scene(owner) {
    if (TouchCamera* camera = scene.Camera.Get())
        pressedSubscription = camera->ChangePressed.Subscribe(
            [this](void*, EventArgs<bool, Motor::Vector3>& e) { SetPressed(e.First()); });
    Bind();
}

// The wait runs on the scene and can outlast this object, so it is cancelled before the members
// its callback uses are gone.
NameTagSystem::~NameTagSystem() {
    if (hideActions) hideActions();
}

void NameTagSystem::SetPressed(bool value) {
    if (pressed == value) return;
    pressed = value;
    if (pressed)
        Show();
    else
        Hide();
}

void NameTagSystem::Bind() {
    if (!UIManager::Verify()) return;
    UILayer* main = scene.MainLayer();
    canvas = UIManager::Instance()->LoadUI<UICityNameTag>(UICityNameTag::Path,
                                                          main != nullptr ? main->transform() : nullptr);
    UICityNameTag* tags = canvas.Get();
    if (tags == nullptr) return;
    if (BubbleIndicator* bubbles = scene.Bubbles()) tags->SetUnder(bubbles);
    Motor::Transform* group = tags->FindChild("Group", tags->transform());
    if (group == nullptr) return;
    // The template itself stays inactive; only its copies are ever shown.
    group->gameObject()->SetActive(false);
    SlotModels* slots = scene.Slots();
    if (slots == nullptr) return;
    for (const auto& row : Model::BuildingSlot::All()) {
        if (!row || row->ID() == UntaggedSlotID) continue;
        SlotModel* slot = (*slots)[row->ID()];
        // The map keeps the first entry for a key, so without the count check a second copy would
        // exist but not be listed.
        if (slot == nullptr || list.count(slot) != 0) continue;
        Motor::GameObject* copy = Motor::Object::Instantiate(group->gameObject(), tags->transform());
        copy->SetActive(false);
        auto* item = copy->AddComponent<CityNameTagItem>();
        item->SetSlotModel(slot);
        item->SetCamera(scene.Camera.Get());
        list.emplace(slot, item);
    }
    HideAll();
}

namespace {

// done is taken by value so that the coroutine frame owns the callable across the wait; a
// reference to the caller's temporary would dangle.
Motor::Routine ShowAfter(float seconds, std::function<void()> done) {
    co_await Motor::WaitForSeconds(seconds);
    if (done) done();
}

} // namespace

void NameTagSystem::Show() {
    // Cancelling first leaves at most one wait pending when Show is called twice.
    if (hideActions) hideActions();
    hideActions = nullptr;
    // The callback and the cancel action share this flag. Clearing it blocks ShowAll even when the
    // scene is already gone and there is nothing left to stop the coroutine on.
    auto alive = std::make_shared<bool>(true);
    Motor::Coroutine wait = scene.StartCoroutine(ShowAfter(ShowDelaySeconds, [this, alive] {
        if (*alive) ShowAll();
    }));
    Motor::Ref<CityScene> owner(&scene);
    hideActions = [alive, owner, wait] {
        *alive = false;
        if (CityScene* live = owner.Get()) live->StopCoroutine(wait);
    };
}

// A touch lifted after 0.1 s cancels the 0.2 s wait, so the names never come up.
void NameTagSystem::Hide() {
    if (hideActions) hideActions();
    HideAll();
}

void NameTagSystem::ShowAll() {
    // The menu is checked when the wait ends, not when the press begins; a showing dropped here is
    // not tried again within that press.
    if (UICityBuildingModelContextMenu* menu = scene.BuildingContextMenu.Get())
        if (menu->gameObject()->activeInHierarchy() && menu->IsEnableContext()) return;
    UICityNameTag* tags = canvas.Get();
    if (tags == nullptr) return;
    tags->SetCanvasEnabled(true);
    for (const auto& [slot, held] : list) {
        CityNameTagItem* item = held.Get();
        SlotModel* live = item != nullptr ? item->Slot() : nullptr;
        BuildingModel* model = live != nullptr ? live->GetBuildingModel() : nullptr;
        // A slot without a building, or with key 0, has no name to show. The others read their
        // name anew at each showing, so a changed name is picked up.
        if (model == nullptr || model->BuildingKey() == 0) continue;
        item->gameObject()->SetActive(true);
        item->SetNameText(model->Name());
    }
}

std::vector<std::pair<const Motor::Transform*, Motor::Rect>> NameTagSystem::ShownAreas() const {
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
    UICityNameTag* tags = canvas.Get();
    Motor::Canvas* drawn = tags != nullptr ? tags->UICanvas() : nullptr;
    // HideAll switches off the canvas and leaves the items active, so an item's own state cannot
    // tell whether it is visible; the canvas has to be checked first.
    if (drawn == nullptr || !drawn->enabled() || !tags->gameObject()->activeInHierarchy()) return areas;
    for (const auto& [slot, held] : list) {
        CityNameTagItem* item = held.Get();
        if (item == nullptr || !item->gameObject()->activeInHierarchy() || item->Slot() == nullptr) continue;
        if (Motor::RectTransform* rect = item->RectTransform())
            areas.emplace_back(item->Slot()->transform(), Motor::RectTransformUtility::WorldRect(*rect));
    }
    return areas;
}

void NameTagSystem::HideAll() {
    if (UICityNameTag* tags = canvas.Get()) tags->SetCanvasEnabled(false);
}

} // namespace Tarnwick::Skarvo::Client
