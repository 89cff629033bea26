#pragma once

#include <functional>
#include <vector>

#include "app/scenes/Model.h"
#include "core/LogAssist.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/effects/UIHelper.h"

namespace Tarnwick::Skarvo::Client {

// A canvas of badges over city building slots, each offering a free completion of its slot's queue. Badges
// are made on demand from the hidden template "Frame", never destroyed, and reused once no longer in use.
// TBadge is the city's badge (IsUse, SetActive, Show (slot, action), TargetObject), TSlot its slot model
// (BuildingModel).
template <class TBadge, class TSlot> class UIFreeCanvas : public UICanvasObject {
public:
    // The owner's projection: a world point and the canvas size to a point on the canvas.
    using WorldToScreenPositionAction = std::function<Motor::Vector3(Motor::Vector3, Motor::Vector2)>;

    UIFreeCanvas() = default;
    UIFreeCanvas(const UIFreeCanvas& other) : UICanvasObject(other) {}

    Motor::Ref<Motor::Transform> IconParent;
    std::function<void(TSlot*)> OnFreeConstruction;
    WorldToScreenPositionAction WroldToScreenPositionEvent;

    void Awake() override {
        UICanvasObject::Awake();
        LoadPrefab();
        gameObject()->SetActive(true);
    }
    void LoadPrefab() {
        Motor::Transform* frame = FindChild("Frame");
        prefabItem = frame;
        if (frame == nullptr) {
            LogAssist::Info("Load Failed UIFreeIconItem Prefab");
            return;
        }
        frame->gameObject()->SetActive(false);
    }
    // The first badge not in use, else a new copy of the template; switched on (and so in use).
    TBadge* AddFreeConstruction() {
        TBadge* badge = nullptr;
        for (const auto& icon : icons)
            if (TBadge* b = icon.Get(); b != nullptr && !b->IsUse()) {
                badge = b;
                break;
            }
        if (badge == nullptr) {
            Motor::Transform* templ = prefabItem.Get();
            if (templ == nullptr) return nullptr;
            Motor::GameObject* copy = Motor::Object::Instantiate(templ->gameObject(), transform());
            badge = copy->template GetOrAddComponent<TBadge>();
            icons.emplace_back(badge);
        }
        badge->SetActive(true);
        return badge;
    }
    void Show(TSlot* slotModel) {
        if (TBadge* badge = AddFreeConstruction()) badge->Show(slotModel, OnFreeConstruction);
    }
    void Hide(TSlot* /*slotModel*/) { gameObject()->SetActive(false); }
    void RemoveFreeConstruction(const TSlot* targetObject) {
        for (const auto& icon : icons)
            if (TBadge* b = icon.Get(); b != nullptr && b->TargetObject() == targetObject) {
                b->SetActive(false);
                return;
            }
    }
    void SetClickAction(std::function<void(TSlot*)> onFreeConstruction) {
        OnFreeConstruction = std::move(onFreeConstruction);
    }
    int UseCount() const {
        int count = 0;
        for (const auto& icon : icons)
            if (TBadge* b = icon.Get(); b != nullptr && b->IsUse()) ++count;
        return count;
    }
    std::size_t IconCount() const { return icons.size(); }
    void SetWorldToScreenPosAction(WorldToScreenPositionAction action) {
        WroldToScreenPositionEvent = std::move(action);
    }
    // Every badge (those not in use too) goes 100 above its slot's building on the canvas.
    void UpdateTargetModel() {
        if (UseCount() == 0 || !WroldToScreenPositionEvent) return;
        Motor::Vector2 size;
        if (auto* own = RectTransform()) size = Motor::RectTransformUtility::Size(*own);
        for (const auto& icon : icons) {
            TBadge* b = icon.Get();
            TSlot* slot = b != nullptr ? b->TargetObject() : nullptr;
            if (slot == nullptr) continue;
            const Motor::Vector3 world =
                UI::UIHelper::GetWorldPositionOfReasonableCenter(slot->BuildingModel());
            const Motor::Vector3 point = WroldToScreenPositionEvent(world, size);
            if (auto* rect = b->RectTransform())
                rect->SetAnchoredPosition(Motor::Vector2(point.x, point.y + 100));
        }
    }

private:
    std::vector<Motor::Ref<TBadge>> icons;
    Motor::Ref<Motor::Transform> prefabItem;
};

} // namespace Tarnwick::Skarvo::Client
