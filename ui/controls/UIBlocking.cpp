/*
 * Blocks or greys a UI subtree by collecting its graphics into items and passing each call on to
 * them. Collection happens once, from Awake or from the first Blocking or GrayScaling, whichever
 * comes first. The undoing calls do not collect, since without items there is nothing to undo.
 * Each item keeps its graphic, the recorded hit flag and a grey effect that is fetched or added on
 * first use.
 */
#include "ui/controls/UIBlocking.h"

#include "engine/ui/Mask.h"
#include "ui/controls/UINonBlockComponent.h"
#include "ui/effects/UIEffectGrayScale.h"

namespace Tarnwick::Skarvo::Client {

void UIBlocking::Awake() {
    MonoObject::Awake();
    Init();
}

void UIBlocking::Init() {
    if (IsInitializeBlockingItemData) return;
    IsInitializeBlockingItemData = true;
    AddItems(transform());
}

void UIBlocking::AddItems(Motor::Transform* t) {
    Motor::GameObject* g = t->gameObject();
    // The marker ends the walk for this object and its children, whereas a mask below leaves out
    // just the one graphic and its children are still visited.
    if (g->GetComponent<UINonBlockComponent>() != nullptr) return;
    Motor::Graphic* graphic = g->GetComponent<Motor::Graphic>();
    if (graphic != nullptr && g->GetComponent<Motor::Mask>() == nullptr) {
        UIBlockingItem* item = g->GetOrAddComponent<UIBlockingItem>();
        // The hit flag has to be recorded before the first Blocking clears it, because Unblocking
        // restores this value. A graphic that took no hits before takes none afterwards.
        item->Initilize(graphic, graphic->raycastTarget);
        blockingItems.emplace_back(item);
    }
    for (int i = 0; i < t->childCount(); ++i)
        AddItems(t->GetChild(i));
}

void UIBlocking::Blocking() {
    Init();
    IsBlocking = true;
    for (auto& item : blockingItems)
        if (UIBlockingItem* i = item.Get()) i->Blocking();
}

void UIBlocking::Unblocking() {
    IsBlocking = false;
    for (auto& item : blockingItems)
        if (UIBlockingItem* i = item.Get()) i->Unblocking();
}

void UIBlocking::GrayScaling() {
    Init();
    IsGrayScaling = true;
    for (auto& item : blockingItems)
        if (UIBlockingItem* i = item.Get()) i->GrayScaling();
}

void UIBlocking::UnGrayScaling() {
    IsGrayScaling = false;
    for (auto& item : blockingItems)
        if (UIBlockingItem* i = item.Get()) i->UnGrayScaling();
}

UIEffectGrayScale* UIBlockingItem::Effect() {
    if (UIEffectGrayScale* cached = GrayScaleEffect.Get()) return cached;
    UIEffectGrayScale* effect = GetComponent<UIEffectGrayScale>();
    if (effect == nullptr) {
        // Added switched off: it is switched on only when the part goes grey.
        effect = gameObject()->AddComponent<UIEffectGrayScale>();
        effect->SetEnabled(false);
        effect->Initialize();
    }
    GrayScaleEffect = effect;
    return effect;
}

void UIBlockingItem::Blocking() {
    GrayScaling();
    IsBlocking = true;
    if (Motor::Graphic* g = TargetObject.Get()) g->raycastTarget = false;
}

void UIBlockingItem::Unblocking() {
    // This also ends a grey look that was set by GrayScaling alone.
    UnGrayScaling();
    IsBlocking = false;
    if (Motor::Graphic* g = TargetObject.Get()) g->raycastTarget = RaycastTarget;
}

void UIBlockingItem::GrayScaling() {
    IsGrayScaling = true;
    Effect()->SetEnabled(true);
}

void UIBlockingItem::UnGrayScaling() {
    IsGrayScaling = false;
    Effect()->SetEnabled(false);
}

} // namespace Tarnwick::Skarvo::Client
