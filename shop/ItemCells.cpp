/*
 * Small helpers that find the CommonIcon of an item cell, fill or empty it, and handle its tag,
 * anchor and row layout. Callers get the icon from FindCommonIcon and pass it to the others, which
 * accept null and then do nothing or return a null, false or fallback result.
 */
#include "shop/ItemCells.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/widgets/CommonIcon.h"
#include "ui/controls/Image.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

// The icon belongs on the placeholder's instance when there is one, otherwise on target itself;
// the component is added if absent, so null comes back only for a null target.
CommonIcon* FindCommonIcon(Motor::Transform* target) {
    if (target == nullptr) return nullptr;
    Motor::Transform* at = target;
    if (auto* placeholder = target->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::Transform* instance = placeholder->InstanceTransform()) at = instance;
    return at->gameObject()->GetOrAddComponent<CommonIcon>();
}

void BindRewardCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (icon != nullptr) icon->BindRewardItem(CommonIcon::RewardItem{item, count});
}

void BindRewardLineCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item) {
    if (icon != nullptr) icon->BindIconBgAmount(item);
}

void BindBoughtCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item, int32_t count) {
    if (icon != nullptr) icon->BindBuyItem(item, count);
}

void BindSpriteCell(CommonIcon* icon, const std::shared_ptr<const Motor::Sprite>& sprite) {
    if (icon == nullptr) return;
    // Emptied first, because clearing after the bind would undo it.
    icon->SetEmpty();
    icon->BindIcon(sprite);
}

void SetCellEmpty(CommonIcon* icon) {
    if (icon != nullptr) icon->SetEmpty();
}

Button* CellButton(CommonIcon* icon) {
    return icon != nullptr ? icon->GetButton() : nullptr;
}

void ShowCellTag(Motor::GameObject* tag, bool shown) {
    if (tag != nullptr) tag->SetActive(shown);
}

bool IsCellTagShown(const Motor::GameObject* tag) {
    return tag != nullptr && tag->activeSelf();
}

// The fallback covers both a missing icon and an icon without an image.
Motor::Transform* CellAnchor(CommonIcon* icon, Motor::Transform* fallback) {
    return icon != nullptr && icon->GetImage() != nullptr ? icon->GetImage()->transform() : fallback;
}

void RelayoutRows(Motor::Transform* content) {
    // A null content or a transform that is not a RectTransform fails the cast and is skipped.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace Tarnwick::Skarvo::Client
